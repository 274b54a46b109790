/*
 * Checks a fixed-point type with 32 fractional bits against exact wide-integer arithmetic, then
 * checks a second type against the first. The sweeps draw raw values from seeded generators, work
 * out the expected raw result exactly, clamp it to the int64_t range and compare. Tables cover the
 * ends of the range, rounding, parsing and printing. Compile-time assertions fix what each type
 * offers and how the two convert.
 */
#include "core/math/fix64.h"

#include <gtest/gtest.h>

#include <boost/multiprecision/cpp_int.hpp>
#include <random>

#include "engine/object/data.h"
#include "support/fix64_printer.h"

namespace vorda {
namespace {

using Exact = boost::multiprecision::number<boost::multiprecision::int256_t::backend_type>;

constexpr auto Raw = Fix64::FromRaw;
constexpr int64_t kMax = Fix64::MAX_VALUE;
constexpr int64_t kMin = Fix64::MIN_VALUE;
constexpr int64_t kOne = Fix64::ONE;

int64_t Saturate(const Exact& raw) { return raw > kMax ? kMax : raw < kMin ? kMin : static_cast<int64_t>(raw); }

/// Raw values of every magnitude, many with trailing zero bits, since the division treats those specially.
class Operands {
 public:
  int64_t Next() {
    const auto bits = static_cast<int64_t>(random());
    // The shift is arithmetic and keeps the sign, so a shift of 63 leaves 0 or -1. Zero therefore
    // turns up often, and callers that divide must skip it.
    const int64_t value = bits >> (random() % 64);
    return random() % 4 == 0 ? value & (int64_t{-1} << (random() % 64)) : value;
  }

 private:
  std::mt19937_64 random{20240607};
};

/// Pairs whose products or quotients lie near the ends of the range, or just beyond them.
class OperandsNearTheEnd {
 public:
  std::pair<int64_t, int64_t> ForProduct(int64_t x) {
    // These cases ignore x. Example: raw -2^32 - 1 floors to integer part -2 and raw kMin + 1 to
    // -2^31; those multiply to 2^32, although the true product is only about 2^31.
    if (random() % 4 == 0) {
      // Just below -1 times just above -2^31: the floored integer parts multiply to 2^32 or more.
      return {-kOne - 1 - static_cast<int64_t>(random() % 8), kMin + static_cast<int64_t>(random() % kOne)};
    }
    // Solves for the y that brings x * y / 2^32 close to the target, then nudges it by up to two
    // raw units. x must not be zero. For a small x the y needed exceeds int64_t and is clamped.
    return {x, Saturate(Target() * kOne / x + Small())};
  }

  /// A dividend near 2^31 times the divisor, where the quotient stops fitting.
  std::pair<int64_t, int64_t> ForQuotient() {
    // Setting the lowest bit keeps y from being zero. Its magnitude stays below 2^32, so y * 2^31
    // still fits the dividend.
    const auto y = static_cast<int64_t>((random() >> (32 + random() % 32)) | 1) * (random() % 2 == 0 ? 1 : -1);
    // With y = 1 and no nudge, x is 2^31 and the raw quotient 2^31 * 2^32 = 2^63 is one past kMax;
    // a nudge of -1 makes it fit.
    return {Saturate(Exact(y) * (int64_t{1} << 31) * (random() % 2 == 0 ? 1 : -1) + Small()), y};
  }

 private:
  // The magnitude runs from 2^62 to 2^63 - 1, the upper half of what a raw value can hold.
  Exact Target() { return Exact(random() >> 2 | uint64_t{1} << 62) * (random() % 2 == 0 ? 1 : -1); }
  int64_t Small() { return static_cast<int64_t>(random() % 5) - 2; }

  std::mt19937_64 random{20240608};
};

TEST(Fix64, SumsAndQuotientsAgreeWithExactArithmetic) {
  Operands operands;
  OperandsNearTheEnd edges;
  for (int i = 0; i < 40'000; ++i) {
    const auto [x, y] = i % 2 == 0 ? std::pair(operands.Next(), operands.Next()) : edges.ForQuotient();
    ASSERT_EQ((Raw(x) + Raw(y)).RawValue(), Saturate(Exact(x) + Exact(y))) << x << " + " << y;
    ASSERT_EQ((Raw(x) - Raw(y)).RawValue(), Saturate(Exact(x) - Exact(y))) << x << " - " << y;
    if (y == 0) continue;
    // Adding half the divisor first rounds to the nearest value, and halves go away from zero
    // because the sign is put back afterwards. Example: raw -1 divided by 2.0 has y = 2^33, so
    // (2^33 + 2^33) / 2^34 = 1 and the result is -1.
    const Exact magnitude = (abs(Exact(x)) * kOne * 2 + abs(Exact(y))) / (abs(Exact(y)) * 2);
    ASSERT_EQ((Raw(x) / Raw(y)).RawValue(), Saturate((x ^ y) < 0 ? -magnitude : magnitude)) << x << " / " << y;
    // The remainder takes the sign of x. The wide type also avoids the int64_t overflow of kMin %
    // -1.
    ASSERT_EQ((Raw(x) % Raw(y)).RawValue(), Saturate(Exact(x) % Exact(y))) << x << " % " << y;
  }
}

TEST(Fix64, ProductsAreTheExactOnesRoundedDown) {
  Operands operands;
  OperandsNearTheEnd edges;
  int saturatedEarly = 0;
  for (int i = 0; i < 40'000; ++i) {
    const int64_t first = operands.Next();
    // ForProduct divides by its argument, so a zero is paired with an ordinary operand instead.
    const auto [x, y] = i % 2 == 0 || first == 0 ? std::pair(first, operands.Next()) : edges.ForProduct(first);
    const Exact product = Exact(x) * Exact(y);
    // Wide integer division cuts toward zero, so a negative product is first moved down by kOne -
    // 1. A product of -1 becomes -2^32 / 2^32 = -1 instead of 0.
    const Exact floor = (product < 0 ? product - (kOne - 1) : product) / kOne;
    const int64_t actual = (Raw(x) * Raw(y)).RawValue();
    // A product that would fit saturates all the same when the floored integer parts multiply to 2^32 or more.
    const bool integerPartsOverflow = abs(Exact(x >> 32) * (y >> 32)) >= Exact(kOne);
    // The exception covers a result that differs from the clamped floor, and even then it must be
    // the end of the range on the product's side.
    if (integerPartsOverflow && actual != Saturate(floor)) {
      ASSERT_EQ(actual, product < 0 ? kMin : kMax) << x << " * " << y;
      ++saturatedEarly;
    } else {
      ASSERT_EQ(actual, Saturate(floor)) << x << " * " << y;
    }
  }
  EXPECT_GT(saturatedEarly, 0) << "The sweep no longer reaches the products that saturate early.";
}

TEST(Fix64, RootsAreTheNearestOnes) {
  Operands operands;
  for (int i = 0; i < 20'000; ++i) {
    const Fix64 x = Fix64::Abs(Raw(operands.Next()));
    // Zero would fail the strict lower bound below: its root 0 gives (-1) * (-1) = 1, which is not
    // less than 0.
    if (x == Fix64::Zero) continue;
    const Exact twiceRoot = Exact(Fix64::Sqrt(x).RawValue()) * 2;
    const Exact square = Exact(x.RawValue()) * kOne * 4;
    // A raw root r is the nearest when it lies within half a unit of sqrt(x * 2^32); doubling and
    // squaring keep the test in integers. Raw 1 gives r = 65536, whose square is 2^32. Equality
    // cannot occur, since the outer squares are odd and the middle one is even.
    ASSERT_TRUE((twiceRoot - 1) * (twiceRoot - 1) < square && square < (twiceRoot + 1) * (twiceRoot + 1))
        << x.RawValue();
  }
}

TEST(Fix64, EdgesOfTheRangeAndOfRounding) {
  // The operators clamp at the ends while the Fast forms wrap: FastMul of 65536 by itself loses
  // the integer 2^32 and gives 0. Round sends halves to the even neighbour, so 2.5 gives 2 and 3.5
  // gives 4. Clamp lets the lower bound win when the bounds are reversed. FromLong wraps, as 2^31
  // * 2^32 is 2^63. FromDouble cuts 0.1 * 2^32 = 429496729.6 to 0x19999999, while the float
  // nearest 0.1 is slightly larger and gives 0x199999A0.
  const struct {
    Fix64 actual;
    int64_t raw;
  } cases[] = {
      {Fix64::Zero - Fix64::MinValue, kMax},
      {-Fix64::MinValue, kMax},
      {Fix64::Abs(Fix64::MinValue), kMax},
      {Fix64::FastAbs(Fix64::MinValue), kMin},
      {Fix64::FastAdd(Fix64::MaxValue, Raw(1)), kMin},
      {Fix64::FastMul(Fix64(65536), Fix64(65536)), 0},
      {Raw(-1) * Raw(1), -1},
      {Fix64(65536) * Fix64(65536), kMax},
      {Fix64(-65536) * Fix64(65536), kMin},
      {Raw(-0x100000001) * Raw(-0x7FFFFFFF00000001), kMax},  // Would fit, and saturates all the same.
      {Fix64::One * Fix64::MinValue, kMin},
      {Raw(-1) / Fix64(2), -1},
      {Fix64::MinValue / Raw(-1), kMax},
      {Fix64::MinValue / Fix64::MinValue, kOne},
      {Fix64::MinValue % Raw(-1), 0},
      {Fix64::Round(Fix64::Parse("2.5")), 2 * kOne},
      {Fix64::Round(Fix64::Parse("3.5")), 4 * kOne},
      {Fix64::Round(Fix64::Parse("-2.5")), -2 * kOne},
      {Fix64::Round(Fix64::MaxValue), kMax},
      {Fix64::Ceiling(Fix64::MaxValue), kMax},
      {Fix64::Floor(Fix64::Parse("-0.5")), -kOne},
      {Fix64::Sqrt(Fix64::MaxValue), 0xB504F333F9DE},
      {Fix64::Clamp(Fix64(1), Fix64(3), Fix64(2)), 3 * kOne},
      {Fix64::FromLong(2147483648), kMin},
      {Fix64::FromFloat(0.1f), 0x199999A0},
      {Fix64::FromDouble(0.1), 0x19999999},
      {Fix64::FromDouble(1e300), kMax},
      {Fix64::FromFloat(NAN), 0},
  };
  for (const auto& row : cases) EXPECT_EQ(row.actual.RawValue(), row.raw) << "case " << &row - cases;

  // ToLong floors, whereas GetIntValue cuts toward zero.
  EXPECT_EQ(Fix64::Parse("-1.5").ToLong(), -2);
  EXPECT_EQ(Fix64::Parse("-1.5").GetIntValue(), -1);
  EXPECT_THROW(Fix64::One / Fix64::Zero, DivideByZeroError);
  EXPECT_THROW(Fix64::One % Fix64::Zero, DivideByZeroError);
  try {
    Fix64::Sqrt(Raw(-1));
    ADD_FAILURE() << "a negative root";
  } catch (const ArgumentOutOfRangeError& error) {
    EXPECT_STREQ(error.what(), "Negative value passed to Sqrt");
    EXPECT_EQ(error.ParamName(), "x");
  }
}

TEST(Fix64, TheRawValueAndThePiConstantsAreAtHand) {
  EXPECT_EQ(Fix64::Pi.RawValue(), Fix64::PI);
  EXPECT_EQ(Fix64::PiOver2.RawValue(), Fix64::PI_OVER_2);
  // Doubling PI would lose a unit: pi * 2^32 is about 13493037704.52, and twice that is about
  // 26986075409.04, one more than twice the whole part.
  EXPECT_EQ(Fix64::PI_TIMES_2, 2 * Fix64::PI + 1);
  Fix64 value = Fix64::One;
  value.m_rawValue = 3;
  EXPECT_EQ(value.RawValue(), 3);
}

TEST(Fix64, NumeralsConvertExactly) {
  // Digits beyond the raw precision are cut toward zero for either sign: 0.1 * 2^32 is 429496729.6
  // and gives 429496729. The text just below 2^31 falls 0.43 of a unit short of 2^63, so it still
  // gives kMax.
  const std::pair<const char*, int64_t> cases[] = {
      {"0.1", 429496729},
      {"-0.1", -429496729},
      {"0.0000000001", 0},
      {" +.5 ", kOne / 2},
      {"5.-", -5 * kOne},
      {"1,000", 1000 * kOne},
      {"-2147483648", kMin},
      {"2147483647.9999999999", kMax},
      {"0.3183098861837906715377675267", Fix64::PiInv.RawValue()},
      {"1000000000.0000000005", 1'000'000'000 * kOne + 2},  // Beyond a double's precision.
  };
  for (const auto& [text, raw] : cases) EXPECT_EQ(Fix64::Parse(text).RawValue(), raw) << text;

  for (const char* text : {"", ".", "-", "1e3", "1.2.3", "-1-", "nil"}) {
    EXPECT_THROW(Fix64::Parse(text), std::invalid_argument) << text;
  }
  // These read as numbers but lie outside the range, and for them TryParse throws instead of
  // returning false.
  for (const char* text : {"2147483648", "-2147483648.000000001", "99999999999999999999999"}) {
    EXPECT_THROW(Fix64::Parse(text), std::overflow_error) << text;
    Fix64 result;
    EXPECT_THROW(Fix64::TryParse(text, result), std::overflow_error) << text;
  }
  // Beyond the largest decimal: Parse overflows, TryParse fails.
  EXPECT_THROW(Fix64::Parse("-79228162514264337593543950336"), std::overflow_error);
  for (const char* text : {"", "1e3", "nil", "-79228162514264337593543950336", "100000000000000000000000000000"}) {
    // Starting from One shows that a failed TryParse overwrites the result with zero.
    Fix64 result = Fix64::One;
    EXPECT_FALSE(Fix64::TryParse(text, result)) << text;
    EXPECT_EQ(result, Fix64::Zero) << text;
  }
}

TEST(Fix64, PrintsPlainDecimals) {
  EXPECT_EQ(Fix64::Zero.ToString(), "0");
  EXPECT_EQ(Raw(-0x180000000).ToString(), "-1.5");
  EXPECT_EQ(Fix64::MinValue.ToString(), "-2147483648");
  EXPECT_EQ(Fix64::Precision.ToString(), "0.0000000002328306436538696289");
  // The exact value has 32 decimals ending in 22265625; the text is rounded to 28 and so ends in
  // 2227.
  EXPECT_EQ(Fix64::Parse("0.1").ToString(), "0.0999999998603016138076782227");
  // And so does a failed comparison in the tests.
  EXPECT_EQ(testing::PrintToString(Raw(-0x180000000)), "-1.5");
}

TEST(Fix64, DataAssetsHoldTheDecimalAsWritten) {
  EXPECT_EQ(Fix64::FromData(3), Fix64(3));
  // Doubles of this size are 2^-26 apart, which is 64 raw units, so converting the binary value
  // directly could miss the decimal that was written.
  EXPECT_EQ(Fix64::FromData(123456789.1), Fix64::Parse("123456789.1"));
  EXPECT_EQ(Fix64::FromData(0.00001), Fix64::Parse("0.00001"));
  EXPECT_EQ(Fix64::FromData("-0.25"), Raw(-kOne / 4));
  EXPECT_THROW(Fix64::FromData("fast"), engine::DataError);
  EXPECT_THROW(Fix64::FromData(3e9), engine::DataError);
}

// A requires expression is checked for validity and never run; a member that is missing or out of
// reach makes the concept false instead of stopping the build.
template <class T>
concept ConvertsByName = requires(T value) {
  T::FromLong(1);
  T::FromFloat(1.0f);
  T::FromDouble(1.0);
  value.ToLong();
  value.ToFloat();
  value.ToDouble();
};

template <class T>
concept WritesItsRawValue = requires(T value) { value.m_rawValue = 1; };

struct Packet {
  void PutLong(std::string_view, int64_t) {}
  int64_t GetLong() { return 0; }
};

template <class T>
concept IsRecorded = requires(T value, Packet packet) {
  value.Encode(packet);
  value.Decode(packet);
};

static_assert(!std::is_same_v<UnsafeFix64, Fix64>);
static_assert(ConvertsByName<Fix64> && !ConvertsByName<UnsafeFix64>);
static_assert(WritesItsRawValue<Fix64> && !WritesItsRawValue<UnsafeFix64>);
static_assert(IsRecorded<Fix64> && !IsRecorded<UnsafeFix64>);
// Conversion works in both directions, but it has to be spelled out.
static_assert(std::is_constructible_v<Fix64, UnsafeFix64> && !std::is_convertible_v<UnsafeFix64, Fix64>);
static_assert(std::is_constructible_v<UnsafeFix64, Fix64> && !std::is_convertible_v<Fix64, UnsafeFix64>);
static_assert(sizeof(UnsafeFix64) == sizeof(int64_t) && std::is_trivially_copyable_v<UnsafeFix64>);

/// Every operation that both types have, as raw values.
template <class T>
std::vector<int64_t> Results(T x, T y) {
  // The operands are not ordered, so Clamp also meets a lower bound above its upper one.
  std::vector<int64_t> raw = {
      (x + y).RawValue(),
      (x - y).RawValue(),
      (x * y).RawValue(),
      (-x).RawValue(),
      T::FastAdd(x, y).RawValue(),
      T::FastSub(x, y).RawValue(),
      T::FastMul(x, y).RawValue(),
      T::FastAbs(x).RawValue(),
      T::Abs(x).RawValue(),
      T::Floor(x).RawValue(),
      T::Ceiling(x).RawValue(),
      T::Round(x).RawValue(),
      T::Min(x, y).RawValue(),
      T::Max(x, y).RawValue(),
      T::Clamp(x, y, T::One).RawValue(),
      T::Sign(x),
      x.CompareTo(y),
      x < y,
      x <= y,
      x == y,
      x.GetHashCode(),
      x.GetLongValue(),
      x.GetIntValue(),
  };
  // Division by zero and roots of negatives throw, so both are left out. If the two types
  // disagreed on either condition, their vectors would differ in length and the comparison would
  // fail.
  if (y != T::Zero) {
    for (const T result : {x / y, x % y, T::FastMod(x, y)}) raw.push_back(result.RawValue());
  }
  if (x >= T::Zero) raw.push_back(T::Sqrt(x).RawValue());
  return raw;
}

TEST(UnsafeFix64, ComputesAndPrintsAsFix64DoesOnTheSameRawValue) {
  Operands operands;
  for (int i = 0; i < 20000; ++i) {
    const int64_t x = operands.Next();
    const int64_t y = i % 8 == 0 ? kOne : operands.Next();
    ASSERT_EQ(Results(UnsafeFix64::FromRaw(x), UnsafeFix64::FromRaw(y)), Results(Raw(x), Raw(y))) << x << " " << y;
    ASSERT_EQ(UnsafeFix64::FromRaw(x).ToString(), Raw(x).ToString()) << x;
  }
  EXPECT_THROW(UnsafeFix64::One / UnsafeFix64::Zero, DivideByZeroError);
  EXPECT_THROW(UnsafeFix64::Sqrt(UnsafeFix64::FromRaw(-1)), ArgumentOutOfRangeError);
  EXPECT_EQ(UnsafeFix64::Parse(" -1.5 ").RawValue(), -0x180000000);
  EXPECT_THROW(UnsafeFix64::Parse("2147483648"), std::overflow_error);
  UnsafeFix64 parsed = UnsafeFix64::One;
  EXPECT_FALSE(UnsafeFix64::TryParse("1e3", parsed));
  EXPECT_EQ(parsed, UnsafeFix64::Zero);
}

TEST(UnsafeFix64, HasTheConstantsOfFix64AndConvertsAsItDoes) {
  const std::pair<UnsafeFix64, Fix64> constants[] = {
      {UnsafeFix64::Zero, Fix64::Zero},
      {UnsafeFix64::One, Fix64::One},
      {UnsafeFix64::MaxValue, Fix64::MaxValue},
      {UnsafeFix64::MinValue, Fix64::MinValue},
      {UnsafeFix64::Pi, Fix64::Pi},
      {UnsafeFix64::PiOver2, Fix64::PiOver2},
      {UnsafeFix64::PiTimes2, Fix64::PiTimes2},
      {UnsafeFix64::PiInv, Fix64::PiInv},
      {UnsafeFix64::PiOver2Inv, Fix64::PiOver2Inv},
      {UnsafeFix64::Precision, Fix64::Precision},
  };
  for (const auto& [unsafe, fix] : constants) EXPECT_EQ(unsafe.RawValue(), fix.RawValue()) << fix.ToString();
  static_assert(UnsafeFix64::PI_TIMES_2 == Fix64::PI_TIMES_2 && UnsafeFix64::FRACTIONAL_PLACES == 32);

  EXPECT_EQ(UnsafeFix64(7).RawValue(), 7 * kOne);
  EXPECT_EQ(UnsafeFix64(int64_t{2147483648}), UnsafeFix64::MinValue);
  EXPECT_EQ(UnsafeFix64(0.1f).RawValue(), 0x199999A0);
  EXPECT_EQ(UnsafeFix64(0.1).RawValue(), 0x19999999);
  const UnsafeFix64 minusOneAndAHalf = UnsafeFix64::FromRaw(-0x180000000);
  EXPECT_EQ(static_cast<int64_t>(minusOneAndAHalf), -2);
  EXPECT_EQ(minusOneAndAHalf.GetLongValue(), -1);
  EXPECT_EQ(static_cast<float>(minusOneAndAHalf), -1.5f);
  EXPECT_EQ(static_cast<double>(minusOneAndAHalf), -1.5);
  // A double has 53 significant bits and would round kMin + 3 to kMin, so this shows that the raw
  // value crosses over unchanged.
  EXPECT_EQ(Fix64(UnsafeFix64::FromRaw(kMin + 3)).RawValue(), kMin + 3);
  EXPECT_EQ(UnsafeFix64(Raw(-5)).RawValue(), -5);
}

}  // namespace
}  // namespace vorda
