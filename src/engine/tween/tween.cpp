/*
 * Turns a time into a loop and a fraction, eases the fraction and hands it to the tween's
 * function. A sequence is a tween whose function seeks or rewinds its entries, so they take the
 * same path. Callbacks may kill a tween midway, which is why its running state is tested again
 * between the steps.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/tween/tween_runner.h"
#include "engine/tween/tweens.h"

namespace engine {

Tween::Tween(HandleBase target, float duration, Action<> begin, Action<float> apply)
    : duration(duration > 0 ? duration : 0), target(target), begin(std::move(begin)), apply(std::move(apply)) {}

Handle<Tween> Tween::SetEase(Ease value) {
  ease = value;
  return this;
}

Handle<Tween> Tween::SetDelay(float seconds) {
  delay = std::max(seconds, 0.0f);
  return this;
}

Handle<Tween> Tween::SetLoops(int count, LoopType type) {
  loops = count < 0 ? kForever : std::max(count, 1);
  loopType = type;
  return this;
}

Handle<Tween> Tween::SetId(std::string value) {
  id = std::move(value);
  return this;
}

Handle<Tween> Tween::SetUnscaledTime() {
  unscaledTime = true;
  return this;
}

Handle<Tween> Tween::OnUpdate(Action<> action) {
  onUpdate = std::move(action);
  return this;
}

Handle<Tween> Tween::OnComplete(Action<> action) {
  onComplete = std::move(action);
  return this;
}

void Tween::Kill() { MarkDead(); }

float Tween::TotalDuration() const {
  if (loops == kForever) return std::numeric_limits<float>::infinity();
  return delay + duration * static_cast<float>(loops);
}

// A target that tests false stops the tween, unless its id is the empty one, which belongs to a
// tween made without a target.
bool Tween::IsRunning() const { return !IsDead() && (target || target.Id() == ObjectId{}); }

void Tween::Seek(double time) {
  // Frame times are rounded, and their sum must not miss the end by a hair.
  constexpr double kTolerance = 1e-6;

  if (!IsRunning()) return Kill();
  position = time;
  // Keeping the former state makes arrival count once: a further step at the end returns below
  // without calling any listener.
  const bool wasAtEnd = std::exchange(atEnd, time + kTolerance >= TotalDuration());
  const bool isWaiting = !begun && !atEnd && time < delay;
  if (isWaiting || (wasAtEnd && atEnd)) return;

  if (!std::exchange(begun, true)) begin();
  Show(std::max(time - delay, 0.0));
  if (IsRunning()) onUpdate();
  if (atEnd && IsRunning()) onComplete();
}

void Tween::Rewind(double time) {
  // The time still lies past this tween's end, so there is nothing to take back.
  if (time > TotalDuration()) return;
  // Lets a later pass forwards arrive at the end, and report it, again.
  atEnd = false;
  time > delay ? Show(time - delay) : Apply(0, 0);
}

void Tween::Show(double playTime) {
  const bool isOver = atEnd || duration == 0;
  // At the end of 3 loops this is 3, giving loop 2 and fraction 1 rather than loop 3 and fraction
  // 0. Midway, 2.5 seconds of 1-second loops give loop 2 and fraction 0.5. The maximum covers
  // `kForever`, which is negative, when the duration is zero.
  const double loopsPlayed = isOver ? std::max(loops, 1) : playTime / duration;
  const int loop = static_cast<int>(loopsPlayed) - (isOver ? 1 : 0);
  if (loop > currentLoop) {
    // Each loop is shown to its end and from its start, so that a sequence drops none of its calls.
    Apply(currentLoop, 1);
    Apply(loop, 0);
  }
  Apply(loop, static_cast<float>(loopsPlayed - loop));
}

void Tween::Apply(int loop, float fraction) {
  currentLoop = loop;
  const bool backwards = loopType == LoopType::Yoyo && loop % 2 == 1;
  if (IsRunning()) apply(EvaluateEase(ease, backwards ? 1 - fraction : fraction));
}

Sequence::Sequence(HandleBase target) : Tween(target, 0, nullptr, nullptr) {
  apply = Bind(this, &Sequence::ShowEntries);  // Only now does `this` have an identity to bind to.
  // Left unset, the easing would be `OutQuad`, which would bend the time of every entry.
  SetEase(Ease::Linear);
}

Handle<Sequence> Sequence::Append(Handle<Tween> tween) { return Insert(duration, tween); }

Handle<Sequence> Sequence::Join(Handle<Tween> tween) {
  return Insert(entries.empty() ? 0 : entries.back().start, tween);
}

Handle<Sequence> Sequence::AppendInterval(float seconds) { return Append(Tweens::DelayedCall(seconds, nullptr)); }

Handle<Sequence> Sequence::AppendCallback(Action<> action) { return Append(Tweens::DelayedCall(0, std::move(action))); }

Handle<Sequence> Sequence::Insert(float start, Handle<Tween> tween) {
  // Its infinite total would make the sequence's duration infinite as well.
  if (tween->loops == kForever) throw std::invalid_argument("A tween that loops forever cannot be part of a sequence");
  entries.push_back({start, TweenRunner::Instance().Release(tween)});
  // A tween inserted at 1 with a delay of 0.5 and two loops of 1 second ends at 3.5; a shorter one
  // leaves the duration as it is.
  duration = std::max(duration, start + tween->TotalDuration());
  return this;
}

void Sequence::ShowEntries(float progress) {
  const float time = progress * duration;
  // Time runs backwards when a loop restarts or a yoyo returns.
  if (std::exchange(shownTime, time) > time) {
    // Last to first, so that of two tweens of one value the earlier has the last word.
    for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry) {
      if (entry->tween->begun) entry->tween->Rewind(time - entry->start);
    }
    return;
  }
  // By index, because a callback may add entries and so move the list.
  for (std::size_t i = 0; i < entries.size() && IsRunning(); ++i) {
    Tween& tween = *entries[i].tween;
    // At full progress each entry gets its own total, so that rounding cannot leave it short of
    // its end.
    if (time >= entries[i].start) tween.Seek(progress >= 1 ? tween.TotalDuration() : time - entries[i].start);
  }
}

}  // namespace engine
