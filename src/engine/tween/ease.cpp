#include "engine/tween/ease.h"

#include <array>
#include <cmath>
#include <numbers>

namespace engine {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Each family is given by its "in" form; the "out" and "in-out" forms are mirror images of it.
using EaseIn = float (*)(float t);

float Sine(float t) { return 1 - std::cos(t * kPi / 2); }
float Quad(float t) { return t * t; }
float Cubic(float t) { return t * t * t; }
float Quart(float t) { return Quad(Quad(t)); }
float Quint(float t) { return Quart(t) * t; }
float Expo(float t) { return std::exp2(10 * (t - 1)); }
float Circ(float t) { return 1 - std::sqrt(1 - t * t); }

float Elastic(float t) {
  constexpr float kPeriod = 0.3f;
  return Expo(t) * std::cos((t - 1) * 2 * kPi / kPeriod);
}

float Back(float t) {
  constexpr float kOvershoot = 1.70158f;  // Swings ten percent past the end.
  return t * t * ((kOvershoot + 1) * t - kOvershoot);
}

/// A ball dropped from height 1, played backwards. Each hop lasts half as long as the one before.
float Bounce(float t) {
  constexpr float kTotalTime = 2.75f;  // In units of the first fall.
  const float time = (1 - t) * kTotalTime;
  float apex = 0;
  float halfHop = 1;
  while (time > apex + halfHop) {
    apex += 1.5f * halfHop;
    halfHop /= 2;
  }
  return Quad(halfHop) - Quad(time - apex);
}

/// In the order of `Ease`, from `InSine` on.
constexpr std::array<EaseIn, 10> kFamilies = {Sine, Quad, Cubic, Quart, Quint, Expo, Circ, Elastic, Back, Bounce};

float Out(EaseIn in, float t) { return 1 - in(1 - t); }
float InOut(EaseIn in, float t) { return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2; }

/// A flash is a single pass to the end value, so it differs from the plain easings in name only.
Ease Canonical(Ease ease) {
  switch (ease) {
    case Ease::Flash: return Ease::Linear;
    case Ease::InFlash: return Ease::InQuad;
    case Ease::InOutFlash: return Ease::InOutQuad;
    default: return ease >= Ease::Linear && ease <= Ease::InOutBounce ? ease : Ease::OutQuad;
  }
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
  if (t <= 0) return 0;
  if (t >= 1) return 1;
  ease = Canonical(ease);
  if (ease == Ease::Linear) return t;

  const int index = static_cast<int>(ease) - static_cast<int>(Ease::InSine);
  const EaseIn in = kFamilies[index / 3];
  switch (index % 3) {
    case 0: return in(t);
    case 1: return Out(in, t);
    default: return InOut(in, t);
  }
}

}  // namespace engine
