/*
 * Plays one story by turning its steps into actions and starting them in batches, then keeps each
 * batch in a pool until it is empty and the next may start. Init() must come first, as it empties
 * the callback chains and switches the component off; StartProcess() leads, after an optional
 * title, to RealStart(), which switches it on. From then on OnFrame() drives everything through
 * the status, the action index and the pool. A story ends either through FinishProcess(), which
 * may lead into the next of a series, or through StopProcess(), which runs the close chain instead
 * of the completion chain. The report of a main story may outlast the story, as its callbacks wait
 * for a server event.
 */
#include "story/runner/c_process.h"

#include <algorithm>

#include "core/events/world_event.h"
#include "design/stories/activity_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "design/stories/story_config.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/scene.h"
#include "features/portrait/painting/painting_mgr.h"
#include "net/requests/progress_protocols.h"
#include "platform/services/stat_log_manager.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "story/actions/c_action_base.h"
#include "story/actions/camera_actions.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_story_model.h"
#include "story/script/meta_base.h"
#include "story/script/story_item.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// How a story's statistics record says that it ended: reported to the server, or stopped.
constexpr int kStoryReported = 0;
constexpr int kStoryStopped = 2;

using enum Game::StoryClass;

}  // namespace

CProcess::CProcess()
    : _startEndEffects{"Effect/Prefabe/effect_baiyechuang001", "Effect/Prefabe/effect_baiyechuang002",
                       "Effect/Prefabe/effect_baiyechuang003"} {}

CProcess::~CProcess() = default;

bool CProcess::IsPlayLoadingEffect = engine::FirstValue<IsPlayLoadingEffect>(false);

void CProcess::Init(Handle<StoryPanel> owner, Game::StoryClass storyClass, int storyID,
                    std::shared_ptr<StoryItem> storyItem, bool autoDestory, ProcessDelegete completeDeleg,
                    ProcessDelegete closeDeleg, bool isReviewMode) {
  _actionPool.clear();
  _allActionsList.clear();
  _effectList.clear();
  _isMainProcess = false;
  PreScene.clear();
  CurrentBGM.reset();
  _index = 0;
  _isSkip = false;
  _hasEnteredBattle = false;
  IsPlayLoadingEffect = false;
  IsReviewMode = isReviewMode;
  CurrentStatus = Status::UnStart;
  _ownerPanel = owner;
  _storyClass = storyClass;
  CurrentStoryID = storyID;
  // The panel, class and id are set before this, because Add() hands the panel and this runner to
  // each action's Init().
  InitStoryMeta(std::move(storyItem));
  _isAutoDestroy = autoDestory;
  _onCompleteDelegate.clear();
  if (completeDeleg) _onCompleteDelegate.push_back(completeDeleg);
  _onCloseDelegate.clear();
  if (closeDeleg) _onCloseDelegate.push_back(closeDeleg);
  // Keeps OnFrame() from running until RealStart() or StartNextStory() enables the component.
  SetEnabled(false);
}

// A null item leaves the action list and the stored item as they are. With an empty list the story
// finishes in its first frame.
void CProcess::InitStoryMeta(std::shared_ptr<StoryItem> storyItem) {
  if (!storyItem) return;
  _storyItem = std::move(storyItem);
  for (const std::shared_ptr<MetaBase>& meta : _storyItem->list) Add(meta->Create());
}

// The index is the place among the actions made, not among the story's steps: if the second of
// three steps gives no action, the others get 0 and 1. GetActionAt() counts the same way.
void CProcess::Add(engine::Owned<CActionBase> action) {
  if (!action) return;
  const int index = static_cast<int>(_allActionsList.size());
  Handle<CActionBase> added = action.get();
  _allActionsList.push_back(std::move(action));
  added->Init(_ownerPanel, this, index);
}

void CProcess::StartProcess() {
  StatLogManager::Story_Start(CurrentStoryID);
  if (_storyItem && _storyItem->HasStartEffect) {
    PlayStartEffect(Bind(this, &CProcess::RealStart));
  } else {
    RealStart();
  }
}

void CProcess::RealStart() {
  if (_ownerPanel) {
    // Nothing has started yet, so Peek() gives the opening batch. A night talk anywhere in it
    // keeps the basic menu from being shown.
    const auto batch = Peek();
    const bool hasNightTalk = std::ranges::any_of(batch, [](Handle<CActionBase> action) {
      return engine::InstanceOf(*action).type->Name() == "NightTalkAction";
    });
    if (!hasNightTalk) _ownerPanel->ShowBasicMenu();
  }
  PaintingMgr::S_Hide();
  HideAllUI();
  CurrentStatus = Status::Playing;
  SetEnabled(true);
}

// Only the status changes: the component stays enabled and OnFrame() returns early, so the pool
// and the index are kept for Continue().
void CProcess::Pause() { CurrentStatus = Status::Paused; }

void CProcess::Continue() { CurrentStatus = Status::Playing; }

// Finished actions leave the pool first, so the next batch can start in the same frame in which
// the last action of the previous one is removed. Next() gets null because an empty pool means
// that no running action can hold the batch back.
void CProcess::OnFrame() {
  if (CurrentStatus != Status::Playing) return;
  UpdateActionPool();
  if (_actionPool.empty()) Next(nullptr);
  UpdateState();
}

void CProcess::UpdateActionPool() {
  for (std::size_t i = 0; i < _actionPool.size();) {
    const Handle<CActionBase> action = _actionPool[i];
    if (!action) {
      _actionPool.erase(_actionPool.begin() + static_cast<std::ptrdiff_t>(i));
    } else if (action->IsComplete()) {
      // The action leaves the pool before Complete() runs, so a call from there that stops the
      // story does not also call Stop() on it. The size is read again on each round, so the loop
      // also survives a pool emptied meanwhile.
      _actionPool.erase(_actionPool.begin() + static_cast<std::ptrdiff_t>(i));
      action->Complete();
    } else {
      action->Update();
      ++i;
    }
  }
}

// An action's Parallel() says whether the one after it may start along with it. If A and B are
// parallel and C is not, one call starts A, B and C, returns at D and leaves _index at 3. A null
// `current` lets the first action start unconditionally.
void CProcess::Next(Handle<CActionBase> current) {
  while (_index < static_cast<int>(_allActionsList.size()) && CurrentStatus == Status::Playing) {
    const Handle<CActionBase> action = _allActionsList[static_cast<std::size_t>(_index)].get();
    if (current && !current->Parallel()) return;
    action->Start();
    // Start() may break the story off, which disposes of the action list, so the status is checked
    // before the action is touched again. An action complete at once never enters the pool.
    if (CurrentStatus == Status::Playing) {
      if (action->IsComplete()) {
        action->Complete();
      } else {
        _actionPool.push_back(action);
      }
    }
    ++_index;
    current = action;
  }
}

// Follows the same batch rule as Next(), so the two must change together.
std::vector<Handle<CActionBase>> CProcess::Peek() const {
  std::vector<Handle<CActionBase>> batch;
  for (std::size_t i = static_cast<std::size_t>(std::max(_index, 0)); i < _allActionsList.size(); ++i) {
    if (!batch.empty() && !batch.back()->Parallel()) break;
    batch.push_back(_allActionsList[i].get());
  }
  return batch;
}

void CProcess::UpdateState() {
  // The index reaches the end as soon as the last batch has started, so the pool must be empty too
  // before the story is over.
  if (IsEnd() && _actionPool.empty()) FinishProcess();
}

void CProcess::FinishProcess() {
  // A story broken off, also by one of its own steps in the middle of a frame, does not finish afterwards.
  if (CurrentStatus == Status::Finished || CurrentStatus == Status::Break) return;
  // Set before the end title plays, so that OnFrame() stays idle and a second call during the
  // title returns above.
  CurrentStatus = Status::Finished;
  if (_storyItem && _storyItem->HasEndEffect) {
    PlayEndEffect(Bind(this, &CProcess::RealFinish));
  } else {
    RealFinish();
  }
}

void CProcess::RealFinish() {
  SetEnabled(false);
  // The pool is empty when the story ran out by itself, but FinishProcess() can also be called
  // while actions are still running.
  for (const Handle<CActionBase> action : _actionPool) {
    if (action) action->Stop();
  }
  _actionPool.clear();
  ClearActionList();
  Clear();
  if (_storyClass == StoryClass_Activity) PlayerResources::Instance()->ReadStory(StoryClass_Activity, CurrentStoryID);
  // When another story follows, the rest is left to the end of the series: the shake and ambience
  // go on, and the completion chain waits.
  if (HasNextAutoStory() && PlayNextStory()) return;

  EndShake();
  SoundManager::Instance()->StopAllAmbience(0);
  if (_isMainProcess) {
    if (const auto panel = CBGameUIManager::Instance()->GetPanel<StoryPanel>()) panel->RemoveCG();
  }
  const auto forget = [this] {
    TryLoadHonjin();
    _storyItem.reset();
  };
  // A main story hands the clean-up to its report, which may run it only after the server's
  // answer, while OnComplete() below does not wait. An activity story cleans up at once, and a
  // reviewed story is not reported.
  if (!IsReviewMode && _storyClass == StoryClass_Activity) {
    SendRPC(false, nullptr);
    forget();
  } else if (!IsReviewMode && _storyClass == StoryClass_Main) {
    SendRPC(false, Bind(this, forget));
  } else {
    forget();
  }
  OnComplete();
  if (_isAutoDestroy) {
    GetGameObject()->SetName(fmt::format("{}{}", GetGameObject()->Name(), engine::Time::RealNow()));
    Destroy(GetGameObject());
  }
}

// The pool holds handles to these same actions, so callers stop and empty it first.
void CProcess::ClearActionList() {
  for (const auto& action : _allActionsList) action->Dispose();
  _allActionsList.clear();
}

void CProcess::Clear() {
  PaintingMgr::ClearUIPainting(1);
  if (_hasPushHonjinScene) PopHonjinGameObject();
  ClearEffect();
  _luaCondition.reset();
  IsPlayLoadingEffect = false;
}

/// A shake without end would outlive its story, with the camera off its place. Within the story it goes on, over a
/// scene that the story pushes and into the story that follows in a series, until a step of the story stops it.
void CProcess::EndShake() {
  // The id is emptied as it is read, so a second call finds nothing to stop.
  if (!ShakeCameraTweenID.empty()) StoryCamera::StopShake(std::exchange(ShakeCameraTweenID, ""));
}

bool CProcess::HasNextAutoStory() const {
  switch (_storyClass) {
    case StoryClass_Activity: {
      const ActivityStoryConfig* row = ActivityStoryConfig::_()->GetData(CurrentStoryID);
      return row && ActivityStoryConfig::_()->GetData(row->nextStoryId);
    }
    case StoryClass_Hero: {
      const HeroStoryConfig* row = HeroStoryConfig::_()->GetData(CurrentStoryID);
      // Heroines' stories run on into each other only in review mode.
      return IsReviewMode && row && row->NextStory != 0 && HeroStoryConfig::_()->GetData(row->NextStory);
    }
    case StoryClass_Main: {
      const StoryConfig* row = StoryConfig::_()->GetData(CurrentStoryID);
      if (!row) return false;
      if (!IsReviewMode &&
          (HasFlag(row->storyType, StoryType::Head) || HasFlag(row->storyType, StoryType::Head2Part))) {
        return false;
      }
      const StoryConfig* next = StoryConfig::_()->GetData(row->nextStoryId);
      // The flag is read from the following story, not from the one that has just ended.
      return next && next->ContinuousPlay;
    }
    default: return false;
  }
}

// Relies on HasNextAutoStory() having returned true, as the config rows are used here without a
// null check.
bool CProcess::PlayNextStory() {
  std::string storyName;
  switch (_storyClass) {
    case StoryClass_Activity:
      // The report goes out before CurrentStoryID moves on, because SendRPC() reads it. With story
      // 10 followed by 11, 10 is reported and then the path of 11 is loaded.
      if (!IsReviewMode) SendRPC(false, nullptr);
      CurrentStoryID = ActivityStoryConfig::_()->GetData(CurrentStoryID)->nextStoryId;
      storyName = ActivityStoryConfig::_()->GetData(CurrentStoryID)->storyPath;
      break;
    case StoryClass_Hero:
      CurrentStoryID = HeroStoryConfig::_()->GetData(CurrentStoryID)->NextStory;
      storyName = HeroStoryConfig::_()->GetData(CurrentStoryID)->Path;
      break;
    case StoryClass_Main:
      if (!IsReviewMode) SendRPC(false, nullptr);
      CurrentStoryID = StoryConfig::_()->GetData(CurrentStoryID)->nextStoryId;
      storyName = StoryConfig::_()->GetData(CurrentStoryID)->storyPath;
      break;
    default: return false;
  }
  // The story before was reported already; one that cannot be loaded ends the series unreported, so that it does not
  // count as read.
  const std::shared_ptr<StoryItem> next = CStoryModel::GetStory(storyName);
  if (!next) {
    // With no class, SendRPC() returns at once and RealFinish() takes its plain clean-up branch,
    // so the id already moved on to the unloaded story is not reported.
    _storyClass = StoryClass_None;
    return false;
  }
  _actionPool.clear();
  _allActionsList.clear();
  _effectList.clear();
  _index = 0;
  _isSkip = false;
  CurrentStatus = Status::UnStart;
  CBGameUIManager::Instance()->OpenWindow("StoryPanel", -1);
  InitStoryMeta(next);
  StatLogManager::Story_Start(CurrentStoryID);
  if (next->HasStartEffect) {
    PlayStartEffect(Bind(this, [this] {
      StartNextStory();
      // Starts the first batch the moment the title ends. Without a title it waits for the next
      // frame.
      OnFrame();
    }));
  } else {
    StartNextStory();
  }
  return true;
}

void CProcess::StartNextStory() {
  CurrentStatus = Status::Playing;
  SetEnabled(true);
}

// The list itself is the record of waiting. SendRPC() therefore adds an empty callback when it is
// given none.
bool CProcess::IsWaitingForMainStory() const { return !_mainStorySaveCallback.empty(); }

void CProcess::AfterMainStorySaved(Action<> callback) { _mainStorySaveCallback.push_back(std::move(callback)); }

void CProcess::SendRPC(bool isSkipNext, Action<> callback) {
  if (_storyClass == StoryClass_None || CurrentStoryID == 0) return;
  const StoryConfig* row = _storyClass == StoryClass_Main ? StoryConfig::_()->GetData(CurrentStoryID) : nullptr;
  const bool waits = row && !PlayerResources::Instance()->IsMainStoryPassed(CurrentStoryID) &&
                     !HasFlag(row->storyType, StoryType::Head);
  StoryProtocol::SendRPC(CurrentStoryID, _storyClass);
  if (!waits) {
    // A main story passed before moves nothing on the server, so nothing would call back. The first part of the
    // prologue is played before the login, and its callers go on by themselves.
    const bool isFirstProloguePart = row && HasFlag(row->storyType, StoryType::Head);
    // A main story without a config row also gets its callback here. For other classes the
    // callback is not run, so their callers must go on by themselves.
    if (_storyClass == StoryClass_Main && !isFirstProloguePart && callback) callback();
    return;
  }
  // A second report while the first still waits keeps the callback before it: replacing it would drop the runner's own
  // return to the screens that the story hid, and leave them hidden.
  _mainStorySaveCallback.push_back(callback ? callback : Action<>([] {}));
  // Removing before adding keeps a single registration when a second report is sent during the
  // wait.
  WorldEvent::UnRegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, Bind(this, &CProcess::OnMainStoryAck));
  WorldEvent::RegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, Bind(this, &CProcess::OnMainStoryAck));
  CBGameUIManager::Instance()->OpenWindow("StoryLoadingPanel", -1);
  StatLogManager::Story_End(CurrentStoryID, kStoryReported);
  // PlayNextStory() passes false because it moves the id itself: with true, story 10 would become
  // 11 here and 12 there, and 11 would be left out.
  if (isSkipNext) {
    CurrentStoryID = row->nextStoryId;
    StatLogManager::Story_Start(CurrentStoryID);
  }
}

void CProcess::OnMainStoryAck(const CBEvent& evt) {
  WorldEvent::UnRegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, Bind(this, &CProcess::OnMainStoryAck));
  CBGameUIManager::Instance()->CloseWindow("StoryLoadingPanel");
  // The list is emptied and the event released before the callbacks run, so a callback may send a
  // new report and wait for it afresh.
  const std::vector<Action<>> callbacks = std::exchange(_mainStorySaveCallback, {});
  for (const Action<>& callback : callbacks) callback();
}

// Has no effect while a start title plays, when the status is still UnStart, nor once the story
// has finished.
void CProcess::StopProcess() {
  if (CurrentStatus != Status::Playing && CurrentStatus != Status::Paused) return;
  CurrentStatus = Status::Break;
  for (const Handle<CActionBase> action : _actionPool) {
    if (action) action->Stop();
  }
  _actionPool.clear();
  ClearActionList();
  Clear();
  EndShake();
  TryLoadHonjin();
  OnClose();
  if (CurrentStoryID != 0) StatLogManager::Story_End(CurrentStoryID, kStoryStopped);
  // Released only after the close chain, whose callbacks can still read the story's name and id.
  _storyItem.reset();
}

void CProcess::OnComplete() { RunChain(_onCompleteDelegate); }

void CProcess::OnClose() {
  RunChain(_onCloseDelegate);
  // Dropped unrun, so a story broken off never reports completion to its owners.
  _onCompleteDelegate.clear();
  if (_isAutoDestroy) {
    Destroy(GetGameObject());
  } else {
    Destroy(Handle<Component>(this));
  }
}

void CProcess::OnRestoreClose() { RunChain(_onRestorAllDelegate); }

/// A callback may add to the chain or end the runner; it runs the callbacks that were there when it began.
void CProcess::RunChain(std::vector<ProcessDelegete>& chain) {
  const std::vector<ProcessDelegete> calls = std::exchange(chain, {});
  for (const ProcessDelegete& call : calls) call(this);
}

void CProcess::OnCreate() { engine::Frame::OnPause().Add(Bind(this, &CProcess::OnApplicationPause)); }

void CProcess::OnDestroy() {
  WorldEvent::UnRegisterEvent(EventConfig::NEW_MAINSTORY_EVENT, Bind(this, &CProcess::OnMainStoryAck));
  engine::Frame::OnPause().Remove(Bind(this, &CProcess::OnApplicationPause));
}

void CProcess::OnApplicationPause(bool isPaused) {
  if (isPaused) {
    PauseStageBGM();
  } else {
    ResumeStageBGM();
  }
}

// Add callbacks after Init(), which replaces the completion and close chains. The InsertHead
// variants run theirs before those already there.
void CProcess::AddCompleteDelegate(ProcessDelegete call) { _onCompleteDelegate.push_back(call); }

void CProcess::InsertHeadCompleteDelegate(ProcessDelegete call) {
  _onCompleteDelegate.insert(_onCompleteDelegate.begin(), call);
}

void CProcess::AddCloseDelegate(ProcessDelegete call) { _onCloseDelegate.push_back(call); }

void CProcess::InsertHeadCloseDelegate(ProcessDelegete call) {
  _onCloseDelegate.insert(_onCloseDelegate.begin(), call);
}

void CProcess::AddRestorAllDelegate(ProcessDelegete call) { _onRestorAllDelegate.push_back(call); }

Handle<CActionBase> CProcess::GetActionAt(int index) const {
  if (index < 0 || index >= static_cast<int>(_allActionsList.size())) return nullptr;
  return _allActionsList[static_cast<std::size_t>(index)].get();
}

bool CProcess::IsEnd() const { return _index >= static_cast<int>(_allActionsList.size()); }

// Empty once the item is released. After a reviewed story this is already so when the completion
// callbacks run.
std::optional<std::string> CProcess::StoryName() const {
  if (!_storyItem) return std::nullopt;
  return _storyItem->Name;
}

std::optional<std::string> CProcess::StoryID() const {
  if (!_storyItem) return std::nullopt;
  return _storyItem->Id;
}

bool CProcess::NeedShowSkipBtn() const { return !_storyItem || _storyItem->ShowSkipBtn; }

bool CProcess::EnableSpaClothesLock() const { return _storyItem && _storyItem->EnableSpaClothesLock; }

// Call it after Init(), which resets both the flag and PreScene.
void CProcess::SetIsMainProcess(bool value) {
  _isMainProcess = value;
  if (value) PreScene = engine::Scenes::Active() ? engine::Scenes::Active()->Name() : "";
}

// PreScene is empty unless SetIsMainProcess(true) recorded a scene, and then any named active
// scene counts as a change.
bool CProcess::HasChangedScene() const {
  const auto active = engine::Scenes::Active();
  return (active ? active->Name() : "") != PreScene;
}

void CProcess::OnEnterBattle(int stageId) {
  _hasEnteredBattle = true;
  StageID = stageId;
}

// Counts both parts of the prologue, whereas SendRPC() treats only the first as needing no wait.
bool CProcess::IsHeadStory() const {
  if (_storyClass != StoryClass_Main) return false;
  const StoryConfig* row = StoryConfig::_()->GetData(CurrentStoryID);
  return row && (HasFlag(row->storyType, StoryType::Head) || HasFlag(row->storyType, StoryType::Head2Part));
}

LuaTable CProcess::LuaCondition() {
  if (!_luaCondition) _luaCondition = VordaLua::Load("story/condition");
  return *_luaCondition;
}

// Looks at the batch still to be started, not at the running one, and gives true when no actions
// are left.
bool CProcess::CanShowBasicMenu() const {
  return std::ranges::none_of(Peek(), [](Handle<CActionBase> action) {
    const std::string_view kind = engine::InstanceOf(*action).type->Name();
    return kind == "NightTalkAction" || kind == "NameAction";
  });
}

// Takes the full configured delay, not what remains of it: running actions with 0.5, 2 and 1 give
// 2, and an empty pool gives 0.
float CProcess::GetCurrentMaxDelayTime() const {
  float longest = 0;
  for (const Handle<CActionBase> action : _actionPool) {
    if (action && action->MetaBaseModel()) longest = std::max(longest, action->MetaBaseModel()->preDelayTime);
  }
  return longest;
}

}  // namespace vorda
