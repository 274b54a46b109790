// The rules of the cooking trial, in which the player guesses a recipe by putting materials into the pot.
#pragma once

#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"
#include "net/records/food_records.h"

namespace vorda {

class ItemConfig;

/// A cooking material. Its id is also that of its item.
class FoodMaterialConfig : public SingletonConfig<int, FoodMaterialConfig> {
 public:
  /// Its item's row. Named as the class, so the class is named in full in this one.
  vorda::ItemConfig* ItemConfig() const;

  COLUMN_NAMED("materialId") int id = 0;
  COLUMN int type = 0;

 private:
  void InitInstance() override;

  /// Looked up on first read and kept.
  mutable vorda::ItemConfig* item = nullptr;
};

/// A slot of a trial recipe, which takes any one of several materials.
class FoodTryMaterialConfig : public SingletonConfig<int, FoodTryMaterialConfig> {
 public:
  bool Match(const Game::TryMakeFoodMaterialData& material) const;

  COLUMN int id = 0;
  /// The materials that it takes; none when the slot names none.
  std::optional<std::vector<FoodMaterialConfig*>> materialList;

  // The bounds of the material's count; 0 or less for none.
  int minCount = 0;
  int maxCount = 0;

 private:
  void InitInstance() override;
};

class FoodTryRecipeConfig : public SingletonConfig<int, FoodTryRecipeConfig> {
 public:
  /// Whether the materials, in whatever order, fill its slots one to one. The total count is left to the caller.
  bool Match(const std::vector<Game::TryMakeFoodMaterialData>& itemList) const;
  /// No slots or no materials never match.
  bool MatchList(const std::optional<std::vector<FoodTryMaterialConfig*>>& tryMaterialList,
                 const std::vector<Game::TryMakeFoodMaterialData>& itemList) const;

  COLUMN int id = 0;
  /// Its slots; none when the recipe names none.
  std::optional<std::vector<FoodTryMaterialConfig*>> tryMaterialList;

  // The bounds of the total count; 0 or less for none.
  COLUMN_NAMED("limitMin") int minCount = 0;
  COLUMN_NAMED("limitMax") int maxCount = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
