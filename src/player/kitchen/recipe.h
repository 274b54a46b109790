#pragma once

#include <memory>
#include <vector>

#include "design/items/prop_data.h"
#include "net/records/food_records.h"
#include "player/prop_lines.h"

namespace vorda {

class CondimentConfig;
class FoodConfig;
class Item;
class ItemConfig;
class RecipeConfig;
class RecipeLevelConfig;
class RecipeTypeConfig;

/// A recipe of the book, and how far the player has come with it.
class Recipe {
 public:
  explicit Recipe(RecipeConfig* row);

  void Refresh(const Game::RecipeData& data);
  /// The player has come to hold its item.
  void SetItem(std::shared_ptr<Item> stack);
  /// Picks the dish of `level`.
  void SetFoodConfig();

  int ID() const;
  /// How many of its item the player holds.
  int Count() const;
  const RecipeTypeConfig* TypeConfig() const;
  /// The row of its level; that of level 1 until it is learned.
  const RecipeLevelConfig* Upgrade() const;
  bool IsMaxLevel() const;
  /// The row's own list, with its flags set for this level.
  const std::vector<PropAdd>& PropAddList();
  /// What has changed since that level: first the level, then each property that differs.
  std::vector<UpgradeProp> GetUpgradeProps(const RecipeLevelConfig& upgradeInfo) const;
  int CondimentId() const;
  const CondimentConfig* Condiment() const;

  /// Those waiting to be learned first, then by falling level.
  int CompareTo(const Recipe& other) const;

  RecipeConfig* config;
  const ItemConfig* itemConfig;
  /// -1: unknown. 0: its item is held, but not learned.
  int level = -1;
  int exp = 0;
  std::shared_ptr<Item> item;
  /// The dish that it cooks; null for a level beyond the row's dishes.
  const vorda::FoodConfig* FoodConfig = nullptr;
  /// For a screen or a script to set.
  std::shared_ptr<Item> condimentItem;

 private:
  mutable const RecipeLevelConfig* upgrade = nullptr;
  mutable const RecipeTypeConfig* _typeConfig = nullptr;
};

}  // namespace vorda
