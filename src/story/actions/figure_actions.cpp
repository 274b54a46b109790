/*
 * Carries out story steps on the figures that the running LivingProcess holds by name: making and
 * removing them, walking, animating and attaching effects. Figures are looked up through Registry
 * and FigureOf, and a step whose figure is absent completes without holding the story. Orders go
 * to the figure's SDStageAgent, which reports back through _SDStageAgentDone; the walking and
 * animation actions add a handler there and take it off when they complete or stop. Their Skip
 * methods look the figure up afresh, since a skip can come before onStart.
 */
#include "story/actions/figure_actions.h"

#include <glm/geometric.hpp>

#include "core/events/world_event.h"
#include "engine/object/time.h"
#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "story/runner/c_process.h"
#include "story/runner/living_process.h"
#include "ui/effects/cb_effect_pool.h"
#include "ui/effects/effect_group.h"

namespace vorda {
namespace {

constexpr char kDefaultSkin[] = "Clothes_A";
constexpr char kDefaultBone[] = "headTop";
/// The idle loop that a skipped animation leaves its figure in.
constexpr char kIdleLoop[] = "base_01";
// Lifts an effect's renderers above the order of the figure's body.
constexpr int kEffectOrderGap = 5;

// Null when the process is not a LivingProcess, so callers check the result before using it.
Handle<LivingProcess> Registry(Handle<CProcess> process) { return process.As<LivingProcess>(); }

Handle<GameObject> FigureOf(Handle<CProcess> process, const std::string& playerName) {
  const Handle<LivingProcess> registry = Registry(process);
  const Handle<SDStageAgent> figure = registry ? registry->GetPlayer(playerName) : nullptr;
  return figure ? figure->GetGameObject() : nullptr;
}

/// The figure's story commands; none for an absent figure.
Handle<SDStageAgent> CommandsOf(Handle<GameObject> figure) {
  return figure ? figure->GetComponent<SDStageAgent>() : nullptr;
}

Handle<engine::SkeletonAnimation> SkeletonOf(Handle<GameObject> figure) {
  return figure ? figure->GetComponent<engine::SkeletonAnimation>() : nullptr;
}

// A half turn about the y axis mirrors the figure. Callers pass Dir < 0, so a Dir of 0 faces the
// same way as 1.
void Face(Handle<GameObject> figure, bool turned) {
  figure->GetTransform()->SetLocalRotation(engine::FromEuler({0, turned ? 180.0f : 0.0f, 0}));
}

// The z of a story position is a sorting layer and not a depth, so the figure keeps its own z. A
// target of (3, 1, 7) for a figure at z 0 gives the point (3, 1, 0), and 7 goes to
// SetSDPlayerLayer.
Vector3 OnTheGround(Handle<GameObject> figure, Vector3 to) {
  return {to.x, to.y, figure->GetTransform()->Position().z};
}

}  // namespace

// Creating and removing.

void CreatePlayerAction::onStart() {
  CActionBaseOf::onStart();
  // Set before anything can fail, so a figure that cannot be made does not hold the story.
  _isComplete = true;
  const CreatePlayerMeta& meta = realMeta();
  const Handle<LivingProcess> registry = Registry(AttachProcess);
  Handle<SDStageAgent> agent;
  // AddSDAgent hands the new agent back through its reference parameter; it is used only after a
  // true result.
  if (!registry || !registry->AddSDAgent(meta.source, agent, meta.position, meta.speed, meta.animation)) return;
  registry->AddPlayer(meta.playerName, agent);
  const Handle<GameObject> figure = agent->GetGameObject();
  figure->GetTransform()->SetLocalScale({1, 1, 1});
  Face(figure, meta.Dir < 0);
  figure->GetTransform()->SetPosition({meta.position.x, meta.position.y, 0});
  CProcess::SetSDPlayerLayer(figure, static_cast<int>(meta.position.z));
  if (const Handle<engine::SkeletonAnimation> skeleton = SkeletonOf(figure)) {
    engine::Skeleton& body = *skeleton->GetSkeleton();
    // A named cloth wins. The default skin is set only if the skeleton's data has it; otherwise
    // the skin stays as it was made.
    if (!meta.cloth.empty()) {
      body.SetSkin(meta.cloth);
    } else if (body.GetData().FindSkin(kDefaultSkin)) {
      body.SetSkin(kDefaultSkin);
    }
  }
  // A count below 0 plays without end, so the figure keeps moving until another command comes.
  if (const Handle<SDStageAgent> commands = CommandsOf(figure)) commands->Play(meta.animation, -1, false);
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
  const Handle<GameObject> figure = FigureOf(AttachProcess, meta.playerName);
  const Handle<SDStageAgent> commands = CommandsOf(figure);
  if (!commands) {
    _isComplete = true;
    return;
  }
  // Set only once the figure is known to take commands; onUpdate, onComplete and onStop do nothing
  // to a figure while this is empty.
  _sdStageAgent = figure;
  _targetPos = OnTheGround(_sdStageAgent, meta.to);
  _targetLayer = static_cast<int32_t>(meta.to.z);
  Face(_sdStageAgent, meta.Dir < 0);
  // Handles a time of 0 or less before the division below, and adds no handler, since there is no
  // walk to wait for.
  if (meta.moveTime <= 0) {
    PlaceAtTarget(_sdStageAgent);
    _isComplete = true;
    return;
  }
  const Vector3 from = _sdStageAgent->GetTransform()->Position();
  // Distance counts x and y only: from (0, 0) to (3, 4) in 2 seconds is 5 / 2, a speed of 2.5.
  const float speed = glm::distance(Vector2(from), Vector2(_targetPos)) / meta.moveTime;
  // Added before MoveTo, so that an end reported from within that call is not missed.
  commands->_SDStageAgentDone.Add(Bind(this, &MovePlayerAction::OnFigureDone));
  commands->MoveTo(_targetPos, speed, meta.animation);
}

// The end of any command completes the walk, as the command is not looked at.
void MovePlayerAction::OnFigureDone(Handle<SDStageAgent> /*agent*/, SDStageCmd /*cmd*/) { _isComplete = true; }

// Sets the target layer again on each update, so the figure is drawn at its new layer during the
// whole walk and not just on arrival.
void MovePlayerAction::onUpdate() {
  if (_sdStageAgent) CProcess::SetSDPlayerLayer(_sdStageAgent, _targetLayer);
}

void MovePlayerAction::onComplete() {
  if (!_sdStageAgent) return;
  CProcess::SetSDPlayerLayer(_sdStageAgent, _targetLayer);
  StopListening(_sdStageAgent);
}

void MovePlayerAction::PlaceAtTarget(Handle<GameObject> figure) {
  figure->GetTransform()->SetPosition(_targetPos);
  CProcess::SetSDPlayerLayer(figure, _targetLayer);
}

void MovePlayerAction::SendToIdle(Handle<GameObject> figure) {
  if (const Handle<SDStageAgent> commands = CommandsOf(figure)) commands->PlayIdle();
}

void MovePlayerAction::StopListening(Handle<GameObject> figure) {
  if (const Handle<SDStageAgent> commands = CommandsOf(figure)) {
    // Matches by an equal binding made anew, so the object and method here must be the same as
    // those given to Add.
    commands->_SDStageAgentDone.RemoveAll(Bind(this, &MovePlayerAction::OnFigureDone));
  }
}

// A stopped walk still ends at its target, so later steps find the figure where the story expects
// it. The handler comes off before the idle command, so no report from that command reaches this
// action.
void MovePlayerAction::onStop() {
  _isComplete = true;
  if (!_sdStageAgent) return;
  PlaceAtTarget(_sdStageAgent);
  StopListening(_sdStageAgent);
  SendToIdle(_sdStageAgent);
}

void MovePlayerAction::Skip() {
  RemoveDelayStartTask();
  const MovePlayerMeta& meta = realMeta();
  if (const Handle<GameObject> figure = FigureOf(AttachProcess, meta.playerName)) {
    // Worked out again from the meta, because _targetPos and _targetLayer are set in onStart,
    // which may not have run.
    _targetPos = OnTheGround(figure, meta.to);
    _targetLayer = static_cast<int32_t>(meta.to.z);
    PlaceAtTarget(figure);
    Face(figure, meta.Dir < 0);
    StopListening(figure);
    SendToIdle(figure);
  }
  _isComplete = true;
  SetIsSkipDone(true);
}

bool MovePlayerAction::IgnoreWhenSkip() const { return false; }

// Animations.

void PlayAnimationAction::onStart() {
  CActionBaseOf::onStart();
  const PlayAnimationMeta& meta = realMeta();
  const Handle<SDStageAgent> commands = CommandsOf(FigureOf(AttachProcess, meta.playerName));
  // The early return comes before anything is registered, so such a step has nothing to wait for.
  if (!commands || meta.animation.empty()) {
    _isComplete = true;
    return;
  }
  commands->_SDStageAgentDone.Add(Bind(this, &PlayAnimationAction::OnFigureDone));
  commands->Play(meta.animation, meta.playCount, meta.overToIdle);
  // An interrupted or removed figure may never report the end of its animation; these two events
  // complete the step in that case.
  WorldEvent::RegisterEvent(EventConfig::STORY_INTERRUPT_SD_ANIMATION, Bind(this, &PlayAnimationAction::OnInterrupt));
  WorldEvent::RegisterEvent(EventConfig::STORY_REMOVE_SD, Bind(this, &PlayAnimationAction::OnFigureRemoved));
  // An endless animation does not hold the story.
  if (meta.playCount < 0) _isComplete = true;
}

void PlayAnimationAction::OnFigureDone(Handle<SDStageAgent> /*agent*/, SDStageCmd cmd) {
  // Other commands of the figure, such as a walk, report through the same delegate and must not
  // end the animation step.
  if (cmd == SDStageCmd::Action) _isComplete = true;
}

void PlayAnimationAction::OnInterrupt(const CBEvent& evt) {
  const PlayAnimationMeta& meta = realMeta();
  // The key is built from the name and the animation together, so interrupting another figure or
  // another animation leaves this step waiting.
  if (evt.IntBody == SDSpineAnimationController::InterruptKey(meta.playerName, meta.animation)) _isComplete = true;
}

void PlayAnimationAction::OnFigureRemoved(const CBEvent& evt) {
  if (evt.Body.As<std::string>() == realMeta().playerName) _isComplete = true;
}

// Runs on completing, stopping and disposing, so it may be called more than once, and also for a
// step that registered nothing.
void PlayAnimationAction::StopListening() {
  WorldEvent::UnRegisterEvent(EventConfig::STORY_INTERRUPT_SD_ANIMATION, Bind(this, &PlayAnimationAction::OnInterrupt));
  WorldEvent::UnRegisterEvent(EventConfig::STORY_REMOVE_SD, Bind(this, &PlayAnimationAction::OnFigureRemoved));
}

void PlayAnimationAction::LetGoOfFigure() {
  // The figure is looked up by name again, as this action keeps no handle to it; if it has been
  // removed, there is no delegate left to clear.
  if (const Handle<SDStageAgent> commands = CommandsOf(FigureOf(AttachProcess, realMeta().playerName))) {
    commands->_SDStageAgentDone.RemoveAll(Bind(this, &PlayAnimationAction::OnFigureDone));
  }
}

void PlayAnimationAction::onComplete() {
  StopListening();
  LetGoOfFigure();
}

void PlayAnimationAction::onStop() {
  StopListening();
  LetGoOfFigure();
}

void PlayAnimationAction::OnDispose() { StopListening(); }

void PlayAnimationAction::Skip() {
  RemoveDelayStartTask();
  const PlayAnimationMeta& meta = realMeta();
  const Handle<SDStageAgent> commands = CommandsOf(FigureOf(AttachProcess, meta.playerName));
  if (commands && !meta.animation.empty()) {
    // An endless animation is started as usual, because it is what the figure would still be
    // doing. A counted one, say 3 plays with overToIdle, goes straight to the idle loop; without
    // overToIdle it is played once, whatever its count.
    if (meta.playCount < 0) {
      commands->Play(meta.animation, meta.playCount, meta.overToIdle);
    } else if (meta.overToIdle) {
      commands->Play(kIdleLoop, -1, false);
    } else {
      commands->Play(meta.animation, 1, false);
    }
  }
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
    // Dir 1 gives 0 degrees and Dir -1 gives 180, which mirrors the effect.
    _effect->Effect()->GetTransform()->SetLocalRotation(engine::FromEuler({0, 90.0f - 90.0f * meta.Dir, 0}));
    _effect->AddCompleteEvent(Bind(this, &PlayerEffectAction::OnEffectEnd));
    PlaceEffect();
    const Handle<engine::SkeletonAnimation> body = SkeletonOf(_player);
    // With a body order of 10 and an offset z of 2 this is 10 + 2 + 5 = 17. It is added to each
    // renderer's own order, so a renderer at 3 ends at 20 and the effect's parts keep their order
    // among themselves.
    const int order = (body ? body->sortingOrder : 0) + static_cast<int>(meta.offset.z) + kEffectOrderGap;
    for (const Handle<engine::Renderer> renderer : _effect->Effect()->GetComponentsInChildren<engine::Renderer>()) {
      renderer->sortingOrder += order;
    }
    EffectGroup::PlaySfx(_effect->Effect());
  }
  // The step waits only for a following effect with a limited life on a figure that exists;
  // onUpdate or OnEffectEnd then completes it.
  if (!_player || !meta.isFollow || meta.lifeTime <= 0) _isComplete = true;
}

// Adds the offset to the bone's stored position, not its animated one, so the place does not
// depend on the current pose. A bone at (0, 3) with offset (1, 0.5) gives the local point (1,
// 3.5), which TransformPoint then carries through the figure's turn, scale and position. If the
// bone is not found, the offset counts from the figure's origin. The offset's z is left out, as it
// goes into the sorting order.
void PlayerEffectAction::PlaceEffect() {
  const PlayerEffectMeta& meta = realMeta();
  const std::string bone = meta.bind.empty() ? kDefaultBone : meta.bind;
  Vector3 local{meta.offset.x, meta.offset.y, 0};
  const Handle<engine::SkeletonAnimation> skeleton = SkeletonOf(_player);
  const engine::BoneData* data = skeleton ? skeleton->GetSkeleton()->GetData().FindBone(bone) : nullptr;
  if (data) local = {data->x + meta.offset.x, data->y + meta.offset.y, 0};
  _effect->Effect()->GetTransform()->SetPosition(_player->GetTransform()->TransformPoint(local));
}

void PlayerEffectAction::onUpdate() {
  _totalTime += engine::Time::Delta();
  // Completes the step by time, even when no effect was made and so no end is reported.
  if (_totalTime >= realMeta().lifeTime) _isComplete = true;
}

void PlayerEffectAction::OnEffectEnd(std::shared_ptr<CBEffectInstance> effect) {
  _isComplete = true;
  // The effect has ended by itself, so only its entry in the process is removed and the pool is
  // not asked to stop it.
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
