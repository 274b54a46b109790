#pragma once

#include "engine/render/renderer.h"
#include "engine/render/sprite.h"

namespace engine {

/// Draws a sprite in the world, with its pivot at the object's position.
class SpriteRenderer : public Renderer {
 public:
  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;

  /// The smallest upright rectangle of the world that holds it; of no size when there is no sprite.
  Rect Bounds() const;

  Handle<Sprite> sprite;
  Color color;
  /// Mirror it about its pivot.
  bool flipX = false;
  bool flipY = false;

 private:
  Rect LocalArea() const;
};

}  // namespace engine

namespace vorda {
using engine::SpriteRenderer;
}
