/*
 * Builds a dish stack from a server record and words it for display. `Refresh` looks up the rows
 * and merges dish and condiment properties into `PropList`, which `GetPropEffectList` turns into
 * lines. The names are put together from the same rows.
 */
#include "player/kitchen/food.h"

#include "core/text/text.h"
#include "core/util/queries.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"

namespace vorda {

void Food::Refresh(const Game::FoodData& data) {
  ItemID = data.FoodID;
  UID = data.FoodUID;
  Count = data.Count;
  ItemConfig = vorda::ItemConfig::_()->GetData(ItemID);
  FoodConfig = vorda::FoodConfig::_()->GetData(ItemID);
  condimentConfig = CondimentConfig::_()->GetData(data.CondimentID);

  PropList.clear();
  // These are copies, so the condiment's bonus is added to this stack and not to the shared row.
  for (const PropData& prop : FoodConfig->PropList)
    PutRecord(PropList, &PropData::type, PropData(prop.type, prop.value));
  if (!condimentConfig) return;
  for (const PropData& added : condimentConfig->propList) {
    if (PropData* known = FindRecord(PropList, &PropData::type, added.type)) {
      // A dish with 10 of a type and a condiment with 5 give one entry of 15.
      known->value += added.value;
    } else {
      PropList.emplace_back(added.type, added.value);
    }
  }
}

std::vector<PropDes> Food::GetPropEffectList() const {
  std::vector<PropDes> lines;
  for (const PropData& prop : PropList) lines.push_back({prop.KeyDes(), prop.ValueDes()});
  if (!condimentConfig) return lines;
  for (const CondimentEffect& effect : condimentConfig->effectList) {
    if (effect.type != CondimentType::BigSuccess) lines.push_back({effect.TypeDes(), effect.ValueDes()});
  }
  return lines;
}

std::string Food::PrefixName() const { return condimentConfig ? condimentConfig->PrefixName() : ""; }

std::string Food::FullName() {
  // An empty result is not kept: the next call builds the name again.
  if (ExtentionBase::IsEmpty(name)) name = PrefixName() + (ItemConfig ? ItemConfig->Name() : "");
  return name;
}

}  // namespace vorda
