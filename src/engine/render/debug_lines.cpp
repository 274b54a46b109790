/*
 * Gathers line segments for the current frame in a global list and draws them as thin quads turned
 * towards the camera. The first line drawn also creates a persistent object whose component does
 * the drawing.
 */
#include "engine/render/debug_lines.h"

#include <limits>

#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

struct Lines {
  std::vector<DebugLines::Segment> segments;
  std::int64_t frame = -1;
  Handle<DebugLineDrawer> drawer;
};

/// The lines of the current frame, those of an earlier one dropped.
Lines& Current() {
  Lines& lines = Global<Lines>();
  // Old lines go when the list is first used in a new frame, so both adding and reading must come
  // through here.
  if (lines.frame != Time::FrameCount()) {
    lines.segments.clear();
    lines.frame = Time::FrameCount();
  }
  return lines;
}

}  // namespace

void DebugLines::Draw(Vector3 from, Vector3 to, Color color) {
  Lines& lines = Current();
  lines.segments.push_back({from, to, color});
  if (!lines.drawer) {
    const Handle<GameObject> object = GameObject::Create("DebugLines");
    object->MakePersistent();
    lines.drawer = object->AddComponent<DebugLineDrawer>();
  }
}

std::span<const DebugLines::Segment> DebugLines::Pending() { return Current().segments; }

void DebugLineDrawer::OnCreate() { sortingOrder = std::numeric_limits<int>::max(); }

void DebugLineDrawer::Draw(DrawList& list, const Camera* camera) {
  const Vector3 viewDirection = camera->GetTransform()->Rotation() * Vector3(0, 0, 1);
  // Rebuilt on each call, because the quads depend on this camera's direction.
  ribbons.Clear();
  for (const DebugLines::Segment& segment : DebugLines::Pending()) {
    // Perpendicular to both the view and the line: looking along +z, a line from (0, 0, 0) to (4,
    // 0, 0) gives (0, 4, 0), which is then scaled to half the width.
    const Vector3 across = glm::cross(viewDirection, segment.to - segment.from);
    const float length = glm::length(across);
    // A line of no length, or one seen end on, has no sideways direction to divide by.
    if (length < 1e-6f) continue;
    const Vector3 offset = across / length * (width / 2);
    const Color32 color = segment.color;
    ribbons.AddQuad({segment.from - offset, {0, 0}, color}, {segment.from + offset, {0, 1}, color},
                    {segment.to + offset, {1, 1}, color}, {segment.to - offset, {1, 0}, color});
  }
  if (!ribbons.Empty()) list.Add({}, ribbons);
}

}  // namespace engine
