#include "core/math/fix64.h"

#include <algorithm>
#include <bit>
#include <cmath>

namespace vorda {
namespace {

constexpr uint32_t kHalf = 0x80000000;

/// The digit-by-digit method, two bits of the radicand per step.
struct SquareRoot {
  uint64_t remainder = 0;
  uint64_t root = 0;

  void ExtractDigitsFrom(uint64_t bit) {
    for (; bit != 0; bit >>= 2) {
      const uint64_t trial = root + bit;
      root >>= 1;
      if (remainder < trial) continue;
      remainder -= trial;
      root += bit;
    }
  }

  /// Makes room for the 32 zero bits that follow the raw value.
  void ShiftInFraction() {
    if (remainder > std::numeric_limits<uint32_t>::max()) {
      // The remainder would not survive the shift. Taking the next half into the root first makes it small enough.
      remainder = ((remainder - root) << 32) - kHalf;
      root = (root << 32) + kHalf;
    } else {
      remainder <<= 32;
      root <<= 32;
    }
  }
};

}  // namespace

// Scaling by a power of two is exact, so widening first gives what single precision would.
Fix64 Fix64::FromFloat(float value) { return FromDouble(value); }

Fix64 Fix64::FromDouble(double value) {
  if (std::isnan(value)) return Zero;
  if (std::abs(value) >= 0x1p31) return Saturated(value < 0);
  return FromRaw(static_cast<int64_t>(value * static_cast<double>(ONE)));
}

// Long division, as many bits at a time as 64-bit words allow, to one bit more than needed; that bit rounds.
Fix64 Fix64::operator/(Fix64 y) const {
  if (y.m_rawValue == 0) throw DivideByZeroError();
  const bool negative = (m_rawValue ^ y.m_rawValue) < 0;
  const int commonZeros = std::min(std::countr_zero(y.Magnitude()), FRACTIONAL_PLACES);
  const uint64_t divider = y.Magnitude() >> commonZeros;
  uint64_t remainder = Magnitude();
  uint64_t quotient = 0;

  for (int bitPos = FRACTIONAL_PLACES + 1 - commonZeros; remainder != 0 && bitPos >= 0; --bitPos) {
    const int shift = std::min(CountLeadingZeroes(remainder), bitPos);
    remainder <<= shift;
    bitPos -= shift;

    const uint64_t digits = remainder / divider;
    if (std::countl_zero(digits) < bitPos) return Saturated(negative);
    quotient += digits << bitPos;
    remainder = (remainder % divider) << 1;
  }

  const uint64_t rounded = (quotient + 1) >> 1;
  return FromBits(negative ? 0 - rounded : rounded);
}

Fix64 Fix64::operator%(Fix64 y) const {
  if (y.m_rawValue == 0) throw DivideByZeroError();
  // The processor traps on MIN_VALUE % -1.
  return y.m_rawValue == -1 ? Zero : FromRaw(m_rawValue % y.m_rawValue);
}

Fix64 Fix64::Round(Fix64 x) {
  const bool floorIsOdd = (x.m_rawValue & ONE) != 0;
  const bool up = x.Fraction() > kHalf || (x.Fraction() == kHalf && floorIsOdd);
  return up ? Floor(x) + One : Floor(x);
}

Fix64 Fix64::Sqrt(Fix64 x) {
  if (x.m_rawValue < 0) throw ArgumentOutOfRangeError("x", "Negative value passed to Sqrt");
  SquareRoot work{.remainder = x.Bits()};
  work.ExtractDigitsFrom(uint64_t{1} << (NUM_BITS - 2));
  work.ShiftInFraction();
  work.ExtractDigitsFrom(uint64_t{1} << (FRACTIONAL_PLACES - 2));
  return FromBits(work.remainder > work.root ? work.root + 1 : work.root);
}

UnsafeFix64 UnsafeFix64::operator/(UnsafeFix64 y) const { return UnsafeFix64(Same() / y.Same()); }

UnsafeFix64 UnsafeFix64::operator%(UnsafeFix64 y) const { return UnsafeFix64(Same() % y.Same()); }

UnsafeFix64 UnsafeFix64::FastMod(UnsafeFix64 x, UnsafeFix64 y) {
  return UnsafeFix64(Fix64::FastMod(x.Same(), y.Same()));
}

UnsafeFix64 UnsafeFix64::Round(UnsafeFix64 x) { return UnsafeFix64(Fix64::Round(x.Same())); }

UnsafeFix64 UnsafeFix64::Sqrt(UnsafeFix64 x) { return UnsafeFix64(Fix64::Sqrt(x.Same())); }

}  // namespace vorda
