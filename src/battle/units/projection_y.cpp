/*
 * Copies the target's x and z late in the frame but takes y from FixedY; without a target the
 * object stays put.
 */
#include "battle/units/projection_y.h"

#include "engine/scene/transform.h"

namespace vorda {

void ProjectionY::LoadTransform(Handle<engine::Transform> target, float y) {
  targetTransform = target;
  FixedY = y;
}

void ProjectionY::OnLateFrame() {
  if (!targetTransform) return;
  const Vector3 followed = targetTransform->Position();
  GetTransform()->SetPosition({followed.x, FixedY, followed.z});
}

}  // namespace vorda
