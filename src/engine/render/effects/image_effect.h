#pragma once

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace engine {

/// A component on a camera's object that, while enabled, reworks the picture after that camera has drawn. The picture
/// includes what earlier cameras drew.
class ImageEffect : public Component {
 public:
  virtual void Apply(RenderTexture& picture) = 0;
};

}  // namespace engine
