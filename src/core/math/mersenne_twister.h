#pragma once

#include <cstdint>
#include <random>
#include <vector>

namespace vorda {

/// The battle's random generator, MT19937. The server replays a battle from its seed, so the ranged draws do their own
/// arithmetic: the standard distributions differ between libraries.
class MersenneTwister {
 public:
  /// A sequence that cannot be reproduced.
  MersenneTwister();
  explicit MersenneTwister(int32_t seed);
  /// MT19937's initialisation by a key array, which must not be empty.
  explicit MersenneTwister(const std::vector<int32_t>& initKey);

  uint32_t NextUInt32();
  /// A value below `maxValue`; 0 for a `maxValue` of 0.
  uint32_t NextUInt32(uint32_t maxValue);
  /// A value from `minValue` up; the very highest outputs reach `maxValue` or pass it by a little. Throws
  /// `std::out_of_range`, without drawing, unless `minValue` is below `maxValue`.
  uint32_t NextUInt32(uint32_t minValue, uint32_t maxValue);

 private:
  std::mt19937 _mt;
};

}  // namespace vorda
