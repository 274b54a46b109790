/*
 * Plays the timed scenes that close a stage, and drives a trader who appears near its last waves.
 * `Start` keeps the callback and the host and runs the virtual `PlayAction` on that host as a
 * routine; each scene finishes by calling `End`, which hands control back. The scenes pose the
 * heroes of `FestraEngine::heroList` and measure their places from the camera. Where a boss figure
 * is shown, `LoadActor` must finish before the figure is mirrored or walked, and an empty `actor`
 * afterwards means there is nobody to show. The trader stands apart from this: wave numbers start
 * his two routines, which meet through `actor` and `lastWave`.
 */
#include "battle/stage/over_action.h"

#include <algorithm>

#include "assets/asset_bundle_manager.h"
#include "battle/actors/control_feeder.h"
#include "battle/actors/hit_box_script.h"
#include "battle/actors/move_set.h"
#include "battle/actors/physics_script.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/engine/festra_engine.h"
#include "battle/engine/festra_res_manager.h"
#include "battle/herald/herald.h"
#include "battle/hud/drop_manager.h"
#include "battle/stage/stage_cfg.h"
#include "battle/stage/stage_manager.h"
#include "battle/stage/stage_status.h"
#include "core/objects/hierarchy.h"
#include "design/battle/unit_configs.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/object/time.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton_animation.h"
#include "features/portrait/chibis.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kSurprise[] = "Effect/Prefabe/biaoqin_tanhao_t_equals_1000";
constexpr char kBubble[] = "Effect/Prefabe/qipao_sd_yuyue_t_equals_1000";
constexpr char kHeart[] = "Effect/Prefabe/qipao_sd_xin_t_equals_3000";
constexpr char kVanish[] = "Effect/Prefabe/effect_j_csongend";
/// The waits for the enemies to leave and for slow motion to end give up after this.
constexpr float kTimeOut = 10;
/// Heroes stand this far apart when they pose.
constexpr float kRankSpacing = 2;
/// Figures are drawn just above the ground.
constexpr int kFigureOrder = 5;

// Empty handles are dropped, so callers may dereference every entry, but an index here can differ
// from the one in `heroList`. The result is a copy; callers fetch it anew after a wait.
std::vector<Handle<Zaku>> Heroes() {
  std::vector<Handle<Zaku>> heroes;
  for (const Handle<Zaku>& hero : FestraEngine::heroList) {
    if (hero) heroes.push_back(hero);
  }
  return heroes;
}

// Read at the moment of the call, so two calls with a wait between them can differ when the camera
// moves.
Vector3 LookAt() { return FestraEngine::CameraLookAt()->GetTransform()->Position(); }

// Half a screen to the left of the camera: with the camera at x 10 and a screen 16 wide, the edge
// is at 2.
float LeftEdge(const StageManager& stage) { return LookAt().x - stage.ScreenSizeInWorldCoordinates().x / 2; }

void BroadcastStage(Herald::LorkeEventType type, const Handle<StageManager>& stage) {
  Herald::Broadcast(type, {.StageStatus = stage ? stage->GetStageStatus() : nullptr});
}

// The member pointer picks which basic move to play; a hero without a move set or basic moves is
// left as she is.
void PlayBasic(Zaku& hero, BasicMoveInfo BasicMoves::*move) {
  const Handle<MoveSet> moves = hero.MoveSet();
  if (moves && moves->basicMoves) moves->PlayBasicMove(moves->basicMoves->*move);
}

/// The camera follows the second hero, in the middle of the rank; a team of one has only the first.
void FollowSecondHero(const Handle<StageManager>& stage, bool smooth) {
  const std::vector<Handle<Zaku>> heroes = Heroes();
  // The empty check has to come before the index below, where `size() - 1` is unsigned and would
  // wrap around. Three heroes give index 1, a single hero gives 0.
  if (!stage || heroes.empty()) return;
  stage->FollowTarget(heroes[std::min<std::size_t>(1, heroes.size() - 1)]->GetTransform(), smooth);
}

void MoveFigureX(const Handle<SpineAnimationMono>& figure, float dx) {
  const Handle<engine::Transform> transform = figure->GetTransform();
  transform->SetPosition(transform->Position() + Vector3(dx, 0, 0));
}

void PlaceFigure(const Handle<SpineAnimationMono>& figure, Vector3 pos) {
  figure->GetTransform()->SetPosition(pos);
  if (const Handle<engine::Renderer> renderer = figure->GetComponent<engine::Renderer>()) {
    renderer->sortingOrder = kFigureOrder;
  }
}

}  // namespace

OverActionBase::~OverActionBase() = default;

void OverActionBase::Start(Action<> callback, Handle<StageManager> host) {
  overCallBack = std::move(callback);
  // Callback and host are stored before the routine starts, because `PlayAction` reads the host.
  mono = host;
  if (mono) mono->StartRoutine(PlayAction());
}

void OverActionBase::End() {
  // The host is let go before the callback runs, so a scene must not count on `mono` once it has
  // called `End`.
  mono = nullptr;
  if (overCallBack) overCallBack();
}

int OverActionBase::GetStageType(int stageID) {
  const StageConfig* stage = StageConfig::_()->GetData(stageID);
  return stage ? stage->type : 0;
}

std::string OverActionBase::GetBossID(int stageID) {
  const StageConfig* stage = StageConfig::_()->GetData(stageID);
  // The shared pointer keeps the combat data alive while its waves are walked. A missing stage row
  // and a row without combat data both end in an empty id.
  const std::shared_ptr<CombatData> cd = stage ? stage->CombatData() : nullptr;
  if (!cd) return "";
  for (const auto& [index, wave] : cd->waves) {
    for (const WaveData& entry : wave) {
      const MonsterConfig* monster = MonsterConfig::_()->GetData(entry.mon);
      if (monster && monster->isboss) return monster->uuid;
    }
  }
  return "";
}

// Announces the end of the stage first, then cuts the heroes off from fighting and input. Only the
// normal form waits, revives the fallen and moves the heroes; the other leaves each one where she
// is.
engine::Routine OverActionBase::KeepRankAction(bool normal) {
  BroadcastStage(Herald::LorkeEventType::OnStageFinish, mono);
  for (const Handle<Zaku>& hero : Heroes()) {
    if (const Handle<HitBoxScript> boxes = hero->GetHitBoxScript()) boxes->HideHitBoxes(true, false);
    if (const Handle<ControlFeeder> feeder = hero->ControlFeeder()) {
      feeder->Clear();
      if (TouchControlHub* hub = FestraEngine::ControlHud.get()) hub->RemoveTouchControl(feeder);
    }
  }
  if (normal) {
    // The test comes before the wait, so without a time effect no frame is lost. Otherwise the
    // frame times are taken off 10 until the effect ends or the budget drops below zero.
    timeOut = kTimeOut;
    while (true) {
      timeOut -= engine::Time::Delta();
      if (!FestraEngine::IsInTimeEffect() || timeOut < 0) break;
      co_await engine::NextFrame();
    }
    const float left = mono ? LeftEdge(*mono) : LookAt().x;
    for (const Handle<Zaku>& hero : Heroes()) {
      if (hero->isDead) hero->Revive();
      // Stragglers are pulled to just outside the view: with the edge at 2, a hero at -7 is put at
      // 1.5. This happens before the rightmost position is asked for, so that the rank is built
      // from the corrected places.
      if (hero->GetTransform()->Position().x < left) hero->GetTransform()->SetPosition({left - 0.5f, 0, 0});
    }
    const float right = FestraEngine::GetRightMostRightPosition();
    const std::vector<Handle<Zaku>> heroes = Heroes();
    for (std::size_t i = 0; i < heroes.size(); ++i) {
      // The rank runs from right to left: with `right` at 10, three heroes stand at 11, 9 and 7.
      const Vector3 place(right - kRankSpacing * static_cast<float>(i) + 1, 0, 0);
      // The move target and the position are set to the same point, so she has no distance left to
      // cover.
      heroes[i]->SwitchToTargetPosMoveMode(place);
      heroes[i]->GetTransform()->SetPosition(place);
      heroes[i]->PortBangBang();
    }
  }
  for (const Handle<Zaku>& hero : Heroes()) hero->EnterSaltedFishMode();
}

void OverActionBase::PoseWon() {
  for (const Handle<Zaku>& hero : Heroes()) {
    // A hero may still be in the air when the stage is won, so she is grounded before the pose
    // begins.
    if (const Handle<PhysicsScript> physics = hero->Physics()) physics->ForceGrounded();
    PlayBasic(*hero, &BasicMoves::victory);
  }
}

void OverActionBase::PoseLost() {
  const std::vector<Handle<Zaku>> heroes = Heroes();
  const float x = LookAt().x;
  for (std::size_t i = 0; i < heroes.size(); ++i) {
    // With the camera at x 5, three heroes stand at 7, 5 and 3, which puts the second one in the
    // middle of the view.
    heroes[i]->GetTransform()->SetPosition({x - kRankSpacing * (static_cast<float>(i) - 1), 0, 0});
    // Her object may have been switched off, so it is turned on before she is posed. She is not
    // revived here.
    heroes[i]->GetGameObject()->SetActive(true);
    heroes[i]->EnterSaltedFishMode();
    PlayBasic(*heroes[i], &BasicMoves::failure);
  }
}

// A win regroups the heroes, brings the camera to them and poses them; a loss waits for the
// enemies to leave the view and then lines up the beaten team.
engine::Routine OverActionBase::PlayAction() {
  FestraEngine::ClearCameraZone();
  // Read once, before any wait, so the branch cannot change midway. A missing host counts as a
  // loss.
  const bool won = mono && mono->GetStageStatus()->success;
  if (won) {
    co_await KeepRankAction(true);
    FollowSecondHero(mono, true);
    co_await engine::Seconds(0.5f);
    PoseWon();
    // After this pause the scene also holds until the drop manager shows fewer than one drop or is
    // gone. That wait has no time limit.
    co_await engine::Seconds(0.5f);
    while (FestraEngine::dropManager() && FestraEngine::dropManager()->ShowCount >= 1) co_await engine::NextFrame();
    End();
    co_return;
  }
  BroadcastStage(Herald::LorkeEventType::OnStageFinish, mono);
  timeOut = kTimeOut;
  while (true) {
    timeOut -= engine::Time::Delta();
    // Worked out anew each frame, since the camera may move. The extra 0.5 lets an enemy get past
    // the border: with the left edge at 2, one at 1.5 or less no longer holds up the scene, nor
    // does a dead one.
    const float edge = (mono ? LeftEdge(*mono) : LookAt().x) - 0.5f;
    const bool enemyOnScreen = std::ranges::any_of(FestraEngine::aiList, [edge](const Handle<Zaku>& enemy) {
      return enemy && !enemy->isDead && enemy->GetTransform()->Position().x > edge;
    });
    if (!enemyOnScreen || timeOut < 0) break;
    co_await engine::NextFrame();
  }
  PoseLost();
  End();
}

// Unlike the base scene, a win neither moves nor revives the heroes, leaves the camera alone and
// does not wait for drops; a loss poses the team at once, without waiting for enemies.
engine::Routine PVPOverAction::PlayAction() {
  if (mono && mono->GetStageStatus()->success) {
    co_await KeepRankAction(false);
    co_await engine::Seconds(0.5f);
    PoseWon();
    co_await engine::Seconds(0.5f);
    End();
    co_return;
  }
  BroadcastStage(Herald::LorkeEventType::OnStageFinish, mono);
  PoseLost();
  End();
}

// The event says nothing about showing or hiding, so the scenes call this twice, with a pause
// between.
void OverActionBase::ShowTips() { BroadcastStage(Herald::LorkeEventType::OnShowEmergency, mono); }

// Each early return leaves `actor` unset, which callers must test. The boss is looked up only when
// `monID` is still empty, so an id set beforehand wins.
engine::Routine OverActionBase::LoadActor(Vector3 pos) {
  if (monID.empty()) monID = GetBossID(StageManager::actionStageID);
  const Handle<FestraEngine> engine = FestraEngine::gameEngineBehaviour;
  if (monID.empty() || !engine) co_return;
  const Handle<CharacterConfig> character = engine->resManager()->LoadCharacter(monID, nullptr);
  if (!character || !character->characterSkeleton) co_return;
  const Handle<engine::GameObject> object = engine::GameObject::Create(character->characterName);
  const Handle<engine::SkeletonAnimation> skeleton = object->AddComponent<engine::SkeletonAnimation>();
  skeleton->skeletonDataAsset = character->characterSkeleton;
  skeleton->initialSkinName = character->characterSkeletonDefaultSkin;
  // The skeleton data and the skin name have to be in place before this call, which builds the
  // skeleton from them.
  skeleton->Initialize(true);
  actor = object->AddComponent<SpineAnimationMono>();
  PlaceFigure(actor, pos);
}

// Flips the sign of the x scale, so a second call undoes the first. `actor` must be loaded, as it
// is not tested here.
void OverActionBase::Mirror() {
  const Handle<engine::Transform> transform = actor->GetTransform();
  Vector3 scale = transform->LocalScale();
  scale.x *= -1;
  transform->SetLocalScale(scale);
}

void OverActionBase::PlayFigure(const std::string& name, bool loop) {
  if (actor) actor->Play(name, loop, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
}

void OverActionBase::QueueFigure(const std::string& name, bool loop) {
  if (actor) actor->PlayQueue(name, loop, 0, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
}

engine::Routine OverActionBase::Walk(float targetX, float speed) {
  // By the fixed step per rendered frame, as the figures have always walked.
  const float step = speed * engine::Time::kFixedDelta;
  // The figure is tested again after each frame, because it may be destroyed while the routine
  // waits.
  while (actor) {
    const float x = actor->GetTransform()->Position().x;
    // The sign of `speed` picks the test: at -2 with a target of 12, the walk ends once x is 12 or
    // less. A figure already past its target does not move. `speed` must not be 0, which would
    // give no progress.
    if (speed > 0 ? x >= targetX : x <= targetX) break;
    MoveFigureX(actor, step);
    co_await engine::NextFrame();
  }
}

void OverActionBase::ShowEmote(const std::string& effect, Vector3 position, bool turned) {
  // A turned emote is rotated half a circle about the y axis; the other value is the identity
  // rotation, with w first.
  const Quaternion rotation = turned ? Quaternion(Vector3(0, glm::radians(180.0f), 0)) : Quaternion(1, 0, 0, 0);
  const Handle<engine::GameObject> object =
      AssetBundleManager::Instance()->InstantiatePrefab(effect, position, rotation);
  if (!object) return;
  ExtentionNorra::SetLayer(object, engine::Layers::Index("Player"));
  if (const Handle<EffectGroup> group = object->GetComponent<EffectGroup>()) {
    group->EditorSetting();
    group->EditorSetting(StageCfg::GlobalEffect);
  }
}

engine::Routine DojoFightAction::PlayAction() {
  FestraEngine::ClearCameraZone();
  co_await engine::Seconds(3);
  co_await KeepRankAction(true);
  for (const Handle<Zaku>& hero : Heroes()) {
    hero->EnterSaltedFishMode();
    ShowEmote(kSurprise, hero->GetTransform()->Position() + Vector3(0.3f, 1.6f, 0), false);
  }
  // The camera is sent to the heroes before the figure is loaded, since the figure's start and
  // goal are both measured from the camera.
  FollowSecondHero(mono, false);
  co_await LoadActor(LookAt() + Vector3(6, 0, 0));
  // Without a figure the scene has nobody to show, and only the banner plays.
  if (actor) {
    Mirror();
    co_await engine::NextFrame();
    PlayFigure("run", true);
    const float speed = -2;
    // With the camera resting at x 10, the figure starts at 16 and walks left to 12, short of the
    // middle of the view.
    co_await Walk(LookAt().x + 2, speed);
    co_await engine::Seconds(0.5f);
    PlayFigure("idle", true);
    ShowEmote(kBubble, actor->GetTransform()->Position() + Vector3(-0.3f, 1.6f, 0), true);
    co_await engine::Seconds(1);
    PlayFigure("attack_01", false);
    // The attack does not loop, so idling is queued to take over when it ends.
    QueueFigure("idle", true);
    co_await engine::Seconds(1);
    const std::vector<Handle<Zaku>> heroes = Heroes();
    if (!heroes.empty()) ShowEmote(kHeart, heroes.front()->GetTransform()->Position() + Vector3(0.3f, 1.6f, 0), false);
    co_await engine::Seconds(1);
  }
  ShowTips();
  co_await engine::Seconds(2);
  ShowTips();
  co_await engine::Seconds(1);
  End();
}

// The heroes are regrouped only after the chase, so `OnStageFinish`, sent by `KeepRankAction`,
// goes out near the end of this scene instead of at its start.
engine::Routine ChaseGhostAction::PlayAction() {
  FestraEngine::ClearCameraZone();
  co_await engine::Seconds(2.5f);
  for (const Handle<Zaku>& hero : Heroes()) {
    hero->EnterSaltedFishMode();
    ShowEmote(kSurprise, hero->GetTransform()->Position() + Vector3(0.3f, 1.6f, 0), false);
  }
  // Played half a second ahead at the offset where the figure is then loaded, so the effect leads
  // into its appearance.
  ShowEmote(kVanish, LookAt() + Vector3(2.5f, 0, 0), false);
  co_await engine::Seconds(0.5f);
  co_await LoadActor(LookAt() + Vector3(2.5f, 0, 0));
  if (actor) {
    Mirror();
    PlayFigure("idle", true);
    co_await engine::Seconds(1);
    PlayFigure("run", true);
    // With the camera resting at x 10, the figure goes from 12.5 to 14 at speed 1 while still
    // mirrored, then flips back and runs on to 20 at speed 4.
    co_await Walk(LookAt().x + 4, 1);
    Mirror();
    co_await Walk(LookAt().x + 10, 4);
    if (actor) engine::Destroy(actor->GetGameObject());
  }
  ShowTips();
  co_await engine::Seconds(2);
  ShowTips();
  for (const Handle<Zaku>& hero : Heroes()) hero->SaltedFishTurnOver();
  co_await KeepRankAction(true);
  for (const Handle<Zaku>& hero : Heroes()) hero->EnterSaltedFishMode();
  FollowSecondHero(mono, false);
  End();
}

// The walking trader

TraderAction::TraderAction(Handle<StageManager> host) : mono(host) {}

void TraderAction::spawnWave(int curIndex, int totalIndex) {
  if (!mono) return;
  // With a total of 5, index 4 brings the trader and index 5 sends him off; other indices do
  // nothing.
  if (totalIndex == curIndex + 1) mono->StartRoutine(PlayFallAndShiver());
  if (curIndex == totalIndex) {
    // Set before the farewell starts, so that an arrival still waiting for the heroes gives up.
    lastWave = true;
    mono->StartRoutine(PlayOver());
  }
}

void TraderAction::OnRole(Handle<SpineAnimationMono> role) {
  actor = role;
  PlaceFigure(actor, rolePosition);
}

engine::Routine TraderAction::LoadRole(Vector3 pos) {
  // Stored before the figure is requested, because `OnRole` places it there whenever it is
  // delivered.
  rolePosition = pos;
  // A merchant whose figure cannot be made never comes, and the wait for it would never end.
  if (!UtilGame::CreateAnimationMono(TRADER_RES_PATH, Bind(this, &TraderAction::OnRole), true, false)) co_return;
  while (!actor) co_await engine::NextFrame();
}

engine::Routine TraderAction::PlayFallAndShiver() {
  co_await engine::NextFrame();
  // He is placed 20 to the right of the camera and waits until the camera is within 9 of him, or
  // until the last wave comes.
  co_await LoadRole(LookAt() + Vector3(20, 0, 0));
  if (!actor) co_return;
  while (glm::distance(LookAt(), actor->GetTransform()->Position()) > 9 && !lastWave) co_await engine::NextFrame();
  // If the last wave came first, the fall is skipped and the animation is left to `PlayOver`.
  if (lastWave || !actor) co_return;
  actor->Play("J_fall", false, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
  co_await engine::Seconds(1);
  if (actor) actor->Play("J_fallidle", true, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
  co_await engine::Seconds(1);
  if (actor) actor->Play("fear", true, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
}

engine::Routine TraderAction::PlayOver() {
  co_await engine::NextFrame();
  // A trader who has not been loaded by now gets no farewell.
  if (!actor) co_return;
  actor->Play("thank", true, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
  co_await engine::Seconds(0.75f);
  if (!actor) co_return;
  const Handle<engine::Transform> transform = actor->GetTransform();
  Vector3 scale = transform->LocalScale();
  scale.x *= -1;
  transform->SetLocalScale(scale);
  actor->Play("walk", true, SpineAnimationMono::kDefaultLayer, SpineAnimationMono::kDefaultMix);
  // The goal is fixed once, 10 to the left of where he stands, so later camera movement does not
  // shift it.
  const float target = transform->Position().x - 10;
  const float step = 2 * engine::Time::kFixedDelta;
  while (actor && actor->GetTransform()->Position().x > target) {
    MoveFigureX(actor, -step);
    co_await engine::NextFrame();
  }
}

}  // namespace vorda
