#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/marks.h"

namespace vorda {

enum class SplitOptions { KeepEmpty, RemoveEmpty };

/// Case is that of ASCII letters only, which is what paths, keys and digests are made of.
std::string ToLower(std::string_view text);
std::string ToUpper(std::string_view text);
bool EqualsIgnoreCase(std::string_view a, std::string_view b);
/// Orders UTF-8 texts as a reader of any language would: letters by the alphabet before case and accents, and
/// punctuation before digits and digits before letters. Negative, zero or positive.
int CompareCultureAware(std::string_view a, std::string_view b);

std::string_view Trim(std::string_view text);
/// As Trim, and also cuts the white space of Unicode beyond ASCII from UTF-8 text, such as the ideographic space.
std::string_view TrimWhiteSpace(std::string_view text);
/// The start of a UTF-8 text that takes at most `bytes` bytes, without a character cut in half.
std::string_view FirstBytes(std::string_view text, size_t bytes);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);
std::string Join(std::span<const std::string> pieces, std::string_view separator);
/// Splits at each occurrence of any of the characters in `separators`.
std::vector<std::string> SplitAny(std::string_view text, std::string_view separators,
                                  SplitOptions opt = SplitOptions::KeepEmpty);

/// A decimal number with an optional sign and white space around it; nothing for any other text, or when the number
/// does not fit. `T` is a 32-bit or 64-bit integer, float or double.
template <typename T>
std::optional<T> TryParse(std::string_view text);
/// As TryParse, but throws FormatError.
template <typename T>
T Parse(std::string_view text);

namespace ExtentionBase {

/// Design data spells a missing text "nil" or "null", so these count as empty too.
bool IsEmpty(std::string_view str);
bool NotEmpty(std::string_view str);

std::vector<std::string> _Split(std::string_view str, std::string_view separator,
                                SplitOptions opt = SplitOptions::KeepEmpty);
/// As _Split, but a text without the separator is always one piece, even an empty one.
std::vector<std::string> _SplitAdv(std::string_view str, std::string_view separator,
                                   SplitOptions opt = SplitOptions::KeepEmpty);

/// Whether `list` holds all of `strings`.
bool _Contains(std::span<const std::string> list, std::span<const std::string> strings);
/// Whether any of `strings` occurs in `str`.
bool _Contains(std::string_view str, std::span<const std::string> strings);
bool _EndsWith(std::string_view str, std::span<const std::string> strings);
/// How many elements of `strs2` occur in `strs`.
int _IntersectionCount(std::span<const std::string> strs, std::span<const std::string> strs2);

/// The leading fraction `percent` (0 to 1) of a text.
std::string GetPercent(std::string_view str, float percent);
/// One text per UTF-16 code unit. A character of two units stands whole in its first place; the second is empty.
std::vector<std::string> ToStringArray(std::string_view str);
std::vector<uint8_t> ToBytes(std::string_view str);
/// Two lower-case hexadecimal digits per byte; nothing for no bytes.
std::optional<std::string> _ToX2(std::span<const uint8_t> targetData);

/// The rich-text colour tag: {0} is the colour, {1} the content.
inline constexpr std::string_view colorformat = "<color={0}>{1}</color>";

/// Wraps `content` in a rich-text colour tag.
std::string ToColor(std::string_view content, std::string_view color);
/// A green YES or a red NO.
std::string ToColor(bool flag);

/// 0 when the text is not such a number.
int32_t ToInt(std::string_view str);
uint32_t ToUInt(std::string_view str);
/// The numbers between any of the `separators`; none when one of them is malformed; nothing for the empty text.
std::optional<std::vector<int>> ToInts(std::string_view data, std::string_view separators = ",");

}  // namespace ExtentionBase

namespace ExtentionNorra {

/// Turns the two characters \n, as table cells spell it, into a line feed.
NOT_FOR_SCRIPTS std::string ParseNewline(std::string_view str);
/// Turns the two characters \' into a double quote.
NOT_FOR_SCRIPTS std::string ParseQuote(std::string_view str);
/// Splits at commas outside double quotes. The quotes are dropped, and there is no way to escape one.
NOT_FOR_SCRIPTS std::vector<std::string> ParseCSVLine(std::string_view rowData);
/// Removes every empty text but one in the first place, and returns a copy of what is left.
NOT_FOR_SCRIPTS std::vector<std::string> RemoveTailEmpty(std::vector<std::string>& list);

}  // namespace ExtentionNorra

namespace ExtentionGame {

/// The count on an item's icon: empty unless there is more than one.
std::string Number(int count);
/// Swaps the ellipsis and the long-vowel mark for their forms in vertical writing.
std::string ToVertical(std::string_view src);

}  // namespace ExtentionGame
}  // namespace vorda
