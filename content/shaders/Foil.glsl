// A sheen that sweeps across a card, kept to where the mask is opaque.
uniform vec4 _Color = vec4(1.0);
uniform vec4 _SheenColor = vec4(1.0, 0.95, 0.8, 0.55);
// Seconds for one sweep, and the sheen's width in texture coordinates.
uniform float _Period = 3.0;
uniform float _Width = 0.18;
uniform sampler2D _LotteryMask;

vec4 Shade() {
  vec4 color = Base() * Premultiply(_Color);
  float sweep = fract(time / _Period) * 2.0 - 0.5;
  float band = 1.0 - smoothstep(0.0, _Width, abs(uv.x + uv.y * 0.5 - sweep));
  float mask = texture(_LotteryMask, uv).a;
  return color + Premultiply(_SheenColor) * band * mask * color.a;
}
