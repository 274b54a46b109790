/*
 * Gathers the converters' assets and loose files, and throws a PackError when the same thing is
 * made twice. Names are compared through Key, so spellings that differ only in case clash.
 */
#include "pack/output.h"

#include "engine/bundle/asset_path.h"

namespace pack {

using engine::AssetPath::Key;

void Output::AddAsset(const Location& where, PackedAsset asset) {
  asset.source = Node({}, where);
  Add(std::move(asset));
}

void Output::AddAsset(const std::string& path, const std::string& type, Node fields) {
  Add({.path = path, .type = type, .fields = fields.ToData(), .source = std::move(fields)});
}

void Output::AddFile(const Location& where, const std::string& name, engine::Bytes content) {
  if (!files.emplace(Key(name), std::move(content)).second) throw PackError(where, "\"{}\" is made twice", name);
}

void Output::Add(PackedAsset asset) {
  const std::string key = Key(asset.path);
  // An equal path alone is no clash: the key may repeat, once for each type.
  for (auto [other, last] = assets.equal_range(key); other != last; ++other) {
    if (other->second.type != asset.type) continue;
    throw PackError(asset.source.Where(), "the {} \"{}\" is also made from {}", asset.type, asset.path,
                    other->second.source.Where().file);
  }
  assets.emplace(key, std::move(asset));
}

}  // namespace pack
