/*
 * Holds the player's story records, the tale records and the id of the furthest main story.
 * Ordinary stories live in _storyRecords, by class and then by id, while tales have a map of their
 * own, so the class-based methods branch on StoryClass_Tale. In both maps a missing record means
 * locked. Messages fill the maps through InitStoryRecord, OnStoryUnlock and OnServerTaleNotify,
 * and reading or claiming a reward edits the records in place. A main story that unlocks also
 * advances _mainStoryID, from which the next story and the guide are worked out.
 */
#include "core/events/world_event.h"
#include "design/interface/guide_events.h"
#include "design/stages/chapter_config.h"
#include "design/stages/loading_cg_config.h"
#include "design/stories/story_config.h"
#include "player/player_resources.h"
#include "player/ports.h"

namespace vorda {
namespace {

using Game::HeroInfoState;
using Game::StoryClass;
using enum Game::HeroInfoState;
using enum Game::StoryClass;

/// Null when absent.
auto* Find(auto& map, const auto& key) {
  // Uses find rather than operator[], so a lookup adds nothing to the map. The result points at
  // the stored value itself, and a write through it changes the record.
  const auto found = map.find(key);
  return found == map.end() ? nullptr : &found->second;
}

auto* FindStory(auto& records, StoryClass storyClass, int storyID) {
  auto* ofClass = Find(records, storyClass);
  return ofClass ? Find(*ofClass, storyID) : nullptr;
}

/// The first n of the draw's three lists, where n of them are filled.
std::vector<Game::TaleStoryList> StoriesOf(const Game::ActivityReceiveData& draw) {
  // The count of filled lists serves as the length of the prefix to keep: with the first two
  // filled and the third empty it is 2, and resize drops the third.
  std::vector<Game::TaleStoryList> lists{{draw.TaleStory1}, {draw.TaleStory2}, {draw.TaleStory3}};
  lists.resize(std::ranges::count_if(lists, [](const auto& list) { return !list.StoryID.empty(); }));
  return lists;
}

}  // namespace

// Starts from an empty map, so a story missing from the new list becomes locked. _mainStoryID is
// left as it was.
void PlayerResources::InitStoryRecord(const std::vector<Game::StoryInfo>& stories) {
  _storyRecords.clear();
  for (const Game::StoryInfo& ofClass : stories) {
    for (const Game::StoryData& story : ofClass.Storys) {
      _storyRecords[ofClass.StoryType][story.StoryID] = story;
      if (ofClass.StoryType == StoryClass_CG) LoadingCGConfig::_()->RefreshCG(story.StoryID);
    }
  }
}

void PlayerResources::InitTaleStoryRecord() { _taleStoryRecords.clear(); }

// Replaces the whole record, so a ReadFlag or story lists set locally by ReadTaleStory give way to
// what the message carries.
void PlayerResources::OnServerTaleNotify(const Game::TaleDataList& data) {
  for (const Game::TaleData& tale : data.Tales) _taleStoryRecords[tale.TaleID] = tale;
}

// The record goes in first, so that listeners to the events raised by SetMainStoryID already find
// the story unlocked. Only an unread story shows a tip, of kind 3 for a CG and 2 for any other
// class.
void PlayerResources::OnStoryUnlock(const Game::StoryChangeData& data) {
  _storyRecords[data.StoryType][data.StoryID] = {data.StoryID, data.StoryState, data.RewardFlag};
  if (data.StoryType == StoryClass_CG) LoadingCGConfig::_()->RefreshCG(data.StoryID);
  if (data.StoryType == StoryClass_Main) SetMainStoryID(data.StoryID);
  if (data.StoryState == HeroInfoState_Unread) {
    engine::Global<PlayerPorts>().showCollectTip(data.StoryType == StoryClass_CG ? 3 : 2);
  }
}

// With create, operator[] adds a default record, and the class's map if need be, so the result is
// never null. Without it, null means that there is no record. The pointer reaches into the map and
// dies when InitStoryRecord clears it.
Game::StoryData* PlayerResources::GetStoryData(StoryClass storyClass, int storyID, bool create) {
  return create ? &_storyRecords[storyClass][storyID] : FindStory(_storyRecords, storyClass, storyID);
}

Game::TaleData* PlayerResources::GetTaleStoryRecord(int taleID) { return Find(_taleStoryRecords, taleID); }

// Tales have to be sent to their own map first, since _storyRecords is not where their messages
// are stored.
HeroInfoState PlayerResources::GetStoryState(StoryClass storyClass, int storyID) const {
  if (storyClass == StoryClass_Tale) return GetTaleStoryState(storyID);
  const Game::StoryData* story = FindStory(_storyRecords, storyClass, storyID);
  return story ? story->StoryState : HeroInfoState_Lock;
}

HeroInfoState PlayerResources::GetMainStoryState(int storyID) const { return GetStoryState(StoryClass_Main, storyID); }

HeroInfoState PlayerResources::GetGaidenStoryState(int storyID) const {
  return GetStoryState(StoryClass_Gaiden, storyID);
}

HeroInfoState PlayerResources::GetCGStoryState(int storyID) const { return GetStoryState(StoryClass_CG, storyID); }

HeroInfoState PlayerResources::GetActivityStoryState(int storyID) const {
  return GetStoryState(StoryClass_Activity, storyID);
}

HeroInfoState PlayerResources::GetHeroStoryState(int heroID, int storyID) const {
  return GetStoryState(StoryClass_Hero, storyID);
}

// A tale has no stored state: it is derived from whether a record exists and whether its ReadFlag
// is set.
HeroInfoState PlayerResources::GetTaleStoryState(int taleID) const {
  const Game::TaleData* tale = Find(_taleStoryRecords, taleID);
  if (!tale) return HeroInfoState_Lock;
  return tale->ReadFlag != 0 ? HeroInfoState_Read : HeroInfoState_Unread;
}

// Any state but locked counts, so a story that is unlocked and still unread passes too. Id 0
// passes without a record, which lets it stand for no requirement.
bool PlayerResources::IsMainStoryPassed(int storyID) const {
  return storyID == 0 || GetMainStoryState(storyID) != HeroInfoState_Lock;
}

// Asks for creation, so the result can be used without a null check, and a story that had no
// record becomes a read one.
void PlayerResources::ReadStory(StoryClass storyClass, int storyID) {
  GetStoryData(storyClass, storyID, true)->StoryState = HeroInfoState_Read;
}

// A random draw of a tale already held changes nothing; otherwise a held tale is marked as read.
void PlayerResources::ReadTaleStory(int taleID, bool isRandom) {
  if (Game::TaleData* known = GetTaleStoryRecord(taleID)) {
    if (!isRandom) known->ReadFlag = 1;
    return;
  }
  // The reference is to the record inside the map, so the assignment below completes the stored
  // tale. The story lists come from the last draw and are filled only for a random tale while draw
  // data is held.
  Game::TaleData& tale = _taleStoryRecords[taleID] = {.TaleID = taleID};
  if (isRandom && activityReceiveData) tale.TaleStory = StoriesOf(*activityReceiveData);
}

// A reward is due only if the record exists and its flag is still 0, so a locked story never has
// one due. The generic lambda serves both record types.
bool PlayerResources::GetStoryRewardState(StoryClass storyClass, int storyID) const {
  const auto isDue = [](const auto* record) { return record && record->RewardFlag == 0; };
  return storyClass == StoryClass_Tale ? isDue(Find(_taleStoryRecords, storyID))
                                       : isDue(FindStory(_storyRecords, storyClass, storyID));
}

// The two branches treat a missing record differently: an ordinary story gets one created to carry
// the flag, while an unknown tale is ignored.
void PlayerResources::SetStoryRewardState(StoryClass storyClass, int storyID) {
  if (storyClass != StoryClass_Tale) {
    GetStoryData(storyClass, storyID, true)->RewardFlag = 1;
  } else if (Game::TaleData* tale = GetTaleStoryRecord(storyID)) {
    tale->RewardFlag = 1;
  }
}

int PlayerResources::MainStoryID() const { return _mainStoryID; }

// The id only moves forward. A story without a row, or one that does not come after the current
// one, changes nothing and raises no event, so old or repeated unlocks are harmless here. The id
// is set before the events go out, so listeners that call MainStoryID or NextMainStory see the new
// position.
void PlayerResources::SetMainStoryID(int storyID) {
  const StoryConfig* story = StoryConfig::_()->GetData(storyID);
  if (!story || !story->IsAfter(_mainStoryID)) return;
  _mainStoryID = storyID;
  WorldEvent::Dispatcher(EventConfig::NEW_MAINSTORY_EVENT, std::to_string(storyID));
  // Asked once: the save may end the guide, and the trigger follows it all the same.
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  WorldEvent::Dispatcher(EventConfig::GUIDE_SAVE_EVENT, Any(GuideSaveEvent{GuideEnums::SaveCondition::Story, storyID}));
  WorldEvent::Dispatcher(EventConfig::GUIDE_TRIGGER_EVENT,
                         Any(GuideTrigger(GuideEnums::TriggerType::StoryID, std::to_string(storyID))));
}

// Null either when the current id has no row or when its nextStoryId leads to none, as at the end
// of the line.
const StoryConfig* PlayerResources::NextMainStory() const {
  const StoryConfig* current = StoryConfig::_()->GetData(_mainStoryID);
  return current ? StoryConfig::_()->GetData(current->nextStoryId) : nullptr;
}

// The level limit is inclusive: a story of level 20 is refused at 19 and allowed at 20.
bool PlayerResources::CanMainStory() const {
  const StoryConfig* next = NextMainStory();
  if (!next || _playerLevel < next->level) return false;
  // A story row's chapterID is not itself a key of the chapter table; the offset has to be added
  // first.
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(next->chapterID + StoryConfig::kChapterIdOffset);
  return chapter && chapter->IsOpen();
}

int PlayerResources::StoryGuideID() const { return StoryConfig::GetStoryGuide(_mainStoryID); }

bool PlayerResources::IsHeadStoryOver() const { return engine::Global<PlayerPorts>().isHeadStoryOver(); }

}  // namespace vorda
