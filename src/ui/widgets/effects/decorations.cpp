/*
 * Does its work frame by frame: material values are written again each time, a raised flag is
 * lowered as it is served, and a rotation advances by the time that has passed.
 */
#include "ui/widgets/effects/decorations.h"

#include "engine/object/time.h"
#include "engine/render/material.h"

namespace vorda {
namespace {

constexpr char kIsRunMask[] = "_IsRunMask";

}  // namespace

void MaterialProperyControl::OnFrame() { WriteValue(); }

void MaterialProperyControl::WriteValue() const {
  if (material) material->SetFloat(properyName, value);
}

void SceneEyeBgControl::OnCreate() {
  if (material) material->SetFloat(kIsRunMask, 0);
}

void SceneEyeBgControl::OnFrame() {
  if (material && isRun) material->SetFloat(kIsRunMask, 1);
  WriteValue();
}

void MaskClip::SetMask() {}

void MaskClip::OnFirstFrame() { SetMask(); }

void MaskClip::OnFrame() {
  if (std::exchange(set, false)) SetMask();
}

Handle<engine::RectTransform> RectTransformCorner::RectTransform() {
  if (!rfm) rfm = GetRectTransform();
  return rfm;
}

void UIRotation::OnFrame() {
  if (isYoyo && HasSwungOut()) RotateSpeed = -RotateSpeed;
  const float degrees = Time::Delta() * (isYoyo ? RotateSpeed : -RotateSpeed);
  GetTransform()->SetLocalRotation(
      glm::normalize(GetTransform()->LocalRotation() * engine::FromEuler({0, 0, degrees})));
}

// Tests only the side towards which the speed points, so a swing just turned is not turned back
// while still outside. With `yoyoAngle` 30, a positive speed turns at z = 31, a negative one at
// 329, which counts as -31.
bool UIRotation::HasSwungOut() const {
  const float z = GetTransform()->LocalEulerAngles().z;
  if (RotateSpeed < 0) return z - 360 < -yoyoAngle && z > 180;
  return RotateSpeed > 0 && z > yoyoAngle && z < 180;
}

}  // namespace vorda
