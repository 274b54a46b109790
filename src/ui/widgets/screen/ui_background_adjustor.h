#pragma once

#include "engine/ui/rect_transform.h"
#include "ui/widgets/screen/screen_shape.h"

namespace vorda {

/// Fits its object to the shape of the screen, once, when it is created. An object without a rectangle is just scaled
/// up by the aspect factor.
class UIBackgroundAdjustor : public Component {
 public:
  /// Each but the first is the method of its name. Templates may give them by number.
  enum class Style {
    /// Scales a picture until it covers the screen.
    CalSize,
    CalHeight,
    CalWidth,
    CalFullScreen,
    CalFullScreenByScale,
    CalFullScreenByPosition,
    CalFullScreenByPosition2,
    ScaleByRoot,
    ScaleSize,
    Scale,
    ScaleZ,
    ScaleHeightByPainting,
    ScaleLoginPanelPaintingByPainting,
    ScalePaintingByRatio,
  };

  void Adjust();

  /// Works out `AdjustScale`: the scale at which the sprite covers the screen, or else just the aspect factor.
  void CalSize(bool calculateExtend);
  float AdjustScale() const { return m_adjust_scale; }

  /// These three add to the size what the UI root has grown by. The first two then have a list lay itself out again.
  void CalHeight();
  void CalWidth();
  void CalFullScreen();
  /// Adds the root's growth by scaling.
  void CalFullScreenByScale();
  /// Moves it outwards as the root has grown.
  void CalFullScreenByPosition();
  /// Centres it, and lowers it by a quarter of the root's added height.
  void CalFullScreenByPosition2();
  /// Multiplies the size by the root's growth along each axis.
  void ScaleByRoot();
  /// These three go by the larger of the root's two growths.
  void ScaleSize();
  void Scale();
  void ScaleZ();
  /// These three keep a portrait at the size that it has on the reference screen.
  void ScaleHeightByPainting();
  void ScaleLoginPanelPaintingByPainting();
  void ScalePaintingByRatio();

  Style style = Style::CalSize;
  /// The size of the picture. It is taken from the rectangle, unless that is twice the reference size or more.
  float sprite_width = ScreenShape::StandardWidth;
  float sprite_height = ScreenShape::StandardHeight;
  /// A copy of an adjusted object inherits this, and so is not adjusted again.
  bool mHasAdjusted = false;

 private:
  void OnCreate() override;
  void ApplyStyle();
  void Cover();
  void Grow(Vector2 amount);
  Handle<RectTransform> OwnRect() const;

  float m_adjust_scale = 0;
  /// The object's own rectangle, as the last adjustment found it.
  Handle<RectTransform> rTran;
};

}  // namespace vorda
