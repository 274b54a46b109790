/*
 * Holds the dishes, recipes, condiments and materials for cooking. Dishes are keyed by their own
 * uid; the other three are keyed by item or row id and share the bag's stacks. ResetRecipe and
 * ResetFoodMaterial lay out one entry per design row, and later updates only fill entries that
 * exist, so the resets must come first. Condiments have no such layout and enter as their items
 * arrive.
 */
#include "core/util/queries.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/food/food_try_configs.h"
#include "design/food/recipe_config.h"
#include "design/items/item.h"
#include "net/records/food_records.h"
#include "player/kitchen/food.h"
#include "player/kitchen/ingredients.h"
#include "player/kitchen/recipe.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

constexpr int kAnyType = 0;

// A stack that has run out may still be shared here with a count of zero, so having one is not
// enough.
bool IsOnHand(const std::shared_ptr<Item>& stack) { return stack && stack->Count != 0; }

}  // namespace

void PlayerResources::AddFood(const Game::FoodData& data) {
  // A dish without its row is not kept: the lists by use read every dish's row.
  if (!FoodConfig::_()->ContainsKey(data.FoodID)) return;
  // A new uid gets an empty slot, filled on the next line; a known dish is refreshed in place, so
  // whoever shares it sees the new data.
  std::shared_ptr<Food>& food = _Foods[data.FoodUID];
  if (!food) food = std::make_shared<Food>();
  food->Refresh(data);
}

void PlayerResources::DeleteFood(int uid) {
  // Whoever still shares the dish sees that none is left.
  if (const std::shared_ptr<Food> food = GetFood(uid)) food->Count = 0;
  _Foods.erase(uid);
}

std::shared_ptr<Food> PlayerResources::GetFood(int uid) const { return _Get(_Foods, uid); }

const Holdings<Food>& PlayerResources::GetAllFoods() const { return _Foods; }

SharedVector<Food> PlayerResources::GetFoodByType(int useType) const {
  return Select(_Foods, [=](const Food& food) { return food.FoodConfig->UseType == useType; });
}

void PlayerResources::ResetRecipe() {
  recipeDic.clear();
  for (RecipeConfig* row : RecipeConfig::_()->Rows()) recipeDic[row->id] = std::make_shared<Recipe>(row);
}

void PlayerResources::RefreshRecipe(const Game::RecipeData& data) {
  if (const auto recipe = _Get(recipeDic, data.RecipeID)) recipe->Refresh(data);
}

void PlayerResources::SetRecipeItem(const std::shared_ptr<Item>& item) {
  if (const auto recipe = _Get(recipeDic, item->ItemID)) recipe->SetItem(item);
}

SharedVector<Recipe> PlayerResources::GetRecipeByType(int type) const {
  return Select(recipeDic, [=](const Recipe& recipe) {
    // Asking for any type still demands a type row, which asking for the recipe's own type does
    // not.
    return recipe.config->type == type || (type == kAnyType && recipe.TypeConfig());
  });
}

void PlayerResources::RefreshFoodCondiment(const std::shared_ptr<Item>& item) {
  const auto condiment = std::make_shared<FoodCondiment>(item);
  // Only an item with a condiment row is a condiment: the list on hand reads every condiment's row.
  if (condiment->config) foodCondimentDic[item->ItemID] = condiment;
}

// Lists every condiment on hand, suitable or not, and marks the suitable ones: given {3, 5},
// condiment 5 is marked and 7 is listed unmarked. The marks sit on the shared condiments, so each
// call overwrites those of the call before.
SharedVector<FoodCondiment> PlayerResources::GetFoodCondiment(const std::set<int>& suitable) {
  const auto onHand = Select(foodCondimentDic, [](const FoodCondiment& condiment) { return IsOnHand(condiment.item); });
  for (const auto& condiment : onHand) condiment->isMatch = suitable.contains(condiment->config->id);
  return onHand;
}

void PlayerResources::ResetFoodMaterial() {
  foodMaterialDic.clear();
  for (const FoodMaterialConfig* row : FoodMaterialConfig::_()->Rows()) {
    foodMaterialDic[row->id] = std::make_shared<FoodMaterial>(row);
  }
}

void PlayerResources::RefreshFoodMaterial(const std::shared_ptr<Item>& item) {
  if (const auto material = _Get(foodMaterialDic, item->ItemID)) material->item = item;
}

SharedVector<FoodMaterial> PlayerResources::GetFoodMaterialByType(int type) const {
  return Select(foodMaterialDic, [=](const FoodMaterial& material) {
    return IsOnHand(material.item) && (type == kAnyType || material.config->type == type);
  });
}

}  // namespace vorda
