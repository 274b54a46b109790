// A still copy of a fighter left behind as she moves: tinted, and fading by its alpha.
#pragma blend Additive
uniform float _alpha = 1.0;
uniform vec4 _color = vec4(1.0);
vec4 Shade() { return Base() * Premultiply(_color) * _alpha; }
