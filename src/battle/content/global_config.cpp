/*
 * Computes a block's speed from its path length and the share already travelled.
 */
#include "battle/content/global_config.h"

namespace vorda {

float SkillBlockMovingCurveOptions::GetSpeed(float remaining, float distance) const {
  // With 4 of 10 remaining, speedCurve is read at 0.6.
  return startSpeed * scalingCurve.Evaluate(distance) * speedCurve.Evaluate(1 - remaining / distance);
}

}  // namespace vorda
