/*
 * Loads the small interface tables and answers lookups on them. Most tables go straight from
 * columns to rows under one key column; the help and device tables are walked row by row, because
 * there a key is rewritten or two cells are joined into one field.
 */
#include "design/interface/panel_configs.h"

#include "design/detail/row_queries.h"
#include "design/framework/table/csv_info_indexer.h"
#include "engine/io/device.h"

namespace vorda {

void IgnorePanelConfig::InitInstance() { ReadTable("IgnorePanel", &IgnorePanelConfig::panelName); }

UICacheConfig* UICacheConfig::GetItem(std::string_view name) const { return GetData(name); }

std::vector<std::string> UICacheConfig::GetAllUIPaths() const {
  std::vector<std::string> paths;
  for (const UICacheConfig* row : Rows()) paths.push_back(row->path);
  return paths;
}

void UICacheConfig::InitInstance() {
  constexpr std::string_view kTable = "UICacheInfo";
  // Asks for the data first because the table may be absent; in that case no row is read.
  if (CSVMgr::GetCSVData(CSVMgr::PathOf(kTable))) ReadTable(kTable, &UICacheConfig::name);
}

void HelpInfoConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("HelpInfo")) {
    // Rewritten before it serves as the key, so a cell "Shop/Buy" is filed under "Shop.Buy".
    std::ranges::replace(row->fullpath, '/', '.');
    TryAddItem(row->fullpath, row);
  }
}

void TipsInfoConfig::InitInstance() { ReadTable("TipsInfo", &TipsInfoConfig::id); }

SettingLinkConfig* SettingLinkConfig::GetItemByButton(std::string_view buttonName) const {
  return detail::FirstRow(Rows(), [&](auto* row) { return row->Button == buttonName; });
}

void SettingLinkConfig::InitInstance() {
  // Built only for its effect: a repeated id stops the load here, before `ReadTable` files any
  // row.
  const CSVInfoIndexer_Int uniqueIDs(CSVMgr::Require("SettingLink"));
  ReadTable("SettingLink", &SettingLinkConfig::ID);
}

Vector2 DeviceConfig::GetNotchSize() const {
  const DeviceConfig* device = GetData(engine::Device::Model());
  return device ? device->NotchSize : Vector2{};
}

void DeviceConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("DeviceConf")) {
    // Read in a statement of its own, since the order in which a call's arguments are evaluated is
    // unspecified; the width is thus read before the height.
    const int width = cells.Int("notchWidth");
    row->NotchSize = Vector2(width, cells.Int("notchHeight"));
    TryAddItem(row->DeviceModel, row);
  }
}

}  // namespace vorda
