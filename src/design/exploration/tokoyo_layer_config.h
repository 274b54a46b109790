// The exploration map: layers, their way points, and what happens there. The server decides a team's course.
#pragma once

#include <tsl/ordered_set.h>

#include <optional>
#include <vector>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class GaidenStoryConfig;
class OperationConfig;
class PaintingConfig;
class RewardConfig;
class TokoyoCrossData;

enum class TokoyoLayerType { Daily, Normal, Hard };

enum class TokoyoEventType { None, Battle, Chest, HP, Failure, Success, UnlockNew };

/// Something that happens at a way point.
class TokoyoWayPointEventConfig : public SingletonConfig<int, TokoyoWayPointEventConfig> {
 public:
  COLUMN_NAMED("EventID") int id = 0;
  COLUMN_NAMED("Type") TokoyoEventType type{};
  COLUMN_NAMED("Param") std::vector<int> param;

 private:
  void InitInstance() override;
};

/// A place on a layer's map.
class TokoyoWayPointConfig : public SingletonConfig<int, TokoyoWayPointConfig> {
 public:
  enum class PointType { Normal, Start, End, Boss };

  bool IsStartPoint() const;
  bool IsEndPoint() const;
  // The side stories before and after its events; null for none.
  GaidenStoryConfig* PreStory() const;
  GaidenStoryConfig* PostStory() const;
  /// Only a crossroad remembers it.
  void SetIsPassed(bool value) const;

  // Read in the order of the table.
  COLUMN_NAMED("Grid") int id = 0;
  COLUMN_NAMED("GridType") PointType type{};
  /// Null unless it is a crossroad.
  std::shared_ptr<TokoyoCrossData> crossData;
  std::vector<int> nextID;
  /// None when the point names no events.
  std::optional<std::vector<TokoyoWayPointEventConfig*>> pointEventList;
  int PreStoryID = 0;
  int PostStoryID = 0;
  /// The object of the map at which it sits.
  std::string NodeName;

 private:
  void InitInstance() override;

  mutable GaidenStoryConfig* preStory = nullptr;
  mutable GaidenStoryConfig* postStory = nullptr;
};

/// A star condition of a layer.
class TokoyoStarConditionConfig : public SingletonConfig<int, TokoyoStarConditionConfig> {
 public:
  std::string Des() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Des") std::string des;

 private:
  void InitInstance() override;
};

/// One map to explore.
class TokoyoLayerConfig : public SingletonConfig<int, TokoyoLayerConfig> {
 public:
  using Type = TokoyoLayerType;

  std::string Name() const;
  /// The ids of the way points that can be reached from the start, nearest first.
  const tsl::ordered_set<int>& AllPoint() const;
  PaintingConfig* BossPainting() const;
  /// The activity that it belongs to, if any.
  OperationConfig* Operation() const;
  void ParseBossTags(const std::vector<int>& tags);

  // Read in the order of the table.
  COLUMN_NAMED("Level") int id = 0;
  COLUMN_NAMED("Name") std::string name;
  /// The saved team that its lineup uses.
  COLUMN_NAMED("TeamID") int teamID = 0;
  /// None when the layer names no star conditions.
  std::optional<std::vector<TokoyoStarConditionConfig*>> StarConditions;
  TokoyoWayPointConfig* StartPoint = nullptr;
  /// For one star, two stars and so on; none when the layer names no rewards.
  std::optional<std::vector<RewardConfig*>> rewardList;
  /// The template of its map.
  std::string mapRes;
  std::string mapIcon;
  /// A portrait id.
  int bossID = 0;
  int OperationID = 0;
  int order = 0;
  Type type{};
  /// What can be found, without counts.
  ItemList itemList;
  std::shared_ptr<Item> costItem;
  /// The cards that are favoured here.
  tsl::ordered_set<int> cardUpHash;
  int RecommendLevel = 0;
  int nextID = 0;
  /// From the column "BattleFunction".
  std::vector<int> bossTags;

 private:
  void InitInstance() override;

  mutable tsl::ordered_set<int> allPoint;
  mutable OperationConfig* operation = nullptr;
};

}  // namespace vorda
