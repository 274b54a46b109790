#pragma once

#include <map>

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// One level of a weapon's trait, by trait id and level.
class WeaponTraitConfig : public SingletonConfig<PairKey<int, int>, WeaponTraitConfig> {
 public:
  std::string Name() const;
  /// The descriptions of its effects, joined by ";".
  std::string desc() const;
  std::string TraitLevel() const;

  /// On the table object.
  WeaponTraitConfig* GetMaxTraitConfigByID(int id) const;

  COLUMN int id = 0;
  COLUMN int level = 0;

  // Its effects, as keys of `WeaponTraitDataConfig`.
  COLUMN std::vector<int> dataID;
  COLUMN std::vector<int> dataLV;

  COLUMN std::string name;
  COLUMN std::string icon;

 private:
  void InitInstance() override;

  std::map<int, WeaponTraitConfig*> maxLevel;
};

/// One effect of a trait, by effect id and level.
class WeaponTraitDataConfig : public SingletonConfig<PairKey<int, int>, WeaponTraitDataConfig> {
 public:
  COLUMN_NAMED("dataID") int id = 0;
  COLUMN int level = 0;
  /// The battle modifier that the wielder gets.
  COLUMN_NAMED("modifier") std::string modifierUDID;
  /// Localised.
  COLUMN std::string desc;

 private:
  void InitInstance() override;
};

}  // namespace vorda
