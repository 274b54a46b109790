// The tasks that heroines hand out in the home base.
#pragma once

#include <array>
#include <string>

#include "design/framework/table/singleton_config.h"
#include "design/items/item.h"
#include "net/records/enums.h"

namespace vorda {

class HeroConfig;

enum class TaskTypeEnum { Task1 = 1, Task2 };

enum class TaskShowType { Once = 1, Loop, Chip };

class TaskConfig : public SingletonConfig<int, TaskConfig> {
 public:
  HeroConfig* Hero() const;
  std::string ContentDes() const;
  // The badges of each show type by state: none, received, finished.
  static const std::array<std::string, 3> OnceStateIcon;
  static const std::array<std::string, 3> LoopStateIcon;
  static const std::array<std::string, 3> ChipStateIcon;

  /// The badge for the state `ts`: 1 received, 2 finished. Empty for any other.
  std::string TaskShowTypeIcon(int ts) const;

  /// On the table object.
  TaskConfig* GetItem(int taskId) const;

  COLUMN int TaskID = 0;
  COLUMN int TaskGroupID = 0;
  COLUMN_NAMED("HID") int HeroID = 0;
  COLUMN TaskTypeEnum TaskType{};
  /// The table has no such column: it stays empty.
  std::vector<int> TaskUnlockID;
  /// What it gives: a row of `TaskAwardConfig`; below 1 for none.
  COLUMN int AwardID = 0;

  // What it takes: conditions of `TaskFinishConfig`. `SakuraCost` finishes it at once.
  COLUMN std::vector<int> FinishID;
  COLUMN int FinishCount = 0;
  COLUMN int SakuraCost = 0;

  // The scripts played when it is taken and when it is handed in, and the title of the first.
  std::string GetXmlId;
  /// The table has no script for a task under way: it stays empty.
  std::string IngXmlId;
  std::string SetXmlId;
  std::string Title;

  // Text keys among the rest.
  std::string _contentDes;
  int StarsLevel = 1;
  std::string Desc;
  int PreTask = 0;
  TaskShowType _TaskShowType{};
  std::string HonjinTaskAplly;
  std::string HonjinTaskReject;
  /// What it gives besides: a kind of `TaskAwardFavorConfig`, and activity.
  int AwardFavorKind = 0;
  /// What it takes besides: perhaps a stage, and fatigue.
  int GetXmlIdStageID = 0;
  int ActivityAdd = 0;
  int FatigueCost = 0;
  std::string TitleEnd;
  /// What she asks, localised; empty for nothing.
  std::string Question;

 private:
  /// The row behind `Hero`, looked up on first use and kept; looked up again while the hero table lacks it.
  mutable HeroConfig* hero = nullptr;

  void InitInstance() override;
  void ReadStories(const RowCells& cells);
  /// The columns between the scripts and the question, in their order.
  void ReadAfterStories(const RowCells& cells);
  void ReadQuestion(const RowCells& cells);
};

/// A condition that finishes a task.
class TaskFinishConfig : public SingletonConfig<int, TaskFinishConfig> {
 public:
  /// The first row read; null for an empty table. For scripts.
  static inline TaskFinishConfig* InitTaskFinishConfig = nullptr;

  std::string TaskFinishTypeIcon() const;

  COLUMN int FinishID = 0;
  COLUMN int EventID = 0;
  COLUMN_NAMED("EventID") Game::HonjinTaskFinishEvent type{};
  COLUMN std::string Param0;
  COLUMN int Param1 = 0;

 private:
  void InitInstance() override;
};

class TaskAwardConfig : public SingletonConfig<int, TaskAwardConfig> {
 public:
  /// On the table object.
  TaskAwardConfig* GetItem(int id) const;
  /// `ItemID` and `Num` as items, made on first use and kept.
  const vorda::ItemList& ItemList() const;

  COLUMN int AwardID = 0;
  COLUMN std::vector<int> ItemID;
  COLUMN std::vector<int> Num;
  COLUMN std::vector<int> InviteExItemID;
  COLUMN std::vector<int> InviteExNum;

 private:
  /// The list behind `ItemList`.
  mutable vorda::ItemList itemList;

  void InitInstance() override;
};

/// The favor that a task gives, by its kind and the player's level.
class TaskAwardFavorConfig : public SingletonConfig<PairKey<int, int>, TaskAwardFavorConfig> {
 public:
  COLUMN int Kind = 0;
  COLUMN int Level = 0;
  COLUMN int AddFavor = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
