#pragma once

#include <vector>

#include "engine/render/effects/image_effect.h"
#include "engine/render/material.h"

namespace engine {

/// Rings of distortion that spread over the picture and fade. Lengths are fractions of the picture's height.
class ScreenShockWaves : public ImageEffect {
 public:
  struct Wave {
    /// A viewport point.
    Vector2 center{0.5f};
    /// By how much the radius grows in a second of game time.
    float speed = 1;
    float maxRadius = 0.5f;
    /// 1 bends the picture as far as it goes without folding over.
    float amplitude = 1;
    /// The width of the ring.
    float size = 0.2f;
    float radius = 0;
  };

  ScreenShockWaves();

  void StartWave(Wave wave);
  /// The rings that are still spreading.
  int WaveCount() const { return static_cast<int>(waves.size()); }
  void Apply(RenderTexture& picture) override;

 private:
  void OnFrame() override;

  std::vector<Wave> waves;
  Material material;
  RenderTexture unbent;
};

}  // namespace engine
