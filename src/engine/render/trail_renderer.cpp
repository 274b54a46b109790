/*
 * Each late frame drops the footprints that are too old, adds one if the object has moved far
 * enough, and rebuilds the line's points from them.
 */
#include "engine/render/trail_renderer.h"

#include "engine/object/time.h"
#include "engine/scene/game_object.h"

namespace engine {

void TrailRenderer::Clear() {
  footprints.clear();
  positions.clear();
}

void TrailRenderer::OnEnable() {
  LineRenderer::OnEnable();
  // Otherwise footprints from before the disabling could join the trail to a distant place.
  Clear();
}

void TrailRenderer::OnLateFrame() {
  const Vector3 head = GetTransform()->Position();
  std::erase_if(footprints, [this](const Footprint& old) { return Time::Now() - old.time > time; });
  if (footprints.empty() || glm::distance(head, footprints.back().position) >= minVertexDistance) {
    footprints.push_back({head, Time::Now()});
  }

  // The object's present position leads the line, even in a frame that adds no footprint.
  positions.assign(1, head);
  for (auto step = footprints.rbegin(); step != footprints.rend(); ++step) positions.push_back(step->position);
}

}  // namespace engine
