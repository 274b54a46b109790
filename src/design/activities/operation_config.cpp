/*
 * Loads the activity table and tells for each row how long it runs and whether it shows a red
 * point. InitInstance turns the number lists of the time cells into dotted texts, and SetTimes
 * parses those into dates. OperationConfigHelper::Do later sends the server's times through the
 * same SetTimes, so texts and dates change together. The lists by kind and of all rows are static,
 * filled on first use and not emptied here. Whether the player has seen an activity is kept in the
 * preferences, under a key made from its ID.
 */
#include "design/activities/operation_config.h"

#include "core/text/text.h"
#include "core/util/preferences.h"
#include "design/detail/list_cells.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/ports.h"
#include "engine/object/global.h"
#include "net/records/activity_records.h"

namespace vorda {
namespace {

// The values of the column `RewardType`; with any other value there is no red point.
enum RedPointRule { kUntilSeen = 1, kHoldsItems, kTaskToClaim };

/// 2019|5|1|10|0 is "2019.5.1 10:00".
std::string TimeText(const std::vector<int>& numbers) {
  std::string text;
  for (size_t i = 0; i < numbers.size(); ++i) {
    // Counts the numbers from this one to the end, so the last two are taken as hour and minute
    // however long the list is. Both are padded to two digits, while the numbers before them are
    // not.
    const size_t left = numbers.size() - i;
    text += Format(left == 2 ? " {0:D2}" : left == 1 ? ":{0:D2}" : i > 0 ? ".{0}" : "{0}", numbers[i]);
  }
  return text;
}

DateTime DateOf(std::string_view text) { return DateTime::TryParse(text).value_or(DateTime()); }

bool HasTaskToClaim(int operationID) { return engine::Global<PlayerStatePort>().hasActivityTaskToClaim(operationID); }

}  // namespace

std::map<int, std::vector<OperationConfig*>> OperationConfig::OperationDic = engine::FirstValue<OperationDic>();

std::optional<std::vector<OperationConfig*>> OperationConfig::s_allConfigs = engine::FirstValue<s_allConfigs>();

bool OperationConfig::ShowRedPoint() const {
  switch (RewardType) {
    case kUntilSeen: return !UtilNorra::HasKey(SawActivityKey());
    // Each item must be met. If ParseItem returns no items, all_of is true and the point shows.
    case kHoldsItems: return std::ranges::all_of(UtilGame::ParseItem(NeedItems, NeddItemCnts), &Item::MeetNeed);
    case kTaskToClaim: return HasTaskToClaim(ID);
    default: return false;
  }
}

void OperationConfig::OnSlectActivity() const {
  // For this rule the point shows only while the key is missing, so the mark is written once and
  // not again on later visits.
  if (RewardType == kUntilSeen && ShowRedPoint()) UtilNorra::WritePlayerPrefs(SawActivityKey(), 1);
}

std::string OperationConfig::SawActivityKey() const { return Format("SawActivity_{0}", ID); }

std::string OperationConfig::GetLeftTime() const {
  return UtilGame::ParseLeftTime(DateCloseTime - engine::Global<PlayerStatePort>().now());
}

// Part of a day is dropped: 6 days and 23 hours give 6.
int OperationConfig::GetLastForTime() const { return (DateCloseTime - DateOpenTime).Days(); }

void OperationConfig::SetTimes(std::string openTime, std::string closeTime, std::string_view showTimeKey) {
  OpenTime = std::move(openTime);
  CloseTime = std::move(closeTime);
  // While the table loads, `showTimeKey` is a view of ShowTime itself. The assignment replaces the
  // text behind it, so the key must not be used after this line.
  ShowTime = ToI18n(showTimeKey);
  DateOpenTime = DateOf(OpenTime);
  DateCloseTime = DateOf(CloseTime);
  DateShowTime = DateOf(ShowTime);
}

std::vector<OperationConfig*> OperationConfig::GetActivityByType(int id) const {
  const auto [kind, isNew] = OperationDic.try_emplace(id);
  // A kind without rows gets an empty list, which is kept as well, so the rows are searched once
  // for each kind.
  if (isNew) kind->second = detail::RowsWhere(Rows(), &OperationConfig::OType, id);
  return kind->second;
}

std::vector<OperationConfig*> OperationConfig::GetAllData() const {
  if (!s_allConfigs) s_allConfigs = GetDataList();
  return *s_allConfigs;
}

void OperationConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Operation")) {
    if (row->Name) row->Name = ToI18n(*row->Name);
    std::string openTime = TimeText(cells.Ints("OpenTime"));
    std::string closeTime = TimeText(cells.Ints("CloseTime"));
    // This puts the raw key into ShowTime, and SetTimes then localises it, so the two must run in
    // this order.
    row->ReadAfterTimes(cells);
    row->SetTimes(std::move(openTime), std::move(closeTime), row->ShowTime);
    TryAddItem(row->ID, row);
  }
}

void OperationConfig::ReadAfterTimes(const RowCells& cells) {
  sort = cells.Int("Sort");
  OType = cells.Int("OType");
  EffectValue = cells.Int("EffectValue");
  Param = cells.Ints("Param");
  ShowParam = cells.Strings("ShowParam");
  Des = ToI18n(cells.String("Des"));
  Level = cells.Int("Level");
  StoryID = cells.Int("StoryID");
  StageID = cells.Int("StageID");
  LockTips = ToI18n(cells.String("LockTips"));
  RewardType = cells.Int("RewardType");
  ShowBanner = cells.Int("ShowBanner");
  StoryClass = cells.Int("StoryClass");
  detail::RequireParallel(cells, "NeedItem", "NeedItemCnt");
  NeedItems = cells.Ints("NeedItem");
  NeddItemCnts = cells.Ints("NeedItemCnt");
  ShowTime = cells.String("ShowTime");
  JumpList = cells.Ints("JumpId");
}

void OperationConfigHelper::Do(const Game::OperationMgrList& operationList) {
  for (const Game::OperationMgr& times : operationList.ListData) {
    // Times for an activity that the table does not have are skipped.
    if (OperationConfig* row = OperationConfig::_()->GetData(times.OpId)) {
      // The date takes the separators that TimeText uses: "2019-5-1 10:00" becomes "2019.5.1
      // 10:00".
      row->SetTimes(ReplaceAll(times.OpenTime, "-", "."), ReplaceAll(times.CloseTime, "-", "."), times.ShowTime);
    }
  }
}

}  // namespace vorda
