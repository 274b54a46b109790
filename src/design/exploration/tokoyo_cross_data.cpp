/*
 * Loads the condition, group and heroine tables and works out how the two roads of a crossroad
 * compare. Reading a group turns its condition ids into weighted records; a `TokoyoCrossData`
 * copies the records of its two groups into one list, and `RefeshStatus` marks there which of them
 * are met. The weights are summed anew from those marks on each call, so before the first
 * `RefeshStatus` a road has its base weight alone.
 */
#include "design/exploration/tokoyo_cross_data.h"

#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "net/records/exploration_records.h"

namespace vorda {

using ExtentionBase::GetAt;

void TokoyoCrossConditionConfig::InitInstance() { ReadTable("TokoyoCrossCondition", &TokoyoCrossConditionConfig::id); }

std::string TokoyoCrossConditionConfig::Des() const { return _ToI18nFormate(des, Goal, GetAt(Param, 0)); }

void TokoyoCrossGroupConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("TokoyoCrossCondGroup")) {
    const auto& conditions = cells.Ints("Conditions");
    row->ParseConditions(conditions, cells.Ints("AddPercent"));
    TryAddItem(row->id, row);
  }
}

// Copies the group's `tag` into each record, so `tag` must be set before the call. With ids {7, 8}
// and weights {30}, condition 7 gets 30 and condition 8 gets 0.
void TokoyoCrossGroupConfig::ParseConditions(const std::vector<int>& ids, const std::vector<int>& weights) {
  if (ids.empty() || weights.empty()) return;
  conditionList.emplace();
  for (int i = 0; i < std::ssize(ids); ++i) {
    conditionList->push_back(
        {.config = ParseKey<TokoyoCrossConditionConfig>(ids[i]), .tag = tag, .weight = GetAt(weights, i)});
  }
}

std::string TokoyoCrossGroupConfig::CrossWayName() const { return ToI18n(Format("CrossWayName_{0}", tag)); }

void TokoyoHeroConfig::InitInstance() { ReadTable("TokoyoHero", &TokoyoHeroConfig::heroID); }

HeroConfig* TokoyoHeroConfig::Hero() const {
  // Only a row that was found is kept; after a null the next call looks again.
  if (!hero) hero = HeroConfig::_()->GetData(heroID);
  return hero;
}

DialogConfig* TokoyoHeroConfig::ConditionDialog() const {
  if (!conditionDialog) conditionDialog = DialogConfig::_()->GetData(conditionDialogID);
  return conditionDialog;
}

DialogConfig* TokoyoHeroConfig::DecideDialog() const {
  if (!decideDialog) decideDialog = DialogConfig::_()->GetData(decideDialogID);
  return decideDialog;
}

// With a single id the right road is looked up as group 0.
TokoyoCrossData::TokoyoCrossData(const std::vector<int>& groupIDs)
    : leftGroup(TokoyoCrossGroupConfig::_()->GetData(GetAt(groupIDs, 0))),
      rightGroup(TokoyoCrossGroupConfig::_()->GetData(GetAt(groupIDs, 1))) {
  AddConditions(leftGroup, true);
  AddConditions(rightGroup, false);
}

void TokoyoCrossData::AddConditions(const TokoyoCrossGroupConfig* group, bool isLeft) {
  if (!group || !group->conditionList) return;
  for (const TokoyoCrossCondition& condition : *group->conditionList) {
    mConditionList.emplace_back(condition).isLeft = isLeft;
  }
}

void TokoyoCrossData::RefeshStatus(const Game::TokoyoCrossCond& status) {
  isSelectLeft = status.IsLeftRoad;
  // Bounded by the shorter list. Conditions past the end of the server's list keep the marks they
  // had.
  for (size_t i = 0; i < std::min(mConditionList.size(), status.CondStatus.size()); ++i) {
    mConditionList[i].isMeet = status.CondStatus[i].Status;
    mConditionList[i].heroID = status.CondStatus[i].Heroid;
  }
}

// With a base of 50, a met condition of 20 and an unmet one of 10, the road weighs 70.
int TokoyoCrossData::RoadWeight(bool left) const {
  const TokoyoCrossGroupConfig* group = left ? leftGroup : rightGroup;
  int weight = group ? group->baseWeight : 0;
  for (const TokoyoCrossCondition& condition : mConditionList) {
    if (condition.isMeet && condition.isLeft == left) weight += condition.weight;
  }
  return weight;
}

// With 70 on the left and 50 on the right, taking the left gives 1 and taking the right gives 2.
int TokoyoCrossData::randomType() const {
  const int taken = RoadWeight(isSelectLeft);
  const int other = RoadWeight(!isSelectLeft);
  if (taken == other) return 0;
  return taken > other ? 1 : 2;
}

TokoyoHeroConfig* TokoyoCrossData::decideHero() const {
  if (!_decideHero) _decideHero = TokoyoHeroConfig::_()->GetData(1);
  return _decideHero;
}

// Setting null brings back the default, which the next read looks up.
void TokoyoCrossData::SetDecideHero(TokoyoHeroConfig* value) { _decideHero = value; }

}  // namespace vorda
