#pragma once

#include <array>
#include <optional>

#include "design/cards/card_enums.h"
#include "design/framework/table/singleton_config.h"

namespace vorda {

enum class SkillKind { BaseSp = 1, AdavancedSp, Square, BasePassive, AdavancedPassive, Sihun, Sihun2 };

enum class SpUnlockType {
  Unlocked,
  GetCard,
  ClearStage,
  CharaCount,
  ClassCharaCount,
  StarCharaCount,
  FavorCharaCount,
  SpCount,
};

enum class SkillCatagory { Normal, SP };

/// What a card shows on its skill blocks.
struct SkillEntry {
  std::string icon;
  SkillCatagory catagory = SkillCatagory::Normal;
};

/// A tag on a skill: its localised text and its background.
struct TagData {
  std::string strTag;
  std::string strImgPath;
};

/// A skill as the screens show it. What it does in battle is part of the heroine's moves.
class SkillConfig : public SingletonConfig<int, SkillConfig> {
 public:
  /// Filled with the game server's address and the skill id.
  static constexpr char previewUrlTemplate[] = "{0}/resource/webskill?skillid={1}";
  /// Text keys by `disposeType`, and text keys and pictures by `attackType`; both count from 0.
  static constexpr std::array<std::string_view, 3> DisposeTypeArray{"DisposeType0", "DisposeType1", "DisposeType2"};
  static constexpr std::array<std::string_view, 4> AttackTypeArray{"PhysicalAttack", "MagicAttack", "Recover",
                                                                   "RealDamage"};
  static constexpr std::array<std::string_view, 4> AttackTypeBgArray{
      "UIMain/Common/Hero_img_gongjidi", "UIMain/Common/Hero_img_danxiaodi", "UIMain/Common/Hero_img_zhiliaodi",
      "UIMain/Common/Hero_img_zhenshishanghai"};

  // Localised. Each is empty when its cell is out of range.
  std::string Name() const;
  /// None for a kind outside the known ones.
  std::optional<std::string> Kind() const;
  std::string DisposeType() const;
  std::string AttackType() const;

  std::string AttackTypeBg() const;
  std::string PreviewUrl() const;

  /// On the table object: the SP and advanced SP skills of a class.
  std::vector<SkillConfig*> GetSpSkill(CardClass skillClass) const;

  COLUMN int id = 0;
  COLUMN std::string name;
  COLUMN_NAMED("class") CardClass Class{};
  COLUMN std::string icon;
  COLUMN int initmaxlevel = 0;
  COLUMN int maxlevel = 0;
  COLUMN_NAMED("param1") int unlockParam1 = 0;
  COLUMN_NAMED("param2") int unlockParam2 = 0;
  COLUMN_NAMED("unlocktype") SpUnlockType unlockType{};
  COLUMN SkillKind type{};
  COLUMN int disposeType = 0;
  COLUMN int attackType = 0;
  /// For each position of `SkillTag` in turn, the number of the tag chosen there.
  COLUMN std::vector<int> tags;
  COLUMN bool preview = false;
  /// The level of its break-through; 0 for none.
  COLUMN_NAMED("skill_break") int skillBreak = 0;
  std::vector<TagData> tagData;

 private:
  void InitInstance() override;
  void ResolveTags();
};

/// A skill together with the star at which a card learns it.
struct UnlockSkillInfo {
  /// Its description at level 1; empty without a skill row.
  std::string Des() const;

  int star = 0;
  SkillConfig* config = nullptr;
  /// The card's `CardRarity`.
  int rarity = 0;
};

/// One level of one skill.
class SkillLevelUpConfig : public SingletonConfig<PairKey<int, int>, SkillLevelUpConfig> {
 public:
  /// The description, with the numbers for a card of that `CardRarity`.
  std::string GetDes(int rarity) const;
  std::string SihunDes() const;

  /// On the table object: every level of a skill.
  std::vector<SkillLevelUpConfig*> GetAllSkill(int skillId) const;

  COLUMN_NAMED("SkillID") int skillID = 0;
  COLUMN_NAMED("Level") int level = 0;
  /// One number for each rarity.
  COLUMN_NAMED("Exp") std::vector<int> exp;
  COLUMN std::string des;
  COLUMN std::vector<std::string> param_n;
  COLUMN std::vector<std::string> param_r;
  COLUMN std::vector<std::string> param_sr;
  COLUMN std::vector<std::string> param_ssr;
  COLUMN std::vector<std::string> param_ur;

 private:
  void InitInstance() override;
};

/// The tags that a skill can choose from at one position. Positions and tags both count from 1.
class SkillTag : public SingletonConfig<int, SkillTag> {
 public:
  COLUMN_NAMED("Pos") int pos = 0;
  /// Text keys. The column really is spelled so.
  COLUMN_NAMED("Tpye") std::vector<std::string> type;
  COLUMN_NAMED("TypeBg") std::vector<std::string> typeBg;

 private:
  void InitInstance() override;
};

/// What a skill advance costs for a card.
class SkillAdvanceConfig : public SingletonConfig<int, SkillAdvanceConfig> {
 public:
  COLUMN_NAMED("cid") int cardID = 0;
  COLUMN_NAMED("needItemId") std::vector<int> currencyID;
  COLUMN_NAMED("needItemCnt") std::vector<int> currencyCount;

 private:
  void InitInstance() override;
};

/// A battle modifier that a sihun skill grants.
class SihunModifierConfig : public SingletonConfig<PairKey<int, std::string>, SihunModifierConfig> {
 public:
  /// On the table object.
  std::vector<SihunModifierConfig*> GetSihunConfigs(int skillID) const;

  COLUMN_NAMED("id") int skillID = 0;
  COLUMN std::string modifierID;
  /// Granted to the team when the skill's heroine assists.
  COLUMN bool assist = false;
  /// Granted when she is in the lineup: to the team, or with `selfonly` to her alone.
  COLUMN bool lineup = false;
  COLUMN bool selfonly = false;

 private:
  void InitInstance() override;
};

/// A heroine's attribute maxima. No table fills it; it is there for scripts.
struct HeroAttributeConfig {
  int id = 0;
  std::vector<Fix64> maxs;
};

}  // namespace vorda
