#pragma once

namespace engine {

/// The shape of a tween's progress. Story scripts name these by number too, so the order is fixed.
enum class Ease {
  Unset,  ///< Evaluated as `OutQuad`.
  Linear,
  InSine,
  OutSine,
  InOutSine,
  InQuad,
  OutQuad,
  InOutQuad,
  InCubic,
  OutCubic,
  InOutCubic,
  InQuart,
  OutQuart,
  InOutQuart,
  InQuint,
  OutQuint,
  InOutQuint,
  InExpo,
  OutExpo,
  InOutExpo,
  InCirc,
  OutCirc,
  InOutCirc,
  InElastic,
  OutElastic,
  InOutElastic,
  InBack,
  OutBack,
  InOutBack,
  InBounce,
  OutBounce,
  InOutBounce,
  Flash,
  InFlash,
  OutFlash,
  InOutFlash,
};

/// Maps the fraction of time passed to the fraction of the way covered: exactly 0 at `t` <= 0 and 1 at `t` >= 1.
/// In between, the elastic and back easings overshoot that range.
float EvaluateEase(Ease ease, float t);

}  // namespace engine
