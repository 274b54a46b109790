/*
 * Tracks a recipe's level and picks the dish, upgrade row and bonuses that go with it. `Refresh`
 * and `SetItem` change the level and then call `SetFoodConfig`, so `FoodConfig` stays in step;
 * code that writes `level` directly must do the same. Type and upgrade rows are looked up on
 * demand and cached.
 */
#include "player/kitchen/recipe.h"

#include "core/util/collections.h"
#include "core/util/ordering.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/number_texts.h"
#include "design/items/item.h"
#include "design/items/prop_data.h"
#include "player/prop_lines.h"

namespace vorda {

Recipe::Recipe(RecipeConfig* row) : config(row), itemConfig(row->ItemConfig()) { SetFoodConfig(); }

void Recipe::Refresh(const Game::RecipeData& data) {
  exp = data.RecipeExp;
  level = data.RecipeLevel;
  SetFoodConfig();
}

void Recipe::SetItem(std::shared_ptr<Item> stack) {
  item = std::move(stack);
  // Raises unknown (-1) to held (0) and leaves a learned level alone.
  level = std::max(level, 0);
  SetFoodConfig();
}

// Levels count from 1 and the list from 0: level 3 takes index 2, while -1, 0 and 1 all take index
// 0.
void Recipe::SetFoodConfig() { FoodConfig = ExtentionBase::GetAt(config->foodList, std::max(level, 1) - 1); }

int Recipe::ID() const { return config->id; }

int Recipe::Count() const { return item ? item->Count : 0; }

const RecipeTypeConfig* Recipe::TypeConfig() const {
  if (!_typeConfig) _typeConfig = RecipeTypeConfig::_()->GetData(config->type);
  return _typeConfig;
}

const RecipeLevelConfig* Recipe::Upgrade() const {
  if (!upgrade || upgrade->level != level) upgrade = RecipeLevelConfig::_()->GetData(std::max(level, 1));
  return upgrade;
}

// A level without a row counts as the last, too.
bool Recipe::IsMaxLevel() const { return !Upgrade() || Upgrade()->needExp < 1; }

const std::vector<PropAdd>& Recipe::PropAddList() {
  int previousLevel = 0;
  for (PropAdd& gain : config->propAddList) {
    // The list is the row's own: a flag once set stays set for every recipe that shares it.
    if (gain.level != previousLevel) {
      gain.isFirst = true;
      previousLevel = gain.level;
    }
    // Rewritten on each call, so the flags fit this recipe only until another one sharing the row
    // asks.
    gain.isOpen = level >= gain.level;
  }
  return config->propAddList;
}

std::vector<UpgradeProp> Recipe::GetUpgradeProps(const RecipeLevelConfig& upgradeInfo) const {
  std::vector<UpgradeProp> lines{{.prev = UtilGame::GetLvDes(upgradeInfo.level), .post = UtilGame::GetLvDes(level)}};
  const vorda::FoodConfig* oldDish = ExtentionBase::GetAt(config->foodList, upgradeInfo.level - 1);
  if (!oldDish || !FoodConfig) return lines;
  // Walks the current dish's properties, so one that only the old dish had gets no line.
  for (const PropData& prop : FoodConfig->PropList) {
    const PropData* old = oldDish->GetPropData(prop.type);
    if (old && old->value == prop.value) continue;
    const std::string post = prop.ValueDes();
    // A property new to the dish starts from zero in the same format: "5%" is set against "0%",
    // "12" against "0".
    const char* nothing = post.find('%') != std::string::npos ? "0%" : "0";
    lines.push_back({.name = prop.KeyDes(), .prev = old ? old->ValueDes() : nothing, .post = post});
  }
  return lines;
}

int Recipe::CondimentId() const { return condimentItem ? condimentItem->ItemID : 0; }

const CondimentConfig* Recipe::Condiment() const {
  return condimentItem ? CondimentConfig::_()->GetData(condimentItem->ItemID) : nullptr;
}

int Recipe::CompareTo(const Recipe& other) const {
  // False sorts before true, so levels -1, 2, 0 and 5 come out as 0, 5, 2, -1.
  const auto key = [](const Recipe& recipe) { return std::tuple(recipe.level != 0, -recipe.level, recipe.ID()); };
  return Compare(key(*this), key(other));
}

}  // namespace vorda
