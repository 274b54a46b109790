#pragma once

#include <map>
#include <set>
#include <string>

#include "pack/linker.h"

namespace pack {

/// The files of the packaged data folder: the bundles with their manifest, and the built-in resources.
class Package {
 public:
  /// Every asset has been made without a fault.
  Package(const Output& bundled, const Output& builtIn, const Links& links);

  /// Makes `folder` hold exactly these files, touching only those that differ. Returns how many those were.
  int WriteTo(const std::string& folder) const;

 private:
  struct Bundle {
    std::vector<const PackedAsset*> assets;
    std::set<std::string> dependencies;
  };

  void AssignBundles(const Output& bundled);
  void FindDependencies(const Links& links);
  void RefuseCycle(const std::string& name, std::vector<std::string>& trail, std::set<std::string>& cleared) const;
  std::string Manifest(const std::map<std::string, engine::Bytes>& contents) const;

  std::map<std::string, Bundle> bundles;
  /// By path within the folder.
  std::map<std::string, engine::Bytes> files;
};

}  // namespace pack
