#include "engine/render/shader.h"
#include "pack/converter.h"

namespace pack {
namespace {

class ShaderConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    try {
      const engine::Shader trial(source.path, source.ReadText());
    } catch (const engine::Shader::SyntaxError& error) {
      throw PackError(source.Where(error.line), "{}", error.what());
    }
    output.AddAsset(source.Where(),
                    {.path = "shaders/" + source.path, .type = "Shader", .payload = source.ReadBytes()});
  }
};

const Registration<ShaderConverter> kShaders("shaders", {".glsl"});

}  // namespace
}  // namespace pack
