#pragma once

#include <array>
#include <optional>

#include "design/cards/card_enums.h"
#include "design/framework/table/singleton_config.h"

namespace vorda {

class ItemConfig;
class ModifierUnit;
class WeaponStarConfig;
class WeaponTraitConfig;

/// An extra attribute of a weapon prototype.
struct WeaponAttr {
  /// Made when asked for, since the attribute vocabulary loads after the tables; none for an unnamed attribute.
  std::optional<std::string> desc() const;

  bool valid = false;
  int key = 0;
  Fix64 value;
};

/// A weapon prototype. Its id is also that of its item.
class WeaponConfig : public SingletonConfig<int, WeaponConfig> {
 public:
  /// The quality images of the star levels 1 to 5.
  static constexpr std::array<std::string_view, 5> RarityHeadResArray{
      "UIMain/Common/weapon_n", "UIMain/Common/weapon_r", "UIMain/Common/weapon_sr", "UIMain/Common/weapon_ssr",
      "UIMain/Common/weapon_ur"};

  /// A level outside 1 to 5 gets the nearest image.
  static std::string GetQualityImg(int starLevel);

  /// Its item's row. Named as the class, so the class is named in full in this one.
  vorda::ItemConfig* ItemConfig() const;
  WeaponStarConfig* StarInfo() const;

  // What its star level allows.
  bool CanEnhance() const;
  bool CanInheritance() const;
  bool CanSoul() const;
  bool CanInlay() const;
  int MaxPropCount() const;

  // Texts. The trait's are those of its first level.
  std::string Des() const;
  std::string ClassName() const;
  std::string AttackText() const;
  std::string AttackSpeedText() const;
  std::string TraitLockName() const;
  std::string TraitLockDes() const;

  // Asset names.
  std::string Weapon() const;
  std::string AtlasName() const;
  std::string QualityImg() const;
  std::string ImgClassRes() const;

  COLUMN_NAMED("wpid") int WeaponPrototypeId = 0;
  COLUMN std::string name;
  COLUMN Fix64 attack;
  COLUMN Fix64 attackSpeed;
  /// Its trait; 0 for none.
  COLUMN int SkillID = 0;
  /// Its attack at the highest enhance level, and its attack speed.
  std::shared_ptr<ModifierUnit> baseModifier;
  /// Empty: only owned weapons have sub-properties.
  std::shared_ptr<ModifierUnit> attrModifier;
  WeaponAttr attr1;
  WeaponAttr attr2;
  WeaponAttr attr3;
  int starsLevel = 0;
  CardClass Class{};
  std::string sdRes;
  std::string bigIcon;

 private:
  // Looked up on first read and kept; a reload of their tables leaves them.
  mutable vorda::ItemConfig* item = nullptr;
  mutable WeaponStarConfig* starInfo = nullptr;
  mutable std::optional<std::string> traitLockName;
  mutable std::optional<std::string> traitLockDes;

  void InitInstance() override;
  /// One extra attribute from the cells of row `index`: invalid when its attribute column holds 0.
  WeaponAttr import(const CSVInfo& desc, int index, std::string_view attrName, std::string_view valueName) const;
  void ReloadModifier();
  const WeaponTraitConfig* FirstTraitLevel() const;
};

}  // namespace vorda
