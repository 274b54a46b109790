/*
 * Places the object late in the frame at its source's position plus an offset, on the followed
 * axes only; the other axes keep their present values.
 */
#include "core/components/follow_target.h"

namespace vorda {

void FollowTarget::SyncPosition() {
  // The mask picks per axis: a followed axis gets offset 0, the others record their present
  // distance.
  offset = glm::mix(PresentOffset(), Vector3(0), FollowedAxes());
  OnLateFrame();
}

void FollowTarget::ApplyOffset() { offset = PresentOffset(); }

bool FollowTarget::Check() const {
  const Vector3 difference = offset - PresentOffset();
  // Compares squared lengths, so 1e-10 stands for a distance of 0.00001.
  return glm::dot(difference, difference) < 1e-10f;
}

void FollowTarget::OnLateFrame() {
  const Handle<Transform> own = GetTransform();
  own->SetPosition(glm::mix(own->Position(), Source()->Position() + offset, FollowedAxes()));
}

Handle<Transform> FollowTarget::Source() {
  if (!camera2D) camera2D = target->GetComponent<CameraController2D>();
  if (!followCameraTarget || !camera2D || camera2D->targets.empty()) return target;
  const Handle<Transform> cameraTarget = camera2D->targets.front().transform;
  return cameraTarget ? cameraTarget : target;
}

Vector3 FollowTarget::PresentOffset() const { return GetTransform()->Position() - target->Position(); }

glm::bvec3 FollowTarget::FollowedAxes() const { return {followX, followY, followZ}; }

}  // namespace vorda
