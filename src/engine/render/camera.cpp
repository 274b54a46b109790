/*
 * Keeps the global list of enabled cameras, which enabling and disabling maintain, and converts
 * points between world, viewport and screen space. Screen conversions only scale the viewport ones
 * by the pixel size. Going from the world uses ViewMatrix, while coming back uses the transform's
 * position and rotation directly, so a change to one must be matched in the other.
 */
#include "engine/render/camera.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/object/global.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/frame.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Cameras {
  // Hooks drawing to the render phase when the list is constructed, not once per camera.
  Cameras() { Frame::On(Frame::Phase::Render, Graphics::detail::DrawIfAwaited); }

  std::vector<Handle<Camera>> enabled;
};

}  // namespace

Handle<Camera> Camera::Main() {
  for (const Handle<Camera> camera : Global<Cameras>().enabled) {
    if (camera->GetGameObject()->Tag() == "MainCamera") return camera;
  }
  return nullptr;
}

std::vector<Handle<Camera>> Camera::All() { return Global<Cameras>().enabled; }

int Camera::PixelWidth() const { return targetTexture ? targetTexture->Width() : Screen::Width(); }
int Camera::PixelHeight() const { return targetTexture ? targetTexture->Height() : Screen::Height(); }
Vector2 Camera::PixelSize() const { return {PixelWidth(), PixelHeight()}; }
float Camera::Aspect() const { return static_cast<float>(PixelWidth()) / PixelHeight(); }

Vector2 Camera::ViewSizeAt(float distance) const {
  // The distance counts only in perspective: at 60 degrees and distance 10, half the height is 10
  // * tan(30°), about 5.77. An orthographic camera sees the same size everywhere.
  const float halfHeight =
      orthographic ? orthographicSize : glm::abs(distance) * glm::tan(glm::radians(fieldOfView) / 2);
  return Vector2(Aspect(), 1) * (2 * halfHeight);
}

Matrix4 Camera::ViewMatrix() const {
  const Transform& transform = *GetTransform();
  // The translation applies to the point first, then the inverse rotation.
  return glm::translate(glm::mat4_cast(glm::inverse(transform.Rotation())), -transform.Position());
}

Matrix4 Camera::ProjectionMatrix() const {
  if (customProjection) return *customProjection;
  if (!orthographic) return glm::perspectiveLH_NO(glm::radians(fieldOfView), Aspect(), nearClipPlane, farClipPlane);
  const Vector2 half = ViewSizeAt(0) * 0.5f;
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClipPlane, farClipPlane);
}

void Camera::SetProjectionMatrix(const Matrix4& matrix) { customProjection = matrix; }
void Camera::ResetProjectionMatrix() { customProjection.reset(); }

Vector3 Camera::WorldToViewportPoint(Vector3 point) const {
  const Vector4 seen = ViewMatrix() * Vector4(point, 1);
  const Vector4 clip = ProjectionMatrix() * seen;
  // Under perspective, w is 0 for a point in the camera's own plane, which has no place in the
  // picture and would divide by zero.
  if (clip.w == 0) return Vector3(0);
  return {Vector2(clip) / clip.w * 0.5f + 0.5f, seen.z};
}

Vector3 Camera::ViewportToWorldPoint(Vector3 point) const {
  // At a known distance the projection only scales and shifts x and y, which is undone without inverting the matrix.
  const Matrix4 projection = ProjectionMatrix();
  const Vector4 onAxis = projection * Vector4(0, 0, point.z, 1);
  // Multiplying by w undoes the perspective division. With a 90 degree view, aspect 1 and z = 10,
  // viewport x 0.75 becomes 0.5, then 5 in clip space, and 5 units right of the axis.
  const Vector2 clip = (Vector2(point) * 2.0f - 1.0f) * onAxis.w;
  const Vector2 seen = (clip - Vector2(onAxis)) / Vector2(projection[0][0], projection[1][1]);
  return GetTransform()->Position() + GetTransform()->Rotation() * Vector3(seen, point.z);
}

Vector3 Camera::WorldToScreenPoint(Vector3 point) const {
  return WorldToViewportPoint(point) * Vector3(PixelSize(), 1);
}

Vector3 Camera::ScreenToWorldPoint(Vector3 point) const {
  return ViewportToWorldPoint(point / Vector3(PixelSize(), 1));
}

Ray Camera::ScreenPointToRay(Vector2 point) const {
  const Vector3 origin = ScreenToWorldPoint({point, nearClipPlane});
  // Two points under the same pixel give the direction, so this works for parallel and converging
  // projections alike; the clip planes must differ, or there is nothing to normalize.
  return {origin, glm::normalize(ScreenToWorldPoint({point, farClipPlane}) - origin)};
}

void Camera::OnEnable() { Global<Cameras>().enabled.push_back(this); }

void Camera::OnDisable() { std::erase(Global<Cameras>().enabled, this); }

}  // namespace engine
