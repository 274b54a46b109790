#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// An option of the forge: a normal forging, which yields a weapon of any class, or a forging of one class.
class WeaponForgingConfig : public SingletonConfig<int, WeaponForgingConfig> {
 public:
  /// The options that the forge lists, in order. One class forging stands for all of its star level and activity.
  static std::vector<WeaponForgingConfig*> GetStarList();
  static bool IsForgeUnlock();
  static bool IsForgingRed();

  bool IsLock() const;
  /// The player can pay for it, or for a class forging that it stands for.
  bool IsStarRed() const;
  /// Later activities first, then by class, star level and id.
  int CompareTo(const WeaponForgingConfig* other) const;
  std::shared_ptr<WeaponForgingConfig> Clone() const;

  COLUMN_NAMED("Id") int ID = 0;
  COLUMN int Star = 0;
  /// 0 for a normal forging.
  COLUMN int Class = 0;
  ItemList CostList;
  /// The first of `CostList`, if any.
  std::shared_ptr<Item> CostItem;

  // The weapons that it can yield, and the classes or weapons that are more likely on the listed days.
  std::vector<int> rewardList;
  std::vector<int> RewardWeight;

  std::string WeaponClassIcon;
  /// A running activity that it takes to unlock, unless 0.
  int OperationID = 0;
  /// A text key; the rest are pictures.
  std::string ClassName;
  std::string ForgingName;
  std::string ForgingLeftBgName;
  std::string ForgingLeftSelectName;
  /// The wanted level that it takes to unlock.
  int BakufuUnlockLevel = 0;

  std::vector<int> UpClass;
  std::vector<int> UpWeapon;
  std::vector<int> Weekday;
  /// The row that this one raises the rates of; 0 for a row of its own, which the forge lists.
  int BaseForging = 0;

 private:
  /// The columns after the cost, in their order.
  void ReadAfterCost(const RowCells& cells);
  void InitInstance() override;
  bool IsAffordable() const;
  /// Both are class forgings of one star level and one activity.
  bool IsSiblingOf(const WeaponForgingConfig* other) const;
};

}  // namespace vorda
