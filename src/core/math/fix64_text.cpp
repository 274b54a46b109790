// Fix64 to and from decimal text. Both ways are exact: a double would lose the low bits.
#include <fmt/format.h>

#include <algorithm>
#include <iterator>
#include <optional>

#include "core/math/fix64.h"
#include "core/text/text.h"
#include "engine/object/data.h"

namespace vorda {
namespace {

constexpr size_t kMaxFractionDigits = 28;

struct Numeral {
  bool negative = false;
  std::string_view whole;
  std::string_view fraction;
};

bool IsDigit(char c) { return c >= '0' && c <= '9'; }
bool IsDigitOrGroupMark(char c) { return IsDigit(c) || c == ','; }
bool IsSign(char c) { return c == '+' || c == '-'; }

/// Removes one leading or trailing sign and tells whether it was a minus.
bool TakeSign(std::string_view& text) {
  if (text.empty() || (!IsSign(text.front()) && !IsSign(text.back()))) return false;
  const bool leading = IsSign(text.front());
  const char sign = leading ? text.front() : text.back();
  text = text.substr(leading ? 1 : 0, text.size() - 1);
  return sign == '-';
}

std::optional<Numeral> ReadNumeral(std::string_view text) {
  text = Trim(text);
  Numeral numeral{.negative = TakeSign(text)};
  const size_t point = text.find('.');
  numeral.whole = text.substr(0, point);
  if (point != std::string_view::npos) numeral.fraction = text.substr(point + 1);

  if (numeral.whole.empty() && numeral.fraction.empty()) return std::nullopt;
  if (numeral.whole.starts_with(',') || !std::ranges::all_of(numeral.whole, IsDigitOrGroupMark)) return std::nullopt;
  if (!std::ranges::all_of(numeral.fraction, IsDigit)) return std::nullopt;
  return numeral;
}

/// Whether the whole part is beyond the largest decimal, 79228162514264337593543950335, which no decimal parses to.
bool BeyondDecimalRange(const Numeral& numeral) {
  constexpr std::string_view kLargestDecimal = "79228162514264337593543950335";
  std::string digits;
  std::ranges::copy_if(numeral.whole, std::back_inserter(digits), IsDigit);
  digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size()));
  if (digits.size() != kLargestDecimal.size()) return digits.size() > kLargestDecimal.size();
  return digits > kLargestDecimal;
}

/// Nothing when the numeral is out of range.
std::optional<Fix64> Convert(const Numeral& numeral) {
  const uint64_t limit = uint64_t{Fix64::MAX_VALUE} + numeral.negative;
  uint64_t whole = 0;
  for (const char digit : numeral.whole) {
    if (IsDigit(digit)) whole = whole * 10 + (digit - '0');
    if (whole > limit / Fix64::ONE) return std::nullopt;
  }

  // From the last digit to the first: truncating at every step gives the same as truncating once.
  uint64_t fraction = 0;
  for (auto digit = numeral.fraction.rbegin(); digit != numeral.fraction.rend(); ++digit) {
    fraction = (fraction + (*digit - '0') * Fix64::ONE) / 10;
  }

  const uint64_t magnitude = whole * Fix64::ONE + fraction;
  if (magnitude > limit) return std::nullopt;
  return Fix64::FromRaw(static_cast<int64_t>(numeral.negative ? 0 - magnitude : magnitude));
}

/// The digits after the point, rounded, without trailing zeros.
std::string FractionDigits(uint64_t fraction) {
  std::string digits;
  while (fraction != 0 && digits.size() < kMaxFractionDigits) {
    fraction *= 10;
    digits += static_cast<char>('0' + fraction / Fix64::ONE);
    fraction %= Fix64::ONE;
  }
  // The carry never reaches the point: no fraction starts with more than nine nines.
  const bool roundUp = fraction >= Fix64::ONE / 2;
  digits.erase(digits.find_last_not_of(roundUp ? '9' : '0') + 1);
  if (roundUp) ++digits.back();
  return digits;
}

Fix64 ConvertOrThrow(const Numeral& numeral, std::string_view text) {
  const std::optional<Fix64> value = Convert(numeral);
  if (!value) throw std::overflow_error(fmt::format("{} is outside the fixed-point range", text));
  return *value;
}

}  // namespace

Fix64 Fix64::Parse(std::string_view text) {
  const std::optional<Numeral> numeral = ReadNumeral(text);
  if (!numeral) throw std::invalid_argument(fmt::format("\"{}\" is not a decimal number", text));
  return ConvertOrThrow(*numeral, text);
}

bool Fix64::TryParse(std::string_view text, Fix64& result) {
  // A numeral beyond the decimal range fails to parse; one that parses but lies outside the fixed-point range throws.
  std::optional<Numeral> numeral = ReadNumeral(text);
  if (numeral && BeyondDecimalRange(*numeral)) numeral.reset();
  result = numeral ? ConvertOrThrow(*numeral, text) : Zero;
  return numeral.has_value();
}

Fix64 Fix64::FromData(const engine::Data& data) {
  // A number is printed in its shortest form, which is how it was written, unless that form has an exponent.
  const std::string text = data.IsNumber() ? fmt::format("{}", data.AsNumber()) : data.AsString();
  const std::optional<Numeral> numeral = ReadNumeral(text);
  if (const std::optional<Fix64> value = numeral ? Convert(*numeral) : std::nullopt) return *value;
  if (data.IsNumber() && std::abs(data.AsNumber()) < 1) return FromDouble(data.AsNumber());
  throw engine::DataError(fmt::format("\"{}\" is not a fixed-point number", text));
}

std::string Fix64::ToString() const {
  const std::string fraction = FractionDigits(Magnitude() % ONE);
  return fmt::format("{}{}{}{}", m_rawValue < 0 ? "-" : "", Magnitude() / ONE, fraction.empty() ? "" : ".", fraction);
}

UnsafeFix64 UnsafeFix64::Parse(std::string_view text) { return UnsafeFix64(Fix64::Parse(text)); }

bool UnsafeFix64::TryParse(std::string_view text, UnsafeFix64& result) {
  Fix64 value;
  const bool parsed = Fix64::TryParse(text, value);
  result = UnsafeFix64(value);
  return parsed;
}

std::string UnsafeFix64::ToString() const { return Same().ToString(); }

}  // namespace vorda
