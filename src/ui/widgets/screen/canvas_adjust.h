#pragma once

#include "engine/ui/canvas/canvas.h"
#include "ui/widgets/screen/screen_shape.h"

namespace vorda {

/// Fits the UI root to the screen. The root grows from the reference size along one axis, but stays clear of the notch
/// and within `maxWidth`; bars cover what is left at the sides.
class CanvasAdjust : public Component {
 public:
  /// The one that the start-up made.
  static Handle<CanvasAdjust> _;
  /// Puts the root canvas in that space, with its camera seeing `viewHeight` UI units at a hundredth of a world unit.
  static void PlaceRootCanvas(engine::CanvasSpace space, float viewHeight);

  /// The start-up calls it once. From then on it repeats by itself whenever the window is resized.
  void Adjust();

  float width = ScreenShape::StandardWidth;
  float height = ScreenShape::StandardHeight;
  /// On a screen that is narrower than this the root grows in height, and on any other in width.
  float ratio = ScreenShape::StandardAspect;
  float maxWidth = 1574.9999f;

 private:
  void OnCreate() override;
  /// The developer's keys, which hand the fitting to a script.
  void OnFrame() override;
};

}  // namespace vorda
