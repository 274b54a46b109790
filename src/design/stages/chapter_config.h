#pragma once

#include <map>
#include <optional>

#include "core/time/date_time.h"
#include "design/framework/table/singleton_config.h"
#include "engine/object/math.h"

namespace vorda {

class MapPointConfig;
class RewardConfig;
class StageConfig;

enum class BattlePlayType {
  Story = 1,
  Hard = 2,
  Food = 3,
  Weapon = 4,
  PVP = 5,
  Boss = 6,      ///< The exploration.
  Activity = 7,  ///< An activity's exploration.
  Fragment = 8,  ///< Triggered stages, which stay for a limited time.
  ActivityStage = 12,
  TokoyoTower = 14,
  ActivityFood = 15,
  Special = 99,
};

/// A group of stages of one play mode.
class ChapterConfig : public SingletonConfig<int, ChapterConfig> {
 public:
  /// A chapter's hard stages carry its id plus this.
  static constexpr int kHardOffset = 10000;

  std::string Name() const;
  /// Its ordinal title.
  std::string IndexName() const;
  std::string UnlockTips() const;
  MapPointConfig* MapPoint() const;

  // In their order.
  const std::vector<StageConfig*>& Stages() const;
  const std::vector<StageConfig*>& HardStages() const;

  /// A story or hard chapter opens with its first stage, a food or weapon chapter by week day, and no other ever does.
  bool IsOpen() const;
  bool IsWeekOpen() const;
  /// The last stage of the leading run of open ones; -1 when the first is not open.
  int GetOpenIndex() const;
  /// The name of the next week day on which it opens.
  std::string NextOpenDay() const;
  /// Why an activity chapter is locked; empty when it is not.
  std::string GetLockDes() const;
  /// Open ones first, then the difference of their ids.
  int CompareTo(const ChapterConfig* other) const;

  // On the table object.
  /// In table order.
  std::vector<ChapterConfig*> ChaptersOf(BattlePlayType mode) const;
  /// Today's weapon chapter. Of several open ones, a week-day chapter wins over an everyday one.
  ChapterConfig* Weapon() const;
  // The first chapter of a mode; null when it has none.
  ChapterConfig* Trigger() const;
  ChapterConfig* PVP() const;
  ChapterConfig* Tokoyo() const;
  ChapterConfig* ActivityTokoyo() const;
  ChapterConfig* ActivityFood() const;

  COLUMN BattlePlayType type{};
  COLUMN int id = 0;
  COLUMN std::string icon;
  COLUMN std::string unlockTips;
  /// 0 is Sunday. Empty for every day.
  COLUMN_NAMED("weekdayCheck") std::vector<int> weekOpen;
  DateTime dateTime;
  DateTime finishDateTime;
  // Read after the dates, in the order of the table's columns.
  /// The kinds of drop that it is shown to give.
  std::vector<int> typeClass;
  /// Opening the chapter plays the first of these that is not passed.
  std::vector<int> ActivityStory;
  /// The saved team that its lineup uses.
  int teamID = 0;
  std::string name;
  std::string indexName;
  int mapPoint = 0;
  int NeedActivityStory = 0;
  /// The activity whose times bound it.
  int OperationID = 0;
  /// The stars that each chest needs, and what it holds; no rewards when the chapter names none.
  std::vector<int> starStepAry;
  std::optional<std::vector<RewardConfig*>> starRewardList;

 private:
  void InitInstance() override;
  void ReadDates(const std::string& range);
  void ReadAfterDates(const RowCells& cells);
  ChapterConfig* FirstOf(BattlePlayType mode) const;

  std::map<BattlePlayType, std::vector<ChapterConfig*>> chapterDic;
  mutable std::vector<StageConfig*> stages;
  mutable std::vector<StageConfig*> hardStages;
};

/// An entry of the play-mode picker.
class BattlePlayConfig : public SingletonConfig<int, BattlePlayConfig> {
 public:
  /// Its mode changes with the week day.
  bool IsShowToday() const;
  std::string DayOfWeekName() const;
  std::string DayOfWeekDes() const;
  /// The kinds of drop that its mode gives today.
  std::optional<std::vector<int>> DropTypes() const;
  /// The player has never entered it.
  bool isNew() const;
  /// The difference of their `sort`.
  int CompareTo(const BattlePlayConfig* other) const;

  /// On the table object: the entries to show now, in table order.
  std::vector<BattlePlayConfig*> GetPlays() const;

  COLUMN int id = 0;
  COLUMN BattlePlayType type{};
  COLUMN int sort = 0;
  COLUMN std::string icon;
  /// The function that unlocks it. With 0 it is never shown; below 0, only while a triggered stage waits.
  COLUMN_NAMED("openID") int openFunctionID = 0;
  COLUMN int emergency = 0;

 private:
  void InitInstance() override;
  bool IsListed() const;
};

/// The place of a chapter or a stage on the chapter map.
class MapPointConfig : public SingletonConfig<int, MapPointConfig> {
 public:
  std::string Name() const;
  std::string ToString() const;

  COLUMN int id = 0;
  /// In UI units.
  engine::Vector2 offset;
  std::string name;
  std::string icon;

 private:
  void InitInstance() override;
};

namespace ExtentionGame {

/// As for stages.
int _LastOpenIndex(const std::vector<ChapterConfig*>& list);

}  // namespace ExtentionGame
}  // namespace vorda
