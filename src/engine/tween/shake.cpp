/*
 * Lays out the corners of a shake once, in the constructor, and afterwards only interpolates
 * between them.
 */
#include "engine/tween/shake.h"

#include <algorithm>
#include <cmath>

#include "engine/object/random.h"

namespace engine {

ShakePath::ShakePath(float duration, const ShakeSettings& settings) {
  constexpr float kMaxJolts = 10000;
  const float wanted = duration * static_cast<float>(settings.vibrato);
  // Counts the stretches between corners: 0.5 seconds at a vibrato of 10 give 5, hence 4 jolts
  // with reaches of 1, 0.8, 0.6 and 0.4 when fading. The minimum of 2 leaves one jolt between the
  // two zeros.
  const int jolts = wanted > 2 ? static_cast<int>(std::min(wanted, kMaxJolts)) : 2;

  float angle = settings.initialAngle < 0 ? Random::Range(0.0f, 360.0f) : settings.initialAngle;
  corners.emplace_back(0);
  for (int jolt = 0; jolt < jolts - 1; ++jolt) {
    const float reach = settings.fadeOut ? 1 - static_cast<float>(jolt) / static_cast<float>(jolts) : 1;
    const float radians = glm::radians(angle);
    const Vector3 direction(std::cos(radians), std::sin(radians), jolt % 2 == 0 ? 1 : -1);
    corners.push_back(direction * settings.strength * reach);
    angle += 180 + Random::Range(-settings.randomness, settings.randomness);
  }
  corners.emplace_back(0);
}

Vector3 ShakePath::OffsetAt(float progress) const {
  const float place = Clamp01(progress) * static_cast<float>(corners.size() - 1);
  // At progress 1 the place is the last corner itself; the cap keeps `from + 1` inside the list.
  const std::size_t from = std::min(static_cast<std::size_t>(place), corners.size() - 2);
  return Lerp(corners[from], corners[from + 1], place - static_cast<float>(from));
}

}  // namespace engine
