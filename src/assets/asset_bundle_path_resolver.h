#pragma once

#include <string>
#include <string_view>

#include "engine/io/folders.h"

namespace vorda {

/// Where bundles and their manifest lie. `path` is a bundle's name or BundleManifestName.
class AssetBundlePathResolver {
 public:
  static constexpr char BundleManifestName[] = "abmanifest.txt";
  static constexpr const char* BundleSaveDirName = engine::Folders::kBundleFolder;

  /// The persistent data folder, which is created on first use.
  std::string BundleCacheDir();
  /// The copy that the patch update downloads.
  std::string GetCachedAssets(std::string_view path);
  /// The copy that ships with the application.
  std::string GetStreamingAssets(std::string_view path) const;
  /// The same, in the form that HttpRequest::ReadLocal takes.
  std::string GetStreamingAssetsForWWW(std::string_view path) const;

 private:
  std::string cacheDir;
};

}  // namespace vorda
