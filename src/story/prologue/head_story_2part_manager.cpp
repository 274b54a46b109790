/*
 * Plays the second-part stories one at a time after login, and moves on only when the local
 * playback has ended and the server's progress has changed. Starting a story hands OnHeadStoryEnd
 * to the story model; that callback sends the report through the runner and subscribes to the
 * new-main-story event, whose handler starts the next story or ends the part. The static fields
 * carry the last started story and its finished state between these callbacks. Where playback or
 * reporting is impossible, the part is given up and the loading step runs.
 */
#include "story/prologue/head_story_2part_manager.h"

#include "core/events/world_event.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "player/player_resources.h"
#include "story/ports.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

bool IsHead2Part(const StoryConfig* story) { return story && HasFlag(story->storyType, StoryType::Head2Part); }

}  // namespace

HeadStory2PartManager::Statics& HeadStory2PartManager::Shared() { return engine::Global<Statics>(); }

std::string HeadStory2PartManager::Nickname3rdParty = engine::FirstValue<Nickname3rdParty>();

bool HeadStory2PartManager::_currentProcOver = engine::FirstValue<_currentProcOver>(true);

const StoryConfig* HeadStory2PartManager::_currentConfig = engine::FirstValue<_currentConfig>(nullptr);

// A part that was given up counts as over even while the player's progress still names a due
// story; otherwise EnterHeadStory would try the same story again.
bool HeadStory2PartManager::IsOver() {
  return Shared().givenUp || !GetNextHeadStory(PlayerResources::Instance()->MainStoryID());
}

void HeadStory2PartManager::EnterHeadStory() {
  CBGameUIManager::Instance()->CloseWindow("LoginPanel");
  if (!IsOver()) {
    EnterHeadStory(GetNextHeadStory(PlayerResources::Instance()->MainStoryID()));
    return;
  }
  HonJinApi::Quit();
  HonJinGod::Instance()->GotoHonJin(HonJinTopology::honjin);
}

void HeadStory2PartManager::EnterHeadStory(const StoryConfig* story) {
  if (!story) return;
  const bool isLiving = HasFlag(story->storyType, StoryType::Living);
  // With neither flag no playback would start, so no end callback would ever arrive. A story with
  // both flags plays as a living one.
  if (!isLiving && !HasFlag(story->storyType, StoryType::AVG)) {
    GiveUp();
    return;
  }
  // Both fields are set before the story is created, because a failed load calls OnHeadStoryEnd at
  // once and that call must have the last word on _currentProcOver.
  _currentConfig = story;
  _currentProcOver = false;
  const CProcess::ProcessDelegete onEnd = &HeadStory2PartManager::OnHeadStoryEnd;
  if (isLiving) {
    // Nothing else waits for it: a story that cannot be loaded goes on as a story on the panel does.
    if (!CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_Main, story->storyId, onEnd))
      OnHeadStoryEnd(nullptr);
  } else {
    CStoryModel::Instance()->CreateAVGStory(Game::StoryClass::StoryClass_Main, story->storyId, onEnd);
  }
}

const StoryConfig* HeadStory2PartManager::GetNextHeadStory(int mainStoryID) {
  const auto& stories = *StoryConfig::_();
  if (const StoryConfig* story = stories.GetData(mainStoryID)) {
    const StoryConfig* next = stories.GetData(story->nextStoryId);
    return IsHead2Part(next) ? next : nullptr;
  }
  const PlayerResources& player = *PlayerResources::Instance();
  const StoryConfig* first = stories.InitHead2PartStory;
  if (!first) return nullptr;
  // The player has no story row yet, so the opening chain is searched instead. Passed second-part
  // stories are skipped and the first other entry decides: with A passed and B not, B is returned,
  // but an entry without the Head2Part flag ends the search with null.
  std::vector<StoryConfig*> chain{const_cast<StoryConfig*>(first)};
  for (StoryConfig* follower : first->Followers()) chain.push_back(follower);
  for (const StoryConfig* story : chain) {
    if (IsHead2Part(story) && player.IsMainStoryPassed(story->storyId)) continue;
    return IsHead2Part(story) ? story : nullptr;
  }
  return nullptr;
}

void HeadStory2PartManager::OnHeadStoryEnd(Handle<CProcess> proc) {
  _currentProcOver = true;
  if (!proc) {
    // Without a runner nothing is reported, and the server would never move the player on.
    GiveUp();
    return;
  }
  proc->Clear();
  proc->SendRPC(false, nullptr);
  // Removing the handler before adding it keeps one registration when several stories end in a
  // row.
  Listen(false);
  Listen(true);
}

void HeadStory2PartManager::OnHeadStoryServerAckAction(const CBEvent& evt) {
  const StoryConfig* next = GetNextHeadStory(PlayerResources::Instance()->MainStoryID());
  if (!next) {
    _currentConfig = nullptr;
    Listen(false);
    engine::Global<StoryPorts>().showMainLoading();
    return;
  }
  // An event that comes while a story still plays starts nothing, and neither does one whose next
  // story does not come after the last started one, so a finished story is not replayed.
  if (_currentProcOver && (!_currentConfig || next->IsAfter(_currentConfig->storyId))) {
    EnterHeadStory(next);
  }
}

void HeadStory2PartManager::Listen(bool listen) {
  const EventCallBack handler = &HeadStory2PartManager::OnHeadStoryServerAckAction;
  if (listen) {
    WorldEvent::RegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, handler);
  } else {
    WorldEvent::UnRegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, handler);
  }
}

// The flag is set before the loading step runs, so that code reached from there already sees
// IsOver as true.
void HeadStory2PartManager::GiveUp() {
  Shared().givenUp = true;
  _currentConfig = nullptr;
  Listen(false);
  engine::Global<StoryPorts>().showMainLoading();
}

}  // namespace vorda
