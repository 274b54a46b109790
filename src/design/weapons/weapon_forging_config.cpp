/*
 * Loads the forging options, decides which of them the forge lists, and tells which are locked or
 * affordable. Locks depend on the player's activities and level, read through PlayerStatePort at
 * each call, so no answer is cached. The list, its sort and the red mark all build on the private
 * tests for siblings and cost.
 */
#include "design/weapons/weapon_forging_config.h"

#include "core/util/collections.h"
#include "core/util/ordering.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

std::vector<WeaponForgingConfig*> WeaponForgingConfig::GetStarList() {
  std::vector<WeaponForgingConfig*> options;
  if (!engine::Global<PlayerStatePort>().hasOperationList()) return options;
  for (WeaponForgingConfig* row : _()->Rows()) {
    if (row->BaseForging || row->IsLock()) continue;
    // The first unlocked row in table order stands for its siblings, as the sort comes later.
    // Normal forgings have no siblings, so each one is listed.
    if (std::ranges::none_of(options, [&](auto* listed) { return row->IsSiblingOf(listed); })) options.push_back(row);
  }
  SortSafely(options, [](auto* a, auto* b) { return a->CompareTo(b) < 0; });
  return options;
}

// One unlocked row is enough. An empty table counts as locked, since all_of is true for no rows.
bool WeaponForgingConfig::IsForgeUnlock() { return !std::ranges::all_of(_()->Rows(), &WeaponForgingConfig::IsLock); }

bool WeaponForgingConfig::IsForgingRed() { return std::ranges::any_of(GetStarList(), &WeaponForgingConfig::IsStarRed); }

bool WeaponForgingConfig::IsLock() const {
  if (OperationID != 0 && !engine::Global<PlayerStatePort>().activity(OperationID)) return true;
  // Reaching the level suffices: with an unlock level of 5, level 4 is locked and 5 is not.
  return engine::Global<PlayerStatePort>().mufuLevel() < BakufuUnlockLevel;
}

bool WeaponForgingConfig::IsStarRed() const {
  if (Class == 0) return IsAffordable();
  // A class forging is its own sibling, so this search covers its own cost too.
  return std::ranges::any_of(Rows(), [this](auto* row) { return IsSiblingOf(row) && row->IsAffordable(); });
}

int WeaponForgingConfig::CompareTo(const WeaponForgingConfig* other) const {
  // The operands are swapped to sort downwards: activity 7 against 3 gives -4, so 7 comes first.
  // The fields below sort upwards.
  if (OperationID != other->OperationID) return other->OperationID - OperationID;
  if (Class != other->Class) return Class - other->Class;
  if (Star != other->Star) return Star - other->Star;
  return ID - other->ID;
}

std::shared_ptr<WeaponForgingConfig> WeaponForgingConfig::Clone() const {
  // The copy has its own fields, but its `CostItem` points to the same Item as the original's.
  return std::make_shared<WeaponForgingConfig>(*this);
}

void WeaponForgingConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("WeaponForging")) {
    const auto& ids = cells.Ints("CostId");
    row->CostList = UtilGame::ParseItem(ids, cells.Ints("CostNum"));
    row->CostItem = ExtentionBase::GetAt(row->CostList, 0);
    row->ReadAfterCost(cells);
    TryAddItem(row->ID, row);
  }
}

void WeaponForgingConfig::ReadAfterCost(const RowCells& cells) {
  rewardList = cells.Ints("RewardId");
  RewardWeight = cells.Ints("RewardWeight");
  WeaponClassIcon = cells.String("WeaponClassIcon");
  OperationID = cells.Int("OperationID");
  ClassName = cells.String("ClassName");
  ForgingName = cells.String("ForgingName");
  ForgingLeftBgName = cells.String("ForgingLeftBgName");
  ForgingLeftSelectName = cells.String("ForgingLeftSelectName");
  BakufuUnlockLevel = cells.Int("UnlockLevel");
  UpClass = cells.Ints("UpClass");
  UpWeapon = cells.Ints("UpWeapon");
  Weekday = cells.Ints("Weekday");
  BaseForging = cells.Int("BaseForging");
}

// A row without a cost has no `CostItem` and counts as not affordable.
bool WeaponForgingConfig::IsAffordable() const { return CostItem && CostItem->MeetNeed(); }

bool WeaponForgingConfig::IsSiblingOf(const WeaponForgingConfig* other) const {
  // The classes need not be equal, just both nonzero: classes 1 and 4 match when star level and
  // activity do.
  return Class != 0 && other->Class != 0 && Star == other->Star && OperationID == other->OperationID;
}

}  // namespace vorda
