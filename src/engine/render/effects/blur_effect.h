#pragma once

#include "engine/render/effects/image_effect.h"
#include "engine/render/material.h"

namespace engine {

/// Blurs the picture in a smaller copy, and may darken it.
class BlurEffect : public ImageEffect {
 public:
  BlurEffect();

  void Apply(RenderTexture& picture) override;

  /// How far the blur reaches, in about the pixels of the smaller copy. 0 leaves the picture sharp.
  float blurSize = 3;
  /// How many times the picture is halved for the copy.
  int downsample = 1;
  int iterations = 2;
  /// Multiplies the colours; below 1 it darkens.
  float brightness = 1;

 private:
  Material material;
  RenderTexture front;
  RenderTexture back;
};

}  // namespace engine
