/*
 * Takes a story out of the home base and back: loads a scene over it and unloads it, and sends the
 * player into a stage battle and returns. A step that lets the story go on sets _isComplete, at
 * once or from the callback of a scene load, an effect or the battle. A battle runs from the
 * optional effect through realStart and the lineup or loading screen to StageManager, whose two
 * static callbacks report back. The battle's pop then unloads its map and decides whether the
 * story goes on or ends.
 */
#include "story/actions/scene_actions.h"

#include "assets/asset_bundle_manager.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/stage_manager.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "net/requests/battle_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "story/actions/camera_actions.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "story/runner/living_process.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr char kPreBattleEffect[] = "Effect/Prefabe/battle_load_01";
constexpr float kPreBattleEffectLife = 2.1f;
constexpr float kLoadingDelay = 3;
constexpr char kStageLoadingPanel[] = "StageLoadingPanel";

// The type of the combat data decides. A stage without combat data counts as ordinary, because
// casting a null pointer gives null.
bool IsSpecial(const StageConfig& stage) {
  return std::dynamic_pointer_cast<SpecialCombatData>(stage.CombatData()) != nullptr;
}

// A null stage, or one without combat data, gives an empty name, which UnloadIfLoaded ignores, so
// the pop can pass the result straight on.
std::string MapOf(const StageConfig* stage) {
  const std::shared_ptr<CombatData> combat = stage ? stage->CombatData() : nullptr;
  return combat ? combat->map : "";
}

void UnloadIfLoaded(const std::string& sceneName) {
  if (sceneName.empty()) return;
  if (const Handle<engine::Scene> loaded = engine::Scenes::Find(sceneName)) engine::Scenes::Unload(loaded);
}

// realStart sets StageLoading's StageConfig before either way in: the direct call for a special
// stage, or the callback given to StageStartProtocol for an ordinary one.
void LoadStage() {
  CBGameUIManager::Instance()->OpenWindow(kStageLoadingPanel, -1);
  StageLoading::Instance()->Enter(kLoadingDelay);
}

}  // namespace

// Story scenes.

void PushSceneAction::onStart() {
  CActionBaseOf::onStart();
  const PushSceneMeta& meta = realMeta();
  AttachProcess->PushHonjinGameObject(meta.scene);
  AttachProcess->CurrentSceneBaseY = meta.baseY;
  // Added before LoadScene, because the load is already over when that call returns; a listener
  // added later would miss it and the step would stay open.
  engine::Scenes::OnLoaded().Add(Bind(this, &PushSceneAction::OnSceneLoaded));
  UtilScene::LoadScene(meta.scene, engine::SceneMode::Additive, true);
}

void PushSceneAction::OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode) {
  CBGameUIManager::Instance()->CloseWindow(kStageLoadingPanel);
  if (_owner) _owner->stageMask->UnActive();
  StoryCamera::PlaceAt(realMeta().initCameraPos, realMeta().isZeroZPosActive);
  // Removed after one use, so that scenes loaded later, such as a battle's map, do not move the
  // camera again.
  engine::Scenes::OnLoaded().Remove(Bind(this, &PushSceneAction::OnSceneLoaded));
  _isComplete = true;
  // A story that ended while its scene loaded leaves nothing behind.
  if (!AttachProcess || AttachProcess->IsBreak() || AttachProcess->IsComplete()) UnloadIfLoaded(realMeta().scene);
}

void PushSceneAction::OnSceneLoadedAtSkip(Handle<engine::Scene> scene, engine::SceneMode mode) {
  engine::Scenes::OnLoaded().Remove(Bind(this, &PushSceneAction::OnSceneLoadedAtSkip));
  SetIsSkipDone(true);
}

void PushSceneAction::Skip() {
  // The skip counts as unfinished until the scene is there; OnSceneLoadedAtSkip raises the flag.
  SetIsSkipDone(false);
  RemoveDelayStartTask();
  if (_isComplete) {
    SetIsSkipDone(true);
    return;
  }
  // A scene is loaded by the time its load returns, so the skip hears of it before the push starts: heard of after,
  // the load would be over already and the skip would wait for ever.
  engine::Scenes::OnLoaded().Add(Bind(this, &PushSceneAction::OnSceneLoadedAtSkip));
  // A push still held back by its start delay has loaded nothing yet, so the skip loads the scene
  // now instead of dropping it.
  if (!_isStart) onStart();
}

bool PushSceneAction::IgnoreWhenSkip() const { return false; }

void PushSceneAction::StopListening() {
  engine::Scenes::OnLoaded().Remove(Bind(this, &PushSceneAction::OnSceneLoaded));
  engine::Scenes::OnLoaded().Remove(Bind(this, &PushSceneAction::OnSceneLoadedAtSkip));
}

void PushSceneAction::OnDispose() { StopListening(); }

void PopSceneAction::onStart() {
  CActionBaseOf::onStart();
  AttachProcess->PopHonjinGameObject(realMeta().scene);
  UnloadIfLoaded(realMeta().scene);
  _isComplete = true;
}

bool PopSceneAction::IgnoreWhenSkip() const { return false; }

// Story battles.

void PushStageBattleAction::onStart() {
  CActionBaseOf::onStart();
  stage = StageConfig::_()->GetData(realMeta().stageId);
  if (!stage) {
    // Without its stage there is no battle to fight; the story goes on.
    _isComplete = true;
    return;
  }
  // A special stage goes straight to loading. An ordinary stage, and any stage in a replay, plays
  // the effect first; the replay then stops in realStart.
  if (!AttachProcess->IsReviewMode && IsSpecial(*stage)) {
    realStart();
  } else {
    PlayPreEffect();
  }
}

void PushStageBattleAction::CoverStoryPanel() {
  if (!_owner) return;
  _owner->HideAll();
  _owner->ClearPaintingPool();
  _owner->stageMask->Active();
}

void PushStageBattleAction::PlayPreEffect() {
  CoverStoryPanel();
  const auto effect = CBEffectPool::Instance()->PlayEffect(kPreBattleEffect, kPreBattleEffectLife, true, false);
  // Only the effect's end starts the battle: an effect that the pool cannot play would hold the story for ever.
  if (!effect) {
    realStart();
    return;
  }
  effect->AddCompleteEvent(Bind(this, [this](std::shared_ptr<CBEffectInstance>) { realStart(); }));
}

void PushStageBattleAction::realStart() {
  // Covered here as well, because the direct way for special stages does not pass through
  // PlayPreEffect.
  CoverStoryPanel();
  // A story replayed from the gallery fights no battle.
  if (AttachProcess->IsReviewMode) {
    _isComplete = true;
    return;
  }
  WorldEvent::Dispatcher(EventConfig::STORY_DISABLE_AUTO);
  // The UI root outlasts scene loads already, so the story panel and its runner live on through the battle.
  if (const Handle<LivingProcess> living = AttachProcess.As<LivingProcess>()) living->ClearAllPlayer();
  // Set before LoadStage or the lineup can run, since Enter is given only the delay.
  StageLoading::Instance()->StageConfig = stage;
  AttachProcess->PushHonjinGameObject(MapOf(stage));
  AttachProcess->OnEnterBattle(realMeta().stageId);
  if (IsSpecial(*stage)) {
    LoadStage();
  } else {
    // The lineup's static fields are filled before its window opens. The ready callback captures
    // nothing, so it does not depend on this action when it runs.
    LineupPanel::OnFormateReady = [] { StageStartProtocol::SendRPC(LoadStage); };
    LineupPanel::cardUpHash = stage->cardUpHash;
    LineupPanel::recommendLev = stage->bossLevel;
    if (const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->OpenWindow<LineupPanel>()) {
      lineup->storyBreakCallback = Bind(this, &PushStageBattleAction::OnBattleBreakCallback);
    }
  }
  if (_owner) _owner->stageMask->UnActive();
  SoundManager::Instance()->PlayMusic(BGM::Battle01, 0, 0);
  // Until StageManager calls this, the step stays open and holds the story through the battle,
  // unless a skip completes it.
  StageManager::storyFinishCallback = Bind(this, [this] {
    _isComplete = true;
    ClearBattleCallbacks();
  });
  StageManager::storyBreakCallback = Bind(this, &PushStageBattleAction::OnBattleBreakCallback);
}

// Serves both the lineup and the battle. The panel is copied to a local first, so closing it does
// not depend on _owner once the process has stopped. The story ends here, so the step is not
// marked complete.
void PushStageBattleAction::OnBattleBreakCallback() {
  const Handle<StoryPanel> panel = _owner;
  if (AttachProcess) AttachProcess->StopProcess();
  if (panel) panel->Close();
  ClearBattleCallbacks();
}

// The StageManager callbacks are static and outlast this action, so they are cleared to keep a
// later battle from calling back into a finished step.
void PushStageBattleAction::ClearBattleCallbacks() {
  StageManager::storyFinishCallback = nullptr;
  StageManager::storyBreakCallback = nullptr;
  if (const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->GetPanel<LineupPanel>()) {
    lineup->storyBreakCallback = nullptr;
  }
}

// A skip starts no battle of its own and, unlike PushSceneAction's, has no load to wait for, so it
// reports itself done at once.
void PushStageBattleAction::Skip() {
  RemoveDelayStartTask();
  if (const Handle<LivingProcess> living = AttachProcess.As<LivingProcess>()) living->ClearAllPlayer();
  _isComplete = true;
  SetIsSkipDone(true);
}

bool PushStageBattleAction::IgnoreWhenSkip() const { return false; }

void PopStageBattleAction::onStart() {
  CActionBaseOf::onStart();
  // In a replay realStart returned before pushing the battle's map, so there is nothing to pop and
  // no scene to unload.
  if (AttachProcess->IsReviewMode) {
    _isComplete = true;
    return;
  }
  if (_owner) {
    _owner->ShowBasicMenu();
    _owner->stageMask->Active();
  }
  AttachProcess->PopHonjinGameObject();
  AttachProcess->ResumeStageBGM();
  // A story that ends here, at a lost battle, has not been read to its end.
  const bool goesOn = !EndsAtPop(AttachProcess, StageConfig::_()->GetData(realMeta().stageId));
  if (goesOn && PlayerResources::Instance()->IsHeadStoryOver() && realMeta().isAutoPlayNext) {
    AttachProcess->SendRPC(true, nullptr);
  }
  AssetBundleManager::Instance()->StartRoutine(UnloadScene(this, AttachProcess, realMeta().stageId));
}

bool PopStageBattleAction::EndsAtPop(Handle<CProcess> process, const StageConfig* stage) {
  // Example: a battle was entered, but the process's StageID is not passed. For an ordinary stage
  // isLost is true and the story ends; for a special one isLost is false and it goes on. A null
  // stage counts as ordinary.
  const bool isSpecial = stage && IsSpecial(*stage);
  const bool isLost = !PlayerResources::Instance()->IsStagePassed(process->StageID) && !isSpecial;
  return !process->HasEnteredBattle() || isLost;
}

Routine PopStageBattleAction::UnloadScene(Handle<PopStageBattleAction> action, Handle<CProcess> process, int stageId) {
  const StageConfig* stage = StageConfig::_()->GetData(stageId);
  // Scenes unload at once, so there is nothing to wait for before the loading screen goes.
  UnloadIfLoaded(MapOf(stage));
  CBGameUIManager::Instance()->CloseWindow(kStageLoadingPanel);
  // The process may be gone by now; the map and the loading screen are dealt with first, so they
  // go either way.
  if (!process) co_return;
  if (EndsAtPop(process, stage)) {
    const Handle<StoryPanel> panel = process->OwnerPanel();
    process->StopProcess();
    if (panel) panel->Close();
    co_return;
  }
  // The action can be gone while the process lives on, so it has its own check.
  if (action) action->_isComplete = true;
}

}  // namespace vorda
