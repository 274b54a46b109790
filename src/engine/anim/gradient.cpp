/*
 * Loads colour keys from data and samples between them. FromData refuses keys that are out of
 * order, since Evaluate finds its place by binary search.
 */
#include "engine/anim/gradient.h"

#include <algorithm>

#include "engine/object/data.h"

namespace engine {

Gradient Gradient::FromData(const Data& data) {
  std::vector<GradientKey> keys;
  for (const Data& row : data.AsList()) {
    const Data::List& parts = row.AsList();
    if (parts.size() != 2) throw DataError("a gradient key is [time, colour]");
    keys.push_back({parts[0].AsFloat(), Color::FromData(parts[1])});
  }
  if (!std::ranges::is_sorted(keys, {}, &GradientKey::time)) throw DataError("gradient keys must be in order of time");
  return {std::move(keys)};
}

Color Gradient::Evaluate(float time) const {
  if (keys.empty()) return Color::kWhite;
  // Finds the first key later than the time. With keys at 0 and 0.5, time 0.25 blends halfway;
  // outside the keys the nearest end colour holds.
  const auto next = std::ranges::upper_bound(keys, time, {}, &GradientKey::time);
  if (next == keys.begin()) return next->color;
  const GradientKey& previous = next[-1];
  if (next == keys.end()) return previous.color;
  return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace engine
