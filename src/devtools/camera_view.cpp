/*
 * Works out the cross-section of the camera's view at a given distance and draws it as four debug
 * lines. The camera is settled on the first frame, and its transform is kept only if there is one,
 * so the later checks test `tx` alone.
 */
#include "devtools/camera_view.h"

#include <cmath>

#include "engine/render/debug_lines.h"

namespace vorda {

void CameraView::OnFirstFrame() {
  if (!theCamera) theCamera = Camera::Main();
  if (theCamera) tx = theCamera->GetTransform();
  Cast();
}

void CameraView::OnFrame() {
  FindUpperCorners();
  FindLowerCorners();
}

void CameraView::Cast() { upperDistance = std::abs(GetTransform()->Position().z); }

std::array<Vector3, 4> CameraView::GetCorners(float distance) const {
  // The field of view is vertical and in degrees, hence the factor to radians: 60 degrees at
  // distance 10 give a half height of about 5.77.
  const float halfHeight = distance * std::tan(theCamera->fieldOfView * 0.5f * 0.017453292f);
  const float halfWidth = halfHeight * theCamera->Aspect();
  const Vector3 position = tx->Position();
  const Vector3 right = tx->Rotation() * Vector3(1, 0, 0) * halfWidth;
  const Vector3 up = tx->Rotation() * Vector3(0, 1, 0) * halfHeight;
  const Vector3 ahead = position + tx->Rotation() * Vector3(0, 0, 1) * distance;
  return {ahead - right + up, ahead + right + up, ahead - right - up, ahead + right - up};
}

void CameraView::FindUpperCorners() {
  if (!tx) return;
  DrawOutline(upperDistance, Color{1, 0.92f, 0.016f, 1});
  const std::array<Vector3, 4> corners = GetCorners(upperDistance);
  upperwidth = std::abs(corners[0].x - corners[1].x);
  upperheight = std::abs(corners[0].y - corners[3].y);
}

void CameraView::FindLowerCorners() {
  if (tx) DrawOutline(lowerDistance, Color{1, 0, 0, 1});
}

void CameraView::DrawOutline(float distance, Color color) {
  const std::array<Vector3, 4> corners = GetCorners(distance);
  // The corners come row by row, so the way round is 0, 1, 3, 2; plain index order would draw the
  // diagonals.
  engine::DebugLines::Draw(corners[0], corners[1], color);
  engine::DebugLines::Draw(corners[1], corners[3], color);
  engine::DebugLines::Draw(corners[3], corners[2], color);
  engine::DebugLines::Draw(corners[2], corners[0], color);
}

}  // namespace vorda
