/*
 * Holds the state that a battle's actors share: the two sides, their targets, the front lines, the
 * random generators and the time-scale stacks. `Initialize` makes the registers and stacks,
 * `InitTimeScaleStack` then ties the stacks to their clocks, and `CleanStatic` drops them again.
 * The modifier cache and the projectile manager belong to one engine object, and static calls
 * reach them through `gameEngineBehaviour`, which `BecomeRunning` sets. Without a running engine
 * those calls do nothing or give an empty answer.
 */
#include "battle/engine/festra_engine.h"

#include <cmath>
#include <limits>
#include <map>
#include <optional>

#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/projectiles/projectile_manager.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/stage_manager.h"
#include "battle/units/choose_option.h"
#include "battle/units/modifier.h"
#include "battle/units/target.h"
#include "battle/units/targetable.h"
#include "battle/units/time_scaled_stack.h"
#include "core/math/mersenne_twister.h"
#include "engine/clock/clock.h"
#include "engine/clock/timeline.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
constexpr float kFloatMax = std::numeric_limits<float>::max();

struct EngineState {
  engine::Owned<GlobalConfig> defaults = engine::MakeOwned<GlobalConfig>();
  // Apart from `mersenneTwister`, so draws through `RandomRange` do not shift that generator's
  // sequence.
  MersenneTwister globalRandom{0};
};

constexpr CampEnum kCamps[] = {CampEnum::Left, CampEnum::Right};

EngineState& State() { return engine::Global<EngineState>(); }
}  // namespace

// The side lists are emptied in place, since pointers from `SideList` lead to these very objects.
// The captains' indices and the entity counter are left as they are.
void FestraEngine::CleanStatic() {
  config = nullptr;
  mersenneTwister = MersenneTwister(0);
  CoreContext = nullptr;
  if (ControlHud) ControlHud->Clear();
  ControlHud.reset();
  minecraft.reset();
  enemyMinecraft.reset();
  cacheEnemys.reset();
  heroList.clear();
  aiList.clear();
  // The look-at object stays with its scene.
  _CameraLookAt = nullptr;
  targets.reset();
  globalTimeScaleStack.reset();
  indieTimeScaleStack.reset();
  gameEngine = nullptr;
  gameEngineBehaviour = nullptr;
}

// From here on the static calls for modifiers, projectiles and planned actions go to this engine.
void FestraEngine::BecomeRunning() { gameEngineBehaviour = this; }

bool FestraEngine::wavedroped = engine::FirstValue<wavedroped>(false);

bool FestraEngine::IsSpecialBattle = engine::FirstValue<IsSpecialBattle>(false);

bool& FestraEngine::freeCamera() {
  engine::ForgetAtReset<_freeCamera>();
  return _freeCamera;
}

engine::Owned<Minecraft> FestraEngine::minecraft = engine::FirstValue<minecraft>();

engine::Owned<Minecraft> FestraEngine::enemyMinecraft = engine::FirstValue<enemyMinecraft>();

Handle<Minecraft> FestraEngine::CreateMinecraft(bool enemy) {
  // The handle is taken before the move, because `bar` no longer owns the object afterwards. A bar
  // that the side already had is replaced.
  engine::Owned<Minecraft> bar = engine::MakeOwned<Minecraft>();
  const Handle<Minecraft> made = bar;
  (enemy ? enemyMinecraft : minecraft) = std::move(bar);
  return made;
}

int FestraEngine::entity_index = engine::FirstValue<entity_index>(0);

// Gives the present value and then steps it. Neither `Initialize` nor `CleanStatic` sets it back,
// so numbers run on from one battle to the next.
int FestraEngine::GetNewEntityIndex() { return entity_index++; }

std::vector<Handle<Zaku>> FestraEngine::heroList = engine::FirstValue<heroList>();

std::vector<Handle<Zaku>> FestraEngine::aiList = engine::FirstValue<aiList>();

// Mirror 1 gives the heroes' list, any other value the foes'. The pointer has an empty owner, so
// letting go of it deletes nothing.
std::shared_ptr<std::vector<Handle<Zaku>>> FestraEngine::SideList(int mirror) {
  // Shared with every actor of the side, as its teammates; the lists themselves outlive every battle.
  return {std::shared_ptr<void>(), mirror == 1 ? &heroList : &aiList};
}

int FestraEngine::captain = engine::FirstValue<captain>(-1);

int FestraEngine::enemyCaptain = engine::FirstValue<enemyCaptain>(-1);

// Null when the side has no captain, which is the index -1, or when the index is out of range.
Handle<Zaku> FestraEngine::GetMyCaptain(const Zaku& zaku) {
  const bool right = zaku.mirror < 1;
  const std::vector<Handle<Zaku>>& list = right ? aiList : heroList;
  const int index = right ? enemyCaptain : captain;
  // An index left from an earlier battle can lie beyond this one's side.
  if (index < 0 || index >= static_cast<int>(list.size())) return nullptr;
  return list[index];
}

std::unique_ptr<TouchControlHub> FestraEngine::ControlHud = engine::FirstValue<ControlHud>();

void FestraEngine::Initialize() {
  CreateTargets();
  // These are new stacks without callbacks; they move no clock until `InitTimeScaleStack` binds
  // them.
  globalTimeScaleStack.emplace();
  indieTimeScaleStack.emplace();
  heroList.clear();
  heroList.reserve(3);
  aiList.clear();
  aiList.reserve(10);
}

void FestraEngine::DoSomeUpdate(float deltaTime) {
  if (modifierCacheMgr) modifierCacheMgr->DoSomeUpdate(deltaTime);
}

Handle<GlobalConfig> FestraEngine::config = engine::FirstValue<config>();

// Usable before `SetConfig` and after `CleanStatic`: the built-in defaults stand in whenever no
// config is set.
GlobalConfig& FestraEngine::ConfigOrDefaults() { return config ? *config : *State().defaults; }

void FestraEngine::SetConfig(Handle<GlobalConfig> value) { config = value; }

MersenneTwister FestraEngine::mersenneTwister = engine::FirstValue<mersenneTwister>(MersenneTwister(0));

void FestraEngine::SeedMersenneTwister(int seed) { mersenneTwister = MersenneTwister(seed); }

std::shared_ptr<FestraCoreContext> FestraEngine::CoreContext = engine::FirstValue<CoreContext>();

engine::Owned<FestraCoreEnv> FestraEngine::CoreEnv = engine::FirstValue<CoreEnv>();

namespace {
// The record lies below the engine, so it reads the recorder through this.
[[maybe_unused]] const bool recordPortInstalled = (
    BattleRecordPorts::current = [] { return Handle<FestraCoreEnv>(FestraEngine::CoreEnv); }, true);
}  // namespace

Handle<FestraCoreEnv> FestraEngine::SeedCoreRecord(int seed) {
  // The context comes first, as the environment is built on it. Both replace those of an earlier
  // record.
  CoreContext = std::make_shared<FestraCoreContext>(seed);
  CoreEnv = engine::MakeOwned<FestraCoreEnv>(CoreContext);
  return CoreEnv;
}

int FestraEngine::RandomRange(int min, int max) {
  // An empty or reversed range gives `min` and draws nothing, so the span handed to the generator
  // is at least 1.
  if (max <= min) return min;
  return min + static_cast<int>(State().globalRandom.NextUInt32(static_cast<uint32_t>(max - min)));
}

float FestraEngine::RandomRange(float min, float max) {
  // Scales a 32-bit draw by 2^32: a draw of 2147483648 gives 0.5, and so 4 in the range 2 to 6.
  // The highest draws round up to 1 as a float, so `max` itself can come out.
  const auto unit = static_cast<float>(static_cast<double>(State().globalRandom.NextUInt32()) / 4294967296.0);
  return min + (max - min) * unit;
}

void FestraEngine::SeedGlobalRandom(int seed) { State().globalRandom = MersenneTwister(seed); }

Handle<engine::Timeline> FestraEngine::mainTimeLine() {
  // Looked up at first use, and again at each call for as long as none is found.
  if (!_mainTimeLine) _mainTimeLine = GetComponent<engine::Timeline>();
  return _mainTimeLine;
}

// The action is dropped uncalled when no engine is running or the engine has no timeline.
void FestraEngine::Plan(float time, Action<> action) {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  if (const Handle<engine::Timeline> main = running ? running->mainTimeLine() : nullptr) {
    main->Plan(time, std::move(action));
  }
}

// Falls back to the engine's global frame time where no battle timeline exists, so a caller gets a
// time step in either case.
float FestraEngine::MainDelta() {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  const Handle<engine::Timeline> timeline = running ? running->mainTimeLine() : nullptr;
  return timeline ? timeline->DeltaTime() : engine::Time::Delta();
}

}  // namespace vorda

// The fronts of the camps, the camera zone and the look-at.
namespace vorda {

// How far ahead of the foremost left actor's figure the camera looks.
float FestraEngine::s_front_offset = engine::FirstValue<s_front_offset>(0.8f);

// Bit 11 alone, 2048: the layer mask that `GetValidPosition` gives its raycast.
int FestraEngine::IgnoreLayer = engine::FirstValue<IgnoreLayer>(1 << 11);

float FestraEngine::RightFrontLine = engine::FirstValue<RightFrontLine>(0);
float FestraEngine::LeftFrontLine = engine::FirstValue<LeftFrontLine>(0);
float FestraEngine::ZoneLeft = engine::FirstValue<ZoneLeft>(-kFloatMax);
float FestraEngine::ZoneRight = engine::FirstValue<ZoneRight>(kFloatMax);

void FestraEngine::SetCameraZone(float left, float right) {
  ZoneLeft = left;
  ZoneRight = right;
}

// Bounds this wide never win against a front line or a camera edge, so the zone has no effect.
void FestraEngine::ClearCameraZone() { SetCameraZone(-kFloatMax, kFloatMax); }

Handle<engine::GameObject> FestraEngine::CameraLookAt() {
  // Made when first asked for, and made anew after `CleanStatic` has let go of the handle.
  if (!_CameraLookAt) {
    _CameraLookAt = engine::GameObject::Create("CameraLookAt");
    engine::ForgetAtReset<_CameraLookAt>();
  }
  return _CameraLookAt;
}

namespace {
/// The camera's view in world units, as the stage took it from the camera controller at its entry.
float CameraWorldWidth() {
  return StageManager::HasInstance() ? StageManager::Instance()->ScreenSizeInWorldCoordinates().x : 0;
}
}  // namespace

// Each line starts at the far extreme, so the first actor measured sets it. `UpdateFrontLineWith`
// moves a line only towards the other side; without this reset before a new pass, a line would
// never fall back when its foremost actor retreats or dies.
void FestraEngine::ResetFrontLines() {
  RightFrontLine = kFloatMax;
  LeftFrontLine = -kFloatMax;
}

// Takes one actor into its camp's front line: the smallest left edge for the right camp, the
// largest right edge for the left. Dead actors and those without hit boxes do not count.
void FestraEngine::UpdateFrontLineWith(Zaku& z) {
  const Handle<HitBoxScript> boxes = z.GetHitBoxScript();
  if (!boxes || z.isDead) return;
  const Rect box = boxes->GetBoundingBox();
  if (IsRightCamp(z)) {
    RightFrontLine = std::min(RightFrontLine, box.Min().x);
    return;
  }
  // Only an actor that pushes the left line further goes on to place the camera, so over a pass
  // the look-at ends up with the foremost one.
  if (box.Max().x <= LeftFrontLine) return;
  LeftFrontLine = box.Max().x;
  const Vector3 figure = (z.character ? z.character->GetTransform() : z.GetTransform())->Position();
  const float half = CameraWorldWidth() / 2;
  float x = figure.x + s_front_offset;
  // Keeps the whole view inside the zone. With a view 10 wide, a zone from 0 to 30 and a figure at
  // 2, x is 2.8; the view would begin at -2.2, so x becomes 5. In a zone narrower than the view
  // the right edge is tested last and wins: for 0 to 8, x goes from 5 to 3.
  if (ZoneLeft > x - half) x = ZoneLeft + half;
  if (ZoneRight < x + half) x = ZoneRight - half;
  CameraLookAt()->GetTransform()->SetPosition({x, 0, figure.z});
}

float FestraEngine::GetOpposingFrontier(const Zaku& z) { return IsRightCamp(z) ? LeftFrontLine : RightFrontLine; }

namespace {
/// The front and back edges of the actor's boxes, the opposing limit and the zone's edge behind it.
struct Edges {
  float front, back, limit, behind;
};

// Front means the side the actor faces, so the edges swap with `mirror`. The limit is the nearer
// of the opposing front line and the zone's edge ahead. The hit-box script is read unchecked:
// callers must have tested it.
Edges EdgesOf(const Zaku& z, bool right) {
  const Rect box = z.GetHitBoxScript()->GetBoundingBox();
  const float front = z.mirror > 0 ? box.Max().x : box.Min().x;
  const float back = z.mirror > 0 ? box.Min().x : box.Max().x;
  using F = FestraEngine;
  if (right) return {front, back, std::max(F::LeftFrontLine, F::ZoneLeft), F::ZoneRight};
  return {front, back, std::min(F::RightFrontLine, F::ZoneRight), F::ZoneLeft};
}
}  // namespace

Vector3 FestraEngine::CheckMotion(const Zaku& z, Vector3 motion) {
  if (z.isDead || !z.GetHitBoxScript()) return motion;
  const Edges e = EdgesOf(z, IsRightCamp(z));
  const auto f = static_cast<float>(z.mirror);
  // Multiplying by the facing lets one test serve both directions. Facing right with the front at
  // 4, the limit at 5 and a motion of 3, the overshoot is 2, so the motion is cut to 1. An actor
  // already beyond the limit is moved back: with its front at 6, a forward motion of 1 becomes -1.
  if (motion.x * f > 0 && (motion.x + e.front - e.limit) * f > 0) {
    motion.x = e.limit - e.front;
  } else if (motion.x * f < 0 && (motion.x + e.back - e.behind) * -f > 0) {
    motion.x = e.behind - e.back;
  }
  return motion;
}

bool FestraEngine::CheckReachBoundary(const Zaku& z, float direction) {
  if (direction >= 0 || z.isDead || !z.GetHitBoxScript()) return false;
  const bool right = IsRightCamp(z);
  const Edges e = EdgesOf(z, right);
  const float zoneEdge = right ? ZoneRight : ZoneLeft;
  return direction + e.back < zoneEdge || e.limit < direction + e.front;
}

// The formation allows 2 units per place in the list, so each hero's x is brought to the first
// place before comparing: heroes at 0, -2 and -4 all count as 0. With no heroes the result is the
// lowest float.
float FestraEngine::GetRightMostRightPosition() {
  float best = -kFloatMax;
  const auto& heroes = heroList;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    if (heroes[i]) best = std::max(best, heroes[i]->RealPosition().x + 2.0f * static_cast<float>(i));
  }
  return best;
}

// Cuts a move short so that the actor stops `radius` before an obstacle. The ray runs at a fixed
// height, and `radius` beyond the target, to find obstacles that the target itself would stand too
// close to. From x 0 to 5 with radius 1 and a wall at 5.5, the ray of length 6 hits, and the
// result is 4.5. An obstacle nearer than `radius` to the start gives a position behind the start.
Vector3 FestraEngine::GetValidPosition(Vector3 from, Vector3 to, float radius) {
  constexpr float kWaistHeight = 0.5f;
  const Vector3 start{from.x, kWaistHeight, from.z};
  const Vector3 end{to.x, kWaistHeight, to.z};
  const float distance = glm::distance(start, end);
  // Without a way to go there is no direction to look in, so nothing stands in it.
  if (distance <= 0) return to;
  const engine::Ray ray{start, (end - start) / distance};
  const std::optional<engine::RaycastHit> hit =
      engine::Physics::Raycast(ray, distance + radius, static_cast<std::uint32_t>(IgnoreLayer));
  if (!hit) return to;
  const Vector3 back = start - hit->point;
  const float backLength = glm::length(back);
  // A hit at the start itself has no way back to step along: the position is the hit, not a division by nothing.
  Vector3 valid = backLength > 0 ? hit->point + back / backLength * radius : hit->point;
  // The ray's height served only the search; the height asked for is kept.
  valid.y = to.y;
  return valid;
}

// The side is the facing: the left camp faces right.
bool FestraEngine::IsRightCamp(const Zaku& z) { return z.mirror < 1; }

}  // namespace vorda

// Time-scale effects.
namespace vorda {

namespace {
/// The clocks outlive battles, so each battle hands its clock the state of its own stack at once.
void BindStack(TimeScaledStack& stack, std::string_view clock) {
  // The callbacks outlive this call, so they hold a string of their own rather than the view. The
  // clock is looked up by name each time one runs.
  const std::string key(clock);
  stack.OnSetTimeScale = [key](float scale) { engine::Clock::Named(key)->SetLocalTimeScale(scale); };
  stack.OnResetTimeScale = [key] { engine::Clock::Named(key)->SetLocalTimeScale(1); };
  // Comes after both callbacks are set, as they are the stack's way to the clock.
  stack.OnPeekChanged();
}

// Far longer than a pause is meant to last: about 27 hours, so the pause ends by its returned
// action and not by running out.
constexpr float kPauseSeconds = 99999;
}  // namespace

std::optional<TimeScaledStack> FestraEngine::globalTimeScaleStack = engine::FirstValue<globalTimeScaleStack>();

std::optional<TimeScaledStack> FestraEngine::indieTimeScaleStack = engine::FirstValue<indieTimeScaleStack>();

void FestraEngine::InitTimeScaleStack() {
  if (globalTimeScaleStack) BindStack(*globalTimeScaleStack, "root");
  if (indieTimeScaleStack) BindStack(*indieTimeScaleStack, "indie");
}

// Slows the "root" clock and locks block use until the effect's callback unlocks it. The callback
// looks the engine up when it runs, so it changes nothing if none is running by then. The result
// is the id for `CancelTimeEffect`, or -1 without a stack.
int FestraEngine::CreateTimeEffect(float scale, float duration) {
  std::optional<TimeScaledStack>& stack = globalTimeScaleStack;
  if (!stack) return -1;
  const int id = stack->Push(TimeScaleData(scale, duration, [] {
    if (const Handle<FestraEngine> engine = gameEngineBehaviour) engine->blockApplyEnabled = true;
  }));
  // An effect of no time is never pushed, so nothing would unlock the blocks again.
  if (id >= 0) {
    if (const Handle<FestraEngine> engine = gameEngineBehaviour) engine->blockApplyEnabled = false;
  }
  return id;
}

// Works on the "indie" clock alone and leaves the blocks usable.
int FestraEngine::CreateIndieTimeEffect(float scale, float duration) {
  std::optional<TimeScaledStack>& stack = indieTimeScaleStack;
  return stack ? stack->Push(TimeScaleData(scale, duration)) : -1;
}

// Counts the global stack only; an effect on the indie clock does not show here.
bool FestraEngine::IsInTimeEffect() {
  const std::optional<TimeScaledStack>& stack = globalTimeScaleStack;
  return stack && stack->Count() > 0;
}

void FestraEngine::CancelTimeEffect(int id) {
  if (globalTimeScaleStack) globalTimeScaleStack->Cancel(id);
}

void FestraEngine::CancelIndieTimeEffect(int id) {
  if (indieTimeScaleStack) indieTimeScaleStack->Cancel(id);
}

void FestraEngine::ClearTimeEffect() {
  if (globalTimeScaleStack) globalTimeScaleStack->Clear();
}

void FestraEngine::ClearIndieTimeEffect() {
  if (indieTimeScaleStack) indieTimeScaleStack->Clear();
}

void FestraEngine::ClearAllTimeEffect() {
  ClearTimeEffect();
  ClearIndieTimeEffect();
}

// Stops both clocks with a scale of 0 and returns the action that lifts the pause. It pushes
// directly instead of through `CreateTimeEffect`, so `blockApplyEnabled` keeps its value. A caller
// that loses the action has lost the two ids as well.
Action<> FestraEngine::PauseTheGame() {
  std::optional<TimeScaledStack>& global = globalTimeScaleStack;
  std::optional<TimeScaledStack>& indie = indieTimeScaleStack;
  const int globalId = global ? global->Push(TimeScaleData(0, kPauseSeconds)) : -1;
  const int indieId = indie ? indie->Push(TimeScaleData(0, kPauseSeconds)) : -1;
  return [globalId, indieId] {
    CancelTimeEffect(globalId);
    CancelIndieTimeEffect(indieId);
  };
}

// Speeds up a hero who lags behind the formation. With heroes at 10 and 5, the second one's place
// is 10 - 2 = 8, so her lag is 3 and the factor about 2.25. The fifth root flattens the growth: a
// lag of 1 gives 2, a lag of 32 only 3. The hero who is furthest ahead gets 1, as does an actor
// who is not in the hero list.
float FestraEngine::GetMoveSpeedScale(const Zaku& hero) {
  const auto& heroes = heroList;
  float ahead = -kFloatMax;
  int index = -1;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    if (!heroes[i]) continue;
    ahead = std::max(ahead, heroes[i]->RealPosition().x + 2.0f * static_cast<float>(i));
    if (heroes[i] == &hero) index = static_cast<int>(i);
  }
  if (index < 0) return 1;
  const float lag = ahead - 2.0f * static_cast<float>(index) - hero.RealPosition().x;
  return lag > 0 ? std::pow(lag, 0.2f) + 1 : 1;
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateTargets() {
  targets.emplace();
  // Indexing alone creates the camp's entry, so `GetTarget` finds both camps even before anyone
  // has registered.
  for (CampEnum camp : kCamps) (*targets)[camp];
}

void FestraEngine::ClearTargets() { targets.reset(); }

// Every target goes into the records of both camps, each told which camp it belongs to.
// Registering before `CreateTargets` is ignored and not made up for later.
void FestraEngine::RegisterTarget(Handle<Targetable> target) {
  if (!targets) return;
  for (CampEnum camp : kCamps) (*targets)[camp].Register(target, camp);
}

void FestraEngine::UnregisterTarget(Handle<Targetable> target) {
  if (!targets) return;
  for (CampEnum camp : kCamps) (*targets)[camp].Unregister(target);
}

// No value means that there are no registers, as outside a battle; an empty list means that the
// camp has no foes at present.
std::optional<std::vector<Handle<Targetable>>> FestraEngine::GetPotentialTargets(CampEnum camp) {
  if (!targets) return std::nullopt;
  Target* target = GetTarget(camp);
  return target ? target->foes.ToVector() : std::vector<Handle<Targetable>>{};
}

// `faction` is read as bit flags, so foes and friends can be asked for together. Foes come first,
// and a target in both sets is listed once, at its first place.
std::optional<std::vector<Handle<Targetable>>> FestraEngine::GetTargets(CampEnum camp, Faction faction) {
  if (!targets) return std::nullopt;
  std::vector<Handle<Targetable>> found;
  const Target* target = GetTarget(camp);
  if (!target) return found;
  const auto take = [&](const SlotSet<Handle<Targetable>>& set) {
    for (const Handle<Targetable>& targetable : set.ToVector()) {
      if (std::ranges::find(found, targetable) == found.end()) found.push_back(targetable);
    }
  };
  const auto has = [&](Faction one) { return (static_cast<int>(faction) & static_cast<int>(one)) != 0; };
  if (has(Faction::Foe)) take(target->foes);
  if (has(Faction::Friend)) take(target->friends);
  return found;
}

// The pointer leads into the registers, so it must not be kept past `ClearTargets` or the next
// `CreateTargets`.
Target* FestraEngine::GetTarget(CampEnum camp) {
  if (!targets) return nullptr;
  const auto found = targets->find(camp);
  return found == targets->end() ? nullptr : &found->second;
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateModifierCache() { modifierCacheMgr = std::make_unique<ModifierCacheManager>(); }

void FestraEngine::EndModifierCache() {
  // The cache ends its battle while it still exists, and is destroyed after that. A second call
  // finds none and does nothing.
  if (modifierCacheMgr) modifierCacheMgr->EndBattle();
  modifierCacheMgr.reset();
}

namespace {
ModifierCacheManager* RunningModifierCache() {
  const Handle<FestraEngine> running = FestraEngine::gameEngineBehaviour;
  return running ? running->modifierCacheMgr.get() : nullptr;
}
}  // namespace

// Null without a running engine or its cache, so callers must test the result.
Handle<Modifier> FestraEngine::GetModifier(Handle<Modifier> modifierTemplate) {
  ModifierCacheManager* cache = RunningModifierCache();
  return cache ? cache->GetOrCreate(modifierTemplate) : nullptr;
}

void FestraEngine::RecycleModifier(Handle<Modifier> modifier) {
  // A null modifier is dropped here and does not reach the cache.
  if (ModifierCacheManager* cache = RunningModifierCache(); cache && modifier) cache->Recycle(modifier);
}

}  // namespace vorda

namespace vorda {

void FestraEngine::CreateProjectileManager() {
  // Stored before it is set up, so the engine's member already leads to the manager while
  // `Initialize` runs.
  projectileMgr = std::make_unique<ProjectileManager>();
  projectileMgr->Initialize();
}

void FestraEngine::EndProjectileManager() {
  // Ended before it is destroyed, like the modifier cache.
  if (projectileMgr) projectileMgr->EndBattle();
  projectileMgr.reset();
}

namespace {
ProjectileManager* RunningProjectileManager() {
  const Handle<FestraEngine> running = FestraEngine::gameEngineBehaviour;
  return running ? running->projectileMgr.get() : nullptr;
}
}  // namespace

// False when there is no running manager or no projectile data; otherwise the manager's own
// answer. `source` and `m` are passed on unchecked.
bool FestraEngine::CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                          Handle<Modifier> sourceModifier) {
  ProjectileManager* manager = RunningProjectileManager();
  return manager && p && manager->CreateLinearProjectile(source, p, m, sourceModifier);
}

bool FestraEngine::CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                            Handle<Modifier> sourceModifier) {
  ProjectileManager* manager = RunningProjectileManager();
  return manager && p && manager->CreateTrackingProjectile(source, p, m, sourceModifier);
}

// The overloads with `pos` differ only in handing that position on to the manager.
bool FestraEngine::CreateLinearProjectile(Handle<Zaku> source, Handle<LinearProjectileData> p, Handle<MoveInfo> m,
                                          Handle<Modifier> sourceModifier, Vector3 pos) {
  ProjectileManager* manager = RunningProjectileManager();
  return manager && p && manager->CreateLinearProjectile(source, p, m, sourceModifier, pos);
}

bool FestraEngine::CreateTrackingProjectile(Handle<Zaku> source, Handle<TrackingProjectileData> p, Handle<MoveInfo> m,
                                            Handle<Modifier> sourceModifier, Vector3 pos) {
  ProjectileManager* manager = RunningProjectileManager();
  return manager && p && manager->CreateTrackingProjectile(source, p, m, sourceModifier, pos);
}

}  // namespace vorda
