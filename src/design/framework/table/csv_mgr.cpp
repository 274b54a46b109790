#include "design/framework/table/csv_mgr.h"

#include <fmt/format.h>

#include <map>
#include <utility>

#include "assets/asset_bundle_manager.h"
#include "core/ports.h"
#include "design/framework/table/csv_asset.h"
#include "engine/object/global.h"

namespace vorda {
std::optional<CSVMgr::Tables> CSVMgr::s_dicSCVInfoCache = engine::FirstValue<s_dicSCVInfoCache>(Tables{});

namespace {

std::shared_ptr<const CSVInfo> Load(const std::string& path) {
  const auto bundles = AssetBundleManager::Instance();
  const auto asset = bundles->LoadAsset<CSVAsset>(bundles, path);
  return asset ? asset->Table() : nullptr;
}

}  // namespace

std::unique_ptr<CSVMgr> CSVMgr::_instance = engine::FirstValue<_instance>();

CSVMgr* CSVMgr::Instance() {
  if (!_instance) _instance = std::make_unique<CSVMgr>();
  return _instance.get();
}

CSVMgr* CSVMgr::_() { return Instance(); }

std::string CSVMgr::PathOf(std::string_view tableName) { return fmt::format("global/config/db/{}", tableName); }

std::shared_ptr<const CSVInfo> CSVMgr::GetCSVData(std::string_view key, bool /*fromLua*/) {
  if (!s_dicSCVInfoCache) s_dicSCVInfoCache.emplace();
  Tables& tables = *s_dicSCVInfoCache;
  if (const auto cached = tables.find(key); cached != tables.end()) return cached->second;
  const std::string path(key);
  return tables[path] = Load(path);
}

std::shared_ptr<const CSVInfo> CSVMgr::Require(std::string_view tableName) {
  std::shared_ptr<const CSVInfo> table = GetCSVData(PathOf(tableName));
  if (!table) throw TableError(fmt::format("the design table {} cannot be loaded", tableName));
  return table;
}

void CSVMgr::Provide(CSVInfo table) {
  const std::string path = PathOf(table.name);
  if (!s_dicSCVInfoCache) s_dicSCVInfoCache.emplace();
  (*s_dicSCVInfoCache)[path] = std::make_shared<const CSVInfo>(std::move(table));
}

void CSVMgr::BeginDoSomeSettings(bool bReinit) {
  if (bReinit) CleanCSVInfoCache();
}

void CSVMgr::CleanCSVInfoCache() {
  const std::optional<Tables> cache = std::exchange(s_dicSCVInfoCache, std::nullopt);
  // A manager that was reset in the meantime has dropped its bundles already.
  if (!cache || !engine::Global<BundlePort>().inited()) return;
  const auto bundles = AssetBundleManager::Instance();
  for (const auto& [path, table] : *cache) bundles->UnloadAsset(bundles, path);
}

}  // namespace vorda
