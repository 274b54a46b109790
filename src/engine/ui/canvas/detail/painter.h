#pragma once

#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/graphic.h"

namespace engine {

/// One walk over a canvas, appending its graphics to a draw list.
class Painter {
 public:
  Painter(DrawList& list, const Canvas& canvas, const Camera* camera);

  void Paint();

 private:
  void PaintObject(GameObject& object, PaintContext context);
  void PaintChildren(const GameObject& object, const PaintContext& context);
  void PaintMasked(const RectTransform& rect, PaintContext context);
  void PaintGraphic(Graphic& graphic, const PaintContext& context);
  /// Whether a canvas met on the way belongs to this walk.
  bool Includes(const Canvas& other) const;

  DrawList& list;
  const Canvas& canvas;
  const RectTransform& root;
  const Camera* camera;
};

}  // namespace engine
