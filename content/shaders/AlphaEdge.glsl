// Uncovers a text row by row. TextAlphaMovingController sets every property.

// The world position and the scale of the frame that distances are measured in.
uniform vec4 _Frame = vec4(0.0, 0.0, 1.0, 1.0);
// The text's upper left corner in that frame.
uniform float _X;
uniform float _Y;
// The length and the height of a row, and the width of the soft edge.
uniform vec4 _Row = vec4(930.0, 30.0, 0.0, 0.0);
// How far the edge has come, with the rows laid end to end.
uniform float _aphaX;
uniform float _IsOver;

vec4 Shade() {
  vec2 place = (worldPosition.xy - _Frame.xy) / _Frame.zw - vec2(_X, _Y);
  float row = max(floor(-place.y / _Row.y), 0.0);
  float behindEdge = _aphaX - row * (_Row.x + _Row.z) - place.x;
  return Base() * max(clamp(behindEdge / max(_Row.z, 0.001), 0.0, 1.0), _IsOver);
}
