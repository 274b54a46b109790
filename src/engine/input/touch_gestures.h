#pragma once

#include "engine/object/math.h"
#include "engine/object/signal.h"
#include "engine/scene/component.h"

namespace engine {

/// What a finger is doing, in screen points.
struct Gesture {
  /// 0 for the first finger.
  int fingerIndex = 0;
  Vector2 startPosition{0};
  Vector2 position{0};
  /// Since the previous frame.
  Vector2 deltaPosition{0};
  /// Real seconds since the finger landed.
  float actionTime = 0;
  /// Always false outside UI mode.
  bool isOverUi = false;
};

/// Turns fingers into events, in its per-frame step. One instance is enough; the events and switches belong to the
/// class, so they can be used before it exists.
class TouchGestures : public Component {
 public:
  /// A finger has landed.
  static Signal<const Gesture&>& TouchStart();
  /// Raised in every later frame while it stays down.
  static Signal<const Gesture&>& TouchDown();
  /// It has been lifted, or the system has taken it away.
  static Signal<const Gesture&>& TouchUp();

  /// While switched off, it raises nothing.
  static bool IsSwitchedOn();
  static void SwitchOn(bool on);

  /// In UI mode, which is on at first, each gesture tells whether the finger is over the interface.
  static bool IsUiMode();
  static void SetUiMode(bool on);
  /// The UI toolkit's answer to whether a screen point lies on the interface.
  static void SetUiHitTest(Func<bool(Vector2)> hitTest);

 private:
  void OnFrame() override;
};

}  // namespace engine
