#pragma once

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class BoxCollider;
class LineRenderer;
class Material;
}  // namespace engine

namespace vorda {

/// Draws one touch rectangle of a portrait as a closed outline, and sizes a box collider to it. A rectangle is
/// (x, y, width, height), with x its centre across and y its bottom edge.
class DrawRectangle : public engine::Component {
 public:
  DrawRectangle();
  ~DrawRectangle() override;

  /// Redraws only when the rectangle has changed.
  void Fresh(const engine::Rect& rect);

  Handle<engine::LineRenderer> line;
  Handle<engine::BoxCollider> boxCol;
  /// The depth of the outline.
  float z = 0;
  Color color = Color::kWhite;

  TRANSIENT Vector3 leftBottom{0};
  TRANSIENT Vector3 rightBottom{0};
  TRANSIENT Vector3 rightTop{0};
  TRANSIENT Vector3 leftTop{0};
  TRANSIENT engine::Rect rect;

 protected:
  void OnCreate() override;

 private:
  Owned<engine::Material> outlineMaterial;
};

}  // namespace vorda
