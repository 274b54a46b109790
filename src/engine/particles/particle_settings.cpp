/*
 * Reads particle ranges and colours from data, where a lone value stands for both ends, and turns
 * a place from 0 to 1 into a number within a range.
 */
#include "engine/particles/particle_settings.h"

#include <cmath>

#include "engine/object/data.h"

namespace engine {
namespace {

/// The two entries of a list, or a single value twice.
std::pair<Data, Data> ReadEnds(const Data& data) {
  if (!data.IsList()) return {data, data};
  if (data.AsList().size() != 2) throw DataError("expected one value or [min, max]");
  return {data.AsList()[0], data.AsList()[1]};
}

}  // namespace

ParticleRange ParticleRange::FromData(const Data& data) {
  const auto [min, max] = ReadEnds(data);
  float nearer = min.AsFloat();
  float farther = max.AsFloat();
  // [2, -6] gives multiplier -6 and otherEnd -1/3, so At(0) is 2 and At(1) is -6. The fraction
  // stays within -1 to 1.
  if (std::abs(nearer) > std::abs(farther)) std::swap(nearer, farther);
  return {farther, farther == 0 ? 1 : nearer / farther};
}

float ParticleRange::At(float place) const { return multiplier * Lerp(otherEnd, 1.0f, place); }

ParticleColor ParticleColor::FromData(const Data& data) {
  const auto [min, max] = ReadEnds(data);
  return {Color::FromData(min), Color::FromData(max)};
}

}  // namespace engine
