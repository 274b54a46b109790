#pragma once

#include <numeric>
#include <span>

#include "engine/object/random.h"

namespace vorda::detail {

/// Lays the weights end to end and gives the index of the one that covers `point`; -1 beyond the last.
inline int IndexAtWeight(std::span<const int> weights, int point) {
  for (size_t i = 0; i < weights.size(); ++i) {
    if (point < weights[i]) return static_cast<int>(i);
    point -= weights[i];
  }
  return -1;
}

/// An index, each as likely as its weight; -1 when nothing has any.
inline int DrawByWeight(std::span<const int> weights) {
  return IndexAtWeight(weights, engine::Random::Range(0, std::accumulate(weights.begin(), weights.end(), 0)));
}

}  // namespace vorda::detail
