#pragma once

#include <memory>
#include <string_view>
#include <type_traits>

#include "engine/object/math.h"
#include "engine/tween/shake.h"
#include "engine/tween/tween.h"

namespace engine {
class Transform;
}

/// Makes and kills tweens; "engine/tween/ui_tweens.h" adds the shortcuts for widgets.
///
/// A tween belongs to a target and is killed when that dies, so its callbacks may use the target freely. Durations are
/// in seconds of game time, the easing is `OutQuad` unless set, and a start value is read when the delay has passed.
namespace engine::Tweens {

/// The object that a tween belongs to: a handle, `this`, or `nullptr` for none.
struct UNREFLECTED Target : HandleBase {
  Target(HandleBase handle) : HandleBase(handle) {}
  Target(const Object* object) : HandleBase(object ? object->Id() : ObjectId{}) {}
};

/// The general form; see `Tween`'s constructor.
Handle<Tween> Start(Target target, float duration, Action<> begin, Action<float> apply);

namespace detail {

template <class T>
T Between(const T& from, const T& to, float progress) {
  if (progress == 1) return to;
  if constexpr (std::is_same_v<T, Quaternion>) {
    return glm::slerp(from, to, progress);
  } else if constexpr (std::is_integral_v<T>) {
    return from + RoundToInt(static_cast<float>(to - from) * progress);
  } else {
    return LerpUnclamped(from, to, progress);
  }
}

}  // namespace detail

/// Takes a number, vector, colour or rotation from what `get` gives to `end`, handing each step to `set`.
template <class Getter, class T = std::remove_cvref_t<std::invoke_result_t<Getter>>>
Handle<Tween> To(Target target, Getter get, Action<std::type_identity_t<T>> set, std::type_identity_t<T> end,
                 float duration) {
  const auto start = std::make_shared<T>();
  return Start(
      target, duration, [=] { *start = get(); }, [=](float progress) { set(detail::Between(*start, end, progress)); });
}

template <class T>
Handle<Tween> FromTo(Target target, T start, std::type_identity_t<T> end, float duration,
                     Action<std::type_identity_t<T>> set) {
  return Start(target, duration, nullptr, [=](float progress) { set(detail::Between(start, end, progress)); });
}

/// Tweens a property of `object`, given by its two accessors.
template <class Class, class Getter, class Setter, class T>
Handle<Tween> Property(Handle<Class> object, Getter get, Setter set, T end, float duration) {
  return To(
      &*object, [=] { return T(std::invoke(get, *object)); }, [=](T value) { std::invoke(set, *object, value); }, end,
      duration);
}

/// Tweens one member of such a property, as the x of a position or the alpha of a colour, and leaves the rest alone.
template <class Class, class Getter, class Setter, class T>
Handle<Tween> PropertyMember(Handle<Class> object, Getter get, Setter set, float T::*member, float end,
                             float duration) {
  const auto setMember = [=](float value) {
    T whole = std::invoke(get, *object);
    whole.*member = value;
    std::invoke(set, *object, whole);
  };
  return To(
      &*object, [=] { return std::invoke(get, *object).*member; }, setMember, end, duration);
}

/// Jolts a vector about the value that it has at the start, and returns it there.
Handle<Tween> Shake(Target target, Func<Vector3()> get, Action<Vector3> set, float duration,
                    const ShakeSettings& settings);

Handle<Tween> DelayedCall(float seconds, Action<> action);
Handle<Sequence> MakeSequence(Target target);

/// None of these completes what it kills.
void Kill(Target target);
void KillById(std::string_view id);
void KillAll();

Handle<Tween> Move(Handle<Transform> transform, Vector3 position, float duration);
Handle<Tween> LocalMove(Handle<Transform> transform, Vector3 position, float duration);
Handle<Tween> LocalMoveX(Handle<Transform> transform, float x, float duration);
Handle<Tween> LocalMoveY(Handle<Transform> transform, float y, float duration);
Handle<Tween> Scale(Handle<Transform> transform, Vector3 scale, float duration);
/// Both turn the shorter way round.
Handle<Tween> Rotate(Handle<Transform> transform, Vector3 eulerAngles, float duration);
Handle<Tween> LocalRotate(Handle<Transform> transform, Vector3 eulerAngles, float duration);
Handle<Tween> ShakeLocalPosition(Handle<Transform> transform, float duration, const ShakeSettings& settings);
Handle<Tween> ShakeScale(Handle<Transform> transform, float duration, const ShakeSettings& settings);

}  // namespace engine::Tweens

namespace vorda {
namespace Tweens = engine::Tweens;
}
