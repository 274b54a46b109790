/*
 * Builds a text from a pattern and its arguments. FormatArgs copies the literal parts and hands
 * the inside of a placeholder to FillPlaceholder, which picks the argument, has
 * FormatArg::ToString write it and pads the result. Numeric patterns that IntegerToString and
 * RealToString do not settle themselves go to WriteNumber, which works on a Decimal: digits that
 * are scaled, then rounded, then laid out. A malformed placeholder comes back as an empty
 * optional, which FormatArgs turns into a FormatError.
 */
#include "core/text/format.h"

#include <fmt/format.h>

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "core/text/text.h"
#include "core/text/utf16.h"

namespace vorda {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// A number as decimal digits. Rounding digits, not binary fractions, makes 100.005 read 100.01 as a designer expects.
class Decimal {
 public:
  explicit Decimal(std::string_view numeral) : negative(numeral.starts_with('-')) {
    numeral.remove_prefix(negative);
    const size_t point = numeral.find('.');
    whole = numeral.substr(0, point);
    if (point != kNone) fraction = numeral.substr(point + 1);
  }

  struct Layout {
    size_t minWhole = 1;
    size_t minDecimals = 0;
    size_t maxDecimals = 0;
    bool grouped = false;
  };

  // Shifts the point by moving digits, so nothing is rounded: 0.5 is padded to the fraction 50 and
  // becomes 050, whose leading zero Write drops.
  void MultiplyByHundred() {
    fraction.resize(std::max<size_t>(fraction.size(), 2), '0');
    whole += fraction.substr(0, 2);
    fraction.erase(0, 2);
  }

  // Edits the digits in place, so it consumes the number. Rounding goes first because it can
  // create zeros; trimming then leaves a zero as two empty strings, which is how -0.001 at two
  // decimals loses its sign and reads 0.00. Grouping goes last so that padded zeros are grouped
  // too.
  std::string Write(const Layout& layout) && {
    Round(layout.maxDecimals);
    whole.erase(0, whole.find_first_not_of('0'));
    fraction.erase(fraction.find_last_not_of('0') + 1);
    const bool showSign = negative && !(whole.empty() && fraction.empty());
    if (whole.size() < layout.minWhole) whole.insert(0, layout.minWhole - whole.size(), '0');
    if (fraction.size() < layout.minDecimals) fraction.resize(layout.minDecimals, '0');
    if (layout.grouped) Group();
    return (showSign ? "-" : "") + whole + (fraction.empty() ? "" : ".") + fraction;
  }

 private:
  /// Halves go away from zero.
  void Round(size_t decimals) {
    if (fraction.size() <= decimals) return;
    // 9.995 at two decimals: the third digit is 5, so 99 turns to 00 and carries, 9 turns to 0 and
    // carries, and the inserted 1 makes 10. An empty fraction passes the carry straight on.
    const bool up = fraction[decimals] >= '5';
    fraction.resize(decimals);
    if (up && Increment(fraction) && Increment(whole)) whole.insert(0, 1, '1');
  }

  /// Returns the carry.
  static bool Increment(std::string& digits) {
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit) {
      if (*digit != '9') {
        ++*digit;
        return false;
      }
      *digit = '0';
    }
    return true;
  }

  // Works from the right, so the positions still to come stay valid: 1234567, 1234,567, 1,234,567.
  void Group() {
    for (size_t end = whole.size(); end > 3; end -= 3) whole.insert(end - 3, 1, ',');
  }

  bool negative;
  std::string whole;
  std::string fraction;
};

/// A letter with an optional precision, such as "N" or "F2".
struct StandardPattern {
  char letter;
  std::optional<size_t> precision;

  // An empty result sends the pattern to WritePicture: F2 and N are standard, while 0.00 and #,##0
  // are pictures.
  static std::optional<StandardPattern> Parse(std::string_view pattern) {
    if (pattern.empty() || pattern.size() > 3 || !std::isalpha(static_cast<unsigned char>(pattern[0]))) return {};
    if (pattern.size() == 1) return StandardPattern{pattern[0], std::nullopt};
    if (const auto precision = TryParse<uint32_t>(pattern.substr(1))) return StandardPattern{pattern[0], *precision};
    return {};
  }

  bool Is(char upperCase) const { return std::toupper(letter) == upperCase; }
};

/// In a picture, 0 is a digit that is always written and # one that is written when it matters. Text around the
/// digits is copied, and a % in it makes the number a percentage.
std::string WritePicture(Decimal number, std::string_view picture) {
  // The digits run from the first 0, # or point to the last 0 or #. With 0.256 and the picture
  // 0.#%, the number becomes 25.6, the digits are 0.# and the % is copied behind: 25.6%.
  const size_t first = picture.find_first_of("0#.");
  const size_t last = picture.find_last_of("0#");
  if (last == kNone) return std::string(picture);
  if (picture.find('%') != kNone) number.MultiplyByHundred();
  const std::string_view digits = picture.substr(first, last + 1 - first);
  const std::string_view whole = digits.substr(0, digits.find('.'));
  const std::string_view decimals = digits.substr(std::min(whole.size() + 1, digits.size()));
  // In #,##0.0# the whole part gives one required digit and grouping; the decimals 0# give a
  // minimum of 1 and a maximum of 2.
  const Decimal::Layout layout{.minWhole = static_cast<size_t>(std::ranges::count(whole, '0')),
                               .minDecimals = decimals.find_last_of('0') + 1,
                               .maxDecimals = decimals.size(),
                               .grouped = whole.find(',') != kNone};
  return fmt::format("{}{}{}", picture.substr(0, first), std::move(number).Write(layout), picture.substr(last + 1));
}

std::string WriteNumber(Decimal number, std::string_view pattern) {
  const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern);
  if (!standard) return WritePicture(std::move(number), pattern);
  if (!standard->Is('F') && !standard->Is('N') && !standard->Is('P')) {
    throw FormatError(fmt::format("\"{}\" is not a format for this number.", pattern));
  }
  const size_t decimals = standard->precision.value_or(2);
  const bool percent = standard->Is('P');
  // Must precede the rounding in Write: 0.125 as P1 is 12.5 %, but rounded first it would be 10.0
  // %.
  if (percent) number.MultiplyByHundred();
  const Decimal::Layout layout{.minDecimals = decimals, .maxDecimals = decimals, .grouped = !standard->Is('F')};
  // The percentage's sign stands apart from the number, as the invariant culture writes it.
  return std::move(number).Write(layout) + (percent ? " %" : "");
}

/// The fewest digits that identify `value`, without an exponent.
template <typename Real>
Decimal ShortestDigits(Real value) {
  // The longest fixed forms, those of tiny doubles, stay below 330 characters, so any finite value
  // fits.
  char buffer[400];
  const char* end = std::to_chars(buffer, std::end(buffer), value, std::chars_format::fixed).ptr;
  return Decimal(std::string_view(buffer, end - buffer));
}

[[noreturn]] void FailOn(std::string_view pattern) {
  throw FormatError(fmt::format("Malformed format text or missing argument: \"{}\"", pattern));
}

/// Fills what stands between the braces of one placeholder; nothing when it is malformed.
std::optional<std::string> FillPlaceholder(std::string_view body, std::span<const FormatArg> args) {
  // The first colon ends the head, so a comma behind it belongs to the pattern: 0,-8:#,##0 has
  // alignment -8 and pattern #,##0.
  const size_t colon = body.find(':');
  const std::string_view head = body.substr(0, colon);
  const size_t comma = head.find(',');
  const auto index = TryParse<uint32_t>(head.substr(0, comma));
  const auto alignment = comma == kNone ? 0 : TryParse<int32_t>(head.substr(comma + 1));
  // A text's alignment is padding: a wider one, from a table or a translation, would ask for gigabytes of spaces.
  constexpr int kWidest = 1'000'000;
  if (!index || *index >= args.size() || !alignment || *alignment > kWidest || *alignment < -kWidest) return {};

  std::string text = args[*index].ToString(colon == kNone ? "" : body.substr(colon + 1));
  // Positive alignment pads in front, negative behind: 42 in {0,5} gets three leading spaces. A
  // text that is too long is not cut.
  const int padding = *alignment == 0 ? 0 : std::abs(*alignment) - Utf16::Length(text);
  if (padding > 0) text.insert(*alignment > 0 ? 0 : text.size(), padding, ' ');
  return text;
}

}  // namespace

std::string FormatArg::ToString(std::string_view pattern) const {
  switch (kind) {
    case Kind::Signed:
    case Kind::Unsigned: return IntegerToString(pattern);
    case Kind::Real: return RealToString(pattern);
    case Kind::Object: return write(object, pattern);
    case Kind::Text: break;
  }
  return std::string(text);
}

std::string FormatArg::IntegerToString(std::string_view pattern) const {
  std::string numeral = kind == Kind::Signed ? fmt::to_string(static_cast<int64_t>(integer)) : fmt::to_string(integer);
  if (pattern.empty()) return numeral;

  const std::optional<StandardPattern> standard = StandardPattern::Parse(pattern);
  const size_t width = standard ? std::max<size_t>(standard->precision.value_or(1), 1) : 1;
  if (standard && standard->Is('D')) return Decimal(numeral).Write({.minWhole = width});
  if (standard && standard->Is('X')) {
    // Cuts the sign extension back to the argument's own size: an int8_t of -1 is FF, an int32_t
    // FFFFFFFF.
    const uint64_t bits = integer & (~uint64_t{0} >> (64 - 8 * bytes));
    return standard->letter == 'X' ? fmt::format("{:0{}X}", bits, width) : fmt::format("{:0{}x}", bits, width);
  }
  return WriteNumber(Decimal(numeral), pattern);
}

std::string FormatArg::RealToString(std::string_view pattern) const {
  // NaN and the infinities have no digits for Decimal, so they return before the pattern is read.
  if (std::isnan(real)) return "NaN";
  if (std::isinf(real)) return real > 0 ? "Infinity" : "-Infinity";
  const bool single = bytes == sizeof(float);
  // Only the digits that the type can vouch for: 0.3f * 3 reads 0.9.
  if (pattern.empty()) return real == 0 ? "0" : fmt::format("{:.{}G}", real, single ? 7 : 15);
  // The cast back to float is exact and keeps the digits short: 0.1f gives 0.1, where its double
  // would give 0.10000000149011612.
  return WriteNumber(single ? ShortestDigits(static_cast<float>(real)) : ShortestDigits(real), pattern);
}

std::string FormatArgs(std::string_view pattern, std::span<const FormatArg> args) {
  std::string result;
  std::string_view rest = pattern;
  // Filled text is not scanned again, so braces inside an argument stay literal. {{{0}}} with 5
  // yields an opening brace, 5 and a closing brace: {5}.
  for (size_t brace; (brace = rest.find_first_of("{}")) != kNone;) {
    result += rest.substr(0, brace);
    rest.remove_prefix(brace);
    if (rest.starts_with("{{") || rest.starts_with("}}")) {
      result += rest.front();
      rest.remove_prefix(2);
      continue;
    }
    const size_t close = rest.find('}');
    if (close == 0 || close == kNone) FailOn(pattern);
    const std::optional<std::string> filled = FillPlaceholder(rest.substr(1, close - 1), args);
    if (!filled) FailOn(pattern);
    result += *filled;
    rest.remove_prefix(close + 1);
  }
  return result += rest;
}

}  // namespace vorda
