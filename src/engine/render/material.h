#pragma once

#include <map>
#include <string>

#include "engine/render/shader.h"
#include "engine/render/texture.h"

namespace engine {

/// A shader and values for its properties. A property that has not been set has the shader's default; one that the
/// shader lacks is kept, and has no effect.
///
///     type: Material
///     builtin: SoftMask          # or  shader: <asset path of a .glsl file>
///     floats: {_RangeX: 0.5}
///     colors: {_Color: "#ffd9a0"}
class Material : public Asset {
 public:
  /// The texture of whatever brings none of its own, such as a mesh or a line.
  static constexpr char kMainTexture[] = "_MainTex";
  static constexpr char kColor[] = "_Color";

  Material() = default;
  explicit Material(Handle<Shader> shader);

  /// Never empty: the default shader stands in for a missing one.
  Handle<Shader> GetShader() const;
  void SetShader(Handle<Shader> value);
  bool HasProperty(const std::string& property) const;

  float GetFloat(const std::string& property) const;
  void SetFloat(const std::string& property, float value);
  /// Colours and vectors are two views of one value.
  Vector4 GetVector(const std::string& property) const;
  void SetVector(const std::string& property, Vector4 value);
  Color GetColor(const std::string& property = kColor) const;
  void SetColor(const std::string& property, Color value);
  Handle<Texture> GetTexture(const std::string& property = kMainTexture) const;
  void SetTexture(const std::string& property, Handle<Texture> value);

 private:
  Vector4 DefaultOf(const std::string& property) const;

  SERIALIZED Handle<Shader> shader;
  /// The name of one of the engine's shaders, used while `shader` is empty.
  SERIALIZED std::string builtin;
  SERIALIZED std::map<std::string, float> floats;
  SERIALIZED std::map<std::string, Vector4> vectors;
  SERIALIZED std::map<std::string, Color> colors;
  SERIALIZED std::map<std::string, Handle<Texture>> textures;
};

}  // namespace engine

namespace vorda {
using engine::Material;
}
