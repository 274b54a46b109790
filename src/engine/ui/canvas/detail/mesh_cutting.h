#pragma once

#include "engine/render/mesh.h"

namespace engine {

/// The part of a flat mesh of one colour that lies on the side of `point` to which `normal` points.
Mesh KeepSide(const Mesh& mesh, Vector2 point, Vector2 normal);

/// The part that a clock's hand around `center` passes between two angles, in degrees clockwise from the top.
Mesh KeepSector(const Mesh& mesh, Vector2 center, float from, float to);

}  // namespace engine
