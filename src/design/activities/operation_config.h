#pragma once

#include <map>
#include <optional>
#include <vector>

#include "core/time/date_time.h"
#include "design/framework/table/singleton_config.h"

namespace Game {
struct OperationMgrList;
}

namespace vorda {

/// An activity: a timed event. The server says which are running, and may replace their times.
class OperationConfig : public SingletonConfig<int, OperationConfig> {
 public:
  bool ShowRedPoint() const;
  /// The player has looked at it.
  void OnSlectActivity() const;
  /// The preference that remembers this.
  std::string SawActivityKey() const;

  /// The time until it closes, in its largest unit; empty once it has.
  std::string GetLeftTime() const;
  /// How many whole days it lasts.
  int GetLastForTime() const;
  /// Sets the three texts and their dates. A text that is no date gives the earliest date.
  void SetTimes(std::string openTime, std::string closeTime, std::string_view showTimeKey);

  // On the table object.
  std::vector<OperationConfig*> GetActivityByType(int id) const;
  std::vector<OperationConfig*> GetAllData() const;

  COLUMN int ID = 0;
  /// Localised, as are `Des` and `LockTips`; none for an empty cell.
  COLUMN std::optional<std::string> Name;
  // Made from the numbers of the cells "OpenTime" and "CloseTime".
  std::string OpenTime;
  std::string CloseTime;

  int sort = 0;

  // Its kind, and the values whose meaning goes by that.
  int OType = 0;
  int EffectValue = 0;
  std::vector<int> Param;
  std::vector<std::string> ShowParam;
  std::string Des;

  // What it takes to join. `StoryClass` is that of `StoryID`.
  int Level = 0;
  int StoryID = 0;
  int StageID = 0;
  std::string LockTips;

  /// It has a red point: 1 until it is seen, 2 while the player holds `NeedItems`, 3 while a task can be claimed.
  int RewardType = 0;
  /// Its row of `OperationBanner`; 0 for none.
  int ShowBanner = 0;
  int StoryClass = 0;
  std::vector<int> NeedItems;
  std::vector<int> NeddItemCnts;
  /// The period as the page shows it: the cell's key, localised once the row is read.
  std::string ShowTime;
  /// The jumps of its page's buttons.
  std::vector<int> JumpList;

  DateTime DateOpenTime;
  DateTime DateCloseTime;
  DateTime DateShowTime;

  // Filled on first use and kept, also through a reload of the table: the rows of an earlier load stay valid.
  /// The rows of each kind that has been asked for.
  static std::map<int, std::vector<OperationConfig*>> OperationDic;
  static std::optional<std::vector<OperationConfig*>> s_allConfigs;

 private:
  /// The columns after the times, in their order.
  void ReadAfterTimes(const RowCells& cells);
  void InitInstance() override;
};

namespace OperationConfigHelper {

/// Writes the server's times into the rows, where they stay until the table is read again.
void Do(const Game::OperationMgrList& operationList);

}  // namespace OperationConfigHelper
}  // namespace vorda
