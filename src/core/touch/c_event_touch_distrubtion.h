#pragma once

#include <map>
#include <optional>
#include <vector>

#include "engine/input/touch_gestures.h"
#include "engine/scene/game_object.h"

namespace engine {
class Camera;
}

namespace vorda {

/// Is given the object that was touched.
using TouchEventDistrubtionCall = Action<Handle<GameObject>>;
using TouchHandler = Action<const engine::Gesture&>;
/// The callbacks for one kind of event, by object. An entry lasts while its chain has a callback.
using TouchListeners = std::map<Handle<GameObject>, std::vector<TouchEventDistrubtionCall>>;

/// Hands the first finger's touches to the world object under it, found by ray casts against box colliders. It also
/// gives every lift of a finger its tap effect and its click sound.
///
/// Nothing here looks at the UI: a screen that must keep touches from the world behind it calls SetEnabled(false).
/// The registrations belong to the class, and outlast scenes and dispatchers.
class CEventTouchDistrubtion : public Component {
 public:
  static constexpr char DisableTouchEffectTag[] = "DiableTouchEffect";
  static constexpr char UntaggedTag[] = "Untagged";

  /// A later camera's hit replaces an earlier one's only when the camera has a greater depth and the hit is nearer.
  void AddCamera(Handle<engine::Camera> newCamera);
  void RemoveCamera(Handle<engine::Camera> removeCamera);

  /// The latest event of the first finger; nothing before the first touch.
  static std::optional<engine::Gesture> CurTouch();

  /// The switch of all touch gestures, global handlers included. It hides the switch of the component itself.
  static void SetEnabled(bool v);
  static bool IsEnable();

  // Each object has a chain of callbacks for each kind of event. "Down" comes every frame while the finger stays.
  // A click is a lift within 0.2 s on the object that the finger was on, and comes before that lift's "up".
  static void RegisterClickEvent(Handle<GameObject> go, TouchEventDistrubtionCall call);
  static void RegisterStartEvent(Handle<GameObject> go, TouchEventDistrubtionCall call);
  static void RegisterDownEvent(Handle<GameObject> go, TouchEventDistrubtionCall call);
  static void RegisterUpEvent(Handle<GameObject> go, TouchEventDistrubtionCall call);
  /// False, and nothing is registered, unless the object has a click chain already.
  static bool RegisterClickEventAtHead(Handle<GameObject> go, TouchEventDistrubtionCall call);

  // These take back the latest registration of `call`.
  static void UnRegisterClickEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call);
  static void UnRegisterStartEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call);
  static void UnRegisterDownEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call);
  static void UnRegisterUpEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call);

  // These drop the whole chain.
  static void UnRegisterClickEvent(Handle<GameObject> go);
  static void UnRegisterStartEvent(Handle<GameObject> go);
  static void UnRegisterDownEvent(Handle<GameObject> go);
  static void UnRegisterUpEvent(Handle<GameObject> go);

  // Global handlers hear of every finger, wherever it is.
  static void RegisterStartEvent(TouchHandler handler);
  static void RegisterDownEvent(TouchHandler handler);
  static void RegisterUpEvent(TouchHandler handler);
  static void UnRegisterStartEvent(const TouchHandler& handler);
  static void UnRegisterDownEvent(const TouchHandler& handler);
  static void UnRegisterUpEvent(const TouchHandler& handler);

  /// Marks an object through its tag, unless it has a tag of its own. The mark is for callers to read.
  static void DisableTouchEffect(Handle<GameObject> target);
  static void EnableTouchEffect(Handle<GameObject> target);
  static bool IsTouchEffectEnabled(Handle<GameObject> target);

  /// For the tutorial: from now on only `specialObj` is handled. When nothing is registered for it, the result is
  /// false and the restriction begins all the same, without making it the exception.
  static bool StartSpecialStatus(Handle<GameObject> specialObj);
  /// Whether there was an exception.
  static bool EndSpecialStatus();

 private:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnFrame() override;
  void OnDestroy() override;

  void On_TouchStart(const engine::Gesture& gesture);
  void On_TouchDown(const engine::Gesture& gesture);
  void On_TouchUp(const engine::Gesture& gesture);

  Handle<GameObject> Pick(Vector2 screenPoint, float reach) const;
  static bool CanHandleTouch(Handle<GameObject> obj);
  /// The first touch has just been lifted (a cancelled one does not count).
  static bool HasAnyTouchUp();
  static void GetTouchPos(Vector2& pos);
  static void TouchSfx();

  std::vector<Handle<engine::Camera>> _activeCameras;
  /// The object that the finger was last seen on while down.
  Handle<GameObject> _current;

  // Shared by every dispatcher, and kept for the whole process.
  static std::optional<engine::Gesture> _curTouch;
  static TouchListeners _clickListeners;
  static TouchListeners _touchStartListeners;
  static TouchListeners _touchDownListeners;
  static TouchListeners _touchUpListeners;
  static bool _isSpecialStatus;
  static Handle<GameObject> _specialObj;
};

}  // namespace vorda
