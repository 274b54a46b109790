/*
 * Builds every tween and sequence through `Run`, which gives it to the runner and returns a handle
 * for further setup. The transform shortcuts only pair a getter with a setter; the start value is
 * read later, when the tween begins.
 */
#include "engine/tween/tweens.h"

#include "engine/scene/transform.h"
#include "engine/tween/tween_runner.h"

namespace engine::Tweens {
namespace {

template <class T>
Handle<T> Run(Owned<T> tween) {
  // Taken before the move, which gives up ownership of the tween.
  const Handle<T> handle = tween;
  TweenRunner::Instance().Add(std::move(tween));
  return handle;
}

}  // namespace

Handle<Tween> Start(Target target, float duration, Action<> begin, Action<float> apply) {
  return Run(MakeOwned<Tween>(target, duration, std::move(begin), std::move(apply)));
}

Handle<Tween> Shake(Target target, Func<Vector3()> get, Action<Vector3> set, float duration,
                    const ShakeSettings& settings) {
  // Shared, because one function writes the origin at the start and another reads it at every
  // step.
  const auto origin = std::make_shared<Vector3>();
  // The path is made here and not at the start, so its random corners are settled now and every
  // loop repeats them.
  const auto apply = [=, path = ShakePath(duration, settings)](float progress) {
    set(*origin + path.OffsetAt(progress));
  };
  // Linear, as the corners are evenly spaced in time; under the default easing the jolts would
  // crowd together at the start.
  return Start(
             target, duration, [=] { *origin = get(); }, apply)
      ->SetEase(Ease::Linear);
}

Handle<Tween> DelayedCall(float seconds, Action<> action) {
  // The wait is the duration and the call is the completion, so killing the tween beforehand drops
  // the call.
  return Start(nullptr, seconds, nullptr, nullptr)->OnComplete(std::move(action));
}

// Entries have to be added before the runner's next step: an empty sequence has no duration, so
// that step would end it.
Handle<Sequence> MakeSequence(Target target) { return Run(MakeOwned<Sequence>(target)); }

// The kills search only what the runner holds. A tween taken into a sequence is not found by its
// own target or id, but stops with the sequence.
void Kill(Target target) { TweenRunner::Instance().KillByTarget(target); }
void KillById(std::string_view id) { TweenRunner::Instance().KillById(id); }
void KillAll() { TweenRunner::Instance().KillAll(); }

Handle<Tween> Move(Handle<Transform> transform, Vector3 position, float duration) {
  return Property(transform, &Transform::Position, &Transform::SetPosition, position, duration);
}

Handle<Tween> LocalMove(Handle<Transform> transform, Vector3 position, float duration) {
  return Property(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, position, duration);
}

Handle<Tween> LocalMoveX(Handle<Transform> transform, float x, float duration) {
  // Each step reads the whole position afresh and replaces only x, so a tween of y can run
  // alongside.
  return PropertyMember(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::x, x, duration);
}

Handle<Tween> LocalMoveY(Handle<Transform> transform, float y, float duration) {
  return PropertyMember(transform, &Transform::LocalPosition, &Transform::SetLocalPosition, &Vector3::y, y, duration);
}

Handle<Tween> Scale(Handle<Transform> transform, Vector3 scale, float duration) {
  return Property(transform, &Transform::LocalScale, &Transform::SetLocalScale, scale, duration);
}

Handle<Tween> Rotate(Handle<Transform> transform, Vector3 eulerAngles, float duration) {
  // The angles become one rotation, so a turn of 360 degrees from the present one shows no motion.
  return Property(transform, &Transform::Rotation, &Transform::SetRotation, FromEuler(eulerAngles), duration);
}

Handle<Tween> LocalRotate(Handle<Transform> transform, Vector3 eulerAngles, float duration) {
  return Property(transform, &Transform::LocalRotation, &Transform::SetLocalRotation, FromEuler(eulerAngles), duration);
}

Handle<Tween> ShakeLocalPosition(Handle<Transform> transform, float duration, const ShakeSettings& settings) {
  return Shake(transform, Bind(transform, &Transform::LocalPosition), Bind(transform, &Transform::SetLocalPosition),
               duration, settings);
}

Handle<Tween> ShakeScale(Handle<Transform> transform, float duration, const ShakeSettings& settings) {
  // The offset is added to the scale, not multiplied: an offset of 0.2 on a scale of 2 gives 2.2.
  return Shake(transform, Bind(transform, &Transform::LocalScale), Bind(transform, &Transform::SetLocalScale), duration,
               settings);
}

}  // namespace engine::Tweens
