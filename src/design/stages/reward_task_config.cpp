/*
 * Loads the wanted levels and the wanted tasks, and picks from them what a player's progress bar
 * shows. The highest level found while loading later decides between a level's own row and the
 * looping one. The stage map filled while loading the tasks is what `IsWantedStage` searches.
 */
#include "design/stages/reward_task_config.h"

#include "core/util/collections.h"
#include "core/util/values.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"
#include "net/records/wanted_records.h"

namespace vorda {

void RewardTaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("RewardTask")) {
    Localise(row->UnlockTips);
    const auto& ids = cells.Ints("RandRewardID");
    row->items = UtilGame::ParseItem(ids, cells.Ints("RandRewardCnt"));
    row->IsModifierOpen = cells.Flag("ModifierSwitch");
    row->ResShow = cells.String("ResShow");
    TryAddItem({row->Level, row->ID}, row);
    // Counting level 99 here would make it the highest, and `BarRow` would then never switch to
    // the looping row below 99. Levels 1 to 30 and 99 give 30.
    if (row->Level != LoopLevel) maxLevel = std::max(maxLevel, row->Level);
  }
}

const RewardTaskConfig* RewardTaskConfig::BarRow(int level) {
  constexpr int kLevelEntry = 1;
  // With a highest level of 30, level 29 reads the key {29, 1} and level 30 reads {99, 1}.
  return _()->GetData({level >= _()->maxLevel ? LoopLevel : level, kLevelEntry});
}

RewardTaskConfig::Bar RewardTaskConfig::BarOf(const Game::MufuStateData& state) {
  // The same test as in `BarRow`, so that the row and the experience switch together.
  const bool atTop = state.MufuLevel >= _()->maxLevel;
  return {BarRow(state.MufuLevel), atTop ? state.MufuExtraExp : state.MufuExp};
}

std::map<int, int> RewardTaskDetailConfig::stageMap = engine::FirstValue<stageMap>();

void RewardTaskDetailConfig::InitInstance() {
  // Made anew by each load: a stage kept from a task that a reload took away would still make its battles wanted ones,
  // and send the lineup's way back to the wanted screen.
  stageMap.clear();
  for (auto [row, cells] : ReadRows("RewardTaskDetail")) {
    Localise(row->name);
    row->Stage = StageConfig::_()->GetData(row->StageID);
    row->items = UtilGame::ParseItem(cells.Ints("ItemShow"), {});
    TryAddItem(row->Number, row);
    // `emplace` leaves an entry that is already there: tasks 3 and 8 on stage 500, read in that
    // order, give 500 the task 3.
    stageMap.emplace(row->StageID, row->Number);
  }
}

std::string RewardTaskDetailConfig::RarityRes() const {
  return std::string(ExtentionBase::GetAt(RarityWordResArray, RareShow));
}

engine::Color RewardTaskDetailConfig::RarityColor() const {
  return UtilGame::FormatColor(ExtentionBase::GetAt(RarityColorArray, RareShow));
}

bool RewardTaskDetailConfig::IsWantedStage(int id) { return stageMap.contains(id); }

}  // namespace vorda
