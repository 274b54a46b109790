#pragma once

#include <cstdint>

#include "engine/object/math.h"

/// The general random generator. One seed gives one sequence on every platform; unseeded, each run differs.
namespace engine::Random {

void Seed(std::uint32_t seed);

std::uint32_t Bits();

/// In [0, 1).
float Value();

/// From `min` up to but not including `max`; `min` when the range is empty. Either way it takes one draw.
int Range(int min, int max);
float Range(float min, float max);

Vector2 InsideUnitCircle();

}  // namespace engine::Random
