/*
 * Plays, queues, stops and inspects animations on the tracks of one skeleton, found when the
 * component is created. `Contains` checks names against the list gathered at that moment, and
 * `Play`, `PlayQueue` and `SetDefault` go through it before they touch a track. Methods that use
 * `Tracks` raise an error on an object without a skeleton, while those that test `_animation` or
 * `AnimationState` themselves do nothing. Deferred calls run from another object's routine and
 * come back to `Play` or `PlayQueue` a frame later.
 */
#include "features/portrait/skeleton/spine_animation_mono.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr float kForcedStep = 0.0333f;

Routine CallNextFrame(Handle<engine::Component> caller, Action<> action) {
  co_await engine::NextFrame();
  // The component may have been destroyed during the wait, and the action uses it through a plain
  // `this`, so the handle is tested first.
  if (caller) action();
}

/// On a long-lived host, so that hiding the skeleton's object does not cancel the call.
void Defer(Handle<engine::Component> caller, Action<> action) {
  CBGameUIManager::Instance()->StartRoutine(CallNextFrame(caller, std::move(action)));
}

}  // namespace

bool SpineAnimationMono::isBaseAnimation(std::string_view animation) { return animation == BaseAnimation_1; }

std::shared_ptr<engine::AnimationState> SpineAnimationMono::AnimationState() const {
  return _animation ? _animation->GetState() : nullptr;
}

std::shared_ptr<engine::Skeleton> SpineAnimationMono::skeleton() const {
  return _animation ? _animation->GetSkeleton() : nullptr;
}

engine::TrackEntryPtr SpineAnimationMono::Play(std::string_view name, bool isLoop, int layer, float mixDuration) {
  if (!Contains(name)) return nullptr;
  // Only "base_01" on track 0 is spared a restart, and its running entry keeps its own loop and
  // mix settings, whatever was passed. "base_02", or "base_01" on another track, starts anew.
  if (layer == BaseTrack && isBaseAnimation(name) && GetCurrentAnimation(BaseTrack) == BaseAnimation_1) {
    return Tracks()->GetCurrent(BaseTrack);
  }
  engine::TrackEntryPtr entry = Tracks()->SetAnimation(layer, name, isLoop);
  entry->mixDuration = mixDuration;
  return entry;
}

float SpineAnimationMono::PlayQueue(std::string_view name, bool isLoop, float delay, int layer, float mixDuration) {
  // An unlisted name gives 0, so a caller adding up durations counts it as no time.
  if (!Contains(name)) return 0;
  const engine::TrackEntryPtr entry = Tracks()->AddAnimation(layer, name, isLoop, delay);
  entry->mixDuration = mixDuration;
  entry->timeScale = 1;
  entry->trackTime = 0;
  return entry->GetAnimation()->duration;
}

void SpineAnimationMono::WaitToPlay(std::string name, int, bool isLoop, int layer, float mixDuration) {
  // The closure holds its own copy of the name, and whether the name is listed is checked only
  // when `Play` runs.
  Defer(this, [=, this] { Play(name, isLoop, layer, mixDuration); });
}

void SpineAnimationMono::WaitToAdd(std::string name, int, bool isLoop, int layer, float mixDuration, float delay) {
  Defer(this, [=, this] { PlayQueue(name, isLoop, delay, layer, mixDuration); });
}

void SpineAnimationMono::SetDefault(std::string_view name) {
  // This bypasses `Play`, so "base_01" does restart here, and the entry's mix duration is not set.
  if (Contains(name)) Tracks()->SetAnimation(BaseTrack, name, true);
}

void SpineAnimationMono::ClearDefault() { ClearTrack(BaseTrack); }

// The order is the preference: a skeleton with "run" but no "idle" runs, and "base_01" is the last
// resort.
void SpineAnimationMono::PlayIdle() { LoopFirstListed({BattleIdle_0, "run", "run4", BaseAnimation_1}); }

void SpineAnimationMono::PlayRun() { LoopFirstListed({"run", "run4"}); }

void SpineAnimationMono::ClearTrack(int trackIndex) {
  // Does nothing without a skeleton, whereas `Stop` raises an error there.
  if (const auto state = AnimationState()) state->ClearTrack(trackIndex);
}

void SpineAnimationMono::Stop(int trackIndex) { Tracks()->ClearTrack(trackIndex); }

void SpineAnimationMono::Stop() { Tracks()->ClearTracks(); }

void SpineAnimationMono::SetTimeScale(float timeScale) {
  if (_animation) _animation->timeScale = timeScale;
}

void SpineAnimationMono::ForceUpdateOneFrame() { Advance(kForcedStep); }

void SpineAnimationMono::Advance(float delta) {
  if (_animation) _animation->Advance(delta);
}

std::optional<std::string> SpineAnimationMono::CurrentAnimationName() const {
  for (int track = 0; track < Tracks()->TrackCount(); ++track) {
    // Idle tracks and entries with an empty name are passed over, so with track 0 idle the name on
    // track 1 is returned.
    if (std::optional<std::string> name = GetCurrentAnimation(track); name && !name->empty()) return name;
  }
  return std::nullopt;
}

std::optional<std::string> SpineAnimationMono::GetCurrentAnimation(int track) const {
  const engine::TrackEntryPtr entry = Tracks()->GetCurrent(track);
  if (!entry) return std::nullopt;
  return entry->AnimationName();
}

// Only the lowest busy track counts: with "base_01" on track 0 and "base_eye" on track 2, asking
// for "base_eye" gives false.
bool SpineAnimationMono::IsPlaying(std::string_view name) const { return CurrentAnimationName() == name; }

bool SpineAnimationMono::Contains(std::string_view name, bool) const {
  return std::ranges::find(animationList, name) != animationList.end();
}

engine::AnimationPtr SpineAnimationMono::GetAnimation(std::string_view aniName) const {
  return Tracks()->GetData().FindAnimation(aniName);
}

engine::AnimationPtr SpineAnimationMono::GetAniamtion(std::string_view name) const {
  return Contains(name) ? GetAnimation(name) : nullptr;
}

float SpineAnimationMono::GetAniamtionTime(std::string_view name) const {
  const engine::AnimationPtr animation = GetAniamtion(name);
  return animation ? animation->duration : 0;
}

// The first slot in setup order is the figure's base and stays as it is set up.

void SpineAnimationMono::HideBone(std::string_view boneName) {
  // The one comparison turns away both a missing slot, whose index is negative, and the first
  // slot, whose index is 0.
  if (Tracks()->GetData().FindSlotIndex(boneName) > 0) skeleton()->SetAttachment(boneName, "");
}

void SpineAnimationMono::ShowBone(std::string_view boneName, std::string_view textureName) {
  const auto pose = skeleton();
  if (!pose) return;
  const int slot = pose->GetData().FindSlotIndex(boneName);
  // The attachment is looked up before it is set, so an unknown texture name leaves the slot
  // showing what it had.
  if (slot > 0 && pose->GetAttachment(slot, textureName)) pose->SetAttachment(boneName, textureName);
}

void SpineAnimationMono::OnCreate() {
  // The UI skeleton wins when the object has both kinds.
  _animation = GetComponent<engine::SkeletonGraphic>();
  if (!_animation) _animation = GetComponent<engine::SkeletonAnimation>();
  if (!_animation) return;

  const engine::SkeletonData& data = Tracks()->GetData();
  for (const engine::AnimationPtr& animation : data.Animations()) animationList.push_back(animation->name);
  // Animations not loaded yet are listed too; otherwise `Contains` would refuse them and they
  // could never be played by name.
  std::ranges::move(data.OnDemandAnimationNames(), std::back_inserter(animationList));
}

std::shared_ptr<engine::AnimationState> SpineAnimationMono::Tracks() const {
  auto state = AnimationState();
  if (!state) throw engine::NullError(fmt::format("\"{}\" has no skeleton", Name()));
  return state;
}

void SpineAnimationMono::LoopFirstListed(std::initializer_list<std::string_view> names) {
  for (const std::string_view name : names) {
    // A null result from `Play` means that the name is not listed, so the next is tried. The loop
    // runs on `Play`'s default layer, track 1, and with no name listed the tracks stay as they
    // are.
    if (Play(name, true)) return;
  }
}

}  // namespace vorda
