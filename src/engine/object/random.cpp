#include "engine/object/random.h"

#include <cmath>
#include <numbers>
#include <random>

#include "engine/object/global.h"

// The standard distributions differ between libraries, so ranges are mapped here.
namespace engine::Random {
namespace {

struct Generator {
  std::mt19937 bits{std::random_device()()};
};

}  // namespace

void Seed(std::uint32_t seed) { Global<Generator>().bits.seed(seed); }

std::uint32_t Bits() { return static_cast<std::uint32_t>(Global<Generator>().bits()); }

float Value() { return static_cast<float>(Bits() >> 8) * 0x1p-24f; }

int Range(int min, int max) {
  const std::uint64_t bits = Bits();  // An empty range takes its draw all the same.
  if (max <= min) return min;
  const auto count = static_cast<std::uint64_t>(std::int64_t{max} - min);
  return static_cast<int>(min + static_cast<std::int64_t>(bits * count >> 32));
}

float Range(float min, float max) { return LerpUnclamped(min, max, Value()); }

Vector2 InsideUnitCircle() {
  const float angle = Value() * 2 * std::numbers::pi_v<float>;
  const float radius = std::sqrt(Value());
  return Vector2(std::cos(angle), std::sin(angle)) * radius;
}

}  // namespace engine::Random
