/*
 * Plays the first-part stories in a chain and opens the login panel at its end. The place in the
 * chain is loaded once from the preferences, then shared by reference through CurrentStoryID, and
 * OnHeadStoryEnd advances it after each story. What is saved is the last finished story, not the
 * next one, so loading takes one step along the chain. Finished ids also wait in a second
 * preference until their upload calls back.
 */
#include "story/prologue/head_story_manager.h"

#include <algorithm>
#include <vector>

#include "core/text/text.h"
#include "core/time/coroutine_mgr.h"
#include "core/util/preferences.h"
#include "design/stories/story_config.h"
#include "engine/io/device.h"
#include "engine/object/global.h"
#include "home/hub/hon_jin_camera.h"
#include "platform/services/upload_mgr.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kLoginPanel[] = "LoginPanel";

bool IsHead(const StoryConfig* story) { return story && HasFlag(story->storyType, StoryType::Head); }

/// The pending ids, in the order in which they were first reported.
std::vector<std::string> PendingIDs() {
  if (!UtilNorra::HasKey(HeadStoryManager::UnUploadIDKey)) return {};
  return SplitAny(UtilNorra::ReadPlayerPrefs<std::string>(HeadStoryManager::UnUploadIDKey), "_",
                  SplitOptions::RemoveEmpty);
}

// Each id is written with a leading underscore, so 101 and 102 become "_101_102". PendingIDs drops
// the empty piece in front of the first underscore.
void SavePendingIDs(const std::vector<std::string>& ids) {
  std::string text;
  for (const std::string& id : ids) text += "_" + id;
  UtilNorra::WritePlayerPrefs(HeadStoryManager::UnUploadIDKey, text);
}

// The list is read again here instead of being captured with the upload, since other ids may have
// been added or removed before this callback runs.
void ForgetPendingID(const std::string& id) {
  std::vector<std::string> ids = PendingIDs();
  std::erase(ids, id);
  SavePendingIDs(ids);
}

}  // namespace

int HeadStoryManager::_currentStoryID = engine::FirstValue<_currentStoryID>(0);

// The first call in a run also uploads again what is still pending. Callers get a reference and
// move the place by assigning to it.
int& HeadStoryManager::CurrentStoryID() {
  bool& loaded = engine::Global<Statics>().loaded;
  if (!loaded) {
    loaded = true;
    UploadUnsavedID();
    _currentStoryID = LoadCurrentStoryID();
  }
  return _currentStoryID;
}

// The saved id names a finished story: with 3 saved and a row whose nextStoryId is 4, the result
// is 4. No key or a saved 0 means the first story, and an id without a row counts as the end of
// the part.
int HeadStoryManager::LoadCurrentStoryID() {
  const StoryConfig* first = StoryConfig::_()->InitHeadStory;
  if (!UtilNorra::HasKey(LocalSaveIDKey)) return first ? first->storyId : 0;
  const int saved = UtilNorra::ReadPlayerPrefs<int32_t>(LocalSaveIDKey);
  if (saved == LastStoryID) return LastStoryID;
  if (saved == 0 && first) return first->storyId;
  const StoryConfig* finished = StoryConfig::_()->GetData(saved);
  return finished ? finished->nextStoryId : LastStoryID;
}

bool HeadStoryManager::IsOver() { return CurrentStoryID() == LastStoryID || !StoryConfig::_()->InitHeadStory; }

void HeadStoryManager::EnterHeadStory() {
  int& current = CurrentStoryID();
  const StoryConfig* first = StoryConfig::_()->InitHeadStory;
  const StoryConfig* story = StoryConfig::_()->GetData(current);
  if (current == LastStoryID || (!story && !first)) {
    OpenLoginPanel();
    return;
  }
  // An id without a row restarts at the first story. The shared place moves along with it, because
  // OnHeadStoryEnd reports and saves that place, not the story it was given.
  if (!story) {
    story = first;
    current = first->storyId;
  }
  EnterHeadStory(story);
}

void HeadStoryManager::EnterHeadStory(const StoryConfig* story) {
  CBGameUIManager::Instance()->CloseWindow(kLoginPanel);
  if (!story) {
    OpenLoginPanel();
    return;
  }
  const CProcess::ProcessDelegete onEnd = &HeadStoryManager::OnHeadStoryEnd;
  if (HasFlag(story->storyType, StoryType::Living)) {
    // The login panel is gone: a story that cannot be loaded goes on as a story on the panel does.
    if (!CStoryModel::Instance()->CreateLivingStory(Game::StoryClass::StoryClass_Main, story->storyId, onEnd))
      OnHeadStoryEnd(nullptr);
  } else if (HasFlag(story->storyType, StoryType::AVG)) {
    CStoryModel::Instance()->CreateAVGStory(Game::StoryClass::StoryClass_Main, story->storyId, onEnd);
  } else {
    // The login panel is already gone, so a row that plays nothing must not leave the screen empty.
    OnHeadStoryEnd(nullptr);
  }
}

// The runner is not used, so null is fine and rows that play nothing pass through here one after
// another. The finished id is saved before the next story starts: after 3 ends, 3 is saved and 4
// plays, and a restart during 4 resumes at 4.
void HeadStoryManager::OnHeadStoryEnd(Handle<CProcess> proc) {
  int& current = CurrentStoryID();
  UploadID(std::to_string(current));
  SaveLocalID(current);
  if (const StoryConfig* next = GetNextHeadStory(current)) {
    current = next->storyId;
    EnterHeadStory(next);
    return;
  }
  current = LastStoryID;
  SaveLocalID(LastStoryID);
  OpenLoginPanel();
}

// The chain ends where the next row lacks the Head flag, even if that row exists.
const StoryConfig* HeadStoryManager::GetNextHeadStory(int mainStoryID) {
  const StoryConfig* story = StoryConfig::_()->GetData(mainStoryID);
  const StoryConfig* next = story ? StoryConfig::_()->GetData(story->nextStoryId) : StoryConfig::_()->InitHeadStory;
  return IsHead(next) ? next : nullptr;
}

void HeadStoryManager::OpenLoginPanel() {
  HonJinApi::Quit();
  CBGameUIManager::Instance()->OpenWindow(kLoginPanel);
}

void HeadStoryManager::SaveLocalID(int id) { UtilNorra::WritePlayerPrefs(LocalSaveIDKey, id); }

// The id is stored before the upload starts, so quitting in between leaves it for the next run.
// Erasing it first avoids duplicates and moves a repeated id to the back.
void HeadStoryManager::UploadID(const std::string& id) {
  if (id.empty()) return;
  std::vector<std::string> ids = PendingIDs();
  std::erase(ids, id);
  ids.push_back(id);
  SavePendingIDs(ids);
  CoroutineMgr::Instance()->MyStartCoroutine(UploadMgr::Upload(
      UploadMgr::UploadEvent::headstory, engine::Device::UniqueIdentifier(), std::vector<std::string>{"storyid"},
      std::vector<std::string>{id}, [id] { ForgetPendingID(id); }, nullptr));
}

// The loop walks its own copy while UploadID rewrites the stored list. With 1 and 2 pending, the
// list becomes 2, 1 and then 1, 2 again.
void HeadStoryManager::UploadUnsavedID() {
  for (const std::string& id : PendingIDs()) UploadID(id);
}

}  // namespace vorda
