/*
 * Builds the asset path for the processor's word size and returns the chunk's bytes, or nothing if
 * the asset is absent. On a 64-bit machine "UIMain/HonJinPanel" becomes
 * "script/luas64/UIMain/HonJinPanel".
 */
#include "script/vorda_lua_path_resolver.h"

#include "assets/asset_bundle_manager.h"
#include "core/text/format.h"
#include "core/util/platform.h"
#include "engine/bundle/text_asset.h"

namespace vorda::VordaLuaPathResolver {

std::string_view LUA_LOCATION() {
  return UtilForMacro::Is64BitArchitecture() ? "script/luas64/{0}" : "script/luas32/{0}";
}

std::optional<std::string> ReadLua(const std::string& luaPath) {
  // The manager itself holds the bundle, so scripts stay loaded.
  const Handle<AssetBundleManager> bundles = AssetBundleManager::Instance();
  const auto chunk = bundles->LoadAsset<engine::TextAsset>(bundles, Format(LUA_LOCATION(), luaPath));
  if (!chunk) return std::nullopt;
  // Copied as a range, so that zero bytes inside a chunk do not end it early.
  return std::string(chunk->GetBytes().begin(), chunk->GetBytes().end());
}

}  // namespace vorda::VordaLuaPathResolver
