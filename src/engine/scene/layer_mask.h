#pragma once

#include <cstdint>

namespace engine {

class Data;

/// A set of layers, one bit for each. By default it holds them all.
struct LayerMask {
  constexpr LayerMask() = default;
  constexpr LayerMask(std::uint32_t bits) : bits(bits) {}

  /// Reads a list of layer names, `{except: [names]}`, or the bits as a number.
  static LayerMask FromData(const Data& data);

  constexpr operator std::uint32_t() const { return bits; }
  constexpr bool Has(int layer) const { return bits >> layer & 1; }

  std::uint32_t bits = ~0u;
};

}  // namespace engine
