/*
 * Loads the tables of banners, daily awards, drop groups and sign-in days, and finds rows by
 * award, chapter or activity. Item cells are joined into item lists while loading, whereas the
 * awards are grouped only when first asked for.
 */
#include "design/activities/operation_feature_configs.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"

namespace vorda {

void OperationBanner::InitInstance() { ReadTable("OperationBanner", &OperationBanner::ID); }

const std::map<int, std::vector<OperationDailyAward*>>& OperationDailyAward::AwardDic() const {
  // Built on the first call and then kept by this object. Within an award the rows keep the order
  // of Rows().
  if (!awardDic) {
    awardDic.emplace();
    for (OperationDailyAward* row : Rows()) (*awardDic)[row->AwardID].push_back(row);
  }
  return *awardDic;
}

void OperationDailyAward::InitInstance() {
  for (auto [row, cells] : ReadRows("OperationDailyAward")) {
    const auto& ids = cells.Ints("ItemID");
    row->items = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    TryAddItem({row->AwardID, row->DailyID}, row);
  }
}

int OperationDropGroup::GetDataID(int v) const {
  const auto* group = detail::FirstRow(Rows(), [&](auto* row) { return detail::Lists(row->ChapterID, v); });
  return group ? group->ID : 0;
}

void OperationDropGroup::InitInstance() {
  for (auto [row, cells] : ReadRows("OperationDropGroup")) {
    const int stageID = cells.Int("StageID");
    TryAddItem(row->ID, row);
    const StageConfig* stage = StageConfig::_()->GetData(stageID);
    // Lines of one group share an ID, so GetData returns the row stored under it, which need not
    // be `row`. This is why TryAddItem runs first. Two lines of one group with stages in chapters
    // 1 and 2 leave {1, 2} on the stored row.
    if (stage) GetData(row->ID)->ChapterID.push_back(stage->chapterID);
  }
}

std::string OperationSignConfig::Date() const { return _ToI18nFormate("dayth", Day); }

std::vector<OperationSignConfig*> OperationSignConfig::GetSignList(int opId) const {
  return detail::RowsWhere(Rows(), &OperationSignConfig::OpID, opId);
}

void OperationSignConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("OperationSign")) {
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCnt"));
    // The key needs both parts, since different activities can have the same day number.
    TryAddItem({row->OpID, row->Day}, row);
  }
}

}  // namespace vorda
