#pragma once

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "design/framework/table/csv_info.h"

namespace vorda {

/// The one road from a path to a design table. A table is loaded once and shared until the cache is cleaned, which
/// also lets its bundle go; whoever still holds the table then keeps it.
class CSVMgr {
 public:
  /// The single instance, for scripts; it holds nothing, as every operation is static.
  static CSVMgr* Instance();
  static CSVMgr* _();

  /// "global/config/db/" and the name.
  static std::string PathOf(std::string_view tableName);

  /// The table at a bundle path. Null when it cannot be loaded, and that is cached too. `fromLua` makes no difference.
  static std::shared_ptr<const CSVInfo> GetCSVData(std::string_view key, bool fromLua = false);

  /// The table of that name, for readers that cannot do without it: throws `TableError` in place of giving null.
  static std::shared_ptr<const CSVInfo> Require(std::string_view tableName);

  /// Serves `table` in place of the packed one of its name until the cache is cleaned. For tests and tools.
  static void Provide(CSVInfo table);

  /// Opens a design load. One that reloads starts with an empty cache.
  static void BeginDoSomeSettings(bool bReinit);
  static void CleanCSVInfoCache();

 private:
  using Tables = std::map<std::string, std::shared_ptr<const CSVInfo>, std::less<>>;
  /// The single instance, made by the first `Instance`.
  static std::unique_ptr<CSVMgr> _instance;
  /// The tables by path, null for a path that gave none; absent after a clean-up until the next table is asked for.
  /// Their bundles are held in the bundle manager's own name.
  static std::optional<Tables> s_dicSCVInfoCache;
};

}  // namespace vorda
