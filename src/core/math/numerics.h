#pragma once

#include <cstdint>
#include <random>

namespace vorda::Numerics {

/// The generator of `GetRandomInt`, seeded from the clock: its draws take none of the general generator's.
extern std::mt19937 rnd;

/// Uniform in [min, max), or `min` for equal bounds, from a generator of its own; never from a battle's seed. Throws
/// `std::out_of_range` when `min` is greater than `max`.
int GetRandomInt(int min, int max);

float SquareFloat(float v);

/// Wraps around on overflow.
int32_t SquareInt(int32_t v);

/// The sum, held at the largest or the smallest number where it would pass it: counts that the server names may
/// reach them.
int32_t SaturatingAdd(int32_t a, int32_t b);
/// The same for times and amounts of 64 bits.
int64_t SaturatingAdd(int64_t a, int64_t b);

/// By repeated squaring in single precision. An exponent below 1 gives 1.
float Pow(float num, int exp);

/// The number of set bits.
int PopCnt(uint64_t x);

}  // namespace vorda::Numerics
