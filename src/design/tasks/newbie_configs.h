// The tasks of a new player's first days.
#pragma once

#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class AchievementConfig;

enum class NewbieAwardState { NoAward, CanAward, Awarded };

class NewbieTaskConfig : public SingletonConfig<int, NewbieTaskConfig> {
 public:
  /// At least 1. A lower `goal` is raised for good, which `Desciption` then shows.
  int Goal() const;
  /// It is done by making a purchase.
  bool IsPay() const;
  std::string Name() const;
  std::string Desciption() const;
  std::string UnlockTips() const;

  COLUMN_NAMED("Id") int id = 0;
  COLUMN_NAMED("Goal") mutable int goal = 0;
  /// The task that comes before it.
  COLUMN_NAMED("UnlockTaskID") int PreTaskID = 0;
  COLUMN_NAMED("ShowOrder") int order = 0;
  COLUMN_NAMED("JumpID") int jumpID = 0;
  /// What finishes it, with `goal` and `param`.
  COLUMN_NAMED("FinishType") int type = 0;

  // Text keys. The description gets the goal, five times the goal, and the first parameter.
  COLUMN std::string name;
  COLUMN_NAMED("description") std::string desciption;

  COLUMN std::string resPicture;
  ItemList rewardList;
  std::string unlockTips;
  std::vector<int> param;

 private:
  void InitInstance() override;
};

/// The award for finishing `count` newbie tasks.
class NewbieTaskAwardConfig : public SingletonConfig<int, NewbieTaskAwardConfig> {
 public:
  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Count") int count = 0;
  ItemList prizeList;
  /// The player's store sets it.
  NewbieAwardState status{};

 private:
  void InitInstance() override;
};

/// A class of newbie tasks, a group of achievement classes, or one such class.
class NewbieClassConfig : public SingletonConfig<int, NewbieClassConfig> {
 public:
  std::string Name() const;

  // `taskIDs`, as rows of each of the three tables. These do not load their table. A class without `taskIDs` gives
  // no list at all.
  std::optional<std::vector<NewbieTaskConfig*>> NewbieTaskList() const;
  std::optional<std::vector<NewbieClassConfig*>> AchievementGroupList() const;
  std::optional<std::vector<AchievementConfig*>> AchievementTaskList() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("TypeName") std::string name;
  COLUMN_NAMED("Tasks") std::vector<int> taskIDs;
  /// 1 for newbie tasks, 2 for a group of achievement classes.
  COLUMN_NAMED("TypeFeature") int groupType = 0;

 private:
  void InitInstance() override;

  // The lists once they hold a row; an empty one is resolved again at the next read.
  mutable std::vector<NewbieTaskConfig*> newbieTaskList;
  mutable std::vector<NewbieClassConfig*> achievementGroupList;
  mutable std::vector<AchievementConfig*> achievementTaskList;
};

}  // namespace vorda
