// A copy of a fighter that follows her: a flat tint, and a rim of light where her picture thins out at its edges.
uniform vec4 _Color = vec4(0.0, 0.0, 0.0, 0.5);
uniform vec4 _RimColor = vec4(1.0, 0.0, 0.0, 0.5);
uniform float _RimPower = 1.0;
vec4 Shade() {
  float coverage = Base().a;
  float rim = pow(clamp(1.0 - coverage, 0.0, 1.0), _RimPower) * coverage;
  return Premultiply(_Color) * coverage + Premultiply(_RimColor) * rim;
}
