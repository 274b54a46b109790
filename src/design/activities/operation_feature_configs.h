// What an activity can bring with it: a banner, extra daily rewards, drops, and a sign-in.
#pragma once

#include <map>
#include <optional>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

class OperationBanner : public SingletonConfig<int, OperationBanner> {
 public:
  COLUMN int ID = 0;
  COLUMN int order = 0;
  COLUMN std::string res;
  /// The activity that the carousel shows it for. The carousel sets it.
  int opID = -1;

 private:
  void InitInstance() override;
};

/// The items that an activity adds to a daily task, by award and task. An activity lists its awards in `Param`.
class OperationDailyAward : public SingletonConfig<PairKey<int, int>, OperationDailyAward> {
 public:
  /// On the table object: the rows of each award.
  const std::map<int, std::vector<OperationDailyAward*>>& AwardDic() const;

  COLUMN int AwardID = 0;
  COLUMN int DailyID = 0;
  ItemList items;

 private:
  void InitInstance() override;

  mutable std::optional<std::map<int, std::vector<OperationDailyAward*>>> awardDic;
};

/// A group of stages with an activity's drops. The table has a line for each stage, and the group is its first.
class OperationDropGroup : public SingletonConfig<int, OperationDropGroup> {
 public:
  /// On the table object: the first group with a stage in chapter `v`; 0 for none.
  int GetDataID(int v) const;

  COLUMN int ID = 0;
  /// The chapter of each of its stages.
  std::vector<int> ChapterID;

 private:
  void InitInstance() override;
};

/// A day of an activity's sign-in, by activity and day.
class OperationSignConfig : public SingletonConfig<PairKey<int, int>, OperationSignConfig> {
 public:
  std::string Date() const;

  /// On the table object.
  std::vector<OperationSignConfig*> GetSignList(int opId) const;

  COLUMN int OpID = 0;
  COLUMN int Day = 0;
  ItemList rewardList;

  // What it costs to make up for missing the day.
  COLUMN std::vector<int> RemedyItemID;
  COLUMN std::vector<int> RemedyItemCnt;

 private:
  void InitInstance() override;
};

}  // namespace vorda
