// How an owned weapon grows: by star level, enhance level, soul level and random sub-properties.
#pragma once

#include <map>
#include <optional>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// What all weapons of one star level have in common.
class WeaponStarConfig : public SingletonConfig<int, WeaponStarConfig> {
 public:
  /// The range of its slot count; none unless `slot` has both bounds.
  std::optional<std::string> SlotRandomDes() const;

  /// On the table object.
  WeaponStarConfig* GetWeaponStarByStarLev(int starLevel) const;

  COLUMN_NAMED("StarID") int starLevel = 0;
  COLUMN_NAMED("EnhanceMax") int levelMax = 0;
  /// The experience that it gives as enhance material.
  COLUMN_NAMED("AddExp") int addExp = 0;

  // The bounds of its slot count; -1 where `slot` does not give one.
  COLUMN_NAMED("Slot") std::vector<int> slot;
  int minslot = -1;
  int maxslot = -1;

  /// Gold for 10,000 points of enhance experience.
  COLUMN_NAMED("EnhanceGoldRatio") int enhanceGoldRatio = 0;
  COLUMN_NAMED("SoulItemId") int SoulItemID = 0;

 private:
  void InitInstance() override;

  /// On the table object: the first row of each star level.
  std::map<int, WeaponStarConfig*> maxLevel;
};

/// One enhance level, by star level and enhance level.
class WeaponEnhanceConfig : public SingletonConfig<PairKey<int, int>, WeaponEnhanceConfig> {
 public:
  /// What recycling returns of the experience that went into the levels below; -1 for a negative level.
  float RecycleExp() const;

  /// On the table object.
  WeaponEnhanceConfig* GetMaxEnhanceConfigByStar(int star) const;

  COLUMN_NAMED("StarID") int starLevel = 0;
  COLUMN_NAMED("EnhanceLevel") int level = 0;
  /// To reach the next level.
  COLUMN_NAMED("NeedExp") int needExp = 0;
  COLUMN_NAMED("RecycleRatio") float recycleRate = 0;
  /// The attack is multiplied by one plus this.
  COLUMN_NAMED("AtkRatio") Fix64 atkRate;
  /// What `RecycleExp` has worked out; -1 until then.
  mutable float recycleExp = -1;

 private:
  void InitInstance() override;

  std::map<int, WeaponEnhanceConfig*> maxStarLevel;
};

/// The step of the soul merge that reaches a soul level, by star level and soul level.
class WeaponSoulConfig : public SingletonConfig<PairKey<int, int>, WeaponSoulConfig> {
 public:
  /// The counts of all steps from `curLevel` up to this one, summed.
  std::vector<int> GetNeedCounts(int curLevel) const;

  using SingletonConfig::GetData;
  /// On the table object. A level above the highest gives the highest.
  WeaponSoulConfig* GetData(int star, int soulLevel) const;

  COLUMN_NAMED("Star") int star = 0;
  COLUMN_NAMED("Level") int level = 0;
  /// The currency, then the material.
  COLUMN_NAMED("NeedItem") std::vector<int> needItem;
  COLUMN_NAMED("NeedCount") std::vector<int> needCount;

 private:
  void InitInstance() override;
};

/// A random attribute of a weapon, by id and level.
class WeaponSubPropertyConfig : public SingletonConfig<PairKey<int, int>, WeaponSubPropertyConfig> {
 public:
  /// On the table object.
  WeaponSubPropertyConfig* GetConfig(int subID, int level) const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Level") int level = 0;
  COLUMN_NAMED("Value") Fix64 value;
  COLUMN_NAMED("AttrID") int typeID = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
