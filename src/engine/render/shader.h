#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/math.h"

namespace engine {

enum class BlendMode { Normal, Additive, Multiply, Screen, Replace };

/// How a material turns texture and vertex colour into pixels: a piece of GLSL ES 3 that defines `vec4 Shade()`.
///
///     #pragma blend Additive                 // optional; a BlendMode
///     uniform vec4 _Color = vec4(1.0);       // a float, vec4 or sampler2D property, with its default
///     vec4 Shade() { return Base() * Premultiply(_Color); }
///
/// `Base()` is the texture times the vertex colour. `Shade` may also read `_MainTex`, `uv`, `vertexColor`,
/// `worldPosition` and `time`. Every colour but a property's has its opacity multiplied in, the result too.
class Shader : public Asset {
 public:
  enum class PropertyType { Float, Vector, Texture };

  struct Property {
    std::string name;
    PropertyType type = PropertyType::Float;
    Vector4 defaultValue{0};
  };

  struct UNREFLECTED SyntaxError : std::runtime_error {
    SyntaxError(int line, const char* message) : std::runtime_error(message), line(line) {}

    int line;
  };

  Shader() = default;
  /// Throws `SyntaxError` for a declaration that it cannot read. Errors in the code show when it is first drawn.
  Shader(std::string name, std::string_view source);

  /// Takes the source.
  void ReadPayload(std::vector<std::uint8_t> source) override;

  /// One of the engine's own shaders (builtin_shaders.cpp lists them); empty for any other name.
  static Handle<Shader> Find(std::string_view name);
  static Handle<Shader> Default();

  BlendMode Blend() const { return blend; }
  const std::vector<Property>& Properties() const { return properties; }
  const Property* FindProperty(std::string_view name) const;
  /// The source without the pragma and the defaults, which GLSL ES does not know.
  const std::string& Code() const { return code; }

 private:
  void ReadLine(const std::string& line);

  BlendMode blend = BlendMode::Normal;
  std::vector<Property> properties;
  std::string code;
};

}  // namespace engine
