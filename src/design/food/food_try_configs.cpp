/*
 * Decides whether the materials put into the pot fit a trial recipe, and loads the tables behind
 * that. Loading turns the id lists of a recipe row into slots and those of a slot row into
 * materials, so a match goes from recipe to slots to material ids. MatchList compares the counts,
 * then CanPair searches for a pairing by backtracking.
 */
#include "design/food/food_try_configs.h"

#include <span>

#include "design/items/item_config.h"

namespace vorda {
namespace {

/// Tries the first material in each slot that takes it. The slot is swapped to the front, so the rest are the free
/// ones.
bool CanPair(std::span<FoodTryMaterialConfig*> slots, std::span<const Game::TryMakeFoodMaterialData> materials) {
  if (materials.empty()) return true;
  // The first slot that fits may be the wrong one, so a failed choice is undone and the next slot
  // tried. With slots {1, 2} and {1} and materials 1 and 2, the first slot takes 1 and nothing
  // takes 2; then the second slot takes 1 and the first takes 2.
  for (FoodTryMaterialConfig*& slot : slots) {
    if (!slot->Match(materials.front())) continue;
    std::swap(slot, slots.front());
    if (CanPair(slots.subspan(1), materials.subspan(1))) return true;
    std::swap(slot, slots.front());
  }
  return false;
}

}  // namespace

ItemConfig* FoodMaterialConfig::ItemConfig() const {
  if (!item) item = vorda::ItemConfig::_()->GetData(id);
  return item;
}

void FoodMaterialConfig::InitInstance() { ReadTable("MaterialType", &FoodMaterialConfig::id); }

bool FoodTryMaterialConfig::Match(const Game::TryMakeFoodMaterialData& material) const {
  if (minCount > 0 && material.Num < minCount) return false;
  if (maxCount > 0 && material.Num > maxCount) return false;
  return materialList && std::ranges::count(*materialList, material.MaterialId, &FoodMaterialConfig::id) > 0;
}

void FoodTryMaterialConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TryMaterial")) {
    row->materialList = ParseKeys<FoodMaterialConfig>(cells.Ints("materialIds"));
    row->minCount = cells.Int("limitMin");
    row->maxCount = cells.Int("limitMax");
    TryAddItem(row->id, row);
  }
}

bool FoodTryRecipeConfig::Match(const std::vector<Game::TryMakeFoodMaterialData>& itemList) const {
  return MatchList(tryMaterialList, itemList);
}

bool FoodTryRecipeConfig::MatchList(const std::optional<std::vector<FoodTryMaterialConfig*>>& tryMaterialList,
                                    const std::vector<Game::TryMakeFoodMaterialData>& itemList) const {
  // CanPair succeeds once the materials run out, so it is the equal sizes that ensure no slot
  // stays unfilled.
  if (!tryMaterialList || itemList.empty() || itemList.size() != tryMaterialList->size()) return false;
  // A copy, because CanPair reorders the slots it is given and the row's own list must keep its
  // order.
  std::vector<FoodTryMaterialConfig*> slots = *tryMaterialList;
  return CanPair(slots, itemList);
}

void FoodTryRecipeConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TryRecipe")) {
    row->tryMaterialList = ParseKeys<FoodTryMaterialConfig>(cells.Ints("tryMaterialIds"));
    TryAddItem(row->id, row);
  }
}

}  // namespace vorda
