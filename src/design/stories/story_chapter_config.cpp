/*
 * Builds the chapters of the story review. On loading, the story ids of a chapter are looked up in
 * the table that its `subStoryType` names and copied into common records, so the screens need not
 * know the source table. The main-story chapters are then put in order. Whether a chapter is
 * unlocked is worked out on request from the player's progress, by way of the state of its story
 * groups.
 */
#include "design/stories/story_chapter_config.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

using enum Game::StoryClass;
using SubStoryType = StoryChapterConfig::SubStoryType;

// The value of `storyType` for the main story. It is separate from `subStoryType`, which picks the
// source table.
constexpr int kMainStoryList = 0;

CommonStoryConfig RecordOf(const StoryConfig& story) {
  return {.storyID = story.storyId,
          .storyClass = StoryClass_Main,
          .storyPath = story.storyPath,
          .storyName = story.Name,
          .storyNum = story.storyNumber,
          .storyReward = story.storyReward};
}

CommonStoryConfig RecordOf(const ActivityStoryConfig& story) {
  return {.storyID = story.storyId,
          .storyClass = StoryClass_Activity,
          .storyPath = story.storyPath,
          .storyName = story.Name,
          .storyReward = story.storyReward};
}

CommonStoryConfig RecordOf(const GaidenStoryConfig& story) {
  return {.storyID = story.ID,
          .storyClass = StoryClass_Gaiden,
          .storyPath = story.Path,
          .storyName = story.Name,
          .storyReward = story.storyReward};
}

template <class Table>
void AddRecord(std::vector<CommonStoryConfig>& records, int id) {
  // An id without a row adds no record, so a chapter can hold fewer records than the table lists
  // ids.
  if (const Table* story = Table::_()->GetData(id)) records.push_back(RecordOf(*story));
}

void AddRecord(std::vector<CommonStoryConfig>& records, SubStoryType source, int id) {
  switch (source) {
    case SubStoryType::Main: return AddRecord<StoryConfig>(records, id);
    case SubStoryType::Activity: return AddRecord<ActivityStoryConfig>(records, id);
    case SubStoryType::Gaiden: return AddRecord<GaidenStoryConfig>(records, id);
    // For any other source only the id is known; the record keeps its defaults, such as the class
    // `StoryClass_None`.
    default: records.push_back({.storyID = id});
  }
}

}  // namespace

std::vector<StoryChapterConfig*> StoryChapterConfig::ChapterList = engine::FirstValue<ChapterList>();

void StoryChapterConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("StoryChapter")) {
    Localise(row->Name, row->Desc);
    for (const int id : cells.Ints("subStory")) AddRecord(row->SubStoryConfs, row->subStoryType, id);
    TryAddItem(row->ID, row);
  }
  ChapterList = detail::RowsWhere(Rows(), &StoryChapterConfig::storyType, kMainStoryList);
  // The sort is stable, so chapters with the same `Order` stay in the order in which they were
  // picked.
  std::ranges::stable_sort(ChapterList, {}, &StoryChapterConfig::Order);
}

bool StoryChapterConfig::IsUnlock() const {
  const auto isPassed = [](const CommonStoryConfig& story) { return GetStoryGroupState(story.storyID) != 0; };
  // A main-story chapter without records stays locked, since there is no group that could be
  // passed.
  return storyType != kMainStoryList || std::ranges::any_of(SubStoryConfs, isPassed);
}

uint16_t StoryChapterConfig::GetStoryGroupState(int firstStoryId) {
  if (const StoryConfig* first = StoryConfig::_()->GetData(firstStoryId)) {
    for (const StoryConfig* next : first->Followers()) {
      // The group ends at the first story that does not play by itself. If 1 leads to 2 and 3,
      // which both do, and then to 4, which does not, then 2 and 3 must be passed and 4 has no
      // say.
      if (!next->ContinuousPlay) break;
      if (!next->IsPassed()) return 0;
    }
  }
  // Also reached for an id without a main-story row, which has no followers to check.
  return static_cast<uint16_t>(engine::Global<PlayerStatePort>().mainStoryState(firstStoryId));
}

}  // namespace vorda
