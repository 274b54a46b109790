#pragma once

#include <vector>

#include "engine/render/line_renderer.h"

namespace engine {

/// A line that starts at its object and runs back along the way that the object has come.
class TrailRenderer : public LineRenderer {
 public:
  /// Forgets the way so far, as after the object has been put somewhere else.
  void Clear();

  /// Seconds until a point of the trail is gone.
  float time = 0.5f;
  float minVertexDistance = 0.1f;

 protected:
  void OnEnable() override;

 private:
  void OnLateFrame() override;

  struct Footprint {
    Vector3 position;
    double time;
  };

  /// Oldest first.
  std::vector<Footprint> footprints;
};

}  // namespace engine
