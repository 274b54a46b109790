#pragma once

#include <vector>

#include "engine/render/material.h"

namespace engine {

class GlTextures;

/// A shader, compiled. Like the context, it lasts as long as the process.
class UNREFLECTED GlProgram {
 public:
  /// With `cutsOut` it drops the pixels that are less than half opaque. A compiler's error is logged.
  GlProgram(const Shader& shader, bool cutsOut);

  bool IsValid() const { return program != 0; }

  /// Makes it current, with the material's values. The main texture is the one on unit 0.
  void Use(const Material& material, const Matrix4& viewProjection, GlTextures& textures) const;

 private:
  struct Uniform {
    Shader::Property property;
    int location;
  };

  unsigned program = 0;
  int viewProjectionLocation = -1;
  int timeLocation = -1;
  std::vector<Uniform> uniforms;
};

}  // namespace engine
