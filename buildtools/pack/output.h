#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/io/bytes.h"
#include "pack/node.h"

namespace pack {

/// An asset as a bundle stores it. To load it, the engine makes an object of the class `type`, fills its reflected
/// fields from `fields`, hands any payload to its `ReadPayload`, and calls `OnAfterLoad`. The packer does the same
/// once, which checks it and shows what other assets it needs. Assets of different classes may share a path.
struct PackedAsset {
  std::string path;
  std::string type;
  engine::Data fields;
  engine::Bytes payload;
  /// It goes into one bundle with the others of its folder that say so, as the sprites of an atlas do.
  /// Otherwise it has a bundle of its own.
  bool sharesFolderBundle = false;
  /// Set by AddAsset: where it comes from, and the fields as they were written.
  Node source;
};

/// Collects what the converters make.
class Output {
 public:
  void AddAsset(const Location& where, PackedAsset asset);
  /// For fields written by hand, so that a fault is blamed on its own line.
  void AddAsset(const std::string& path, const std::string& type, Node fields);

  /// A file that lies beside the bundles and is patched like one: a cue sheet, a movie.
  void AddFile(const Location& where, const std::string& name, engine::Bytes content);

  /// By lower-case path.
  const std::multimap<std::string, PackedAsset>& Assets() const { return assets; }
  const std::map<std::string, engine::Bytes>& Files() const { return files; }

 private:
  void Add(PackedAsset asset);

  std::multimap<std::string, PackedAsset> assets;
  std::map<std::string, engine::Bytes> files;
};

}  // namespace pack
