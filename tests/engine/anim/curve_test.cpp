/*
 * Builds curves and gradients from lists of keys and checks their values between, at and beyond
 * the keys, as well as the key lists that are refused.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/anim/animation_curve.h"
#include "engine/anim/gradient.h"
#include "engine/object/data.h"

namespace engine {
namespace {

using List = Data::List;

TEST(Curve, ShortKeysRunStraightAndSlopesBendThem) {
  // A key is time, value, slope in, slope out. A missing slope is that of the straight line, and a
  // single one serves both sides. At 2.5 the slopes are -4 and 0, which gives 2 - 4 / 8 = 1.5. The
  // 9 leaves the last key, so it does not bend the stretch before it.
  const auto curve = AnimationCurve::FromData(List{List{0, 0}, List{2, 4}, List{3, 0, 0}, List{5, 1, 0, 9}});
  EXPECT_FLOAT_EQ(curve.Evaluate(0.5f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(2), 4);
  EXPECT_FLOAT_EQ(curve.Evaluate(2.5f), 1.5f);
  EXPECT_FLOAT_EQ(curve.Evaluate(3.5f), 0.15625f);
}

TEST(Curve, IsFiniteAtAnyTime) {
  const auto curve = AnimationCurve::Linear(0, 2, 1, 3);
  EXPECT_EQ(curve.Evaluate(-INFINITY), 2);
  EXPECT_EQ(curve.Evaluate(INFINITY), 3);
  EXPECT_EQ(curve.Evaluate(NAN), 2);
  EXPECT_EQ(AnimationCurve().Evaluate(1), 0);
  // Two keys at one time make a step, and at that very time the later key wins.
  EXPECT_EQ(AnimationCurve::FromData(List{List{0, 0}, List{1, 0}, List{1, 5}, List{2, 5}}).Evaluate(1), 5);
}

TEST(Curve, RefusesMalformedKeys) {
  EXPECT_THROW(AnimationCurve::FromData(List{List{1, 0}, List{0, 1}}), DataError);
  EXPECT_THROW(AnimationCurve::FromData(List{List{1}, List{2, 0}}), DataError);
  EXPECT_THROW(Gradient::FromData(List{List{1, "#fff"}, List{0, "#000"}}), DataError);
}

TEST(Curve, GradientBlendsBetweenKeysAndHoldsOutside) {
  const auto gradient = Gradient::FromData(List{List{0.5, "#f00"}, List{1, "#00f0"}});
  EXPECT_EQ(gradient.Evaluate(0), (Color{1, 0, 0, 1}));
  // Halfway between the keys, alpha blends from 1 to 0 like the other channels.
  EXPECT_EQ(gradient.Evaluate(0.75f), (Color{0.5f, 0, 0.5f, 0.5f}));
  EXPECT_EQ(gradient.Evaluate(2), (Color{0, 0, 1, 0}));
}

}  // namespace
}  // namespace engine
