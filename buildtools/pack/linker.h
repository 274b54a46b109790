#pragma once

#include <exception>
#include <map>
#include <set>

#include "engine/object/asset.h"
#include "engine/object/reflection.h"
#include "pack/output.h"

namespace pack {

/// Loads assets just as the game will. That finds every unknown class, field and value and every broken reference
/// while the file and line are still known, and it shows which other assets each one needs.
class Linker {
 public:
  Linker(const Output& bundled, const Output& builtIn);

  /// Raises a PackError when the asset, or one that it needs, cannot be loaded.
  void Check(const PackedAsset& asset);
  /// What a checked asset refers to directly.
  const std::set<const PackedAsset*>& Needs(const PackedAsset& asset) const;
  bool IsBuiltIn(const PackedAsset& asset) const;

 private:
  struct Record {
    bool builtIn = false;
    bool started = false;
    engine::Owned<engine::Asset> loaded;
    std::exception_ptr failure;
    std::set<const PackedAsset*> needs;
  };

  engine::Owned<engine::Asset> Load(const PackedAsset& asset);
  engine::Handle<engine::Object> Resolve(const PackedAsset& user, std::string_view path, const engine::Class& wanted);

  const Output& bundled;
  const Output& builtIn;
  std::map<const PackedAsset*, Record> records;
};

}  // namespace pack
