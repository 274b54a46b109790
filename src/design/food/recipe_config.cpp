/*
 * Loads the recipe tables and works out what the rows do not state directly. For each recipe,
 * ParseItem splits the ingredients into gold and the rest, and ParseFood resolves the dishes by
 * level and compares neighbours through ParsePropAdd to list the gains. Both read lists that the
 * row already holds, so they run after its cells have been read and before the row is added.
 */
#include "design/food/recipe_config.h"

#include "core/util/collections.h"
#include "design/detail/list_cells.h"
#include "design/food/food_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"

namespace vorda {

ItemConfig* RecipeConfig::ItemConfig() const {
  if (!item) item = vorda::ItemConfig::_()->GetData(id);
  return item;
}

std::string RecipeConfig::FoodTypeName() const { return ToI18n(ExtentionBase::GetAt(_FoodTypeName, type)); }

std::vector<PropAdd> RecipeConfig::ParsePropAdd(int level, const FoodConfig* prevData,
                                                const FoodConfig* curData) const {
  std::vector<PropAdd> increases;
  for (const PropData& prop : curData->PropList) {
    const PropData* before = prevData->GetPropData(prop.type);
    // A bonus that the earlier dish lacks counts in full: 30 before and 50 now gives 20, while
    // none before gives 50.
    const Fix64 increase = before ? prop.value - before->value : prop.value;
    // Bonuses that stay equal or shrink are left out, and one that only the earlier dish has is
    // not looked at.
    if (increase > Fix64::Zero) increases.push_back({.level = level, .type = prop.type, .value = increase});
  }
  return increases;
}

void RecipeConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Recipe")) {
    detail::RequireParallel(cells, "materialID", "materialCount");
    const std::vector<int>& condiments = cells.Ints("validCondiment");
    row->condimentHS.insert(condiments.begin(), condiments.end());
    row->ParseItem();
    row->ParseFood();
    TryAddItem(row->id, row);
  }
}

void RecipeConfig::ParseItem() {
  for (size_t i = 0; i < itemIDs.size(); ++i) {
    // The load checks that the lists match; one changed since is refused, not read past.
    auto ingredient = std::make_shared<NeedItem>(itemIDs[i], itemCounts.at(i));
    if (itemIDs[i] == Item::GOLD_ID) {
      // Gold is kept apart from itemList, so code that needs the full cost must read both; gold
      // stays null when the recipe costs none.
      gold = std::move(ingredient);
    } else {
      itemList.push_back(std::move(ingredient));
    }
  }
}

void RecipeConfig::ParseFood() {
  for (const int foodId : foodIds) {
    FoodConfig* dish = FoodConfig::_()->GetData(foodId);
    if (!dish) throw TableError(Format("recipe {0}: the dish {1} has no row", id, foodId));
    foodList.push_back(dish);
  }
  // The dish at position i belongs to level i + 1, so three dishes give gains for levels 2 and 3.
  // A recipe with one dish or none gets no gains.
  for (int i = 1; i < std::ssize(foodList); ++i) {
    std::ranges::copy(ParsePropAdd(i + 1, foodList[i - 1], foodList[i]), std::back_inserter(propAddList));
  }
}

// The rate is a fraction, so 0.125 becomes "12.50%".
std::string RecipeLevelConfig::Prob() const { return Format("{0:F2}%", critRate * 100); }

void RecipeLevelConfig::InitInstance() { ReadTable("RecipeLevel", &RecipeLevelConfig::level); }

std::string RecipeTypeConfig::Name() const { return ToI18n(Format("RecipeType_{0}", id)); }

void RecipeTypeConfig::InitInstance() { ReadTable("RecipeType", &RecipeTypeConfig::id); }

}  // namespace vorda
