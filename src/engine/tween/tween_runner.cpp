/*
 * Holds the running tweens in one list and moves each on by the frame's delta, in the phase that
 * the constructor subscribes to. Kills only mark a tween and `Release` leaves an empty place, so
 * the list shrinks in `Step` alone, after its loop.
 */
#include "engine/tween/tween_runner.h"

#include <algorithm>

#include "engine/object/global.h"
#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/scene/frame.h"

namespace engine {

TweenRunner& TweenRunner::Instance() { return Global<TweenRunner>(); }

TweenRunner::TweenRunner() { Frame::On(Frame::Phase::Frame, Bind(this, &TweenRunner::Step)); }

void TweenRunner::Add(Owned<Tween> tween) { tweens.push_back(std::move(tween)); }

Owned<Tween> TweenRunner::Release(Handle<Tween> tween) {
  const auto found = std::ranges::find(tweens, &*tween, &Owned<Tween>::get);
  if (found == tweens.end()) throw std::invalid_argument("The tween is already part of a sequence");
  // The place stays behind as null, so every loop over the list has to test for that.
  return std::move(*found);
}

void TweenRunner::KillById(std::string_view id) {
  // Unnamed tweens have an empty id too, and would all match.
  if (id.empty()) return;
  for (const auto& tween : tweens) {
    if (tween && tween->id == id) tween->Kill();
  }
}

void TweenRunner::KillByTarget(HandleBase target) {
  if (!target) return;
  for (const auto& tween : tweens) {
    if (tween && tween->target.Id() == target.Id()) tween->Kill();
  }
}

void TweenRunner::KillAll() {
  for (const auto& tween : tweens) {
    if (tween) tween->Kill();
  }
}

void TweenRunner::Step() {
  // By index, and only those that exist now: callbacks add tweens, which begin in the next frame.
  for (std::size_t i = 0, count = tweens.size(); i < count; ++i) {
    Tween* tween = tweens[i].get();
    if (!tween) continue;
    const float delta = tween->unscaledTime ? Time::UnscaledDelta() : Time::Delta();
    const bool succeeded = Guarded("tween", [&] { tween->Seek(tween->position + delta); });
    // A step that fails ends its tween just as arrival does, so it is not run again next frame.
    if (!succeeded || tween->atEnd) tween->Kill();
  }
  std::erase_if(tweens, [](const Owned<Tween>& tween) { return !tween || tween->IsDead(); });
}

}  // namespace engine
