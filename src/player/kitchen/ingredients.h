// What goes into a dish. Both share their stack with the bag, and so follow its count.
#pragma once

#include <memory>

namespace vorda {

class CondimentConfig;
class FoodMaterialConfig;
class Item;

class FoodCondiment {
 public:
  explicit FoodCondiment(std::shared_ptr<Item> stack);

  /// Those that suit the recipe first, then the finer.
  int CompareTo(const FoodCondiment& other) const;

  const CondimentConfig* config;
  std::shared_ptr<Item> item;
  /// It suits the recipe that the store was last asked about.
  bool isMatch = false;
};

class FoodMaterial {
 public:
  explicit FoodMaterial(const FoodMaterialConfig* row);

  /// The finer first.
  int CompareTo(const FoodMaterial& other) const;

  const FoodMaterialConfig* config;
  /// Null until the player has held some.
  std::shared_ptr<Item> item;
};

}  // namespace vorda
