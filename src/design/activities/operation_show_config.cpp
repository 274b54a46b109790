/*
 * Groups the rows of the page table by activity and keeps a list of the running activities that
 * have such pages. Loading fills and sorts the groups; a sync then takes the server's ids, drops
 * those without a group and orders the rest, so the table must be loaded before the first sync.
 * Callers get that list filtered by each activity's current state, which is worked out anew on
 * every request and not stored.
 */
#include "design/activities/operation_show_config.h"

#include "core/util/collections.h"
#include "core/util/values.h"
#include "design/activities/operation_config.h"
#include "design/ports.h"
#include "design/shop/store_config.h"
#include "engine/object/global.h"
#include "net/records/activity_records.h"
#include "script/vorda_lua.h"

namespace vorda {
namespace {

enum OperationType { kWeeklySignIn = 1, kGacha = 2, kShopOffers = 15 };

bool HasLotteryID(int gachaID) { return VordaLua::Globals().Get<LuaFunction>("HasLotteryID").Call<bool>(gachaID); }

// A `buyCount` of 0 means no limit. With a limit of 3, an offer bought twice can still be bought
// and one bought three times cannot; neither can an id without a row.
bool CanBeBought(int offerID) {
  const StoreConfig* offer = StoreConfig::_()->GetData(offerID);
  return offer && (offer->buyCount == 0 || offer->boughtCount < offer->buyCount);
}

/// Leaves `point` alone unless the cell holds exactly two values.
bool ReadPoint(const RowCells& cells, std::string_view column, Vector2& point) {
  const std::vector<float>& values = cells.Floats(column);
  if (values.size() == 2) point = ExtentionNorra::ParseToVector2(values);
  return values.size() == 2;
}

}  // namespace

std::vector<int> OperationShowConfig::s_validOperations = engine::FirstValue<s_validOperations>();

std::map<int, std::vector<OperationShowConfig*>> OperationShowConfig::s_dicShowConfigs =
    engine::FirstValue<s_dicShowConfigs>();

void OperationShowConfig::SyncOperationFromNet(const Game::OperationList& data) const {
  if (data.Operations.empty()) return;
  std::vector<int>& valid = s_validOperations;
  valid = data.Operations;
  // This must come before the sort, which dereferences `GetData(id)`: an id that has a group also
  // has a row there. With ids 7, 3 and 9, no page for 9, and sort values 2 for 7 and 1 for 3, the
  // list becomes 3, 7.
  std::erase_if(valid, [](int id) { return !s_dicShowConfigs.contains(id); });
  std::ranges::stable_sort(valid, {}, [this](int id) { return GetData(id)->SortID; });
}

void OperationShowConfig::RemoveOperation(int id) {
  std::vector<int>& valid = s_validOperations;
  if (const auto found = std::ranges::find(valid, id); found != valid.end()) valid.erase(found);
}

std::vector<int> OperationShowConfig::GetValidOperation() {
  // Filtering a copy keeps the hidden activities in the stored list, so they come back once their
  // check passes again.
  std::vector<int> shown = s_validOperations;
  std::erase_if(shown, std::not_fn(CheckOperation));
  return shown;
}

bool OperationShowConfig::CheckOperation(int operationID) {
  const OperationConfig* activity = OperationConfig::_()->GetData(operationID);
  if (!activity) return false;
  switch (activity->OType) {
    case kWeeklySignIn: return engine::Global<PlayerStatePort>().isWeeklyOpen();
    case kGacha: return !activity->Param.empty() && HasLotteryID(activity->Param.front());
    case kShopOffers: return std::ranges::any_of(activity->Param, CanBeBought);
    default: return true;
  }
}

bool OperationShowConfig::ShowActivity() { return !s_validOperations.empty(); }

bool OperationShowConfig::ShowRedPoint() {
  return std::ranges::any_of(s_validOperations, [](int id) {
    const OperationConfig* activity = OperationConfig::_()->GetData(id);
    return activity && activity->ShowRedPoint();
  });
}

std::optional<std::vector<OperationShowConfig*>> OperationShowConfig::GetOperationShowConfig(int operationID) {
  const auto found = s_dicShowConfigs.find(operationID);
  if (found == s_dicShowConfigs.end()) return std::nullopt;
  return found->second;
}

void OperationShowConfig::InitInstance() {
  // The map is static and holds pointers to rows, so the groups of an earlier load must go first.
  s_dicShowConfigs.clear();
  for (auto [row, cells] : ReadRows("OperationShow")) {
    row->ReadPlaces(cells);
    HardCodeParseBtns(row, cells.Table(), cells.Index());
    row->Items = UtilGame::ParseItem(row->ItemIDs, row->ItemCounts);
    TryAddItem(row->OperationID, row);
    AddConfig(row);
  }
  SortConfig();
}

void OperationShowConfig::HardCodeParseBtns(OperationShowConfig* config, const CSVInfo& cdesc, int rowIndex) {
  const RowCells cells(cdesc, rowIndex);
  config->BtnTitle1 = cells.String("BtnTitle1");
  if (!config->BtnTitle1.empty()) ReadPoint(cells, "BtnPos1", config->BtnPos1);
  config->BtnTitle2 = cells.String("BtnTitle2");
  if (!config->BtnTitle2.empty()) ReadPoint(cells, "BtnPos2", config->BtnPos2);
  config->BtnTitle3 = cells.String("BtnTitle3");
  if (!config->BtnTitle3.empty()) ReadPoint(cells, "BtnPos3", config->BtnPos3);
}

void OperationShowConfig::AddConfig(OperationShowConfig* config) {
  s_dicShowConfigs[config->OperationID].push_back(config);
}

// Pages with an equal `ChildSortID` stay in table order, because the sort is stable.
void OperationShowConfig::SortConfig() {
  for (auto& [activity, pages] : s_dicShowConfigs)
    std::ranges::stable_sort(pages, {}, &OperationShowConfig::ChildSortID);
}

void OperationShowConfig::ReadPlaces(const RowCells& cells) {
  // A rectangle needs exactly four numbers; with any other count it stays at zero.
  if (!ItemIDs.empty() && cells.Floats("ItemPos").size() == 4) {
    ItemPos = ExtentionNorra::ParseToRect(cells.Floats("ItemPos"));
  }
  if (!Tips.empty()) ReadPoint(cells, "HelpBtnPos", HelpBtnPos);
  // The flag is set only by a cell with exactly two values, so an empty cell means that the page
  // has no date.
  HasDateTime = ReadPoint(cells, "DateTimePos", DateTimePos);
  HasDotPos = ReadPoint(cells, "DotPos", DotPos);
}

}  // namespace vorda
