#pragma once

#include <cstdint>

#include "engine/object/marks.h"

namespace vorda {

/// The 64-bit Mersenne Twister. All objects draw from one generator, and constructing one seeds it anew.
class UNREFLECTED MTRandom {
 public:
  explicit MTRandom(uint64_t seed);

  void Seed(uint64_t seed);
  /// Despite its name, all 64 bits.
  uint64_t Int63();
  /// Below `value`. Throws std::invalid_argument for 0.
  uint64_t IntN(uint64_t value);
};

}  // namespace vorda
