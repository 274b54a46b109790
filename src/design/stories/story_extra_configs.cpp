/*
 * Loads the small tables for story rewards, skeleton placement, gift options and prize incidents.
 * Item lists are put together from an id column and a count column while loading. To find the
 * reward of a story, the caller first gets a reward id from the table of the story's class, and
 * then looks that id up in the reward table.
 */
#include "design/stories/story_extra_configs.h"

#include "core/util/collections.h"
#include "design/detail/counted_items.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"

namespace vorda {

void StoryRewardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("StoryReward")) {
    const auto& ids = cells.Ints("ItemID");
    row->rewardList = UtilGame::ParseItem(ids, cells.Ints("ItemCount"));
    TryAddItem(row->ID, row);
  }
}

namespace {

template <class Config>
int RewardOfRow(int storyID) {
  const Config* row = Config::_()->GetData(storyID);
  // A story without a row gives the same 0 as one without a reward.
  return row ? row->storyReward : 0;
}

}  // namespace

int StoryRewardConfig::RewardIDOf(Game::StoryClass storyClass, int storyID) {
  using enum Game::StoryClass;
  switch (storyClass) {
    case StoryClass_Main: return RewardOfRow<StoryConfig>(storyID);
    case StoryClass_Hero: return RewardOfRow<HeroStoryConfig>(storyID);
    case StoryClass_Gaiden: return RewardOfRow<GaidenStoryConfig>(storyID);
    case StoryClass_Activity: return RewardOfRow<ActivityStoryConfig>(storyID);
    // The reward belongs to the tale itself; its branches in `TaleStoryConfig` have no reward id.
    case StoryClass_Tale: return RewardOfRow<ActivityTaleConfig>(storyID);
    default: return 0;
  }
}

StoryAssConfig* StoryAssConfig::InitStoryAssConfig = engine::FirstValue<InitStoryAssConfig>(nullptr);

void StoryAssConfig::InitInstance() {
  ReadTable("StoryAss", &StoryAssConfig::path);
  // Set only after the rows are in, since it points to one of them, and set again by each load.
  InitStoryAssConfig = ExtentionBase::GetAt(GetDataList(), 0);
}

StoryAssConfig* StoryAssConfig::GetItem(std::string_view id) const { return GetData(id); }

void ChoiceAwardConfig::InitInstance() {
  // One gift has several rows, so the key needs both columns: options 1 and 2 of gift 7 are {7, 1}
  // and {7, 2}.
  ReadTable("ChoiceAward", &ChoiceAwardConfig::ID, &ChoiceAwardConfig::Choiceid);
}

void PrizeAwardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("PrizeAward")) {
    const auto& ids = cells.Ints("ItemID");
    row->items = detail::CountedItems(ids, cells.Ints("ItemCnt"));
    TryAddItem(row->id, row);
  }
}

void PrizeTalkConfig::InitInstance() { ReadTable("PrizeTalk", &PrizeTalkConfig::id); }

}  // namespace vorda
