/*
 * Loads the item table and turns a row's keys into texts, resource paths and lists by type.
 * `ReadRows` hands out rows whose marked columns are already filled; the loader then sets the bag
 * flags, limits and purchase lists by hand and files the row by its id.
 */
#include "design/items/item_config.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/enum_names.h"

namespace vorda {

std::string ItemConfig::Name() const { return ToI18n(name + "-name"); }

std::string ItemConfig::Des() const { return ToI18n(desc); }

std::string ItemConfig::ItemTypeName() const { return ToI18n(engine::EnumName(ItemType)); }

std::string ItemConfig::QualityResBgg() const {
  // A quality outside the table takes the nearest background.
  return std::string(sprQualityBggs[std::clamp(Quality, 0, static_cast<int>(sprQualityBggs.size()) - 1)]);
}

std::string ItemConfig::SmallIcon() const { return Icon + "_s"; }

std::vector<ItemConfig*> ItemConfig::GetItems(vorda::ItemType itemType) const {
  return detail::RowsWhere(Rows(), &ItemConfig::ItemType, itemType);
}

void ItemConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Items")) {
    // Only a cell of exactly 1 sets a flag; another number leaves it false.
    row->ShowInPB = cells.Int("isshow") == 1;
    row->CanUseInPB = cells.Int("iscanuse") == 1;
    row->IsCanBatchUse = cells.Int("iscanbatchuse") == 1;
    row->BatchUseMaxCount = cells.Int("batchusemaxcount");
    for (const int way : cells.Ints("gainType")) row->gainType.push_back(static_cast<GainType>(way));
    row->limitnum = cells.Int("limitnum");
    row->detailWay = cells.Ints("detailWay");
    TryAddItem(row->ItemID, row);
  }
}

}  // namespace vorda
