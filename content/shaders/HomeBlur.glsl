// One pass of the paused home base's blur: four taps half a texel off the corners of each pixel, so that the
// bilinear filter averages sixteen. _SomeFactor.x scales the brightness.
#pragma blend Replace
uniform vec4 _SomeFactor = vec4(1.0, 0.0, 0.0, 0.0);

vec4 Shade() {
  vec2 offset = 0.5 / vec2(textureSize(_MainTex, 0));
  vec4 sum = texture(_MainTex, uv + vec2(-offset.x, -offset.y)) + texture(_MainTex, uv + vec2(offset.x, -offset.y)) +
             texture(_MainTex, uv + vec2(-offset.x, offset.y)) + texture(_MainTex, uv + vec2(offset.x, offset.y));
  return vec4(sum.rgb * 0.25 * _SomeFactor.x, sum.a * 0.25);
}
