/*
 * Behaviour-tree tasks that play and stop skeleton animations, turn figures, set drawing order,
 * and create or destroy objects. OnStart resolves the target, falling back to the tree's own
 * object, and looks up the components that OnTick then works on. Play, IsPlaying and Stop all use
 * the same animation track, so they act on one another's animations. Play also keeps its track
 * entry from one run to the next, so what a tick does depends on the ticks before it.
 */
#include "home/chibi/object_tasks.h"

#include <glm/geometric.hpp>
#include <limits>

#include "engine/object/log.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "home/chibi/sd_agent.h"

namespace vorda::tasks {
namespace {

constexpr int kTrack = 1;

/// The target, or the tree's own object when none is given.
Handle<GameObject> TargetOr(Shared<Handle<GameObject>>& target, Handle<GameObject> own) {
  // The fallback is written back into the variable, so OnTick can use target without testing it
  // again.
  if (!target.Get()) target.Set(own);
  return target.Get();
}

std::shared_ptr<engine::AnimationState> StateOf(const Handle<engine::SkeletonAnimation>& skeleton) {
  return skeleton ? skeleton->GetState() : nullptr;
}

}  // namespace

// Play.

void Play::OnStart() {
  const Handle<GameObject> object = TargetOr(target, GetGameObject());
  const Handle<engine::SkeletonAnimation> found = object->GetComponent<engine::SkeletonAnimation>();
  // The handler moves only when the component changes. Adding it on every start would register it
  // repeatedly, and leaving it on the old state would keep that one calling this task.
  if (found != skeletonAnimation) {
    if (const auto state = StateOf(skeletonAnimation)) state->completed.RemoveAll(Bind(this, &Play::OnComplete));
    skeletonAnimation = found;
    if (const auto state = StateOf(skeletonAnimation)) state->completed.Add(Bind(this, &Play::OnComplete));
  }
  skeletonGraphic = object->GetComponent<engine::SkeletonGraphic>();
}

void Play::OnComplete(engine::TrackEntry& entry) {
  // The event belongs to the whole state, so completions of other entries are passed over.
  if (_TrackEntry && &entry == _TrackEntry.get()) _isComplete = true;
}

TaskStatus Play::OnTick() {
  const std::string name = animationName.Get();
  if (name.empty()) return TaskStatus::Failure;
  // This name was started by an earlier tick, so it is waited for and not restarted. Once it
  // completes, the entry is dropped, and the next tick starts the animation afresh.
  if (_TrackEntry && _TrackEntry->AnimationName() == name) {
    if (!_isComplete) return TaskStatus::Running;
    _TrackEntry = nullptr;
    return TaskStatus::Success;
  }
  // The graphic's state comes first; the skeleton animation's is used only when there is none.
  std::shared_ptr<engine::AnimationState> state = skeletonGraphic ? skeletonGraphic->GetState() : nullptr;
  if (!state) state = StateOf(skeletonAnimation);
  if (!state) return TaskStatus::Failure;
  _TrackEntry = state->SetAnimation(kTrack, name, isLoop);
  // Cleared for the new entry, or the completion of an earlier one would end it at once.
  _isComplete = false;
  if (isLoop) {
    // A loop has no end of its own, so readers of the duration get the largest float.
    animationDuring.Set(std::numeric_limits<float>::max());
    return TaskStatus::Running;
  }
  animationDuring.Set(_TrackEntry->GetAnimation()->duration);
  // A single play succeeds as soon as it starts; its length is left in animationDuring for whoever
  // needs to wait.
  return TaskStatus::Success;
}

void IsPlaying::OnStart() {
  const Handle<GameObject> object = target.Get() ? target.Get() : GetGameObject();
  if (object == lastTarget) return;
  lastTarget = object;
  animation = object->GetComponent<engine::SkeletonAnimation>();
  const auto state = StateOf(animation);
  curTrackEntry = state ? state->GetCurrent(kTrack) : nullptr;
}

TaskStatus IsPlaying::OnTick() {
  if (!animation) {
    engine::Log::Warning("Animation is null");
    return TaskStatus::Failure;
  }
  // An empty track counts like a completed entry and gives Success; an entry still under way gives
  // Failure.
  if (!curTrackEntry) return TaskStatus::Success;
  return curTrackEntry->IsComplete() ? TaskStatus::Success : TaskStatus::Failure;
}

void Stop::OnStart() {
  const Handle<GameObject> object = target.Get() ? target.Get() : GetGameObject();
  // For an unchanged target the component found earlier is kept.
  if (object == lastTarget) return;
  lastTarget = object;
  skeletonAnimation = object->GetComponent<engine::SkeletonAnimation>();
}

TaskStatus Stop::OnTick() {
  const auto state = StateOf(skeletonAnimation);
  if (!state) {
    engine::Log::Warning("Animation is null");
    return TaskStatus::Failure;
  }
  // Only this one track is cleared; animations on other tracks go on.
  if (animationName.Get().empty()) state->ClearTrack(kTrack);
  return TaskStatus::Success;
}

// Facing.

void IsFlip::OnStart() { TargetOr(target, GetGameObject()); }

TaskStatus IsFlip::OnTick() {
  const Handle<Transform> transform = target.Get()->GetTransform();
  const Vector3 gap = targetPos.Get() - transform->Position();
  const float length = glm::length(gap);
  // A target at the same spot would divide by zero, so it counts as having no direction.
  const float dx = length > 0 ? gap.x / length : 0;
  const float scaleX = transform->LocalScale().x;
  // Success means that a turn is needed, with a positive x scale taken as facing right. A gap of
  // (-3, 4, 0) gives dx -0.6, so a scale of 1 succeeds and -1 fails. A target straight above or
  // below fails either way.
  return (dx > 0 && scaleX < 0) || (dx < 0 && scaleX > 0) ? TaskStatus::Success : TaskStatus::Failure;
}

void SetFlip::OnStart() {
  TargetOr(target, GetGameObject());
  if (!_SDAgent) _SDAgent = GetComponent<SDAgent>();
}

TaskStatus SetFlip::OnTick() {
  const Handle<Transform> transform = target.Get()->GetTransform();
  Vector3 scale = transform->LocalScale();
  // This toggles: 1 becomes -1 and the agent is told true, and a second run undoes both.
  scale.x = -scale.x;
  transform->SetLocalScale(scale);
  if (_SDAgent) _SDAgent->SetFlip(scale.x < 0);
  return TaskStatus::Success;
}

// Drawing order.

TaskStatus SortingOrderTask::OnTick() {
  // An object without the renderer is left as it is, and the task still succeeds.
  if (_SR) _SR->sortingOrder = targetLayer.Get();
  return TaskStatus::Success;
}

Handle<GameObject> SortingOrderTask::Target() const { return target.Get() ? target.Get() : GetGameObject(); }

// Accepts any kind of renderer, where SetOrder looks for a sprite renderer only; both end in the
// same sortingOrder.
void SetLayer::OnStart() { _SR = Target()->GetComponent<engine::Renderer>(); }

void SetOrder::OnStart() { _SR = Target()->GetComponent<engine::SpriteRenderer>(); }

// Objects.

TaskStatus Destroy::OnTick() {
  if (const Handle<GameObject> object = target.Get() ? target.Get() : GetGameObject()) engine::Destroy(object, time);
  return TaskStatus::Success;
}

TaskStatus Instantiate::OnTick() {
  const Handle<GameObject> original = target.Get() ? target.Get() : GetGameObject();
  // Without a target the tree's own object is the one copied.
  storeResult.Set(engine::Instantiate(original, position.Get(), rotation.Get()));
  return TaskStatus::Success;
}

}  // namespace vorda::tasks
