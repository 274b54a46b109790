#pragma once

#include <string>
#include <vector>

#include "design/items/prop_data.h"
#include "net/records/food_records.h"

namespace vorda {

class CondimentConfig;
class FoodConfig;
class ItemConfig;

/// A stack of one cooked dish, with the condiment that went into it.
class Food {
 public:
  /// The dish must have a row.
  void Refresh(const Game::FoodData& data);

  /// A line for each property, and for each effect of the condiment that lasts beyond the cooking.
  std::vector<PropDes> GetPropEffectList() const;
  std::string PrefixName() const;
  /// Made once, when first asked for, and kept through later refreshes.
  std::string FullName();

  const vorda::ItemConfig* ItemConfig = nullptr;
  const vorda::FoodConfig* FoodConfig = nullptr;
  /// Null without a condiment.
  const CondimentConfig* condimentConfig = nullptr;
  int ItemID = 0;
  int UID = 0;
  int Count = 0;
  /// One entry per type, dish and condiment summed: the dish's types first, then those of the condiment alone.
  std::vector<PropData> PropList;
  /// The full name, once asked for.
  std::string name;
};

}  // namespace vorda
