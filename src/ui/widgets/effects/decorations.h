// Small components that animate or describe the decoration of a screen.
#pragma once

#include <array>
#include <string>

#include "engine/ui/rect_transform.h"

namespace engine {
class Material;
}

namespace vorda {

/// Writes `value` into a material every frame, so that a clip or a tween can animate the material through it.
class MaterialProperyControl : public Component {
 public:
  std::string properyName;
  float value = 0;
  Handle<engine::Material> material;

 protected:
  void WriteValue() const;

 private:
  void OnFrame() override;
};

/// Also switches the material's mask on, for good, once `isRun` is set.
class SceneEyeBgControl : public MaterialProperyControl {
 public:
  bool isRun = false;

 private:
  void OnCreate() override;
  void OnFrame() override;
};

/// Carries the settings of a mask, and calls `SetMask` at the start and whenever `set` is raised.
class MaskClip : public Component {
 public:
  /// Does nothing, unless a hot-fix gives it a body.
  void SetMask();

  Handle<engine::Material> maskMat;
  Vector4 offset{0};
  bool set = false;

 private:
  void OnFirstFrame() override;
  void OnFrame() override;
};

/// Spins its object clockwise, or swings it to and fro.
class UIRotation : public Component {
 public:
  /// Degrees per second.
  float RotateSpeed = 0;
  bool isYoyo = false;
  /// How far it swings to either side.
  float yoyoAngle = 0;

 private:
  void OnFrame() override;
  bool HasSwungOut() const;
};

/// Room for the corners of its rectangle, for scripts to fill.
class RectTransformCorner : public engine::UiComponent {
 public:
  /// Its rectangle, looked up the first time and kept.
  Handle<engine::RectTransform> RectTransform();

  std::array<Vector3, 4> worldCornors{};

 private:
  Handle<engine::RectTransform> rfm;
};

}  // namespace vorda
