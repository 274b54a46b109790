/*
 * Loads the gems and lends them the icon, name and quality image of their item. The item row is
 * looked up once at load and kept as a pointer, which the getters test before use.
 */
#include "design/weapons/gem_config.h"

#include "core/util/collections.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"
#include "design/weapons/weapon_config.h"

namespace vorda {

std::string GemConfig::GetBg(int slotType) { return Format(BgTemplate, slotType); }

std::string GemConfig::Icon() const { return itemConfig ? itemConfig->Icon : ""; }

std::string GemConfig::Name() const { return itemConfig ? itemConfig->Name() : ""; }

std::string GemConfig::QualityImg() const { return itemConfig ? WeaponConfig::GetQualityImg(itemConfig->Quality) : ""; }

std::string GemConfig::PropEffectDes() const { return PropData::GetPropDes(propKey, Fix64::FromFloat(propValue)); }

void GemConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Gem")) {
    row->itemConfig = ItemConfig::_()->GetData(row->gemID);
    // PropID and MinValue are list columns, of which a gem keeps just the first entry.
    row->propKey = ExtentionBase::GetAt(cells.Ints("PropID"), 0);
    row->propValue = ExtentionBase::GetAt(cells.Floats("MinValue"), 0);
    TryAddItem(row->gemID, row);
  }
}

}  // namespace vorda
