/*
 * Loads the main story line and answers where the player stands on it. While loading, each row is
 * indexed by script, level and chapter, and the rows that open the prologue or belong to the guide
 * are noted. Later queries combine these indexes with the links from story to story and with the
 * player's progress, which is asked for anew each time and not stored here.
 */
#include "design/stories/story_config.h"

#include "core/util/collections.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "design/stages/stage_config.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr int kIdsPerChapter = 10000;
constexpr int kLastPrologueId = 10006;
constexpr int kNoGroup = -1;

}  // namespace

StoryConfig* StoryConfig::InitHeadStory = engine::FirstValue<InitHeadStory>(nullptr);
StoryConfig* StoryConfig::InitHead2PartStory = engine::FirstValue<InitHead2PartStory>(nullptr);
std::vector<StoryConfig*> StoryConfig::ListStoryGuide = engine::FirstValue<ListStoryGuide>();
ScriptNameMap StoryConfig::xmlNameMap = engine::FirstValue<xmlNameMap>();
std::map<int, std::vector<int>> StoryConfig::levelUnlockMap = engine::FirstValue<levelUnlockMap>();
std::map<int, std::vector<StoryConfig*>> StoryConfig::chapterStory = engine::FirstValue<chapterStory>();
std::set<int> StoryConfig::storyJudgeList = engine::FirstValue<storyJudgeList>();

void StoryConfig::InitInstance() {
  // All of these are static and outlast a load, so they must be emptied first. A head story left
  // over would block the new one, and groups left in `storyJudgeList` would count as opened and
  // leave the chapter lines empty.
  InitHeadStory = nullptr;
  InitHead2PartStory = nullptr;
  ListStoryGuide = {};
  xmlNameMap = {};
  levelUnlockMap = {};
  chapterStory = {};
  storyJudgeList = {};
  for (auto [row, cells] : ReadRows("Story")) {
    Localise(row->Name, row->storyNumber, row->storyShow);
    row->needShowGuide = cells.Int("storyTitle") == 1;
    row->storyGuideTips = cells.String("storyGuide");
    row->stroyIcon = cells.String("storyIcon");
    row->storyGuideDesc = cells.String("storyGuideDesc");
    // The chapter is the id without its last four digits, except in the prologue: 10006 gives 0,
    // 10007 gives 1 and 20013 gives 2. It must be set before `Index`, which files the row under
    // it.
    row->chapterID = row->storyId <= kLastPrologueId ? 0 : row->storyId / kIdsPerChapter;
    TryAddItem(row->storyId, row);
    Index(row);
  }
}

void StoryConfig::Index(StoryConfig* story) {
  if (story->needShowGuide) ListStoryGuide.push_back(story);
  // The first row with the flag wins. A row with both flags can fill both heads.
  if (!InitHeadStory && HasFlag(story->storyType, StoryType::Head)) InitHeadStory = story;
  if (!InitHead2PartStory && HasFlag(story->storyType, StoryType::Head2Part)) InitHead2PartStory = story;
  xmlNameMap[story->storyPath] = story->storyId;
  levelUnlockMap[story->level].push_back(story->storyId);
  // The insertion succeeds only for the first story of a group, and the test before it keeps -1
  // out of the set. Groups are shared by all chapters, so a group opened in one does not open
  // again in another.
  const bool opensGroup = story->storyJudge != kNoGroup && storyJudgeList.insert(story->storyJudge).second;
  // Fetched even when nothing is added, so a chapter whose stories are all left out still has an
  // empty line.
  std::vector<StoryConfig*>& chapterLine = chapterStory[story->chapterID];
  if (opensGroup) chapterLine.push_back(story);
}

bool StoryConfig::IsPassed() const { return engine::Global<PlayerStatePort>().isMainStoryPassed(storyId); }

StageConfig* StoryConfig::stage() const { return stageID < 1 ? nullptr : StageConfig::_()->GetData(stageID); }

std::string StoryConfig::UnlockTips() const { return _ToI18nFormate("unlockStory", level); }

std::string StoryConfig::StoryGuideDesc() const { return ToI18n(storyGuideDesc); }

std::vector<StoryConfig*> StoryConfig::Followers() const {
  std::vector<StoryConfig*> chain;
  // Starting with this story's own id ends a circle before it comes back here: from 1, the links
  // 1, 2, 3, 1 give 2 and 3.
  std::set<int> seen{storyId};
  StoryConfig* next = _()->GetData(nextStoryId);
  while (next && seen.insert(next->storyId).second) {
    chain.push_back(next);
    next = _()->GetData(next->nextStoryId);
  }
  return chain;
}

bool StoryConfig::IsAfter(int storyId) const {
  // The 0 that ends the line is no story, and a player who has passed none is before every one.
  if (storyId == 0) return true;
  const auto leadsThere = [=](const StoryConfig* story) { return story->nextStoryId == storyId; };
  // The links are compared, not the rows they lead to, so an id that the last story names counts
  // as following even if it has no row.
  return storyId != this->storyId && !leadsThere(this) && std::ranges::none_of(Followers(), leadsThere);
}

std::vector<StoryConfig*> StoryConfig::GetDataListByChatperID(int chapter) {
  std::vector<StoryConfig*> line;
  bool hasNext = false;
  for (StoryConfig* story : ExtentionBase::_GetValue(_()->chapterStory, chapter)) {
    const bool passed = story->IsPassed();
    // Passed stories are shown even behind the first open one. With passed, open, passed, open,
    // the line holds the first three.
    if (passed || !hasNext) line.push_back(story);
    if (!passed) hasNext = true;
  }
  return line;
}

int StoryConfig::GetStoryIDByXmlName(const std::string& xmlPath) { return StoryOfScript(_()->xmlNameMap, xmlPath); }

std::optional<std::vector<int>> StoryConfig::GetUnlockedList(int playerLevel) {
  const auto found = _()->levelUnlockMap.find(playerLevel);
  if (found == _()->levelUnlockMap.end()) return std::nullopt;
  return found->second;
}

int StoryConfig::GetStoryGuide(int recordStoryID) {
  for (const StoryConfig* story : _()->ListStoryGuide) {
    // The list keeps the order of loading, and the first greater id ends the search. With 5, 9 and
    // 12 in that order, a record of 5 gives 9.
    if (story->storyId > recordStoryID) return story->storyId;
  }
  return -1;
}

}  // namespace vorda
