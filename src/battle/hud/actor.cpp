/*
 * Plays an actor's named clips on an animator with two states, where State2 takes the clip being
 * started and State1 the one being blended out. SetDefaultClip and AddClip fill the records, a
 * play looks one up and makes it current, and DoSomeUpdate then advances the animator and the
 * record's time together. The current record is the shared state: position, speed and playing
 * queries read it, and it stays null until the first frame or a first play sets it.
 */
#include "battle/hud/actor.h"

#include <algorithm>
#include <cmath>

#include "battle/engine/festra_engine.h"
#include "core/math/mersenne_twister.h"
#include "engine/anim/animator.h"
#include "engine/bundle/resources.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animator.h"

namespace vorda {

namespace {
constexpr char kState1[] = "State1";
constexpr char kState2[] = "State2";
}  // namespace

// With two alternatives, picks 0 and 1 choose them and 2 or more gives -1, the main clip. The
// generator is shared, so each extra or missing call shifts the draws that its other users get.
void AnimationData::ChooseAnimation() {
  const auto count = static_cast<uint32_t>(extraClips.size());
  const uint32_t draw = FestraEngine::mersenneTwister.NextUInt32(0, count + 1);
  const auto pick = static_cast<uint32_t>(std::lround(static_cast<float>(draw)));
  clipNum = pick >= count ? -1 : static_cast<int>(pick);
}

// A pick that a script writes past the alternatives takes the main clip, as -1 does, where it would read past them.
Handle<AnimationClip> AnimationData::currentClip() const {
  return clipNum < 0 || clipNum >= static_cast<int>(extraClips.size()) ? clip : extraClips[clipNum];
}

void Actor::OnCreate() {
  skeleton = GetComponent<engine::SkeletonAnimator>();
  animator = GetComponent<engine::Animator>();
  controller = engine::Resources::Load<engine::AnimatorController>("Festra/Kinetra/Controller");
  reversedController = engine::Resources::Load<engine::AnimatorController>("Festra/Kinetra/ReversedController");
}

void Actor::OnFirstFrame() {
  if (_isStarted) return;
  _isStarted = true;
  // Without an explicit default, the first added clip stands in. It becomes a separate record
  // named "Default", so changes to one record's speed do not reach the other.
  if (!defaultAnimation.clip && !animations.empty()) {
    const AnimationData& first = *animations.front();
    SetDefaultClip(first.clip, "Default", first.speed, first.wrapMode);
  }
  if (!defaultAnimation.clip || !animator) return;
  animator->SetController(controller);
  current = &defaultAnimation;
  current->stateName = kState2;
  current->length = defaultAnimation.clip->Length();
  // Both states start with the default clip, and State2 plays it, as it would after an ordinary
  // play.
  animator->OverrideClip(kState1, defaultAnimation.clip);
  animator->OverrideClip(kState2, defaultAnimation.clip);
  animator->Play(kState2, 0, 0.0f);
  SetSpeed(defaultAnimation.speed);
}

void Actor::SetDefaultClip(Handle<AnimationClip> clip, const std::string& name, float speed, WrapMode wrapMode) {
  if (!clip) return;
  clip->wrapMode = wrapMode;
  defaultAnimation.clip = clip;
  defaultAnimation.clipName = name;
  defaultAnimation.speed = speed;
  defaultAnimation.originalSpeed = speed;
  // With -1 here, a play that asks for no blending time of its own leaves the default clip over
  // defaultTransitionDuration.
  defaultAnimation.transitionDuration = -1;
  defaultAnimation.wrapMode = wrapMode;
}

void Actor::AddClip(Handle<AnimationClip> clip, const std::string& newName, float speed, WrapMode wrapMode,
                    std::vector<Handle<AnimationClip>> extraClips, bool isSpecial) {
  if (!clip) return;
  auto data = std::make_unique<AnimationData>();
  data->clip = clip;
  data->extraClips = std::move(extraClips);
  data->wrapMode = wrapMode == WrapMode::Default ? defaultWrapMode : wrapMode;
  // The mode is written to the clip as well as the record, so a clip added twice carries the mode
  // of the later call.
  clip->wrapMode = data->wrapMode;
  data->clipName = newName;
  data->speed = speed;
  data->originalSpeed = speed;
  data->length = clip->Length();
  data->isSpecialMove = isSpecial;
  animations.push_back(std::move(data));
}

// Added records are searched in the order of adding, so the earliest of equal names wins, and the
// default clip is found only when none of them matches.
AnimationData* Actor::GetAnimationData(std::string_view clipName) {
  for (const auto& data : animations) {
    if (data->clipName == clipName) return data.get();
  }
  return defaultAnimation.clipName == clipName ? &defaultAnimation : nullptr;
}

// An alternative clip also leads to its record, whichever clip the last pick chose.
AnimationData* Actor::GetAnimationData(Handle<AnimationClip> clip) {
  for (const auto& data : animations) {
    if (data->clip == clip || std::ranges::find(data->extraClips, clip) != data->extraClips.end()) return data.get();
  }
  return defaultAnimation.clip == clip ? &defaultAnimation : nullptr;
}

void Actor::Play(std::string_view clipName, float blendingTime, float normalizedTime) {
  _playAnimation(GetAnimationData(clipName), blendingTime, normalizedTime);
}

// Blends over the record's own transition time, and falls back to that of the outgoing clip only
// when it is -1. The record has to outlive its time as the current one, because the actor keeps a
// pointer to it.
void Actor::Play(AnimationData& animationData) { _playAnimation(&animationData, animationData.transitionDuration, 0); }

void Actor::_playAnimation(AnimationData* target, float blendingTime, float normalizedTime) {
  if (!target) return;
  // The pick comes before the checks, so a play that an inactive object or a missing animator
  // stops has still used up a draw.
  target->ChooseAnimation();
  const Handle<AnimationClip> clip = target->currentClip();
  if (!clip || !GetGameObject()->IsActiveInHierarchy() || !animator) return;
  // The sign of the speed selects the controller and the magnitude goes to the animator: -0.5
  // plays the reversed controller at 0.5.
  animator->SetController(target->speed >= 0 ? controller : reversedController);
  // Taken from the record before the states are refilled, so that the outgoing clip can be put
  // back at the same place.
  const float position = GetCurrentClipPosition();
  if (current) animator->OverrideClip(kState1, current->currentClip());
  animator->OverrideClip(kState2, clip);
  if (blendingTime == -1) {
    // For example, with -1 asked for and -1 in the current record, the blend lasts
    // defaultTransitionDuration, 0.15 unless it was changed.
    blendingTime = current ? current->transitionDuration : -1;
    if (blendingTime == -1) blendingTime = defaultTransitionDuration;
  }
  const float magnitude = std::abs(target->speed);
  // Without a blending time or an outgoing clip there is nothing to fade from, so the new clip
  // cuts in at once.
  if (blendingTime <= 0 || !current) {
    animator->Play(kState2, 0, normalizedTime);
  } else {
    // The outgoing clip moves to State1 at its old position, and the zero-length update applies
    // this before the fade to State2 begins. The state name must change first, since
    // SetCurrentClipPosition plays the state that it names.
    current->stateName = kState1;
    SetCurrentClipPosition(position);
    animator->Update(0);
    // The blend is scaled with the speed: at speed 2 a time of 0.15 is passed as 0.3, as the
    // animator is about to run twice as fast.
    animator->CrossFade(kState2, magnitude * blendingTime, 0, normalizedTime);
  }
  // A clip that stands still has played no time, whatever its position.
  target->secondsPlayed = magnitude > 0 ? clip->Length() * normalizedTime / magnitude : 0;
  // Refreshed on each play because the pick may be an alternative of another length, and
  // DoSomeUpdate divides by it.
  target->length = clip->Length();
  target->normalizedTime = normalizedTime;
  SetSpeed(target->speed);
  if (current) current->timesPlayed = 0;
  current = target;
  current->stateName = kState2;
  // Raised last, so a listener that asks the actor finds the new record current and its speed set.
  OnAnimationBegin(*target);
}

bool Actor::IsPlaying(std::string_view clipName, float weight) { return IsPlaying(GetAnimationData(clipName), weight); }

bool Actor::IsPlaying(Handle<AnimationClip> clip) { return IsPlaying(GetAnimationData(clip)); }

bool Actor::IsPlaying(const AnimationData* animData) const { return animData && animData == current; }

// The weight has no influence. Queries by name come here and treat a Once clip with a play counted
// as over; queries by clip use the overload above, which compares only the record.
bool Actor::IsPlaying(const AnimationData* animData, float) const {
  if (!animData || !current) return false;
  if (animData == current && animData->wrapMode == WrapMode::Once && animData->timesPlayed > 0) return false;
  return animData == current;
}

// The engine's set-up may play or ask before the first frame has made a record current.

const std::string& Actor::GetCurrentClipName() const {
  static const std::string none;
  return current ? current->clipName : none;
}

float Actor::GetCurrentClipTime() const { return current ? current->secondsPlayed : 0; }

float Actor::GetCurrentClipPosition() const { return current ? current->normalizedTime : 0; }

void Actor::SetCurrentClipPosition(float normalizedTime, bool pause) {
  if (!current || !animator) return;
  // Seconds and position are set together: on a clip of length 2, a position of 0.25 gives 0.5
  // seconds. Values outside 0 to 1 go to the nearer end.
  const float t = std::clamp(normalizedTime, 0.0f, 1.0f);
  current->secondsPlayed = t * current->length;
  current->normalizedTime = t;
  animator->Play(current->stateName, 0, t);
  animator->Update(0);
  if (pause) Pause();
}

// Only the animator stops. The record keeps its speed, from which RestoreSpeed resumes.
void Actor::Pause() { animator->speed = 0; }

void Actor::SetSpeed(float speed) { animator->speed = std::abs(speed); }

void Actor::SetSpeed(AnimationData* animData, float speed) {
  if (!animData) return;
  // The ratio to the speed given when the clip was added: from 2 to 3 gives 1.5. A record that is
  // not current only stores the values, which its next play applies.
  animData->normalizedSpeed = speed / animData->originalSpeed;
  animData->speed = speed;
  if (animData == current) SetSpeed(speed);
}

void Actor::SetSpeed(std::string_view clipName, float speed) { SetSpeed(GetAnimationData(clipName), speed); }

void Actor::SetNormalizedSpeed(AnimationData* animData, float normalizedSpeed) {
  if (!animData) return;
  animData->normalizedSpeed = normalizedSpeed;
  // Scales the original speed, not the present one, so repeated calls do not add up: with an
  // original speed of 2, a factor of 0.5 gives 1 each time.
  animData->speed = animData->originalSpeed * normalizedSpeed;
  if (animData == current) SetSpeed(animData->speed);
}

void Actor::SetNormalizedSpeed(std::string_view clipName, float normalizedSpeed) {
  SetNormalizedSpeed(GetAnimationData(clipName), normalizedSpeed);
}

void Actor::SetMoveAnimationSpeed(float v) {
  for (const auto& data : animations) {
    if (data->isSpecialMove) SetNormalizedSpeed(data.get(), v);
  }
}

void Actor::RestoreSpeed() {
  if (current) SetSpeed(current->speed);
}

float Actor::GetSpeed() const { return animator->speed; }

float Actor::GetSpeed(std::string_view clipName) { return GetSpeed(GetAnimationData(clipName)); }

float Actor::GetSpeed(const AnimationData* animData) const { return animData->speed; }

float Actor::GetNormalizedSpeed(const AnimationData* animData) const { return animData->normalizedSpeed; }

void Actor::SetMirror(bool toggle) {
  if (toggle == currentMirror) return;
  if (skeleton) {
    if (const auto posed = skeleton->GetSkeleton()) posed->flipX = toggle;
  }
  // Remembered even when there is no skeleton to flip; a repeated call with the same value then
  // does nothing.
  currentMirror = toggle;
}

void Actor::DoSomeUpdate(float targetDeltaTime) {
  if (!animator) return;
  animator->SetEnabled(false);
  animator->Update(targetDeltaTime);
  if (current && current->currentClip()) {
    // The animator's speed is a magnitude, so the time grows for reversed clips too. At speed 2 a
    // step of 0.1 adds 0.2, which on a clip of length 0.8 moves the position by 0.25.
    current->secondsPlayed += animator->speed * targetDeltaTime;
    // A clip of no length is over once it has played any time; only one that has played none keeps its position.
    if (current->length > 0 || current->secondsPlayed != 0) {
      current->normalizedTime = current->secondsPlayed / current->length;
    }
  }
}

}  // namespace vorda
