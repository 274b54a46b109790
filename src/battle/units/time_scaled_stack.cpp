/*
 * Keeps requests sorted by scale and lets the front one decide the speed of a clock. Pushing,
 * cancelling and running out report to the owner only when the front entry changes, while clearing
 * reports regardless. The functions at the end move an effect's parts onto a timeline, with a
 * marker component as the guard against doing it twice.
 */
#include "battle/units/time_scaled_stack.h"

#include <algorithm>

#include "core/text/format.h"
#include "engine/anim/animator.h"
#include "engine/clock/timeline.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/game_object.h"

namespace vorda {

TimeScaleData::TimeScaleData(float scale, float time, engine::Action<> callback)
    : scale(scale), time(time), callback(std::move(callback)) {}

std::string TimeScaleData::ToString() const { return Format("[TimeScaleData: scale={0}, time={1}]", scale, time); }

int TimeScaledStack::GetNewId() { return currentId++; }

int TimeScaledStack::Push(TimeScaleData asd) {
  if (asd.time <= 0) return -1;
  asd.id = GetNewId();
  // Inserts before the first strictly larger scale: with 0.2 and 0.5 held, another 0.5 goes last
  // and a 0.1 goes first.
  const auto slower = std::ranges::find_if(theStack, [&](const TimeScaleData& held) { return held.scale > asd.scale; });
  // Must be read before the insertion, which invalidates the iterator. In an empty stack begin
  // equals end, so a first request also counts as the head.
  const bool atHead = slower == theStack.begin();
  const int id = asd.id;
  theStack.insert(slower, std::move(asd));
  if (atHead) OnPeekChanged();
  return id;
}

void TimeScaledStack::Cancel(int id) {
  const auto found = std::ranges::find(theStack, id, &TimeScaleData::id);
  if (found == theStack.end()) return;
  const bool atHead = found == theStack.begin();
  theStack.erase(found);
  if (atHead) OnPeekChanged();
}

void TimeScaledStack::Clear() {
  theStack.clear();
  OnPeekChanged();
}

void TimeScaledStack::UpdateWithRealTime(float deltaTime) {
  if (theStack.empty()) return;
  // Requests further back keep their time: 1 second at 0.1 pushed over 2 seconds at 0.5 slows the
  // clock for 3 seconds in all.
  theStack.front().time -= deltaTime;
  if (theStack.front().time > 0) return;
  // Moved out before the entry is erased and called last, so the callback finds the stack and the
  // reported scale already up to date.
  const engine::Action<> callback = std::move(theStack.front().callback);
  theStack.erase(theStack.begin());
  OnPeekChanged();
  callback();
}

const TimeScaleData* TimeScaledStack::Peek() const {
  // Only the head ages, and it leaves as it runs out, so a held head always has time left.
  return theStack.empty() ? nullptr : &theStack.front();
}

void TimeScaledStack::OnPeekChanged() {
  if (!theStack.empty()) {
    OnSetTimeScale(Peek()->scale);
  } else {
    OnResetTimeScale();
  }
}

namespace TimeScaledFx {

void CreateTimedFx(Handle<engine::GameObject> fx, Handle<engine::Timeline> targetTimeline) {
  if (!fx || fx->GetComponent<MarkTimeScale>()) return;
  for (const Handle<engine::ClockFollower>& follower : fx->GetComponentsInChildren<engine::ClockFollower>(true)) {
    // Particles and animators keep a timeline that their template gave them; every other part goes on the clock.
    const bool keepsOwn = follower.As<engine::ParticleSystem>() || follower.As<engine::Animator>();
    if (!keepsOwn || !follower->GetTimeline()) follower->SetTimeline(targetTimeline);
  }
  fx->AddComponent<MarkTimeScale>();
}

Handle<engine::Timeline> EnsureGlobalTimeline(Handle<engine::GameObject> fx, std::string_view key) {
  const Handle<engine::Timeline> timeline = fx->GetOrAddComponent<engine::Timeline>();
  timeline->FollowGlobal(key);
  return timeline;
}

void CreateNormalTimedFx(Handle<engine::GameObject> fx) { CreateTimedFx(fx, EnsureGlobalTimeline(fx, "root")); }

void CreateIndieTimedFx(Handle<engine::GameObject> fx) { CreateTimedFx(fx, EnsureGlobalTimeline(fx, "indie")); }

}  // namespace TimeScaledFx

}  // namespace vorda
