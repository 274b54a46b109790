#pragma once

#include <vector>

namespace engine {

class Data;

/// A point of a curve, with the slopes at which the curve arrives and leaves.
struct Keyframe {
  float time = 0;
  float value = 0;
  float inTangent = 0;
  float outTangent = 0;
};

/// A function of time, drawn as cubic segments through its keys. It is flat before the first key and after the last.
struct AnimationCurve {
  /// In order of time.
  std::vector<Keyframe> keys;

  /// The straight line between two points.
  static AnimationCurve Linear(float startTime, float startValue, float endTime, float endValue);
  /// The curve between two points that is flat at both.
  static AnimationCurve EaseInOut(float startTime, float startValue, float endTime, float endValue);

  /// Reads a list of keys: `[time, value]` runs straight to its neighbours, `[time, value, slope]` is smooth, and
  /// `[time, value, in, out]` gives both slopes. A plain number is a constant.
  static AnimationCurve FromData(const Data& data);

  /// 0 for a curve without keys. A time that is not a number reads the first key.
  float Evaluate(float time) const;
};

}  // namespace engine

namespace vorda {
using engine::AnimationCurve;
}
