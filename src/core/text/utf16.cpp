/*
 * Converts between UTF-8 and UTF-16, and measures and cuts UTF-8 texts by way of their code units.
 */
#include "core/text/utf16.h"

#include <utf8.h>

#include <algorithm>

namespace vorda::Utf16 {
namespace {

bool IsLead(char16_t unit) { return (unit & 0xFC00) == 0xD800; }
bool IsTrail(char16_t unit) { return (unit & 0xFC00) == 0xDC00; }

}  // namespace

std::u16string FromUtf8(std::string_view text) {
  // The added space turns a sequence that the end of the text cuts short into an ordinary malformed one.
  std::u16string units = utf8::utf8to16(utf8::replace_invalid(std::string(text) + ' '));
  units.pop_back();
  return units;
}

std::string ToUtf8(std::u16string_view units) {
  std::u16string valid(units);
  for (size_t i = 0; i < valid.size(); ++i) {
    // A lone surrogate has to go before the conversion, since utf16to8 throws on one. At the last
    // unit, valid[i + 1] reads the string's terminating zero, which is no trail.
    if (IsLead(valid[i]) && IsTrail(valid[i + 1])) {
      ++i;
    } else if (IsLead(valid[i]) || IsTrail(valid[i])) {
      valid[i] = u'\uFFFD';
    }
  }
  return utf8::utf16to8(valid);
}

int Length(std::string_view text) { return static_cast<int>(FromUtf8(text).size()); }

std::string Substring(std::string_view text, int start, int count) {
  const std::u16string all = FromUtf8(text);
  // The limits keep substr from throwing on a start past the end, and a negative count from
  // turning into a huge one.
  std::u16string_view part =
      std::u16string_view(all).substr(std::clamp(start, 0, static_cast<int>(all.size())), std::max(count, 0));
  // With the units a, D83D, DE00, b, a start of 0 and a count of 2 give "a"; a start of 2 gives
  // "b".
  if (!part.empty() && IsTrail(part.front())) part.remove_prefix(1);
  if (!part.empty() && IsLead(part.back())) part.remove_suffix(1);
  return ToUtf8(part);
}

}  // namespace vorda::Utf16
