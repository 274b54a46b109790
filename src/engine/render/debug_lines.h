#pragma once

#include <span>
#include <vector>

#include "engine/render/drawable.h"
#include "engine/render/mesh.h"

namespace engine {

/// Lines that code draws for a single frame, to see what it measures: every camera that sees the default layer shows
/// them, over the scene, as thin ribbons facing it.
namespace DebugLines {

struct Segment {
  Vector3 from{0};
  Vector3 to{0};
  Color color;
};

/// Shows the line in this frame's picture.
void Draw(Vector3 from, Vector3 to, Color color = Color::kWhite);
/// The lines of this frame.
std::span<const Segment> Pending();

}  // namespace DebugLines

/// Draws the pending debug lines. `DebugLines::Draw` makes one in the persistent scene.
class DebugLineDrawer : public Drawable {
 public:
  UNREFLECTED void Draw(DrawList& list, const Camera* camera) override;

  /// In world units.
  float width = 0.04f;

 protected:
  void OnCreate() override;

 private:
  Mesh ribbons;
};

}  // namespace engine
