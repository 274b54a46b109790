// The growth road of each heroine: a tree of nodes that she studies one by one.
#pragma once

#include <map>
#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"
#include "net/records/enums.h"

namespace vorda {

/// A node, by heroine and node. Loading the table opens the heroines that it names (`HeroConfig::IsOpen`).
class WarriorRoadConfig : public SingletonConfig<PairKey<int, int>, WarriorRoadConfig> {
 public:
  enum class ShowType { Horizontal, Vertical };

  /// "3=0.05" is 0.05 of attribute 3. Throws `FormatError` for a text of any other form.
  static void ParseAwardParam(std::string_view str, int& awardType, Fix64& awardParam);

  // On the table object. Lists are in table order.
  /// None for a heroine without a tree.
  std::optional<std::vector<WarriorRoadConfig*>> GetItems(int heroid) const;
  WarriorRoadConfig* GetItems(int heroid, int gridid) const;
  WarriorRoadConfig* GetItemByGridid(int gridid, int heroid) const;
  std::vector<int> GetGridIdsByAwardType(int heroId, Game::WarriorRoadAwardType awardType) const;
  /// The first child of a node.
  WarriorRoadConfig* GetSon(const WarriorRoadConfig* wtcs) const;

  COLUMN int heroId = 0;
  COLUMN int gridID = 0;
  // Its cell.
  COLUMN float Y = 0;
  COLUMN float X = 0;
  COLUMN float factor = 0;
  /// The node to be studied first; 0 for a root.
  COLUMN int parentID = 0;

  // What else it takes; 0 for no condition. Without a card, the star may be that of any of hers.
  COLUMN int needFavorLevel = 0;
  COLUMN int needCardID = 0;
  COLUMN int needCardStar = 0;
  COLUMN std::vector<int> unlockItemID;
  COLUMN std::vector<int> unlockItemCnt;

  COLUMN Game::WarriorRoadAwardType awardType{};
  /// For attributes, one text of `ParseAwardParam` for each; otherwise the first is an id or an amount.
  COLUMN std::vector<std::string> awardParam;
  /// Localised as it is read.
  COLUMN std::string name;
  std::string unlockdescription;
  COLUMN ShowType showType{};
  /// Studied nodes.
  COLUMN int needPoint = 0;
  /// Gold to hold, not to spend.
  COLUMN_NAMED("OwnGold") int ownGold = 0;
  COLUMN_NAMED("ConditionID") int conditionID = 0;
  COLUMN_NAMED("ConditionCount") int conditionCount = 0;

 private:
  void InitInstance() override;

  /// Each heroine's rows in table order, also one whose key repeats; each load of the table refills it.
  static std::map<int, std::vector<WarriorRoadConfig*>> referDic;
};

/// Something that the server counts, and that a node may require.
class WarriorRoadConditionConfig : public SingletonConfig<int, WarriorRoadConditionConfig> {
 public:
  enum class ContitionType {
    RoadCondtion_Mufu = 1,
    RoadCondtion_UseStamina,
    RoadCondtion_FeedFood,
    RoadCondtion_FeedFoodKind,
    RoadCondtion_FeedHeroFull,
    RoadCondtion_HangHero,
    /// In seconds.
    RoadCondtion_HangHeroTime,
    RoadCondtion_Gaiden,
    RoadCondtion_MakeFood = 10,
    RoadCondtion_EquipEnhance,
    RoadCondtion_EquipSoul,
    RoadCondtion_TokoyoGo,
    RoadCondtion_TriggerWave,
    RoadCondtion_PvPCycle,
    RoadCondtion_ShopBuyDiscount,
    RoadCondtion_TryMakeFood,
    RoadCondtion_Olla,
    RoadCondtion_MufuTime,
  };

  COLUMN int ID = 0;
  /// The key of a format that takes the present count and the required one.
  COLUMN std::string Desc;
  COLUMN_NAMED("EventType") ContitionType type{};

 private:
  void InitInstance() override;
};

/// The attribute bonuses of a heroine who has studied `Level` nodes.
class WarriorRoadGrowthConfig : public SingletonConfig<int, WarriorRoadGrowthConfig> {
 public:
  COLUMN int Level = 0;
  COLUMN_NAMED("Attribute") std::vector<int> Attributes;
  COLUMN_NAMED("Value") std::vector<UnsafeFix64> Values;

 private:
  void InitInstance() override;
};

/// The icon and the effect of an award, by award type and, for an attribute bonus, the attribute.
class WarriorRoadHelperConfig : public SingletonConfig<PairKey<int, std::string>, WarriorRoadHelperConfig> {
 public:
  // On the table object. Without a row, the icon is empty and the effect 0.
  WarriorRoadHelperConfig* GetItem(Game::WarriorRoadAwardType type, const std::string& subtype) const;
  WarriorRoadHelperConfig* GetItem(Game::WarriorRoadAwardType type, const WarriorRoadConfig* row) const;
  std::string GetIcon(Game::WarriorRoadAwardType type, const WarriorRoadConfig* row) const;
  int GetEffectType(Game::WarriorRoadAwardType type, const WarriorRoadConfig* row) const;

  COLUMN int awardType = 0;
  COLUMN std::string subType;
  COLUMN std::string iconname;
  COLUMN int effectType = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
