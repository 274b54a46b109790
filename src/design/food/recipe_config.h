#pragma once

#include <array>
#include <set>
#include <string_view>

#include "design/framework/table/singleton_config.h"
#include "design/items/need_item.h"
#include "design/items/prop_data.h"

namespace vorda {

class FoodConfig;

/// A recipe, which cooks a better dish at each of its levels. Its id is also that of its item.
class RecipeConfig : public SingletonConfig<int, RecipeConfig> {
 public:
  /// The text keys of the food types, by `type`.
  static constexpr std::array<std::string_view, 6> _FoodTypeName{"None", "Sushi", "Meat", "Flour", "Dessert", "Fry"};

  /// Its item's row. Named as the class, so the class is named in full in this one.
  vorda::ItemConfig* ItemConfig() const;
  std::string FoodTypeName() const;

  /// The bonuses in which `curData`, the dish of `level`, is better than the dish before it.
  std::vector<PropAdd> ParsePropAdd(int level, const FoodConfig* prevData, const FoodConfig* curData) const;

  COLUMN_NAMED("recipeID") int id = 0;
  COLUMN int exp = 0;
  /// The condiments that may be added.
  std::set<int> condimentHS;

  // The ingredients of one cooking: as the table lists them, and split into gold, if any, and the rest.
  COLUMN_NAMED("materialID") std::vector<int> itemIDs;
  COLUMN_NAMED("materialCount") std::vector<int> itemCounts;
  std::shared_ptr<NeedItem> gold;
  std::vector<std::shared_ptr<NeedItem>> itemList;

  // The dish of each level, from level 1 on, and what each later level adds.
  COLUMN_NAMED("foodID") std::vector<int> foodIds;
  std::vector<FoodConfig*> foodList;
  std::vector<PropAdd> propAddList;

  COLUMN int type = 0;

 private:
  void InitInstance() override;
  void ParseItem();
  void ParseFood();

  /// Looked up on first read and kept.
  mutable vorda::ItemConfig* item = nullptr;
};

class RecipeLevelConfig : public SingletonConfig<int, RecipeLevelConfig> {
 public:
  /// `critRate` as a percentage.
  std::string Prob() const;

  COLUMN_NAMED("recipeLevel") int level = 0;
  /// To reach the next level; below 1 at the highest.
  COLUMN_NAMED("Need") int needExp = 0;
  COLUMN_NAMED("Critical") float critRate = 0;

 private:
  void InitInstance() override;
};

/// A chapter of the recipe book.
class RecipeTypeConfig : public SingletonConfig<int, RecipeTypeConfig> {
 public:
  std::string Name() const;

  COLUMN int id = 0;
  COLUMN std::string btnIcon;
  COLUMN std::string bookIcon;

 private:
  void InitInstance() override;
};

}  // namespace vorda
