#pragma once

#include "core/geometry/shapes.h"

/// Overlap tests in world space. Touching counts as overlapping.
namespace vorda::CollisionCheck {

bool TestContain(const Circle& circle, Vector2 vertex);
bool TestCircleCircleCollision(const Circle& c1, const Circle& c2);
bool TestSectorCollistion(const Sector& sector, const Circle& circle);
bool TestRingSectorCollision(const RingSector& ring, const Circle& circle);
/// Whether the circle touches the segment from `a` to `b` somewhere between its ends.
bool TestCollisionFullyOnSegment(const Circle& circle, Vector2 a, Vector2 b);

}  // namespace vorda::CollisionCheck
