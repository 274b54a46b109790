/*
 * Implements achievements and the tree of groups and members that lists them. Each level keeps a
 * full list, built once from the class table, and a shown list derived from it. The leaves share
 * their Achievement objects with the store, so new data arrives by itself, but the shown lists
 * change only when RefeshShowMember runs from the group down. The red marks and the finished state
 * are computed from the shown lists on each call.
 */
#include "player/tasks/achievement.h"

#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/newbie_configs.h"
#include "player/player_resources.h"

namespace vorda {

using enum Game::AchievementState;

Achievement::Achievement(const AchievementConfig* row) : config(row) {}

void Achievement::Refresh(const Game::AchievementData& _data) { data = _data; }

// Until the first Refresh there is no data, and the state is None with a process of 0.
Game::AchievementState Achievement::status() const {
  return data ? static_cast<Game::AchievementState>(data->Status) : AchievementState_None;
}

int Achievement::process() const { return data ? data->Process : 0; }

// The cast keeps the division from being an integer one: 3 of 4 gives 0.75. Nothing caps it, so a
// process beyond the goal gives more than 1.
float Achievement::progress() const { return static_cast<float>(process()) / config->Goal(); }

bool Achievement::IsRed() const { return status() == AchievementState_CanFinish; }

bool Achievement::IsFinish() const { return status() == AchievementState_Finish; }

// A negative result puts this one first. The config's sort decides only between equal states, so a
// reward to take precedes an unfinished achievement whatever their sort values.
int Achievement::CompareTo(const Achievement& other) const {
  if (status() == other.status()) return config->sort - other.config->sort;
  const auto rank = [](Game::AchievementState state) {
    return RankIn({AchievementState_CanFinish, AchievementState_None, AchievementState_Finish}, state);
  };
  return Compare(rank(status()), rank(other.status()));
}

AchievementMember::AchievementMember(const NewbieClassConfig* row) : config(row) {
  // A class without members has no list, and is a class of none.
  for (const AchievementConfig* listed : row->AchievementTaskList().value_or(std::vector<AchievementConfig*>{})) {
    // Needs the store's achievementDic to be filled already. Ids that the store lacks are skipped,
    // so allAchievement holds no null.
    if (const auto held = _Get(PlayerResources::Instance()->achievementDic, listed->id)) allAchievement.push_back(held);
  }
}

// The order depends on the states at this moment; a later change of state does not move an entry
// until this runs again.
void AchievementMember::RefeshShowAchievement() {
  showAchievementList = Select(allAchievement, [](const Achievement& a) { return a.data.has_value(); });
  SortNaturally(showAchievementList);
}

// Achievements not yet reported do not count: with five of eight reported and those five finished,
// this is true.
bool AchievementMember::IsAllFinish() const { return AllOf(showAchievementList, &Achievement::IsFinish); }

bool AchievementMember::IsRed() const { return AnyOf(showAchievementList, &Achievement::IsRed); }

int AchievementMember::CompareTo(const AchievementMember& other) const { return config->id - other.config->id; }

AchievementGroup::AchievementGroup(const NewbieClassConfig* row) : config(row) {
  for (const NewbieClassConfig* listed : row->AchievementGroupList().value_or(std::vector<NewbieClassConfig*>{})) {
    allMemberList.push_back(std::make_shared<AchievementMember>(listed));
  }
}

void AchievementGroup::RefeshShowMember() {
  // The members have to rebuild their lists first, since the selection below keeps those whose
  // showAchievementList is not empty.
  for (const auto& member : allMemberList) member->RefeshShowAchievement();
  showMemberList = Select(allMemberList, [](const AchievementMember& m) { return !m.showAchievementList.empty(); });
  SortNaturally(showMemberList);
}

int AchievementGroup::Index() const { return 0; }

bool AchievementGroup::IsAllFinish() const { return AllOf(showMemberList, &AchievementMember::IsAllFinish); }

bool AchievementGroup::IsRed() const { return AnyOf(showMemberList, &AchievementMember::IsRed); }

int AchievementGroup::CompareTo(const AchievementGroup& other) const { return config->id - other.config->id; }

}  // namespace vorda
