#include "story/actions/figure_actions.h"

#include <fmt/format.h>

#include <cmath>
#include <glm/geometric.hpp>

#include "core/containers/hash_code.h"
#include "core/events/world_event.h"
#include "engine/object/time.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/tween/tweens.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_stage_agent.h"
#include "story/runner/c_process.h"
#include "story/runner/living_process.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kDefaultSkin[] = "Clothes_A";
constexpr char kDefaultBone[] = "headTop";
constexpr int kEffectOrderGap = 5;
constexpr int kFigureTrack = SpineAnimationMono::BaseTrack;

Handle<LivingProcess> Registry(Handle<CProcess> process) { return process.As<LivingProcess>(); }

Handle<GameObject> FigureOf(Handle<CProcess> process, const std::string& playerName) {
  const Handle<LivingProcess> registry = Registry(process);
  return registry ? registry->GetPlayer(playerName) : nullptr;
}

/// Its own walk, when the script names none.
std::string WalkOf(const SpineAnimationMono& skeleton) {
  for (const char* walk : {"walk", "B_walk", "run"}) {
    if (skeleton.Contains(walk)) return walk;
  }
  return "";
}

Vector3 OnTheGround(Handle<GameObject> figure, Vector3 to) {
  return {to.x, to.y, figure->GetTransform()->Position().z};
}

}  // namespace

namespace StoryFigures {

Handle<SpineAnimationMono> SkeletonOf(Handle<GameObject> figure) {
  return figure ? figure->GetComponentInChildren<SpineAnimationMono>() : nullptr;
}

void Face(Handle<GameObject> figure, bool turned) {
  figure->GetTransform()->SetLocalRotation(engine::FromEuler({0, turned ? 180.0f : 0.0f, 0}));
}

void PlayIdle(Handle<GameObject> figure) {
  const Handle<SpineAnimationMono> skeleton = SkeletonOf(figure);
  if (!skeleton) return;
  if (skeleton->Contains(SpineAnimationMono::BaseAnimation_1)) {
    skeleton->Play(SpineAnimationMono::BaseAnimation_1, true, kFigureTrack);
  } else {
    skeleton->PlayIdle();
  }
}

int InterruptKey(const std::string& figureName, const std::string& animation) {
  return HashCodeHelper::CombineHashCodes(HashCodeOf(std::string_view(figureName)),
                                          HashCodeOf(std::string_view(animation)));
}

void Play(Handle<GameObject> figure, const std::string& animation, int playCount, bool overToIdle, Action<> onDone) {
  const Handle<SpineAnimationMono> skeleton = SkeletonOf(figure);
  if (!skeleton || animation.empty()) return;
  const engine::TrackEntryPtr entry = skeleton->Play(animation, playCount < 0 || playCount > 1, kFigureTrack);
  if (!entry) return;
  // Whoever waits on this animation hears when another one cuts it short.
  const int key = InterruptKey(figure->Name(), animation);
  entry->interrupted.Add(
      [key](engine::TrackEntry&) { WorldEvent::Dispatcher(EventConfig::STORY_INTERRUPT_SD_ANIMATION, key); });
  if (playCount < 0) return;
  const auto plays = std::make_shared<int>(std::max(playCount, 1));
  entry->completed.Add(Bind(figure, [figure, plays, overToIdle, onDone](engine::TrackEntry&) {
    if (--*plays > 0) return;
    onDone();
    if (overToIdle) PlayIdle(figure);
  }));
}

}  // namespace StoryFigures

// Creating and removing.

void CreatePlayerAction::onStart() {
  CActionBaseOf::onStart();
  _isComplete = true;
  const CreatePlayerMeta& meta = realMeta();
  const Handle<LivingProcess> registry = Registry(AttachProcess);
  Handle<GameObject> figure;
  if (!registry || !registry->AddSDAgent(meta.source, figure, meta.position, meta.speed, meta.animation)) return;
  registry->AddPlayer(meta.playerName, figure);
  // The story's steps pose the figure through this; its walks go through its tree.
  figure->GetOrAddComponent<SpineAnimationMono>();
  figure->GetTransform()->SetLocalScale({1, 1, 1});
  StoryFigures::Face(figure, meta.Dir < 0);
  figure->GetTransform()->SetPosition({meta.position.x, meta.position.y, 0});
  CProcess::SetSDPlayerLayer(figure, static_cast<int>(meta.position.z));
  if (const Handle<SpineAnimationMono> skeleton = StoryFigures::SkeletonOf(figure)) {
    engine::Skeleton& body = *skeleton->skeleton();
    if (!meta.cloth.empty()) {
      body.SetSkin(meta.cloth);
    } else if (body.GetData().FindSkin(kDefaultSkin)) {
      body.SetSkin(kDefaultSkin);
    }
  }
  StoryFigures::Play(figure, meta.animation, -1, false);
}

bool CreatePlayerAction::IgnoreWhenSkip() const { return false; }

void DeletePlayerAction::onStart() {
  CActionBaseOf::onStart();
  if (const Handle<LivingProcess> registry = Registry(AttachProcess)) registry->RemovePlayer(realMeta().playerName);
  _isComplete = true;
}

bool DeletePlayerAction::IgnoreWhenSkip() const { return false; }

// Walking.

void MovePlayerAction::onStart() {
  CActionBaseOf::onStart();
  const MovePlayerMeta& meta = realMeta();
  _sdStageAgent = FigureOf(AttachProcess, meta.playerName);
  if (!_sdStageAgent) {
    _isComplete = true;
    return;
  }
  _targetPos = OnTheGround(_sdStageAgent, meta.to);
  _targetLayer = static_cast<int32_t>(meta.to.z);
  StoryFigures::Face(_sdStageAgent, meta.Dir < 0);
  if (meta.moveTime <= 0) {
    PlaceAtTarget(_sdStageAgent);
    _isComplete = true;
    return;
  }
  if (const Handle<SDStageAgent> commands = _sdStageAgent->GetComponent<SDStageAgent>()) {
    const Vector3 from = _sdStageAgent->GetTransform()->Position();
    const float distance = glm::distance(Vector2(from), Vector2(_targetPos));
    commands->_SDStageAgentDone.Add(Bind(this, &MovePlayerAction::OnFigureDone));
    commands->MoveTo(_targetPos, distance / meta.moveTime, meta.animation);
    return;
  }
  // A figure without a tree is carried there in a straight line, playing its walk.
  const Handle<SpineAnimationMono> skeleton = StoryFigures::SkeletonOf(_sdStageAgent);
  const std::string walk = !meta.animation.empty() ? meta.animation : skeleton ? WalkOf(*skeleton) : "";
  if (skeleton && !walk.empty()) skeleton->Play(walk, true, kFigureTrack);
  _tweenID = fmt::format("MovePlayer{}_{}", meta.playerName, meta.index);
  Tweens::Move(_sdStageAgent->GetTransform(), _targetPos, meta.moveTime)
      ->SetEase(engine::Ease::Linear)
      ->SetId(_tweenID)
      ->OnComplete(Bind(this, [this] { _isComplete = true; }));
}

void MovePlayerAction::OnFigureDone(Handle<SDStageAgent> agent, SDStageCmd /*cmd*/) {
  agent->_SDStageAgentDone.RemoveAll(Bind(this, &MovePlayerAction::OnFigureDone));
  _isComplete = true;
}

void MovePlayerAction::onUpdate() {
  if (_sdStageAgent) CProcess::SetSDPlayerLayer(_sdStageAgent, _targetLayer);
}

void MovePlayerAction::onComplete() {
  if (!_sdStageAgent) return;
  CProcess::SetSDPlayerLayer(_sdStageAgent, _targetLayer);
  if (!_tweenID.empty()) StoryFigures::PlayIdle(_sdStageAgent);
}

void MovePlayerAction::PlaceAtTarget(Handle<GameObject> figure) {
  if (!_tweenID.empty()) Tweens::KillById(_tweenID);
  figure->GetTransform()->SetPosition(_targetPos);
  CProcess::SetSDPlayerLayer(figure, _targetLayer);
}

void MovePlayerAction::onStop() {
  _isComplete = true;
  if (!_sdStageAgent) return;
  if (const auto commands = _sdStageAgent->GetComponent<SDStageAgent>()) {
    commands->_SDStageAgentDone.RemoveAll(Bind(this, &MovePlayerAction::OnFigureDone));
  }
  PlaceAtTarget(_sdStageAgent);
  StoryFigures::PlayIdle(_sdStageAgent);
}

void MovePlayerAction::Skip() {
  RemoveDelayStartTask();
  const MovePlayerMeta& meta = realMeta();
  if (const Handle<GameObject> figure = FigureOf(AttachProcess, meta.playerName)) {
    _targetPos = OnTheGround(figure, meta.to);
    _targetLayer = static_cast<int32_t>(meta.to.z);
    PlaceAtTarget(figure);
    StoryFigures::Face(figure, meta.Dir < 0);
    StoryFigures::PlayIdle(figure);
  }
  _isComplete = true;
  SetIsSkipDone(true);
}

bool MovePlayerAction::IgnoreWhenSkip() const { return false; }

// Animations.

void PlayAnimationAction::onStart() {
  CActionBaseOf::onStart();
  const PlayAnimationMeta& meta = realMeta();
  figure = FigureOf(AttachProcess, meta.playerName);
  if (!figure || meta.animation.empty()) {
    _isComplete = true;
    return;
  }
  WorldEvent::RegisterEvent(EventConfig::STORY_INTERRUPT_SD_ANIMATION, Bind(this, &PlayAnimationAction::OnInterrupt));
  WorldEvent::RegisterEvent(EventConfig::STORY_REMOVE_SD, Bind(this, &PlayAnimationAction::OnFigureRemoved));
  StoryFigures::Play(figure, meta.animation, meta.playCount, meta.overToIdle,
                     Bind(this, [this] { _isComplete = true; }));
  // An endless animation does not hold the story.
  if (meta.playCount < 0) _isComplete = true;
}

void PlayAnimationAction::OnInterrupt(const CBEvent& evt) {
  if (evt.IntBody == StoryFigures::InterruptKey(realMeta().playerName, realMeta().animation)) _isComplete = true;
}

void PlayAnimationAction::OnFigureRemoved(const CBEvent& evt) {
  if (evt.Body.As<std::string>() == realMeta().playerName) _isComplete = true;
}

void PlayAnimationAction::StopListening() {
  WorldEvent::UnRegisterEvent(EventConfig::STORY_INTERRUPT_SD_ANIMATION, Bind(this, &PlayAnimationAction::OnInterrupt));
  WorldEvent::UnRegisterEvent(EventConfig::STORY_REMOVE_SD, Bind(this, &PlayAnimationAction::OnFigureRemoved));
}

void PlayAnimationAction::onComplete() { StopListening(); }

void PlayAnimationAction::onStop() { StopListening(); }

void PlayAnimationAction::OnDispose() { StopListening(); }

void PlayAnimationAction::Skip() {
  RemoveDelayStartTask();
  const PlayAnimationMeta& meta = realMeta();
  const Handle<GameObject> target = FigureOf(AttachProcess, meta.playerName);
  if (target && !meta.animation.empty()) {
    if (meta.playCount < 0) {
      StoryFigures::Play(target, meta.animation, meta.playCount, meta.overToIdle);
    } else if (meta.overToIdle) {
      StoryFigures::PlayIdle(target);
    } else {
      StoryFigures::Play(target, meta.animation, 1, false);
    }
  }
  StopListening();
  _isComplete = true;
  SetIsSkipDone(true);
}

// Effects on a figure.

void PlayerEffectAction::onStart() {
  CActionBaseOf::onStart();
  const PlayerEffectMeta& meta = realMeta();
  _totalTime = 0;
  _player = FigureOf(AttachProcess, meta.playerName);
  if (_player) {
    _effect = CBEffectPool::Instance()->PlayEffectWithContainer(meta.source, meta.lifeTime, _player, false, false,
                                                                false, true);
  }
  if (_effect) {
    AttachProcess->AddEffect(meta.effectID, _effect);
    _effect->Effect()->GetTransform()->SetLocalRotation(engine::FromEuler({0, 90.0f - 90.0f * meta.Dir, 0}));
    _effect->AddCompleteEvent(Bind(this, &PlayerEffectAction::OnEffectEnd));
    PlaceEffect();
    const Handle<SpineAnimationMono> skeleton = StoryFigures::SkeletonOf(_player);
    const auto body = skeleton ? skeleton->GetComponent<engine::Renderer>() : nullptr;
    const int order = (body ? body->sortingOrder : 0) + static_cast<int>(meta.offset.z) + kEffectOrderGap;
    for (const Handle<engine::Renderer> renderer : _effect->Effect()->GetComponentsInChildren<engine::Renderer>()) {
      renderer->sortingOrder += order;
    }
    EffectGroup::PlaySfx(_effect->Effect());
  }
  if (!_player || !meta.isFollow || meta.lifeTime <= 0) _isComplete = true;
}

void PlayerEffectAction::PlaceEffect() {
  const PlayerEffectMeta& meta = realMeta();
  const std::string bone = meta.bind.empty() ? kDefaultBone : meta.bind;
  Vector3 local{meta.offset.x, meta.offset.y, 0};
  const Handle<SpineAnimationMono> skeleton = StoryFigures::SkeletonOf(_player);
  const engine::BoneData* data = skeleton ? skeleton->skeleton()->GetData().FindBone(bone) : nullptr;
  Handle<Transform> frame = _player->GetTransform();
  if (data) {
    local = {data->x + meta.offset.x, data->y + meta.offset.y, 0};
    frame = skeleton->GetTransform();
  }
  _effect->Effect()->GetTransform()->SetPosition(frame->TransformPoint(local));
}

void PlayerEffectAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  if (_totalTime >= realMeta().lifeTime) _isComplete = true;
}

void PlayerEffectAction::OnEffectEnd(std::shared_ptr<CBEffectInstance> effect) {
  _isComplete = true;
  if (AttachProcess) AttachProcess->DeleteEffect(realMeta().effectID);
}

void PlayerEffectAction::onStop() {
  if (AttachProcess) AttachProcess->DeleteEffect(realMeta().effectID);
  if (realMeta().lifeTime > 0 && _effect) {
    CBEffectPool::Instance()->StopEffect(_effect);
    _isComplete = true;
  }
}

void PlayerEffectAction::Skip() {
  RemoveDelayStartTask();
  // A lasting effect is put on, so that the scene after the skip looks as the story left it.
  if (!_isStart && realMeta().lifeTime < 0) onStart();
  _isComplete = true;
  SetIsSkipDone(true);
}

}  // namespace vorda
