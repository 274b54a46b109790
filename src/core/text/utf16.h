#pragma once

#include <string>
#include <string_view>

/// Texts are held as UTF-8, but the limits that the server and the designers set on them count UTF-16 code units.
namespace vorda::Utf16 {

/// Malformed input becomes U+FFFD in both directions.
std::u16string FromUtf8(std::string_view text);
std::string ToUtf8(std::u16string_view units);

/// The number of code units of a UTF-8 text.
int Length(std::string_view text);

/// At most `count` code units from `start` on. A character that the range would cut in half is left out.
std::string Substring(std::string_view text, int start, int count);

}  // namespace vorda::Utf16
