#pragma once

#include <optional>
#include <vector>

#include "engine/object/signal.h"
#include "engine/physics/ray.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer_mask.h"

namespace engine {

/// Draws the objects on the layers of its culling mask, looking along its own +z. Cameras draw in order of depth, each
/// over the last; those with a target texture go first.
///
/// Screen points are in pixels and viewport points in fractions of the picture, both from its lower-left corner. The z
/// of either is the distance in front of the camera, in world units.
class Camera : public Component {
 public:
  /// The first enabled camera whose object is tagged "MainCamera".
  static Handle<Camera> Main();
  /// The enabled cameras, in the order of enabling.
  static std::vector<Handle<Camera>> All();

  /// The size of the target texture, else of the screen.
  int PixelWidth() const;
  int PixelHeight() const;
  Vector2 PixelSize() const;
  float Aspect() const;
  /// The width and height of what it sees at a distance, in world units.
  Vector2 ViewSizeAt(float distance) const;

  /// From the world to the camera's own space, without its scale.
  Matrix4 ViewMatrix() const;
  /// From the camera's own space to clip space.
  Matrix4 ProjectionMatrix() const;
  /// Overrides the projection that the fields describe, until it is reset.
  void SetProjectionMatrix(const Matrix4& matrix);
  void ResetProjectionMatrix();

  Vector3 WorldToViewportPoint(Vector3 point) const;
  Vector3 ViewportToWorldPoint(Vector3 point) const;
  Vector3 WorldToScreenPoint(Vector3 point) const;
  Vector3 ScreenToWorldPoint(Vector3 point) const;
  /// Starts on the near plane.
  Ray ScreenPointToRay(Vector2 point) const;

  bool orthographic = true;
  /// Half the height that an orthographic camera sees.
  float orthographicSize = 5;
  /// The vertical angle that a perspective camera sees.
  float fieldOfView = 60;
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;

  float depth = 0;
  LayerMask cullingMask;
  /// Whether it fills the picture with the background colour first, or draws over what is there.
  bool clears = true;
  Color backgroundColor = Color::kBlack;
  /// Empty to draw to the screen.
  Handle<RenderTexture> targetTexture;

  /// Raised before it chooses what to draw, and then before it draws that.
  TRANSIENT Signal<> preCull;
  TRANSIENT Signal<> preRender;
  /// Raised with the picture once it has drawn and its image effects have run.
  TRANSIENT Signal<RenderTexture&> postRender;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  std::optional<Matrix4> customProjection;
};

}  // namespace engine

namespace vorda {
using engine::Camera;
}
