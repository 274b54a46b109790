/*
 * Helpers for UTF-8 text: trimming, splitting, replacing, comparing and parsing. SplitAny and
 * _Split share the loop in SplitWith and differ in the search they pass to it. ToInt, ToUInt and
 * ToInts rest on TryParse, which decides what counts as a number, and choose their own answer for
 * a failure. Functions that return a string_view return a part of the caller's text, which must
 * outlive the result. The collator is the one object kept between calls.
 */
#include "core/text/text.h"

#include <fmt/format.h>
#include <unicode/coll.h>

#include <algorithm>
#include <array>
#include <charconv>
#include <memory>

#include "core/text/format.h"
#include "core/text/utf16.h"

namespace vorda {
namespace {

constexpr size_t kNone = std::string_view::npos;

/// The white space of Unicode beyond ASCII. Each is a whole character in UTF-8, so none can match the tail of another.
constexpr std::array<std::string_view, 19> kWideSpaces{
    "\u0085", "\u00a0", "\u1680", "\u2000", "\u2001", "\u2002", "\u2003", "\u2004", "\u2005", "\u2006",
    "\u2007", "\u2008", "\u2009", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"};

/// Cuts one wide space from either end of the text, if there is one.
bool CutWideSpace(std::string_view& text) {
  for (const std::string_view space : kWideSpaces) {
    if (text.starts_with(space)) {
      text.remove_prefix(space.size());
      return true;
    }
    if (text.ends_with(space)) {
      text.remove_suffix(space.size());
      return true;
    }
  }
  return false;
}

char LowerOf(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperOf(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool Holds(std::span<const std::string> list, const std::string& item) {
  return std::ranges::find(list, item) != list.end();
}

/// `find` gives the position of the next separator, which is `width` bytes long.
std::vector<std::string> SplitWith(std::string_view text, auto find, size_t width, SplitOptions opt) {
  // Keeping empties, n separators give n + 1 pieces, so a trailing separator adds an empty one and
  // an empty text is one empty piece. The width must not be 0 when a separator is found, or the
  // text might not shrink and the loop would not end.
  std::vector<std::string> pieces;
  while (true) {
    const size_t at = find(text);
    const std::string_view piece = text.substr(0, at);
    if (!piece.empty() || opt == SplitOptions::KeepEmpty) pieces.emplace_back(piece);
    if (at == kNone) return pieces;
    text.remove_prefix(at + width);
  }
}

}  // namespace

int CompareCultureAware(std::string_view a, std::string_view b) {
  // Built once, at the first call, for the root locale, so the order does not depend on the
  // device. If that fails, this and later calls compare bytes.
  static const std::unique_ptr<icu::Collator> collator = [] {
    UErrorCode status = U_ZERO_ERROR;
    std::unique_ptr<icu::Collator> made(icu::Collator::createInstance(icu::Locale::getRoot(), status));
    return U_SUCCESS(status) ? std::move(made) : nullptr;
  }();
  if (!collator) return a.compare(b);
  UErrorCode status = U_ZERO_ERROR;
  return collator->compareUTF8(icu::StringPiece(a.data(), static_cast<int32_t>(a.size())),
                               icu::StringPiece(b.data(), static_cast<int32_t>(b.size())), status);
}

std::string ToLower(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), LowerOf);
  return result;
}

std::string ToUpper(std::string_view text) {
  std::string result(text);
  std::ranges::transform(result, result.begin(), UpperOf);
  return result;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) { return std::ranges::equal(a, b, {}, LowerOf, LowerOf); }

std::string_view FirstBytes(std::string_view text, size_t bytes) {
  if (text.size() <= bytes) return text;
  // Steps back while the first byte left out is a continuation byte. For a 2-byte limit on 61 C3
  // A9, the byte at 2 is a continuation, so the cut moves to 1 and the character C3 A9 is dropped
  // whole.
  size_t end = bytes;
  while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
  return text.substr(0, end);
}

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kSpace = " \t\n\v\f\r";
  // A blank text finds npos here; the min turns that into cutting everything, and npos + 1 below
  // is 0.
  text.remove_prefix(std::min(text.find_first_not_of(kSpace), text.size()));
  return text.substr(0, text.find_last_not_of(kSpace) + 1);
}

std::string_view TrimWhiteSpace(std::string_view text) {
  // ASCII and wide spaces can alternate, so the ASCII trim runs again after each wide space that
  // is cut.
  text = Trim(text);
  while (CutWideSpace(text)) text = Trim(text);
  return text;
}

std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to) {
  std::string result;
  // Searches the rest of the source and not the result, so a replacement that contains the sought
  // text is not replaced again. An empty search text would match without advancing, hence the
  // test.
  for (size_t at; !from.empty() && (at = text.find(from)) != kNone; text.remove_prefix(at + from.size())) {
    result.append(text.substr(0, at)).append(to);
  }
  return result.append(text);
}

std::string Join(std::span<const std::string> pieces, std::string_view separator) {
  return fmt::to_string(fmt::join(pieces, separator));
}

std::vector<std::string> SplitAny(std::string_view text, std::string_view separators, SplitOptions opt) {
  // Matches single bytes, in line with the width of 1, so the separators must be ASCII. An empty
  // set finds nothing and leaves one piece.
  const auto find = [&](std::string_view rest) { return rest.find_first_of(separators); };
  return SplitWith(text, find, 1, opt);
}

template <typename T>
std::optional<T> TryParse(std::string_view text) {
  text = Trim(text);
  // from_chars rejects a leading plus, so one is cut. Before a minus it stays, so that +-5 fails
  // instead of reading -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The number must reach the end of the text: 12a stops at the a and is refused.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

template <typename T>
T Parse(std::string_view text) {
  if (const std::optional<T> value = TryParse<T>(text)) return *value;
  throw FormatError(fmt::format("\"{}\" is not a number, or is out of range.", text));
}

// The templates are defined here, out of sight of their callers, so a further type needs its own
// line below.
#define INSTANTIATE_PARSERS(T)                             \
  template std::optional<T> TryParse<T>(std::string_view); \
  template T Parse<T>(std::string_view)
INSTANTIATE_PARSERS(int32_t);
INSTANTIATE_PARSERS(uint32_t);
INSTANTIATE_PARSERS(int64_t);
INSTANTIATE_PARSERS(uint64_t);
INSTANTIATE_PARSERS(float);
INSTANTIATE_PARSERS(double);
#undef INSTANTIATE_PARSERS

namespace ExtentionBase {

// The match is exact: Null or a single space is not empty.
bool IsEmpty(std::string_view str) { return str.empty() || str == "nil" || str == "null"; }

bool NotEmpty(std::string_view str) { return !IsEmpty(str); }

std::vector<std::string> _Split(std::string_view str, std::string_view separator, SplitOptions opt) {
  // An empty separator would match at 0 for ever; reporting none makes the text one piece.
  const auto find = [&](std::string_view rest) { return separator.empty() ? kNone : rest.find(separator); };
  return SplitWith(str, find, separator.size(), opt);
}

std::vector<std::string> _SplitAdv(std::string_view str, std::string_view separator, SplitOptions opt) {
  // Differs from _Split for an empty text with RemoveEmpty: one empty piece instead of none.
  return _Split(str, separator, str.find(separator) == kNone ? SplitOptions::KeepEmpty : opt);
}

bool _Contains(std::span<const std::string> list, std::span<const std::string> strings) {
  // True for an empty list of strings, while the overload below, which needs one match, is then
  // false.
  return std::ranges::all_of(strings, [&](const std::string& item) { return Holds(list, item); });
}

bool _Contains(std::string_view str, std::span<const std::string> strings) {
  return std::ranges::any_of(strings, [&](const std::string& item) { return str.find(item) != kNone; });
}

bool _EndsWith(std::string_view str, std::span<const std::string> strings) {
  return std::ranges::any_of(strings, [&](const std::string& item) { return str.ends_with(item); });
}

int _IntersectionCount(std::span<const std::string> strs, std::span<const std::string> strs2) {
  // Not symmetric: duplicates in strs2 count separately, duplicates in strs do not.
  return static_cast<int>(std::ranges::count_if(strs2, [&](const std::string& item) { return Holds(strs, item); }));
}

std::string GetPercent(std::string_view str, float percent) {
  if (percent >= 1) return std::string(str);
  // The cast drops the remainder: half of 5 units is 2. Testing for more than 0 first keeps
  // negative values and NaN out of the cast.
  return Utf16::Substring(str, 0, percent > 0 ? static_cast<int>(static_cast<float>(Utf16::Length(str)) * percent) : 0);
}

std::vector<std::string> ToStringArray(std::string_view str) {
  std::vector<std::string> units;
  if (IsEmpty(str)) return units;
  for (size_t start = 0, end = 0; start < str.size(); start = end) {
    for (++end; end < str.size() && (str[end] & 0xC0) == 0x80;) ++end;
    units.emplace_back(str.substr(start, end - start));
    // Four UTF-8 bytes are two UTF-16 units, so the empty entry keeps later indices in step.
    if (end - start == 4) units.emplace_back();
  }
  return units;
}

std::vector<uint8_t> ToBytes(std::string_view str) { return {str.begin(), str.end()}; }

std::optional<std::string> _ToX2(std::span<const uint8_t> targetData) {
  if (targetData.empty()) return std::nullopt;
  return fmt::format("{:02x}", fmt::join(targetData, ""));
}

// The content is an argument and not part of the pattern, so its braces are left alone.
std::string ToColor(std::string_view content, std::string_view color) { return Format(colorformat, color, content); }

std::string ToColor(bool flag) { return flag ? ToColor("YES", "green") : ToColor("NO", "red"); }

int32_t ToInt(std::string_view str) { return TryParse<int32_t>(str).value_or(0); }

uint32_t ToUInt(std::string_view str) { return TryParse<uint32_t>(str).value_or(0); }

std::optional<std::vector<int>> ToInts(std::string_view data, std::string_view separators) {
  if (data.empty()) return std::nullopt;
  std::vector<int> values;
  // Empty pieces are skipped, so 1,,2 gives 1 and 2, but 1,x,2 gives no numbers at all, not even
  // the 1 already read.
  for (const std::string& piece : SplitAny(data, separators.empty() ? "," : separators, SplitOptions::RemoveEmpty)) {
    const std::optional<int> value = TryParse<int32_t>(piece);
    if (!value) return std::vector<int>();
    values.push_back(*value);
  }
  return values;
}

}  // namespace ExtentionBase

namespace ExtentionNorra {

std::string ParseNewline(std::string_view str) { return ReplaceAll(str, "\\n", "\n"); }

std::string ParseQuote(std::string_view str) { return ReplaceAll(str, "\\'", "\""); }

std::vector<std::string> ParseCSVLine(std::string_view rowData) {
  // Starts with one field, so an empty row yields one empty text. A quote toggles the state
  // anywhere in a field, and one left open makes the remaining commas plain text.
  std::vector<std::string> fields(1);
  bool quoted = false;
  for (const char c : rowData) {
    if (c == '"') {
      quoted = !quoted;
    } else if (c == ',' && !quoted) {
      fields.emplace_back();
    } else {
      fields.back() += c;
    }
  }
  return fields;
}

std::vector<std::string> RemoveTailEmpty(std::vector<std::string>& list) {
  // Changes the caller's list as well. The emptiness test guards begin() + 1, which skips the
  // first place.
  if (!list.empty()) list.erase(std::remove(list.begin() + 1, list.end(), ""), list.end());
  return list;
}

}  // namespace ExtentionNorra

namespace ExtentionGame {

std::string Number(int count) { return count > 1 ? std::to_string(count) : ""; }

std::string ToVertical(std::string_view src) { return ReplaceAll(ReplaceAll(src, "…", "︙"), "ー", "│"); }

}  // namespace ExtentionGame
}  // namespace vorda
