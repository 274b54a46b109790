#pragma once

#include "engine/render/effects/image_effect.h"
#include "engine/render/material.h"

namespace engine {

/// Lets the earlier frames linger in the picture.
class MotionBlurEffect : public ImageEffect {
 public:
  void Apply(RenderTexture& picture) override;

  /// The share of the previous frame that remains, from 0 to 1.
  float blurAmount = 0.8f;

 protected:
  void OnEnable() override;

 private:
  Material fade;
  RenderTexture previous;
  bool hasPrevious = false;
};

}  // namespace engine
