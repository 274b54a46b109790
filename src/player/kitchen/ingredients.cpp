/*
 * Orders the kitchen's condiments and materials. Each `CompareTo` compares keys field by field,
 * with quality negated to put higher values first and the row id settling ties.
 */
#include "player/kitchen/ingredients.h"

#include "core/util/ordering.h"
#include "design/food/condiment_config.h"
#include "design/food/food_try_configs.h"
#include "design/items/item.h"
#include "design/items/item_config.h"

namespace vorda {
namespace {

// Without a stack or its row the quality counts as 0.
int QualityOf(const std::shared_ptr<Item>& stack) { return stack && stack->Config ? stack->Config->Quality : 0; }

}  // namespace

// `config` is declared before `item`, so the id is read before the pointer is moved.
FoodCondiment::FoodCondiment(std::shared_ptr<Item> stack)
    : config(CondimentConfig::_()->GetData(stack->ItemID)), item(std::move(stack)) {}

int FoodCondiment::CompareTo(const FoodCondiment& other) const {
  const auto key = [](const FoodCondiment& c) { return std::tuple(!c.isMatch, -QualityOf(c.item), c.config->id); };
  return Compare(key(*this), key(other));
}

FoodMaterial::FoodMaterial(const FoodMaterialConfig* row) : config(row) {}

int FoodMaterial::CompareTo(const FoodMaterial& other) const {
  const auto key = [](const FoodMaterial& m) { return std::pair(-QualityOf(m.item), m.config->id); };
  return Compare(key(*this), key(other));
}

}  // namespace vorda
