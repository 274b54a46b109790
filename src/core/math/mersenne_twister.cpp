/*
 * Fills one std::mt19937 from a random device, a number or a key array, and scales its 32-bit
 * outputs into ranges by division. For a key, the engine calls KeyArraySeed::generate() to fill
 * its state. Draws advance that state, so equal results need the same calls in the same order.
 */
#include "core/math/mersenne_twister.h"

#include <algorithm>
#include <array>
#include <limits>
#include <stdexcept>

namespace vorda {
namespace {

/// A seed sequence that spreads a key array over the generator's state the way MT19937 defines it.
struct KeyArraySeed {
  using result_type = uint32_t;
  static constexpr uint32_t kWords = std::mt19937::state_size;

  const std::vector<int32_t>& key;

  template <class Iterator>
  void generate(Iterator out, Iterator) const {
    std::array<uint32_t, kWords> state{19650218};
    const auto previous = [&](uint32_t i) { return state[i - 1] ^ (state[i - 1] >> 30); };
    for (uint32_t i = 1; i < kWords; ++i) state[i] = 1812433253u * previous(i) + i;

    uint32_t i = 1;
    const auto mix = [&](uint32_t multiplier, uint32_t addend) {
      state[i] = (state[i] ^ (previous(i) * multiplier)) + addend;
      // The next round starts at word 1 and reads word 0 as its predecessor, so word 0 takes over
      // the last word.
      if (++i < kWords) return;
      state.front() = state.back();
      i = 1;
    };
    for (size_t step = 0; step < std::max<size_t>(kWords, key.size()); ++step) {
      const auto j = static_cast<uint32_t>(step % key.size());
      mix(1664525u, static_cast<uint32_t>(key[j]) + j);
    }
    // i carries on from the first pass: after a key of at most 624 words it stands at 2.
    for (uint32_t step = 1; step < kWords; ++step) mix(1566083941u, 0 - i);

    state.front() = 0x80000000;
    std::copy(state.begin(), state.end(), out);
  }
};

}  // namespace

MersenneTwister::MersenneTwister() : _mt(std::random_device{}()) {}

MersenneTwister::MersenneTwister(int32_t seed) : _mt(static_cast<uint32_t>(seed)) {}

MersenneTwister::MersenneTwister(const std::vector<int32_t>& initKey) {
  if (initKey.empty()) throw std::invalid_argument("initKey");
  KeyArraySeed seed{initKey};
  _mt.seed(seed);
}

uint32_t MersenneTwister::NextUInt32() { return static_cast<uint32_t>(_mt()); }

uint32_t MersenneTwister::NextUInt32(uint32_t maxValue) {
  // Drawn before the test, so a maxValue of 0 uses up an output too.
  const uint32_t output = NextUInt32();
  return maxValue == 0 ? 0 : static_cast<uint32_t>(output / (0x1p32 / maxValue));
}

uint32_t MersenneTwister::NextUInt32(uint32_t minValue, uint32_t maxValue) {
  if (maxValue <= minValue) throw std::out_of_range("maxValue");
  return minValue + NextUInt32() / (std::numeric_limits<uint32_t>::max() / (maxValue - minValue));
}

}  // namespace vorda
