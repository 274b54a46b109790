#pragma once

#include <vector>

#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace engine {
class SkeletonDataAsset;
}

namespace vorda {

class DrawRectangle;
class SpineAnimationMono;

/// An authoring scene's heroine, with her five touch rectangles drawn over her, to be tuned by hand while it runs.
class PaintingEditor : public engine::Component {
 public:
  engine::Rect bodyArea{0, -6.5f, 3, 12};
  engine::Rect specialArea{0, 0, 0, 0};
  engine::Rect dragArea{0, 0, 0, 0};
  engine::Rect feedArea{0, 0, 0, 0};
  engine::Rect headArea{0, 0, 0, 0};
  Handle<engine::SkeletonDataAsset> data;
  /// Body, special, drag, feed and head, in that order; those beyond the fifth are never drawn.
  std::vector<Handle<DrawRectangle>> renderList;

  /// The outlines below the editor, in the order of the hierarchy.
  void Reset();
  Handle<SpineAnimationMono> SpineAnimation() const { return spineAnimation; }

 protected:
  void OnFirstFrame() override;
  void OnFrame() override;

 private:
  void BuildFigure();

  Handle<SpineAnimationMono> spineAnimation;
};

}  // namespace vorda
