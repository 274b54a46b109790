// The kitchen: cooking trials, whose combination of materials either finds a recipe or burns, the records of trials
// with the player's favourites, learning a recipe from its item, and cooking a learned one.
#include <algorithm>

#include "core/util/queries.h"
#include "design/food/food_config.h"
#include "design/food/food_try_configs.h"
#include "design/food/recipe_config.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "design/items/item_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "net/records/food_records.h"

namespace vorda::devserver {
namespace {

/// The trials that the player's own list keeps, newest last.
constexpr std::size_t kRecordsKept = 20;

/// Trials that other players of the stand-in have shared: the first finds the rice roll, the second burns.
Game::TryMakeFoodRecordShareListData SharedRecords() {
  return {{{.Record = {.Materials = {{52001, 2}, {52002, 1}}, .RecipeID = 51001, .Time = 1'700'000'000, .Great = true},
            .UserName = "Hana"},
           {.Record = {.Materials = {{52004, 1}}, .RecipeID = 0, .Time = 1'699'000'000}, .UserName = "Tomo"}}};
}

std::vector<Game::TryMakeFoodRecordData>& Favourites(Context& context) { return context.account.tryFavourites; }

/// Takes the counts away, and tells the client.
void Spend(Context& context, const std::vector<Game::ItemData>& costs) {
  for (const Game::ItemData& cost : costs) {
    Require(cost.Count >= 0 && CountOf(context.Player(), cost.ItemID) >= cost.Count, ErrCode::ERR_ITEM_NOT_ENOUGH);
  }
  std::vector<Game::ItemData> taken;
  for (const Game::ItemData& cost : costs) taken.push_back({.ItemID = cost.ItemID, .Count = -cost.Count});
  GiveQuietly(context, taken);
}

Game::RecipeData* RecipeOf(Context& context, int recipeID) {
  return FindRecord(context.Player().Recipes, &Game::RecipeData::RecipeID, recipeID);
}

/// Puts dishes into the stack of that dish and condiment, or a new one, and tells the client. Returns the stack.
Game::FoodData& AddDishes(Context& context, int foodID, int condimentID, int count) {
  std::vector<Game::FoodData>& foods = context.Player().Foods;
  auto stack = std::ranges::find_if(
      foods, [&](const Game::FoodData& food) { return food.FoodID == foodID && food.CondimentID == condimentID; });
  if (stack == foods.end()) {
    int uid = 0;
    for (const Game::FoodData& food : foods) uid = std::max(uid, food.FoodUID);
    foods.push_back({.FoodID = foodID, .FoodUID = uid + 1, .CondimentID = condimentID});
    stack = std::prev(foods.end());
  }
  stack->Count += count;
  context.Push<&IClientCmds::FoodDataNtf>(*stack);
  return *stack;
}

/// The dish that a recipe cooks at its level.
int DishOf(const RecipeConfig& recipe, int level) {
  const int index = std::clamp(level, 1, static_cast<int>(recipe.foodIds.size())) - 1;
  return recipe.foodIds.at(index);
}

/// Raises the recipe through its levels, up to the last, and tells the client.
void GiveRecipeExp(Context& context, Game::RecipeData& recipe, int gain) {
  recipe.RecipeExp += gain;
  while (const RecipeLevelConfig* level = RecipeLevelConfig::_()->GetData(recipe.RecipeLevel)) {
    if (level->needExp < 1 || recipe.RecipeExp < level->needExp) break;
    recipe.RecipeExp -= level->needExp;
    ++recipe.RecipeLevel;
  }
  if (const RecipeLevelConfig* level = RecipeLevelConfig::_()->GetData(recipe.RecipeLevel);
      level && level->needExp < 1) {
    recipe.RecipeExp = 0;
  }
  context.Push<&IClientCmds::RecipeNtf>(recipe);
}

/// The row of trial recipes that the materials fill, as the client's matcher finds it.
const FoodTryRecipeConfig* MatchOf(const std::vector<Game::TryMakeFoodMaterialData>& materials) {
  int sum = 0;
  for (const Game::TryMakeFoodMaterialData& material : materials) sum += material.Num;
  for (const FoodTryRecipeConfig* row : FoodTryRecipeConfig::_()->Rows()) {
    if ((row->tryMaterialList ? row->tryMaterialList->size() : 0) != materials.size()) continue;
    if ((row->minCount >= 1 && sum < row->minCount) || (row->maxCount >= 1 && sum > row->maxCount)) continue;
    if (row->Match(materials)) return row;
  }
  return nullptr;
}

/// A trial takes its materials whatever comes of it. A combination that fills a trial recipe cooks its dish, and
/// teaches the recipe when it is new; one that fills every slot of it to the top is a great success. Any other burns.
/// Whatever comes of it, it cooks one dish, the one whose picture the trial's result shows.
void TryMakeFood(Context& context, const Game::TryMakeFoodData& trial) {
  Require(!trial.Materials.empty(), ErrCode::ERR_FOOD_INVALID);
  std::vector<Game::ItemData> costs;
  for (const Game::TryMakeFoodMaterialData& material : trial.Materials) {
    Require(material.Num > 0, ErrCode::ERR_FOOD_INVALID);
    costs.push_back({.ItemID = material.MaterialId, .Count = material.Num});
  }
  Spend(context, costs);

  Game::TryMakeFoodResultData result;
  const FoodTryRecipeConfig* match = MatchOf(trial.Materials);
  const RecipeConfig* recipe = match ? RecipeConfig::_()->GetData(match->id) : nullptr;
  int dish = GlobalDesignConfig::TryMakeFoodFailedFoodUID;
  if (recipe) {
    Game::RecipeData* known = RecipeOf(context, recipe->id);
    result.Success = true;
    result.RecipeID = recipe->id;
    result.Great = std::ranges::all_of(trial.Materials,
                                       [](const Game::TryMakeFoodMaterialData& material) { return material.Num >= 3; });
    if (!known || known->RecipeLevel < 1) {
      result.Unlock = true;
      PutRecord(context.Player().Recipes, &Game::RecipeData::RecipeID,
                Game::RecipeData{.RecipeID = recipe->id, .RecipeLevel = 1});
      context.Push<&IClientCmds::RecipeNtf>(*RecipeOf(context, recipe->id));
    } else {
      result.AddExp = recipe->exp;
      GiveRecipeExp(context, *known, recipe->exp);
    }
    dish = DishOf(*recipe, RecipeOf(context, recipe->id)->RecipeLevel);
  }
  result.FoodUID = AddDishes(context, dish, 0, 1).FoodUID;
  result.FoodCount = 1;
  AdvanceTasks(context, Deed::DishCooked, 1);

  std::vector<Game::TryMakeFoodRecordData>& records = context.account.tryRecords;
  records.push_back({.Materials = trial.Materials, .RecipeID = result.RecipeID, .Time = Now(), .Great = result.Great});
  if (records.size() > kRecordsKept) records.erase(records.begin());
  context.Push<&IClientCmds::TryMakeFoodResultNtf>(result);
}

void OwnRecords(Context& context) {
  context.Push<&IClientCmds::TryMakeFoodRecordListNtf>(Game::TryMakeFoodRecordListData{context.account.tryRecords});
}

void SharedRecordList(Context& context) { context.Push<&IClientCmds::TryMakeFoodRecordShareListNtf>(SharedRecords()); }

void FavouriteList(Context& context) {
  context.Push<&IClientCmds::TryMakeFoodCollectListNtf>(Game::TryMakeFoodRecordListData{Favourites(context)});
}

bool SameRecord(const Game::TryMakeFoodRecordData& x, const Game::TryMakeFoodRecordData& y) {
  const auto material = [](const Game::TryMakeFoodMaterialData& m) { return std::pair(m.MaterialId, m.Num); };
  return x.RecipeID == y.RecipeID && x.Time == y.Time &&
         std::ranges::equal(x.Materials, y.Materials, {}, material, material);
}

void AddFavourite(Context& context, const Game::TryMakeFoodRecordData& record) {
  std::vector<Game::TryMakeFoodRecordData>& favourites = Favourites(context);
  Require(std::ssize(favourites) < GlobalDesignConfig::FoodTryFavorMax, ErrCode::ERR_FOOD_TOO_MUCH);
  Require(std::ranges::none_of(favourites, [&](const auto& kept) { return SameRecord(kept, record); }),
          ErrCode::ERR_FOOD_INVALID);
  favourites.push_back(record);
}

void RemoveFavourite(Context& context, const Game::TryMakeFoodRecordData& record) {
  Require(std::erase_if(Favourites(context), [&](const auto& kept) { return SameRecord(kept, record); }) > 0,
          ErrCode::ERR_FOOD_INVALID);
}

/// Cooks the dishes of the recipe's level, each with one of the condiment, for the materials and the gold of each.
void MakeFood(Context& context, const Game::MakeFoodReq& request) {
  const RecipeConfig* recipe = RecipeConfig::_()->GetData(request.RecipeID);
  Require(recipe != nullptr && request.MakeCount >= 1 && request.MakeCount <= 10, ErrCode::ERR_FOOD_INVALID);
  Game::RecipeData* known = RecipeOf(context, recipe->id);
  Require(known && known->RecipeLevel >= 1, ErrCode::ERR_RECIPE_NOT_LEARN);
  Require(request.CondimentID == 0 || recipe->condimentHS.contains(request.CondimentID), ErrCode::ERR_FOOD_INVALID);
  std::vector<Game::ItemData> costs;
  for (std::size_t i = 0; i < recipe->itemIDs.size() && i < recipe->itemCounts.size(); ++i) {
    costs.push_back({.ItemID = recipe->itemIDs[i], .Count = recipe->itemCounts[i] * request.MakeCount});
  }
  if (request.CondimentID != 0) costs.push_back({.ItemID = request.CondimentID, .Count = request.MakeCount});
  Spend(context, costs);

  const int dish = DishOf(*recipe, known->RecipeLevel);
  const Game::FoodData& stack = AddDishes(context, dish, request.CondimentID, request.MakeCount);
  const int gain = recipe->exp * request.MakeCount;
  GiveRecipeExp(context, *known, gain);
  context.Push<&IClientCmds::MakeFoodResult>(Game::MakeFoodResult{
      .RecipeID = recipe->id,
      .AddExp = gain,
      .Foods = std::vector<Game::ItemData>(request.MakeCount, {.ItemID = dish, .ItemUID = stack.FoodUID, .Count = 1})});
  AdvanceTasks(context, Deed::DishCooked, request.MakeCount);
}

const Registration kKitchen({.requests = {{ServerCSCmdsCodes::TRY_MAKEFOOD, TryMakeFood},
                                          {ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_LIST, OwnRecords},
                                          {ServerCSCmdsCodes::TRY_MAKEFOOD_RECORD_SHARE_LIST, SharedRecordList},
                                          {ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_LIST, FavouriteList},
                                          {ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_ADD, AddFavourite},
                                          {ServerCSCmdsCodes::TRY_MAKEFOOD_COLLECT_REMOVE, RemoveFavourite},
                                          {ServerCSCmdsCodes::MAKE_FOOD, MakeFood}}});

}  // namespace
}  // namespace vorda::devserver
