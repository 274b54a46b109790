#include "design/framework/table/csv_mgr.h"

#include <fmt/format.h>

#include <map>
#include <utility>
#include <vector>

#include "engine/object/global.h"

namespace vorda::CSVMgr {
namespace {

struct Cache {
  std::map<std::string, std::shared_ptr<const CSVInfo>, std::less<>> tables;
  /// The paths whose bundles are held in the bundle manager's own name.
  std::vector<std::string> held;
};

std::shared_ptr<const CSVInfo> Load(const std::string& path) {
  // TODO(AssetBundleManager): load the table from its bundle.
  return nullptr;
}

}  // namespace

std::string PathOf(std::string_view tableName) { return fmt::format("global/config/db/{}", tableName); }

std::shared_ptr<const CSVInfo> GetCSVData(std::string_view key, bool /*fromLua*/) {
  auto& tables = engine::Global<Cache>().tables;
  if (const auto cached = tables.find(key); cached != tables.end()) return cached->second;
  const std::string path(key);
  return tables[path] = Load(path);
}

std::shared_ptr<const CSVInfo> Require(std::string_view tableName) {
  std::shared_ptr<const CSVInfo> table = GetCSVData(PathOf(tableName));
  if (!table) throw TableError(fmt::format("the design table {} cannot be loaded", tableName));
  return table;
}

void Provide(CSVInfo table) {
  const std::string path = PathOf(table.name);
  engine::Global<Cache>().tables[path] = std::make_shared<const CSVInfo>(std::move(table));
}

void BeginDoSomeSettings(bool bReinit) {
  if (bReinit) CleanCSVInfoCache();
}

void CleanCSVInfoCache() {
  // TODO(AssetBundleManager): release the held bundles.
  engine::Global<Cache>() = {};
}

}  // namespace vorda::CSVMgr
