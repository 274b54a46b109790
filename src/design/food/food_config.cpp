/*
 * Loads the foods and answers what eating one gives. Favor and fatigue have fields of their own,
 * but are also put at the head of `PropList`, so that one list holds every bonus. The item's row
 * is looked up on first use.
 */
#include "design/food/food_config.h"

#include "design/detail/list_cells.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

ItemConfig* FoodConfig::ItemConfig() const {
  // The `vorda::` is needed because inside this class the plain name means this method.
  if (!item) item = vorda::ItemConfig::_()->GetData(ItemID);
  return item;
}

// Gives the first match. The pointer leads into `PropList` and is invalid once that list is parsed
// again.
const PropData* FoodConfig::GetPropData(PropType propType) const {
  const auto found = std::ranges::find(PropList, propType, &PropData::type);
  return found == PropList.end() ? nullptr : &*found;
}

bool FoodConfig::isAddFavor() const { return FavorPoint > 0; }

// Counted by `baseID`, not by `ItemID`.
int FoodConfig::Count() const { return engine::Global<PlayerStatePort>().foodCount(baseID); }

std::string FoodConfig::EatAnimation() const {
  switch (EatType) {
    case FoodEatType::Bowl: return "B_eat";
    case FoodEatType::Hand: return "B_eat2";
    case FoodEatType::Chopsticks: return "B_eat3";
    default: return "";
  }
}

std::string FoodConfig::FavorDes() const { return _ToI18nFormate("FavorDes", FavorPoint); }

std::string FoodConfig::FatigueDes() const { return _ToI18nFormate("add-fatigue", AddFatigue); }

void FoodConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Food")) {
    // Whole division drops the rest: 250 becomes 2, and 99 becomes 0. It must precede
    // `ParsePropData`, which makes a bonus of the result.
    row->AddFatigue = cells.Int("AddFatigue") / 100;
    detail::RequireParallel(cells, "propID", "propValue");
    const auto& ids = cells.Ints("propID");
    row->ParsePropData(ids, cells.Fixeds("propValue"));
    row->Effect = cells.String("effect");
    row->EatType = static_cast<FoodEatType>(cells.Int("eatType"));
    row->tag = cells.Strings("tag");
    row->baseID = cells.Int("baseId");
    row->UseType = cells.Int("UseType");
    TryAddItem(row->ItemID, row);
  }
}

void FoodConfig::ParsePropData(const std::vector<int>& ids, const std::vector<UnsafeFix64>& values) {
  PropList.clear();
  // Zero or less adds no entry, so `GetPropData` can give null for these types.
  if (FavorPoint > 0) PropList.emplace_back(PropType::Favor, Fix64(FavorPoint));
  if (AddFatigue > 0) PropList.emplace_back(PropType::Fatigue, Fix64(AddFatigue));
  PropData::ParsePropData(ids, values, PropList);
}

}  // namespace vorda
