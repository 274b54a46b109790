#pragma once

#include <bit>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <string_view>

#include "core/containers/hash_code.h"
#include "core/util/argument_errors.h"
#include "engine/object/marks.h"

namespace engine {
class Data;
}

namespace vorda {

class UnsafeFix64;

class DivideByZeroError : public std::domain_error {
 public:
  DivideByZeroError() : std::domain_error("Attempted to divide by zero.") {}
};

/// The number of every battle value: 31 integer bits, a sign and 32 fraction bits, computed with integers alone so that
/// all devices, and the server that replays a battle record, agree to the last bit. For the same reason no rounding or
/// saturation rule in here may change.
///
/// The operators saturate; the `Fast` forms wrap around.
class Fix64 {
 public:
  static constexpr int NUM_BITS = 64;
  static constexpr int FRACTIONAL_PLACES = 32;
  static constexpr int64_t ONE = int64_t{1} << FRACTIONAL_PLACES;
  static constexpr int64_t MAX_VALUE = std::numeric_limits<int64_t>::max();
  static constexpr int64_t MIN_VALUE = std::numeric_limits<int64_t>::min();
  static constexpr int64_t PI = 0x3243F6A88;
  static constexpr int64_t PI_OVER_2 = 0x1921FB544;
  /// One step more than PI + PI.
  static constexpr int64_t PI_TIMES_2 = 0x6487ED511;

  static const Fix64 Zero, One, MaxValue, MinValue, Precision;
  static const Fix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv;

  constexpr Fix64() = default;
  constexpr explicit Fix64(int32_t value) : m_rawValue(value * ONE) {}
  /// Any other type must say how it converts: `FromRaw`, `FromLong`, `FromFloat` or `FromDouble`.
  template <class T>
  explicit Fix64(T) = delete;
  /// Keeps the raw value.
  UNREFLECTED constexpr explicit Fix64(UnsafeFix64 value);

  static constexpr Fix64 FromRaw(int64_t raw) {
    Fix64 value;
    value.m_rawValue = raw;
    return value;
  }
  /// Keeps the low 32 bits of `value`.
  static constexpr Fix64 FromLong(int64_t value) { return Fix64(static_cast<int32_t>(value)); }
  /// Truncates toward zero and saturates; NaN gives zero. 0.1f and 0.1 give different numbers.
  static Fix64 FromFloat(float value);
  static Fix64 FromDouble(double value);
  /// Reads a number or a numeral in a data asset as the decimal that its author wrote.
  static Fix64 FromData(const engine::Data& data);

  /// Converts a decimal numeral exactly, truncating toward zero. It may have surrounding white space, a leading or
  /// trailing sign and "," between digit groups. Throws `std::invalid_argument` or `std::overflow_error`.
  static Fix64 Parse(std::string_view text);
  /// As `Parse`, but answers false and zero for text that is no numeral. A numeral out of range still throws.
  static bool TryParse(std::string_view text, Fix64& result);

  /// The raw value, which may also be written in place.
  int64_t m_rawValue = 0;

  constexpr int64_t RawValue() const { return m_rawValue; }
  /// Rounds toward minus infinity, unlike `GetLongValue`.
  constexpr int64_t ToLong() const { return m_rawValue >> FRACTIONAL_PLACES; }
  /// Truncates toward zero.
  constexpr int64_t GetLongValue() const { return m_rawValue / ONE; }
  constexpr int32_t GetIntValue() const { return static_cast<int32_t>(GetLongValue()); }
  constexpr float ToFloat() const { return static_cast<float>(m_rawValue) / static_cast<float>(ONE); }
  constexpr double ToDouble() const { return static_cast<double>(m_rawValue) / static_cast<double>(ONE); }
  /// Plain decimal notation with up to 28 fraction digits: "1", "-1.5".
  std::string ToString() const;

  // Spelt out: hot-fixable code cannot inline the library functions behind a defaulted <=>.
  constexpr bool operator==(const Fix64&) const = default;
  constexpr bool operator<(Fix64 y) const { return m_rawValue < y.m_rawValue; }
  constexpr bool operator>(Fix64 y) const { return m_rawValue > y.m_rawValue; }
  constexpr bool operator<=(Fix64 y) const { return m_rawValue <= y.m_rawValue; }
  constexpr bool operator>=(Fix64 y) const { return m_rawValue >= y.m_rawValue; }
  constexpr bool Equals(Fix64 other) const { return *this == other; }
  constexpr int CompareTo(Fix64 other) const {
    return (m_rawValue > other.m_rawValue) - (m_rawValue < other.m_rawValue);
  }
  constexpr int32_t GetHashCode() const { return static_cast<int32_t>(m_rawValue ^ (m_rawValue >> 32)); }

  constexpr Fix64 operator+(Fix64 y) const;
  constexpr Fix64 operator-(Fix64 y) const;
  constexpr Fix64 operator-() const { return FromRaw(m_rawValue == MIN_VALUE ? MAX_VALUE : -m_rawValue); }
  /// Rounds toward minus infinity.
  constexpr Fix64 operator*(Fix64 y) const;
  /// Rounds to nearest, halves away from zero. Throws `DivideByZeroError`.
  Fix64 operator/(Fix64 y) const;
  /// Takes the sign of the dividend. Throws `DivideByZeroError`.
  Fix64 operator%(Fix64 y) const;

  constexpr Fix64& operator+=(Fix64 y) { return *this = *this + y; }
  constexpr Fix64& operator-=(Fix64 y) { return *this = *this - y; }
  constexpr Fix64& operator*=(Fix64 y) { return *this = *this * y; }
  Fix64& operator/=(Fix64 y) { return *this = *this / y; }

  static constexpr Fix64 FastAdd(Fix64 x, Fix64 y) { return FromBits(x.Bits() + y.Bits()); }
  static constexpr Fix64 FastSub(Fix64 x, Fix64 y) { return FromBits(x.Bits() - y.Bits()); }
  static constexpr Fix64 FastMul(Fix64 x, Fix64 y) { return FromRaw(MultiplyHalves(x, y).sum); }
  static constexpr Fix64 FastAbs(Fix64 x) { return FromBits(x.Magnitude()); }
  static Fix64 FastMod(Fix64 x, Fix64 y) { return x % y; }

  static constexpr int Sign(Fix64 x) { return x.CompareTo({}); }
  static constexpr Fix64 Abs(Fix64 x) { return x.m_rawValue < 0 ? -x : x; }
  static constexpr Fix64 Min(Fix64 a, Fix64 b) { return a < b ? a : b; }
  static constexpr Fix64 Max(Fix64 a, Fix64 b) { return a > b ? a : b; }
  /// `min` is tested first, so it wins where the bounds cross.
  static constexpr Fix64 Clamp(Fix64 value, Fix64 min, Fix64 max) { return value < min ? min : Min(value, max); }
  static constexpr Fix64 Floor(Fix64 x) { return FromRaw(x.m_rawValue - x.Fraction()); }
  static constexpr Fix64 Ceiling(Fix64 x) { return x.Fraction() == 0 ? x : Floor(x) + Fix64(1); }
  /// Halves go to the even neighbour.
  static Fix64 Round(Fix64 x);
  /// Rounds to nearest. Throws `ArgumentOutOfRangeError` for a negative number.
  static Fix64 Sqrt(Fix64 x);

  /// The battle record holds the raw value: 8 bytes, lowest first.
  template <class StructuralPacket>
  void Encode(StructuralPacket& packet) const {
    packet.PutLong("m_rawValue", m_rawValue);
  }
  template <class ZPacket>
  void Decode(ZPacket& packet) {
    m_rawValue = packet.GetLong();
  }

 private:
  friend class UnsafeFix64;

  /// The four partial products of a multiplication, added with wrap-around.
  struct HalfProducts {
    int64_t sum = 0;
    /// Whether one of the additions carried into the sign bit.
    bool carried = false;
    /// The bits of the product of the integer parts that did not fit.
    int64_t topCarry = 0;

    constexpr void Add(int64_t term) { sum = AddOverflowHelper(sum, term, carried); }
  };

  /// The sum with wrap-around. Sets `overflow` when the addition carried into the sign bit; never clears it.
  static constexpr int64_t AddOverflowHelper(int64_t x, int64_t y, bool& overflow) {
    const auto sum = static_cast<int64_t>(static_cast<uint64_t>(x) + static_cast<uint64_t>(y));
    overflow |= (x ^ y ^ sum) < 0;
    return sum;
  }
  /// Of a number that is not zero.
  static int CountLeadingZeroes(uint64_t x) { return std::countl_zero(x); }
  static constexpr HalfProducts MultiplyHalves(Fix64 x, Fix64 y);
  static constexpr Fix64 FromBits(uint64_t bits) { return FromRaw(static_cast<int64_t>(bits)); }
  static constexpr Fix64 Saturated(bool negative) { return FromRaw(negative ? MIN_VALUE : MAX_VALUE); }
  constexpr uint64_t Bits() const { return static_cast<uint64_t>(m_rawValue); }
  constexpr uint64_t Magnitude() const { return m_rawValue < 0 ? 0 - Bits() : Bits(); }
  constexpr uint32_t Fraction() const { return static_cast<uint32_t>(m_rawValue); }
};

/// The number in which the design tables hand out their fixed-point columns. It computes as `Fix64` does, each
/// operation being `Fix64`'s on the same raw value, but has neither its conversions by name nor its encoding in the
/// battle record. Converting between the two keeps the raw value.
class UnsafeFix64 {
 public:
  static constexpr int NUM_BITS = Fix64::NUM_BITS;
  static constexpr int FRACTIONAL_PLACES = Fix64::FRACTIONAL_PLACES;
  static constexpr int64_t ONE = Fix64::ONE;
  static constexpr int64_t MAX_VALUE = Fix64::MAX_VALUE;
  static constexpr int64_t MIN_VALUE = Fix64::MIN_VALUE;
  static constexpr int64_t PI = Fix64::PI;
  static constexpr int64_t PI_OVER_2 = Fix64::PI_OVER_2;
  static constexpr int64_t PI_TIMES_2 = Fix64::PI_TIMES_2;

  static const UnsafeFix64 Zero, One, MaxValue, MinValue, Precision;
  static const UnsafeFix64 Pi, PiOver2, PiTimes2, PiInv, PiOver2Inv;

  constexpr UnsafeFix64() = default;
  constexpr explicit UnsafeFix64(int32_t value) : UnsafeFix64(Fix64(value)) {}
  template <class T>
  explicit UnsafeFix64(T) = delete;
  /// Keeps the raw value.
  UNREFLECTED constexpr explicit UnsafeFix64(Fix64 value) : m_rawValue(value.m_rawValue) {}
  /// The conversions of `Fix64::FromLong`, `FromFloat` and `FromDouble`.
  UNREFLECTED constexpr explicit UnsafeFix64(int64_t value) : UnsafeFix64(Fix64::FromLong(value)) {}
  UNREFLECTED explicit UnsafeFix64(float value) : UnsafeFix64(Fix64::FromFloat(value)) {}
  UNREFLECTED explicit UnsafeFix64(double value) : UnsafeFix64(Fix64::FromDouble(value)) {}

  static constexpr UnsafeFix64 FromRaw(int64_t raw) { return UnsafeFix64(Fix64::FromRaw(raw)); }
  static UnsafeFix64 Parse(std::string_view text);
  static bool TryParse(std::string_view text, UnsafeFix64& result);

  constexpr int64_t RawValue() const { return m_rawValue; }
  constexpr int64_t GetLongValue() const { return Same().GetLongValue(); }
  constexpr int32_t GetIntValue() const { return Same().GetIntValue(); }
  /// The conversions of `Fix64::ToLong`, `ToFloat` and `ToDouble`.
  constexpr explicit operator int64_t() const { return Same().ToLong(); }
  constexpr explicit operator float() const { return Same().ToFloat(); }
  constexpr explicit operator double() const { return Same().ToDouble(); }
  std::string ToString() const;

  constexpr bool operator==(const UnsafeFix64&) const = default;
  constexpr bool operator<(UnsafeFix64 y) const { return Same() < y.Same(); }
  constexpr bool operator>(UnsafeFix64 y) const { return Same() > y.Same(); }
  constexpr bool operator<=(UnsafeFix64 y) const { return Same() <= y.Same(); }
  constexpr bool operator>=(UnsafeFix64 y) const { return Same() >= y.Same(); }
  constexpr bool Equals(UnsafeFix64 other) const { return *this == other; }
  constexpr int CompareTo(UnsafeFix64 other) const { return Same().CompareTo(other.Same()); }
  constexpr int32_t GetHashCode() const { return Same().GetHashCode(); }

  constexpr UnsafeFix64 operator+(UnsafeFix64 y) const { return UnsafeFix64(Same() + y.Same()); }
  constexpr UnsafeFix64 operator-(UnsafeFix64 y) const { return UnsafeFix64(Same() - y.Same()); }
  constexpr UnsafeFix64 operator-() const { return UnsafeFix64(-Same()); }
  constexpr UnsafeFix64 operator*(UnsafeFix64 y) const { return UnsafeFix64(Same() * y.Same()); }
  UnsafeFix64 operator/(UnsafeFix64 y) const;
  UnsafeFix64 operator%(UnsafeFix64 y) const;

  constexpr UnsafeFix64& operator+=(UnsafeFix64 y) { return *this = *this + y; }
  constexpr UnsafeFix64& operator-=(UnsafeFix64 y) { return *this = *this - y; }
  constexpr UnsafeFix64& operator*=(UnsafeFix64 y) { return *this = *this * y; }
  UnsafeFix64& operator/=(UnsafeFix64 y) { return *this = *this / y; }

  static constexpr UnsafeFix64 FastAdd(UnsafeFix64 x, UnsafeFix64 y) {
    return UnsafeFix64(Fix64::FastAdd(x.Same(), y.Same()));
  }
  static constexpr UnsafeFix64 FastSub(UnsafeFix64 x, UnsafeFix64 y) {
    return UnsafeFix64(Fix64::FastSub(x.Same(), y.Same()));
  }
  static constexpr UnsafeFix64 FastMul(UnsafeFix64 x, UnsafeFix64 y) {
    return UnsafeFix64(Fix64::FastMul(x.Same(), y.Same()));
  }
  static constexpr UnsafeFix64 FastAbs(UnsafeFix64 x) { return UnsafeFix64(Fix64::FastAbs(x.Same())); }
  static UnsafeFix64 FastMod(UnsafeFix64 x, UnsafeFix64 y);

  static constexpr int Sign(UnsafeFix64 x) { return Fix64::Sign(x.Same()); }
  static constexpr UnsafeFix64 Abs(UnsafeFix64 x) { return UnsafeFix64(Fix64::Abs(x.Same())); }
  static constexpr UnsafeFix64 Min(UnsafeFix64 a, UnsafeFix64 b) { return UnsafeFix64(Fix64::Min(a.Same(), b.Same())); }
  static constexpr UnsafeFix64 Max(UnsafeFix64 a, UnsafeFix64 b) { return UnsafeFix64(Fix64::Max(a.Same(), b.Same())); }
  static constexpr UnsafeFix64 Clamp(UnsafeFix64 value, UnsafeFix64 min, UnsafeFix64 max) {
    return UnsafeFix64(Fix64::Clamp(value.Same(), min.Same(), max.Same()));
  }
  static constexpr UnsafeFix64 Floor(UnsafeFix64 x) { return UnsafeFix64(Fix64::Floor(x.Same())); }
  static constexpr UnsafeFix64 Ceiling(UnsafeFix64 x) { return UnsafeFix64(Fix64::Ceiling(x.Same())); }
  static UnsafeFix64 Round(UnsafeFix64 x);
  static UnsafeFix64 Sqrt(UnsafeFix64 x);

 private:
  constexpr Fix64 Same() const { return Fix64(*this); }
  static constexpr int64_t AddOverflowHelper(int64_t x, int64_t y, bool& overflow) {
    return Fix64::AddOverflowHelper(x, y, overflow);
  }
  static int CountLeadingZeroes(uint64_t x) { return Fix64::CountLeadingZeroes(x); }

  int64_t m_rawValue = 0;
};

constexpr Fix64::Fix64(UnsafeFix64 value) : m_rawValue(value.RawValue()) {}

inline constexpr Fix64 Fix64::Zero{};
inline constexpr Fix64 Fix64::One = FromRaw(ONE);
inline constexpr Fix64 Fix64::MaxValue = FromRaw(MAX_VALUE);
inline constexpr Fix64 Fix64::MinValue = FromRaw(MIN_VALUE);
inline constexpr Fix64 Fix64::Precision = FromRaw(1);
inline constexpr Fix64 Fix64::Pi = FromRaw(PI);
inline constexpr Fix64 Fix64::PiOver2 = FromRaw(PI_OVER_2);
inline constexpr Fix64 Fix64::PiTimes2 = FromRaw(PI_TIMES_2);
inline constexpr Fix64 Fix64::PiInv = FromRaw(0x517CC1B7);
inline constexpr Fix64 Fix64::PiOver2Inv = FromRaw(0xA2F9836E);

inline constexpr UnsafeFix64 UnsafeFix64::Zero{Fix64::Zero};
inline constexpr UnsafeFix64 UnsafeFix64::One{Fix64::One};
inline constexpr UnsafeFix64 UnsafeFix64::MaxValue{Fix64::MaxValue};
inline constexpr UnsafeFix64 UnsafeFix64::MinValue{Fix64::MinValue};
inline constexpr UnsafeFix64 UnsafeFix64::Precision{Fix64::Precision};
inline constexpr UnsafeFix64 UnsafeFix64::Pi{Fix64::Pi};
inline constexpr UnsafeFix64 UnsafeFix64::PiOver2{Fix64::PiOver2};
inline constexpr UnsafeFix64 UnsafeFix64::PiTimes2{Fix64::PiTimes2};
inline constexpr UnsafeFix64 UnsafeFix64::PiInv{Fix64::PiInv};
inline constexpr UnsafeFix64 UnsafeFix64::PiOver2Inv{Fix64::PiOver2Inv};

constexpr Fix64 Fix64::operator+(Fix64 y) const {
  int64_t sum = 0;
  return __builtin_add_overflow(m_rawValue, y.m_rawValue, &sum) ? Saturated(m_rawValue < 0) : FromRaw(sum);
}

constexpr Fix64 Fix64::operator-(Fix64 y) const {
  int64_t difference = 0;
  return __builtin_sub_overflow(m_rawValue, y.m_rawValue, &difference) ? Saturated(m_rawValue < 0)
                                                                       : FromRaw(difference);
}

constexpr Fix64::HalfProducts Fix64::MultiplyHalves(Fix64 x, Fix64 y) {
  const int64_t wholes = x.ToLong() * y.ToLong();
  HalfProducts products{.sum = static_cast<int64_t>(uint64_t{x.Fraction()} * y.Fraction() >> FRACTIONAL_PLACES),
                        .topCarry = wholes >> FRACTIONAL_PLACES};
  products.Add(x.Fraction() * y.ToLong());
  products.Add(x.ToLong() * y.Fraction());
  products.Add(FromLong(wholes).m_rawValue);
  return products;
}

// These tests are the definition of overflow. They also saturate a few products at the very edge that would fit, so a
// 128-bit multiplication is no replacement.
constexpr Fix64 Fix64::operator*(Fix64 y) const {
  const auto [sum, carried, topCarry] = MultiplyHalves(*this, y);
  const bool negative = (m_rawValue ^ y.m_rawValue) < 0;
  if (topCarry != 0 && topCarry != -1) return Saturated(negative);
  if (!negative) return sum < 0 || (carried && m_rawValue > 0) ? MaxValue : FromRaw(sum);

  const int64_t positiveOperand = Max(*this, y).m_rawValue;
  const int64_t negativeOperand = Min(*this, y).m_rawValue;
  const bool shrank = sum > negativeOperand && negativeOperand < -ONE && positiveOperand > ONE;
  return sum > 0 || shrank ? MinValue : FromRaw(sum);
}

}  // namespace vorda
