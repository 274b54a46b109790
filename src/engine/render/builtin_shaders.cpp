// The shaders that are there without any content. Others are .glsl files under content/.
#include <map>

#include "engine/object/global.h"
#include "engine/render/shader.h"

namespace engine {
namespace {

constexpr std::pair<std::string_view, std::string_view> kSources[] = {
    {"Default", R"(
uniform vec4 _Color = vec4(1.0);
vec4 Shade() { return Base() * Premultiply(_Color); }
)"},

    {"Additive", R"(
#pragma blend Additive
uniform vec4 _TintColor = vec4(1.0);
vec4 Shade() { return Base() * Premultiply(_TintColor); }
)"},

    {"Gray", R"(
uniform vec4 _Color = vec4(1.0);
vec4 Shade() {
  vec4 color = Base() * Premultiply(_Color);
  return vec4(vec3(dot(color.rgb, vec3(0.299, 0.587, 0.114))), color.a);
}
)"},

    // Keeps what lies in a world rectangle (left, bottom, height, width), fading out over the ranges at its edges.
    {"SoftMask", R"(
uniform vec4 _Color = vec4(1.0);
uniform vec4 _UVOffsetRect;
uniform float _OpenClip = 1.0;
uniform float _RangeX = 0.3;
uniform float _RangeY = 0.3;
uniform float _ClipY = 1.0;
uniform float _EffectLeft = 1.0;
uniform float _IsBlack;

vec4 Shade() {
  vec4 color = Base() * Premultiply(_Color);
  if (_OpenClip == 0.0 || _UVOffsetRect.w == 0.0) return color;

  vec2 fromMin = worldPosition.xy - _UVOffsetRect.xy;
  vec2 fromMax = _UVOffsetRect.wz - fromMin;
  vec2 range = max(vec2(_RangeX, _RangeY), 1e-5);
  vec2 low = clamp(fromMin / vec2(_EffectLeft == 0.0 ? 1e-5 : range.x, range.y), 0.0, 1.0);
  vec2 kept = low * clamp(fromMax / range, 0.0, 1.0);
  float share = kept.x * mix(1.0, kept.y, _ClipY);
  return vec4(color.rgb * share, color.a * (_IsBlack == 0.0 ? share : ceil(share)));
}
)"},

    // Keeps what lies in a world rectangle (left, bottom, right, top).
    {"RectMask", R"(
uniform vec4 _Color = vec4(1.0);
uniform vec4 _ClipRect;
uniform float _UseClipRect;

vec4 Shade() {
  vec2 inside = step(_ClipRect.xy, worldPosition.xy) * step(worldPosition.xy, _ClipRect.zw);
  return Base() * Premultiply(_Color) * mix(1.0, inside.x * inside.y, _UseClipRect);
}
)"},

    {"Hidden/Copy", R"(
#pragma blend Replace
vec4 Shade() { return texture(_MainTex, uv); }
)"},

    // One pass of a tent filter whose taps lie _BlurSize texels apart. _SomeFactor.x scales the brightness.
    {"Hidden/FastBlur", R"(
#pragma blend Replace
uniform float _BlurSize = 1.0;
uniform vec4 _SomeFactor = vec4(1.0, 0.0, 0.0, 0.0);

vec4 Shade() {
  vec2 spacing = _BlurSize / vec2(textureSize(_MainTex, 0));
  vec4 sum = vec4(0.0);
  for (float y = -1.0; y <= 1.0; y++) {
    for (float x = -1.0; x <= 1.0; x++) {
      sum += texture(_MainTex, uv + vec2(x, y) * spacing) * (2.0 - abs(x)) * (2.0 - abs(y)) / 16.0;
    }
  }
  return vec4(sum.rgb * _SomeFactor.x, sum.a);
}
)"},

    // Bends the picture along a ring. _Wave is (centre u, centre v, radius, half the ring's width).
    {"Hidden/ShockWave", R"(
#pragma blend Replace
uniform vec4 _Wave;
uniform float _Amplitude;

vec4 Shade() {
  vec2 size = vec2(textureSize(_MainTex, 0));
  vec2 toHeights = vec2(size.x / size.y, 1.0);
  vec2 fromCentre = (uv - _Wave.xy) * toHeights;
  float reach = max(length(fromCentre), 1e-5);
  float phase = clamp((reach - _Wave.z) / _Wave.w, -1.0, 1.0);
  float push = sin(phase * 3.14159265) * (1.0 - abs(phase)) * _Amplitude;
  return texture(_MainTex, uv - fromCentre / reach * push / toHeights);
}
)"},
};

struct BuiltinShaders {
  BuiltinShaders() {
    for (const auto& [name, source] : kSources) byName.try_emplace(name, std::string(name), source);
  }

  std::map<std::string_view, Shader> byName;
};

}  // namespace

Handle<Shader> Shader::Find(std::string_view name) {
  auto& shaders = Global<BuiltinShaders>().byName;
  const auto found = shaders.find(name);
  return found != shaders.end() ? &found->second : nullptr;
}

Handle<Shader> Shader::Default() { return Find("Default"); }

}  // namespace engine
