// The engine's component: finding it, the two steps, pausing on a network loss, and the release of a battle.
#include <cmath>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/control_feeder.h"
#include "battle/actors/glados.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_engine_slot.h"
#include "battle/herald/herald.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/hud/drop_manager.h"
#include "battle/hud/scriptable_effect.h"
#include "battle/numeric/zion.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/time_scaled_stack.h"
#include "core/events/world_event.h"
#include "design/game_design.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace vorda {

namespace {
constexpr std::string_view kEngineName = "FestraEngine";
constexpr std::string_view kEngineTemplate = "Festra/Combat/FestraEngine";

/// Steps the units whose objects are live and active; an entry whose object is gone stays for the caller to remove.
template <class Step>
void ForEachActive(const std::vector<Handle<Zaku>>& list, Step step) {
  // The index loop and the copied handle keep the pass valid if a step adds units to the list:
  // growth may move the vector's storage, which would leave an iterator or a reference dangling.
  // The size is read again on each turn, so a unit added during the pass is reached in the same
  // pass.
  for (std::size_t i = 0; i < list.size(); ++i) {
    const Handle<Zaku> zaku = list[i];
    if (zaku && zaku->GetGameObject()->IsActiveInHierarchy()) step(*zaku);
  }
}

// OnFrame prunes aiList with this and leaves heroList alone, so an empty hero entry keeps its
// place and the indexes after it do not shift.
void RemoveEmpty(std::vector<Handle<Zaku>>& list) {
  std::erase_if(list, [](const Handle<Zaku>& zaku) { return !zaku; });
}
}  // namespace

FestraEngine::FestraEngine() = default;
FestraEngine::~FestraEngine() = default;

// Looks in three places in turn: the running handle, an object of the engine's name in the scene,
// and a new prefab instance under the slot. The result is null when there is no slot, when the
// prefab gives no instance, or when the object lacks the component. Initialize runs just on the
// paths that had no running handle, so later calls do not repeat it.
Handle<FestraEngine> FestraEngine::Instance() {
  if (const Handle<FestraEngine> running = gameEngineBehaviour) return running;
  Handle<GameObject> object = engine::Scenes::FindObject(kEngineName);
  if (!object) {
    const Handle<FestraEngineSlot> slot = engine::Scenes::FindComponent<FestraEngineSlot>();
    if (!slot) return nullptr;
    object = AssetBundleManager::Instance()->InstantiatePrefab(kEngineTemplate, slot->GetTransform());
    if (!object) return nullptr;
    // The scene lookups here and in HasInstance go by this name, so an instance made from the
    // prefab has to carry it.
    object->SetName(std::string(kEngineName));
  }
  gameEngine = object;
  const Handle<FestraEngine> found = object->GetComponent<FestraEngine>();
  if (found) {
    found->BecomeRunning();
    found->Initialize();
  }
  return found;
}

// Creates nothing, unlike Instance, so it suits code that must not bring an engine into being by
// asking.
bool FestraEngine::HasInstance() { return gameEngineBehaviour || engine::Scenes::FindObject(kEngineName); }

void FestraEngine::SetGameOver() {
  if (const Handle<FestraEngine> engine = Instance()) engine->gameOver = true;
}

// Without a running engine the action is dropped, not run at once. The wait belongs to the
// engine's routines, so StopParticleCoroutine, which stops them all, cancels it too.
void FestraEngine::DelayedCall(float seconds, Action<> action) {
  if (const Handle<FestraEngine> engine = gameEngineBehaviour)
    engine->StartRoutine(engine->RunDelayed(seconds, action));
}

void FestraEngine::DoItAtEndOfFrame(Action<> action) {
  if (const Handle<FestraEngine> engine = gameEngineBehaviour) engine->StartRoutine(engine->RunAtEndOfFrame(action));
}

// The action is taken by value because a coroutine keeps its parameters in its own frame; a
// reference could outlive the caller's object during the wait.
engine::Routine FestraEngine::RunDelayed(float seconds, Action<> action) {
  co_await engine::Seconds(seconds);
  action();
}

engine::Routine FestraEngine::RunAtEndOfFrame(Action<> action) {
  co_await engine::EndOfFrame();
  action();
}

// Each registration here has its counterpart in OnDestroy. An event added in one place must be
// added in the other, or the event source would keep a callback to a destroyed engine.
void FestraEngine::OnCreate() {
  WorldEvent::RegisterEvent(EventConfig::NETWORK_DISCONNECT, Bind(this, &FestraEngine::OnNetworkDisconnect));
  WorldEvent::RegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS,
                            Bind(this, &FestraEngine::OnNetworkReconnectSuccess));
  WorldEvent::RegisterEvent(EventConfig::BATTLE_CUTIN_HIDE, Bind(this, &FestraEngine::OnBattleCutInHideCallback));
  engine::Frame::OnQuit().Add(Bind(this, &FestraEngine::OnQuit));
  SpritePool = std::make_unique<BattleSpritePool>(this);
  SpinePool = std::make_unique<BattleSpinePool>(this);
}

// The game reaches its engine through `Instance`, which initialises it; a test engine sets itself up as it starts.
void FestraEngine::OnFirstFrame() {
  if (!isTest) return;
  // While this is false both steps return early, so no unit is stepped during the set-up that
  // follows.
  _gameLoaded = false;
  Initialize();
  AssetBundleManager::Instance()->Init();
  GameDesign::Reinit();
  Zion::Reinit();
  StartRoutine(BattleTestSceneInit());
}

void FestraEngine::OnDestroy() {
  heroList.clear();
  aiList.clear();
  cacheEnemys.reset();
  EndBattle();
  // OnQuit sets the flag, so the herald's cleanup is left out when the engine goes because the
  // program is quitting.
  if (!isQuitting) Herald::Cleanup();
  CleanStatic();
  WorldEvent::UnRegisterEvent(EventConfig::NETWORK_DISCONNECT, Bind(this, &FestraEngine::OnNetworkDisconnect));
  WorldEvent::UnRegisterEvent(EventConfig::NETWORK_RECONNECT_SUCCESS,
                              Bind(this, &FestraEngine::OnNetworkReconnectSuccess));
  WorldEvent::UnRegisterEvent(EventConfig::BATTLE_CUTIN_HIDE, Bind(this, &FestraEngine::OnBattleCutInHideCallback));
  engine::Frame::OnQuit().Remove(Bind(this, &FestraEngine::OnQuit));
}

void FestraEngine::OnQuit() { isQuitting = true; }

void FestraEngine::OnNetworkDisconnect(const CBEvent&) {
  // The stored action both undoes the pause and marks that one is in force. Two disconnects in a
  // row therefore pause once, and a single reconnect resumes.
  if (!m_pauseAction) m_pauseAction = PauseTheGame();
}

void FestraEngine::OnNetworkReconnectSuccess(const CBEvent&) {
  // A reconnect with no pause in force does nothing; clearing the action afterwards lets the next
  // disconnect pause again.
  if (m_pauseAction) m_pauseAction();
  m_pauseAction = {};
}

void FestraEngine::OnFrame() {
  // Runs before the guard below, so the time scales move on while the battle loads and after it is
  // over.
  if (globalTimeScaleStack) globalTimeScaleStack->UpdateWithRealTime(engine::Time::Delta());
  if (!_gameLoaded || gameOver) return;
  ForEachActive(heroList, [](Zaku& zaku) { zaku.DoUpdate(); });
  RemoveEmpty(aiList);
  ForEachActive(aiList, [](Zaku& zaku) { zaku.DoUpdate(); });
  // The front lines are rebuilt from nothing each frame. The reset has to come after both sides
  // have moved and before the first unit is counted, or old positions would linger in the result.
  ResetFrontLines();
  ForEachActive(heroList, [](Zaku& zaku) { UpdateFrontLineWith(zaku); });
  // Pruned a second time because the units' own updates may have destroyed some since the first.
  RemoveEmpty(aiList);
  ForEachActive(aiList, [](Zaku& zaku) { UpdateFrontLineWith(zaku); });
  if (projectileMgr) projectileMgr->DoSomeUpdate(MainDelta());
  StepBars();
}

void FestraEngine::StepBars() {
  if (const Handle<Minecraft> bar = minecraft) bar->DoUpdate(MainDelta());
  const Handle<Minecraft> opponent = enemyMinecraft;
  if (!opponent) return;
  opponent->DoUpdate(MainDelta());
  // The opponent's bar decides from the gap between the front lines and its number of blocks, and
  // makes at most one play per frame.
  if (Glados::ShouldPlay(RightFrontLine - LeftFrontLine, opponent->CurrentBlockCount(),
                         ConfigOrDefaults().autoCombatOptions)) {
    opponent->PlayFirstPlayable();
  }
}

void FestraEngine::BindBattleUI(Handle<BattlePanel> bpui) {
  const Handle<Minecraft> bar = CreateMinecraft(false);
  const int seed = NextRandomSeed();
  bar->Init(ConfigOrDefaults().skillBlockMovingCurveOptions, heroList, captain, seed, bpui);
}

void FestraEngine::CreateEnemyMinecraft(int captainIndex) {
  const Handle<Minecraft> bar = CreateMinecraft(true);
  // The seed is taken in a statement of its own, which fixes its place in the order of calls;
  // among the arguments of Init that order would be left to the compiler.
  const int seed = NextRandomSeed();
  bar->Init(ConfigOrDefaults().skillBlockMovingCurveOptions, aiList, captainIndex, seed, nullptr);
}

void FestraEngine::OnFixedStep() {
  if (!_gameLoaded || gameOver) return;
  ForEachActive(heroList, [](Zaku& zaku) { zaku.DoSomeUpdate(); });
  ForEachActive(aiList, [](Zaku& zaku) { zaku.DoSomeUpdate(); });
  // The touch controls stop at battleOver, whereas the units, the stage and the engine's own step
  // run on until gameOver.
  if (TouchControlHub* hub = ControlHud.get(); hub && !battleOver) hub->DoFixedUpdate();
  if (!isTest && StageManager::HasInstance()) StageManager::Instance()->DoSomeUpdate(MainDelta());
  DoSomeUpdate(MainDelta());
}

// The null checks let a repeated call pass over the particle cache, the drop manager and the
// pools. From here on RunningParticleCache gives null, so a particle recycled later is destroyed
// instead of cached.
void FestraEngine::EndBattle() {
  if (particleCache) particleCache->EndBattle();
  particleCache = nullptr;
  EndProjectileManager();
  EndModifierCache();
  if (dropMgr) {
    dropMgr->ShowCount = 0;
    engine::DestroyNow(dropMgr->GetGameObject());
  }
  dropMgr = nullptr;
  if (SpritePool) SpritePool->Clean();
  SpritePool.reset();
  if (SpinePool) SpinePool->Clean();
  SpinePool.reset();
  m_stringTools.reset();
  CoreEnv.reset();
  CoreContext = nullptr;
}

}  // namespace vorda
