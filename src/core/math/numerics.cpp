/*
 * Small number helpers that keep no state, apart from GetRandomInt, which draws from the shared
 * rnd.
 */
#include "core/math/numerics.h"

#include <bit>
#include <chrono>
#include <limits>
#include <stdexcept>

#include "engine/object/global.h"

namespace vorda::Numerics {

std::mt19937 rnd = engine::FirstValue<rnd>(
    std::mt19937(static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())));

int GetRandomInt(int min, int max) {
  if (min > max) throw std::out_of_range("min");
  if (min == max) return min;
  // The distribution includes its upper bound, hence max - 1; equal bounds have returned above, so
  // the range is never empty.
  return std::uniform_int_distribution<int>(min, max - 1)(rnd);
}

namespace {

template <typename Int>
Int Saturated(Int a, Int b) {
  Int sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  // A sum overflows only when both signs agree, so the sign of a tells which limit was passed.
  return a < 0 ? std::numeric_limits<Int>::min() : std::numeric_limits<Int>::max();
}

}  // namespace

int32_t SaturatingAdd(int32_t a, int32_t b) { return Saturated(a, b); }

int64_t SaturatingAdd(int64_t a, int64_t b) { return Saturated(a, b); }

float SquareFloat(float v) { return v * v; }

// The product is taken unsigned, where wrapping is defined: 65536 gives 0.
int32_t SquareInt(int32_t v) { return static_cast<int32_t>(static_cast<uint32_t>(v) * static_cast<uint32_t>(v)); }

float Pow(float num, int exp) {
  float result = 1;
  // For 2 to the 5th, result becomes 2, num goes through 4 to 16, and result ends at 32.
  for (; exp >= 1; exp /= 2, num *= num) {
    if (exp % 2 == 1) result *= num;
  }
  return result;
}

int PopCnt(uint64_t x) { return std::popcount(x); }

}  // namespace vorda::Numerics
