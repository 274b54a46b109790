// Goals whose progress the server counts. `Goal` is at least 1, since that count is divided by it: a lower `goal` is
// raised for good as it is read.
#pragma once

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"

namespace vorda {

/// An achievement.
class AchievementConfig : public SingletonConfig<int, AchievementConfig> {
 public:
  int Goal() const;
  std::string Name() const;
  std::string Desciption() const;
  std::string SpecialDes() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("ImgIcon") std::string imgIcon;
  COLUMN_NAMED("Goal") mutable int goal = 0;
  COLUMN_NAMED("Name") std::string name;
  COLUMN_NAMED("Description") std::string desciption;
  COLUMN_NAMED("Sort") int sort = 0;
  ItemList rewardList;

  // A reward that is no item.
  int specialValue = 0;
  std::string specialIcon;
  std::string specialDes;

  /// Where it is worked on; 0 for nowhere.
  int jumpID = 0;

 private:
  void InitInstance() override;
};

/// A task of a timed activity.
class ActivityTaskConfig : public SingletonConfig<int, ActivityTaskConfig> {
 public:
  int Goal() const;
  std::string Name() const;
  std::string Desciption() const;

  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("Goal") mutable int goal = 0;
  COLUMN std::string name;
  COLUMN_NAMED("description") std::string desciption;
  COLUMN int sort = 0;
  ItemList rewardList;
  int OperationID = 0;
  int jumpID = 0;
  int finishType = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
