// The crossroads of the exploration map. Conditions that the team meets add weight to one of the two roads.
#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"

namespace Game {
struct TokoyoCrossCond;
}

namespace vorda {

class DialogConfig;
class HeroConfig;

/// Something that a team can meet at a crossroad.
class TokoyoCrossConditionConfig : public SingletonConfig<int, TokoyoCrossConditionConfig> {
 public:
  /// With the goal as {0} and the first parameter as {1}.
  std::string Des() const;

  COLUMN_NAMED("ConditionID") int id = 0;
  COLUMN_NAMED("Des") std::string des;
  COLUMN int Goal = 0;
  COLUMN std::vector<int> Param;

 private:
  void InitInstance() override;
};

/// A condition on one road.
struct TokoyoCrossCondition {
  TokoyoCrossConditionConfig* config = nullptr;
  /// That of the road's group.
  int tag = 0;
  /// What the road gains when it is met.
  int weight = 0;
  bool isLeft = false;

  // From the server.
  bool isMeet = false;
  int heroID = 0;
};

/// A kind of road: its base weight and its conditions.
class TokoyoCrossGroupConfig : public SingletonConfig<int, TokoyoCrossGroupConfig> {
 public:
  std::string CrossWayName() const;
  /// The conditions of these ids, each adding the weight at its place, or 0 past the weights' end. Without ids or
  /// weights the conditions stay as they are: none, for a group read without them.
  void ParseConditions(const std::vector<int>& ids, const std::vector<int>& weights);

  COLUMN_NAMED("GroupID") int id = 0;
  COLUMN_NAMED("BasePercent") int baseWeight = 0;
  /// Picks the road's name and pictures.
  COLUMN_NAMED("Tag") int tag = 0;
  std::optional<std::vector<TokoyoCrossCondition>> conditionList;

 private:
  void InitInstance() override;
};

/// A heroine's part at a crossroad.
class TokoyoHeroConfig : public SingletonConfig<int, TokoyoHeroConfig> {
 public:
  HeroConfig* Hero() const;
  /// Her line when she meets a condition.
  DialogConfig* ConditionDialog() const;
  /// Her line when she picks the road.
  DialogConfig* DecideDialog() const;

  COLUMN int heroID = 0;
  COLUMN_NAMED("conDialog") int conditionDialogID = 0;
  COLUMN_NAMED("decideDialog") int decideDialogID = 0;
  // How likely she is to be the one who picked the favoured road, and the other one.
  COLUMN int rightWeight = 0;
  COLUMN int wrongWeight = 0;

 private:
  void InitInstance() override;

  mutable HeroConfig* hero = nullptr;
  mutable DialogConfig* conditionDialog = nullptr;
  mutable DialogConfig* decideDialog = nullptr;
};

/// The state of one crossroad, as the last exploration left it.
class TokoyoCrossData {
 public:
  /// The groups of the left and the right road.
  explicit TokoyoCrossData(const std::vector<int>& groupIDs);

  /// The server's conditions are matched by position.
  void RefeshStatus(const Game::TokoyoCrossCond& status);
  /// 0 when the roads weigh the same, 1 when the heavier was taken, 2 when the lighter.
  int randomType() const;
  /// The base weight of a road plus that of its met conditions.
  int RoadWeight(bool left) const;

  /// Who picked the road; until someone is set, heroine 1, who is then kept.
  TokoyoHeroConfig* decideHero() const;
  void SetDecideHero(TokoyoHeroConfig* value);

  // Null for a road without a group.
  TokoyoCrossGroupConfig* leftGroup = nullptr;
  TokoyoCrossGroupConfig* rightGroup = nullptr;
  /// The left road's, then the right road's. They are copies of the groups' records: every crossroad that uses a group
  /// would share them, and one crossroad's side and met conditions would overwrite another's.
  std::vector<TokoyoCrossCondition>& conditionList() { return mConditionList; }
  const std::vector<TokoyoCrossCondition>& conditionList() const { return mConditionList; }
  bool isSelectLeft = false;
  /// The player has been here before.
  bool isPassed = false;

 private:
  void AddConditions(const TokoyoCrossGroupConfig* group, bool isLeft);

  std::vector<TokoyoCrossCondition> mConditionList;

  mutable TokoyoHeroConfig* _decideHero = nullptr;
};

}  // namespace vorda
