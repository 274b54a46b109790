/*
 * Loads the achievement and activity task tables and turns their text keys into display text. Each
 * loader sets by hand the fields that no COLUMN mark fills, then registers the row under its id.
 * The text methods work from the stored keys at each call and keep no result.
 */
#include "design/tasks/achievement_config.h"

#include "design/framework/locale/to_i18n.h"
#include "design/items/reward_config.h"

namespace vorda {

void AchievementConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Achievement")) {
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCount"));
    row->specialValue = cells.Int("SpecialValue");
    row->specialIcon = cells.String("SpecialIcon");
    row->specialDes = cells.String("SpecialDes");
    row->jumpID = cells.Int("JumpID");
    TryAddItem(row->id, row);
  }
}

int AchievementConfig::Goal() const { return goal = std::max(goal, 1); }

std::string AchievementConfig::Name() const { return ToI18n(name); }

// Takes the target from Goal() and not from the field, so a `goal` of 0 is raised first and the
// text shows 1.
std::string AchievementConfig::Desciption() const { return _ToI18nFormate(desciption, Goal()); }

std::string AchievementConfig::SpecialDes() const { return _ToI18nFormate(specialDes, specialValue); }

void ActivityTaskConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("OperationTask")) {
    // A RewardID that finds no reward leaves `rewardList` as it was, and the row is registered all
    // the same.
    if (const RewardConfig* reward = ParseKey<RewardConfig>(cells.Int("RewardID"))) row->rewardList = reward->itemList;
    row->OperationID = cells.Int("OperationID");
    row->jumpID = cells.Int("JumpID");
    row->finishType = cells.Int("FinishType");
    TryAddItem(row->id, row);
  }
}

int ActivityTaskConfig::Goal() const { return goal = std::max(goal, 1); }

std::string ActivityTaskConfig::Name() const { return ToI18n(name); }

std::string ActivityTaskConfig::Desciption() const { return _ToI18nFormate(desciption, Goal()); }

}  // namespace vorda
