#include "design/stories/story_extra_configs.h"

#include "core/util/collections.h"
#include "design/detail/counted_items.h"

namespace vorda {

void StoryRewardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("StoryReward")) {
    row->rewardList = UtilGame::ParseItem(cells.Ints("ItemID"), cells.Ints("ItemCount"));
    TryAddItem(row->ID, row);
  }
}

void StoryAssConfig::InitInstance() {
  ReadTable("StoryAss", &StoryAssConfig::path);
  InitStoryAssConfig = ExtentionBase::GetAt(GetDataList(), 0);
}

StoryAssConfig* StoryAssConfig::GetItem(std::string_view id) const { return GetData(id); }

void ChoiceAwardConfig::InitInstance() {
  ReadTable("ChoiceAward", &ChoiceAwardConfig::ID, &ChoiceAwardConfig::Choiceid);
}

void PrizeAwardConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("PrizeAward")) {
    row->items = detail::CountedItems(cells.Ints("ItemID"), cells.Ints("ItemCnt"));
    TryAddItem(row->id, row);
  }
}

void PrizeTalkConfig::InitInstance() { ReadTable("PrizeTalk", &PrizeTalkConfig::id); }

}  // namespace vorda
