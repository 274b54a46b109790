#pragma once

#include <string>

#include "features/portrait/skeleton/spine_animation_mono.h"

namespace engine {
class Tween;
}  // namespace engine

namespace vorda {

/// The skeleton component of a large portrait: a chibi's, plus a scrub of one animation by the finger, and the flag
/// that says whether the portrait moves at all.
class PaintingDrag : public SpineAnimationMono {
 public:
  /// False holds the portrait still in its base pose: animations play on it only when a caller forces them.
  bool KeepMove() const { return keepMove; }
  void SetKeepMove(bool value) { keepMove = value; }

  bool CanDrag() const { return drag != nullptr; }
  float DragElapseTime() const { return dragElapseTime; }
  void SetDragElapseTime(float value) { dragElapseTime = value; }

  /// Moving the finger down by `delta` pixels advances the drag animation, moving it up rewinds it.
  void Drag(float delta);
  /// The next drag starts from the first frame; the elapsed time stays for the caller to read.
  void ExitDrag();
  /// Fades the renderers on the portrait's own object, not its children, from alpha `from` to `to` over `time`
  /// seconds. Scripts call it.
  Handle<engine::Tween> FadeAlpha(float from, float to, float time);

  std::string dragName = "special_02";
  /// The fraction of the drag animation that one pixel covers.
  float dragRate = 0.004f;

 protected:
  void OnFirstFrame() override;

 private:
  void FindDrag();

  engine::AnimationPtr drag;
  float dragDuration = 0;
  bool keepMove = false;
  float dragPercent = 0;
  float dragElapseTime = 0;
};

}  // namespace vorda
