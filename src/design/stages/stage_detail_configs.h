// What a stage's row refers to: its star conditions, modifiers, lineup help and guests.
#pragma once

#include <tsl/ordered_map.h>

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// A star condition and its reward. Whether it is met is the server's decision.
class StageStarConfig : public SingletonConfig<int, StageStarConfig> {
 public:
  /// Type 1 names the boss, types 2 and 3 the goal.
  std::string GetDes(std::string_view bossName) const;

  COLUMN int ID = 0;
  COLUMN int Type = 0;
  COLUMN std::vector<std::string> Param;
  COLUMN int Goal = 0;
  ItemList AwardList;
  std::string StarDes;

 private:
  void InitInstance() override;
};

/// A modifier that a stage puts on its battle.
class StageModifierConfig : public SingletonConfig<int, StageModifierConfig> {
 public:
  std::string Des() const;

  COLUMN int id = 0;
  /// The battle modifier's GUID.
  COLUMN std::string uid;
  COLUMN std::string icon;
  COLUMN std::string des;
  /// Localised.
  COLUMN std::string name;

 private:
  void InitInstance() override;
};

/// The lineup help's word for a battle function.
class StageSuggestionConfig : public SingletonConfig<int, StageSuggestionConfig> {
 public:
  COLUMN int id = 0;
  /// A key.
  COLUMN_NAMED("answer_style") int answerStyle = 0;
  COLUMN_NAMED("answer_attack_style") std::vector<int> answerAttackStyle;
  COLUMN_NAMED("show_word") std::string showWord;

 private:
  void InitInstance() override;
};

/// A card that a stage lends to the lineup.
class NpcGroupConfig : public SingletonConfig<int, NpcGroupConfig> {
 public:
  /// False, and `level` is left alone, when the skill keeps the card's own level.
  bool GetSkillLv(int skillID, int& level) const;

  COLUMN int id = 0;
  /// A card id.
  COLUMN_NAMED("npc_id") int npcId = 0;
  COLUMN_NAMED("npc_lv") int npcLv = 0;
  COLUMN_NAMED("npc_star") int npcStar = 0;
  /// 0 for none.
  COLUMN_NAMED("npc_weapon") int npcWeapon = 0;
  COLUMN_NAMED("npc_weapon_lv") int npcWeaponLv = 0;
  /// Levels by skill id; none when the group names no skill.
  std::optional<tsl::ordered_map<int, int>> DicSkillDatas;
  /// 2 shows the advanced portrait.
  int facade = 0;
  /// What the weapon adds, by attribute number; none when the group names no attribute.
  std::optional<tsl::ordered_map<int, Fix64>> DicWeaponAttrs;

 private:
  void InitInstance() override;
};

/// The card that the team must escort through a stage.
class EscortNpcConfig : public SingletonConfig<int, EscortNpcConfig> {
 public:
  COLUMN_NAMED("StageID") int stageID = 0;
  COLUMN_NAMED("CardID") int cardID = 0;
  COLUMN_NAMED("Level") int level = 0;
  COLUMN_NAMED("Star") int star = 0;
  // The camp flags of her targeting data.
  COLUMN_NAMED("AsFriend") int asFriend = 0;
  COLUMN_NAMED("AsFoe") int asFoe = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
