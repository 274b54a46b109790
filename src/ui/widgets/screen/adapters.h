// Small components that fit one object to the shape of the screen.
#pragma once

#include "engine/scene/game_object.h"
#include "ui/widgets/screen/screen_shape.h"

namespace vorda {

/// Beside a camera and its 2D controller: when it is created, zooms the camera to the screen's shape, and scales the
/// background up if that would be too low.
class SceneAdapter : public Component {
 public:
  void Adapter();

  /// It has a sprite renderer.
  Handle<GameObject> _Backgrand;

 private:
  void OnCreate() override;
};

/// Shrinks its object on a wide screen and grows it on a narrow one, when a script asks.
class AvatarAdapter : public Component {
 public:
  void Adapter();
};

/// On a narrow screen, shrinks an effect along with the UI when it is created. That replaces its authored scale.
class UIEffectAdjustor : public Component {
 public:
  void Adjust();

  float standardWidth = ScreenShape::StandardWidth;
  float standardHeight = ScreenShape::StandardHeight;

 private:
  void OnCreate() override;
};

/// Tells scripts how to keep its object clear of the notch.
class NotchScreenAdjustor : public Component {
 public:
  enum class AdjustType { AnchorRate = 1, AnchorOffset = 2 };

  AdjustType _type = AdjustType::AnchorRate;
};

}  // namespace vorda
