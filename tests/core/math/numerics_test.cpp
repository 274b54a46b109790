/*
 * Checks integer and float helpers, random draws and a Mersenne Twister. The random tests compare
 * generator states and replayed draws, so they depend on how many numbers each call consumes as
 * well as on the values returned.
 */
#include "core/math/numerics.h"

#include <gtest/gtest.h>

#include <limits>

#include "core/math/mersenne_twister.h"
#include "engine/object/random.h"
#include "engine/object/reflection.h"

namespace vorda {
namespace {

TEST(Numerics, PowersAndRandomBounds) {
  EXPECT_EQ(Numerics::Pow(-2, 3), -8);
  // A negative exponent gives 1, not a fraction cut to 0.
  EXPECT_EQ(Numerics::Pow(3, -2), 1);
  EXPECT_EQ(Numerics::Pow(1.1f, 5), 1.6105101f);
  // The square is 2147488281, which wraps past the 32-bit range by 2^32 to this value.
  EXPECT_EQ(Numerics::SquareInt(46341), -2147479015);
  // Equal bounds return that bound; reversed ones throw.
  EXPECT_EQ(Numerics::GetRandomInt(5, 5), 5);
  EXPECT_THROW(Numerics::GetRandomInt(6, 5), std::out_of_range);
}

// The draws come from the class-wide generator that hot-fixes find by its name.
TEST(Numerics, RandomIntegersComeFromTheClassWideGenerator) {
  ASSERT_NE(engine::GetClass("vorda::Numerics").FindField("rnd"), nullptr);
  const std::mt19937 before = Numerics::rnd;
  std::mt19937 copy = before;
  const int drawn = Numerics::GetRandomInt(0, 1000);
  // The upper bound is exclusive, so 0 to 1000 matches a distribution over 0 to 999. Replaying on
  // the copy gives the same number only if the call draws from rnd in the same way.
  EXPECT_EQ(drawn, std::uniform_int_distribution<int>(0, 999)(copy));
  EXPECT_NE(Numerics::rnd, before) << "the draw advanced it";
}

TEST(Numerics, RandomIntegersLeaveTheGeneralGeneratorsSequenceAsItWas) {
  engine::Random::Seed(7);
  const int expected = engine::Random::Range(0, 1 << 30);
  engine::Random::Seed(7);
  for (int draw = 0; draw < 20; ++draw) {
    // These draws sit between the reseeding and the final Range, which would return another number
    // if they used the engine's generator.
    EXPECT_EQ(Numerics::GetRandomInt(0, 1), 0);
    const int drawn = Numerics::GetRandomInt(-3, 4);
    EXPECT_TRUE(drawn >= -3 && drawn < 4) << drawn;
  }
  EXPECT_EQ(engine::Random::Range(0, 1 << 30), expected);
}

TEST(Numerics, ASaturatingSumHoldsAtTheEnds) {
  constexpr int32_t kMost = std::numeric_limits<int32_t>::max();
  constexpr int32_t kLeast = std::numeric_limits<int32_t>::min();
  EXPECT_EQ(Numerics::SaturatingAdd(kMost - 1, 1), kMost);
  EXPECT_EQ(Numerics::SaturatingAdd(kMost, 1), kMost);
  EXPECT_EQ(Numerics::SaturatingAdd(kLeast, -1), kLeast);
  // Operands of opposite sign cannot overflow, so the plain sum comes back.
  EXPECT_EQ(Numerics::SaturatingAdd(kMost, kLeast), -1);
  constexpr int64_t kMostTime = std::numeric_limits<int64_t>::max();
  constexpr int64_t kLeastTime = std::numeric_limits<int64_t>::min();
  EXPECT_EQ(Numerics::SaturatingAdd(kMostTime, int64_t{3}), kMostTime);
  EXPECT_EQ(Numerics::SaturatingAdd(kLeastTime, int64_t{-3}), kLeastTime);
  EXPECT_EQ(Numerics::SaturatingAdd(kLeastTime, int64_t{3}), kLeastTime + 3);
}

TEST(MersenneTwister, GivesThePublishedSequences) {
  MersenneTwister seeded(5489);
  // The throw must consume no draw, since the next line still expects the first number of the
  // sequence.
  EXPECT_THROW(seeded.NextUInt32(5, 5), std::out_of_range);
  EXPECT_EQ(seeded.NextUInt32(), 3499211612u);
  EXPECT_EQ(seeded.NextUInt32(65536), 581869302u >> 16);
  // The divisor is 65535, which is 2^32 - 1 over the span 65536 in whole numbers. This draw tells
  // it from a shift: the division gives 59362, while a shift by 16 would give 59361.
  EXPECT_EQ(seeded.NextUInt32(10, 65546), 10 + 3890346734u / 65535);

  MersenneTwister keyed({0x123, 0x234, 0x345, 0x456});
  EXPECT_EQ(keyed.NextUInt32(), 1067595299u);
  EXPECT_EQ(keyed.NextUInt32(), 955945823u);
}

}  // namespace
}  // namespace vorda
