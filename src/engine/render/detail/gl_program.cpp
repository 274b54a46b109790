/*
 * Builds a GL program from a shader's fragment code and makes it current with a material's values.
 * The constructor links it and looks up the place of each uniform once, and `Use` then sends the
 * matrix, the time and the properties at each call. The shader's code must define `Shade()`, which
 * the added `main` calls. A failed link leaves `program` at 0, so callers ask `IsValid` before
 * `Use`.
 */
#include "engine/render/detail/gl_program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/type_ptr.hpp>

#include "engine/object/log.h"
#include "engine/object/time.h"
#include "engine/render/detail/gl_textures.h"

namespace engine {
namespace {

// The locations 0, 1 and 2 must match the attributes that `CreateBuffers` in gl_device.cpp sets
// up. Positions arrive in world space, so `position` serves as `worldPosition` unchanged.
constexpr char kVertexShader[] = R"(#version 300 es
uniform mat4 viewProjection;
layout(location = 0) in vec3 position;
layout(location = 1) in vec2 textureCoordinate;
layout(location = 2) in vec4 color;
out vec3 worldPosition;
out vec2 uv;
out vec4 vertexColor;

void main() {
  worldPosition = position;
  uv = textureCoordinate;
  vertexColor = vec4(color.rgb * color.a, color.a);
  gl_Position = viewProjection * vec4(position, 1.0);
}
)";

// The bias keeps a sprite at full detail until it is drawn at half its texture's size.
constexpr char kFragmentPrologue[] = R"(#version 300 es
precision highp float;
uniform sampler2D _MainTex;
uniform float time;
in vec3 worldPosition;
in vec2 uv;
in vec4 vertexColor;
out vec4 fragment;

vec4 Premultiply(vec4 color) { return vec4(color.rgb * color.a, color.a); }
vec4 Base() { return texture(_MainTex, uv, -0.5) * vertexColor; }
#line 1
)";

constexpr char kPaintingMain[] = "void main() { fragment = Shade(); }";
// For masks: the stencil changes only where a pixel is not discarded, so an opacity of 0.4 leaves
// no mark and 0.5 does.
constexpr char kCuttingMain[] = "void main() { fragment = Shade(); if (fragment.a < 0.5) discard; }";

std::string ReadLog(GLuint object, decltype(&glGetShaderInfoLog) getLog) {
  char text[2048] = "";
  getLog(object, sizeof text, nullptr, text);
  return text;
}

/// Returns what the compiler had to say.
std::string AttachStage(GLuint program, GLenum stage, const std::string& source) {
  const GLuint shader = glCreateShader(stage);
  const char* text = source.c_str();
  glShaderSource(shader, 1, &text, nullptr);
  glCompileShader(shader);
  glAttachShader(program, shader);
  const std::string messages = ReadLog(shader, glGetShaderInfoLog);
  // Only marks the shader for deletion: while attached it lives on, and it goes with the program.
  glDeleteShader(shader);
  return messages;
}

GLuint Link(const Shader& shader, bool cutsOut) {
  const GLuint program = glCreateProgram();
  const std::string fragmentShader = kFragmentPrologue + shader.Code() + (cutsOut ? kCuttingMain : kPaintingMain);
  std::string messages = AttachStage(program, GL_VERTEX_SHADER, kVertexShader);
  messages += AttachStage(program, GL_FRAGMENT_SHADER, fragmentShader);
  glLinkProgram(program);

  GLint linked = GL_FALSE;
  glGetProgramiv(program, GL_LINK_STATUS, &linked);
  // The compile status is not asked for, since a stage that failed to compile makes the link fail
  // too.
  if (linked) return program;
  Log::Error("The shader {} does not compile: {}{}", shader.Name(), messages, ReadLog(program, glGetProgramInfoLog));
  glDeleteProgram(program);
  return 0;
}

}  // namespace

GlProgram::GlProgram(const Shader& shader, bool cutsOut) : program(Link(shader, cutsOut)) {
  if (!program) return;
  // A uniform that the code does not use gets -1, and GL ignores values sent there.
  viewProjectionLocation = glGetUniformLocation(program, "viewProjection");
  timeLocation = glGetUniformLocation(program, "time");
  for (const Shader::Property& property : shader.Properties()) {
    uniforms.push_back({property, glGetUniformLocation(program, property.name.c_str())});
  }
}

void GlProgram::Use(const Material& material, const Matrix4& viewProjection, GlTextures& textures) const {
  glUseProgram(program);
  glUniformMatrix4fv(viewProjectionLocation, 1, GL_FALSE, glm::value_ptr(viewProjection));
  glUniform1f(timeLocation, static_cast<float>(Time::Now()));

  // Unit 0 is left for the main texture, so two texture properties get units 1 and 2.
  int unit = 0;
  for (const auto& [property, location] : uniforms) {
    switch (property.type) {
      case Shader::PropertyType::Float: glUniform1f(location, material.GetFloat(property.name)); break;
      case Shader::PropertyType::Vector:
        glUniform4fv(location, 1, glm::value_ptr(material.GetVector(property.name)));
        break;
      case Shader::PropertyType::Texture:
        textures.Bind(material.GetTexture(property.name).Get(), ++unit);
        glUniform1i(location, unit);
        break;
    }
  }
}

}  // namespace engine
