/*
 * Turns a story class with an id or a script name into a running process on the story panel. The
 * config tables map ids to script paths and back, and GetStory loads and parses the script. Two
 * families of overloads then end in one shared overload each: one adds a CProcess to the panel's
 * own object, the other puts a LivingProcess on an object of its own. Both enter story mode before
 * opening the panel, then initialise, attach and start the process in that order. The current
 * story ids and the auto flag stay in the model until onClear resets them.
 */
#include "story/runner/c_story_model.h"

#include <fmt/format.h>

#include "assets/asset_bundle_manager.h"
#include "core/text/text.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_config.h"
#include "engine/bundle/text_asset.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "home/hub/hon_jin_camera.h"
#include "story/panels/story_panel.h"
#include "story/runner/living_process.h"
#include "story/script/story_item.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::StoryClass;

// The member pointer picks the column, so one body serves tables whose path columns have different
// names. No row gives nullopt, while a row with a blank column gives an empty string; callers have
// to handle both.
template <class Config>
std::optional<std::string> PathOf(int storyID, std::string Config::*column) {
  const Config* row = Config::_()->GetData(storyID);
  if (!row) return std::nullopt;
  return row->*column;
}

/// Story mode keeps the home base's camera aside while a story plays.
bool EnterStoryMode() { return HonJinApi::Enter(); }

void LeaveStoryMode() { HonJinApi::Quit(); }

}  // namespace

Handle<CStoryModel> CStoryModel::Instance() { return CBM::Value<CStoryModel>(); }

// The UI manager, the panel and its main process are tested in turn, so the answer is false when
// any of them is absent.
bool CStoryModel::IsPlayingStory() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<StoryPanel> panel = ui ? ui->GetPanel<StoryPanel>() : nullptr;
  return panel && panel->CurrentMainProcess();
}

// Only the tale class reads `isTaleBranch`, which chooses between its two tables; for the others
// the flag has no effect.
std::optional<std::string> CStoryModel::GetStoryPathByID(Game::StoryClass storyClass, int storyID, bool isTaleBranch) {
  switch (storyClass) {
    case StoryClass_Main: return PathOf(storyID, &StoryConfig::storyPath);
    case StoryClass_Gaiden: return PathOf(storyID, &GaidenStoryConfig::Path);
    case StoryClass_Hero: return PathOf(storyID, &HeroStoryConfig::Path);
    case StoryClass_Tale:
      return isTaleBranch ? PathOf(storyID, &TaleStoryConfig::storyPath)
                          : PathOf(storyID, &ActivityTaleConfig::storyPath);
    case StoryClass_Activity: return PathOf(storyID, &ActivityStoryConfig::storyPath);
    default: return std::nullopt;
  }
}

// The tables mirror those of GetStoryPathByID, so a class added to one switch needs its case in
// the other too.
int CStoryModel::GetStoryIDByPath(Game::StoryClass storyClass, const std::string& path, bool isTaleBranch) {
  if (path.empty()) return 0;
  switch (storyClass) {
    case StoryClass_Main: return StoryConfig::GetStoryIDByXmlName(path);
    case StoryClass_Gaiden: return GaidenStoryConfig::GetStoryIDByXmlName(path);
    case StoryClass_Hero: return HeroStoryConfig::GetStoryIDByXmlName(path);
    case StoryClass_Tale:
      return isTaleBranch ? TaleStoryConfig::GetStoryIDByXmlName(path) : ActivityTaleConfig::GetStoryIDByXmlName(path);
    case StoryClass_Activity: return ActivityStoryConfig::GetStoryIDByXmlName(path);
    default: return 0;
  }
}

// For "/main\ch1" the name becomes "main\ch1" and the asset path "stories/main/ch1". The Id keeps
// the backslash, because only the path has its separators replaced.
std::shared_ptr<StoryItem> CStoryModel::GetStory(const std::string& storyName) {
  if (storyName.empty()) return nullptr;
  // A name made only of slashes gives npos, which substr would reject with an exception; the min
  // turns it into the size, and the name comes out empty.
  const std::string name(storyName.substr(std::min(storyName.find_first_not_of("/\\"), storyName.size())));
  const std::string path = ReplaceAll(fmt::format("stories/{}", name), "\\", "/");
  // The try covers both loading and parsing, so a malformed script ends as a null story instead of
  // an exception in the caller. An asset that comes back null returns without a log entry from
  // here.
  try {
    const auto text = AssetBundleManager::Instance()->LoadAsset<engine::TextAsset>(nullptr, path);
    if (!text) return nullptr;
    std::shared_ptr<StoryItem> story = StoryItem::FromXml(text->Text());
    story->Id = name;
    return story;
  } catch (const std::exception&) {
    Log::CurrentException(fmt::format("The story {} cannot be read", path));
    return nullptr;
  }
}

// No tale branch flag is passed on, so a tale id is looked up in ActivityTaleConfig. An unknown id
// becomes a null script, which the shared overload reports through `completeDelegate`.
Handle<CProcess> CStoryModel::CreateAVGStory(Game::StoryClass storyClass, int storyId,
                                             CProcess::ProcessDelegete completeDelegate,
                                             CProcess::ProcessDelegete closeDelegate, bool isReviewMode) {
  const std::optional<std::string> path = GetStoryPathByID(storyClass, storyId);
  return CreateAVGStory(storyClass, storyId, path ? GetStory(*path) : nullptr, completeDelegate, closeDelegate,
                        isReviewMode);
}

// An id of 0 does not stop the story: the shared overload tests the script alone, so a script that
// no table lists still plays.
Handle<CProcess> CStoryModel::CreateAVGStory(Game::StoryClass storyClass, const std::string& storyName,
                                             CProcess::ProcessDelegete completeDelegate,
                                             CProcess::ProcessDelegete closeDelegate, bool isReviewMode) {
  return CreateAVGStory(storyClass, GetStoryIDByPath(storyClass, storyName), GetStory(storyName), completeDelegate,
                        closeDelegate, isReviewMode);
}

Handle<CProcess> CStoryModel::CreateAVGStory(Game::StoryClass storyClass, int storyID,
                                             std::shared_ptr<StoryItem> storyItem,
                                             CProcess::ProcessDelegete completeDelegate,
                                             CProcess::ProcessDelegete closeDelegate, bool isReviewMode) {
  // Tested before story mode is entered, so this way out has nothing to undo.
  if (!storyItem) {
    completeDelegate(nullptr);
    return nullptr;
  }
  // A refused entry returns null and calls neither delegate, unlike a missing script, so the
  // caller has to look at the result.
  if (!EnterStoryMode()) return nullptr;
  // Read here because `storyItem` is moved into Init below and is empty afterwards.
  curAVGStoryId = storyItem->Id;
  const Handle<StoryPanel> panel = OpenStoryPanel();
  const Handle<CProcess> process = panel->Source()->AddComponent<CProcess>();
  process->Init(panel, storyClass, storyID, std::move(storyItem), false, completeDelegate, closeDelegate, isReviewMode);
  panel->AttachProcess(process);
  process->StartProcess();
  return process;
}

// An unknown id or a blank path returns before story mode is entered. Past that point, a script
// that fails to load is handled by the shared overload, which leaves the mode again.
Handle<CProcess> CStoryModel::CreateLivingStory(Game::StoryClass storyClass, int storyID,
                                                CProcess::ProcessDelegete completeDelegate,
                                                CProcess::ProcessDelegete closeDelegate, bool isReviewMode,
                                                bool isTaleBranch) {
  const std::optional<std::string> path = GetStoryPathByID(storyClass, storyID, isTaleBranch);
  if (!path || path->empty()) return nullptr;
  if (!EnterStoryMode()) return nullptr;
  // This holds the path as the table gives it, whereas `curAVGStoryId` holds the stripped Id:
  // "/a/b" stays "/a/b" here and would be "a/b" there.
  curLivingStoryId = *path;
  return CreateLivingStory(storyClass, storyID, GetStory(*path), completeDelegate, closeDelegate, isReviewMode);
}

Handle<CProcess> CStoryModel::CreateLivingStory(Game::StoryClass storyClass, const std::string& storyName,
                                                CProcess::ProcessDelegete completeDelegate,
                                                CProcess::ProcessDelegete closeDelegate, bool isReviewMode,
                                                bool isTaleBranch) {
  if (storyName.empty()) return nullptr;
  if (!EnterStoryMode()) return nullptr;
  curLivingStoryId = storyName;
  const int storyID = GetStoryIDByPath(storyClass, storyName, isTaleBranch);
  return CreateLivingStory(storyClass, storyID, GetStory(storyName), completeDelegate, closeDelegate, isReviewMode);
}

// Expects story mode to be entered already, as both public overloads do; that is why it leaves the
// mode on failure but never enters it.
Handle<CProcess> CStoryModel::CreateLivingStory(Game::StoryClass storyClass, int storyID,
                                                std::shared_ptr<StoryItem> storyItem,
                                                CProcess::ProcessDelegete completeDelegate,
                                                CProcess::ProcessDelegete closeDelegate, bool isReviewMode) {
  // A home-base story that cannot be loaded calls nothing: its caller goes on by itself. The home base gets its camera
  // back, which would otherwise leave its scene unseen.
  if (!storyItem) {
    LeaveStoryMode();
    return nullptr;
  }
  const Handle<GameObject> holder = GameObject::Create(fmt::format("LivingProcess_{}", storyID));
  holder->MakePersistent();
  const Handle<LivingProcess> process = holder->AddComponent<LivingProcess>();
  const Handle<StoryPanel> panel = OpenStoryPanel();
  process->Init(panel, storyClass, storyID, std::move(storyItem), true, completeDelegate, closeDelegate, isReviewMode);
  panel->AttachProcess(process);
  process->StartProcess();
  return process;
}

Handle<StoryPanel> CStoryModel::OpenStoryPanel() {
  return CBGameUIManager::Instance()->OpenWindow("StoryPanel", false, true, nullptr, false, -1).As<StoryPanel>();
}

// Pauses are not counted: the scale is set, not stacked, so one Resume ends any number of them.
void CStoryModel::Pause() {
  engine::Time::SetScale(0);
  CBEffectPool::Instance()->PauseEffects();
}

// The scale returns to 1, not to the value it had before Pause, so another speed set earlier is
// not restored.
void CStoryModel::Resume() {
  engine::Time::SetScale(1);
  CBEffectPool::Instance()->ResumeEffects();
}

// Clears the model's own record only; a process that is still running is not stopped from here.
void CStoryModel::onClear() {
  CBModelBase::onClear();
  curAVGStoryId.reset();
  curLivingStoryId.reset();
  IsAuto = false;
}

}  // namespace vorda
