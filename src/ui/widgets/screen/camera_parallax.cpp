/*
 * Sets up three cameras as layers of one picture and matches their views. Enabling the component
 * fixes the order and the projections; the clip planes and the field of view follow only when
 * UpdateCameras is called, and need calling again once the main camera's distance or size changes.
 */
#include "ui/widgets/screen/camera_parallax.h"

#include <cmath>

#include "engine/render/camera.h"

namespace vorda {
namespace {

void InitSideCamera(Handle<Camera> camera, float depth, bool clears) {
  if (!camera) return;
  Transform& eye = *camera->GetTransform();
  eye.SetLocalPosition(Vector3(0));
  eye.SetEulerAngles(Vector3(0));
  eye.SetLocalScale(Vector3(1));
  camera->orthographic = false;
  camera->clears = clears;
  camera->depth = depth;
}

}  // namespace

void CameraParallax::OnEnable() { InitCameras(); }

void CameraParallax::InitCameras() {
  // Only the far camera clears, so the main and near cameras add to its picture instead of wiping
  // it.
  InitSideCamera(farCamera, -2, true);
  InitSideCamera(nearCamera, 0, false);
  if (!mainCamera) return;
  mainCamera->orthographic = true;
  mainCamera->clears = false;
  mainCamera->depth = -1;
}

void CameraParallax::UpdateCameras() {
  if (!mainCamera || !farCamera || !nearCamera) return;
  const float distance = std::abs(mainCamera->GetTransform()->Position().z);
  farCamera->nearClipPlane = distance;
  farCamera->farClipPlane = mainCamera->farClipPlane;
  nearCamera->nearClipPlane = mainCamera->nearClipPlane;
  nearCamera->farClipPlane = distance;
  // The orthographic size is half the view's height. With size 5 at distance 10 the angle is 2 *
  // atan(0.5), about 53 degrees, and a perspective view of that angle is again 10 units high at
  // distance 10.
  const float fieldOfView = glm::degrees(2 * std::atan2(mainCamera->orthographicSize, distance));
  farCamera->fieldOfView = nearCamera->fieldOfView = fieldOfView;
}

}  // namespace vorda
