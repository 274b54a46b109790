/*
 * Turns tagged UTF-8 text into characters that each carry a resolved style. `Next` hands out
 * characters from a small decoded run and, once that is used up, refills it by decoding plain text
 * up to the next tag or by applying a tag to the style state. That state is made of stacks, depth
 * counters and the current link, and `Styled` combines it with the base style as a character is
 * handed out. A run must therefore not span a tag, or its characters would get the wrong style.
 */
#include "engine/ui/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr float kLargestSize = 500;

// Names match exactly, so "Red" is not found in the table and goes to `Color::FromHex` as it
// stands.
std::optional<Color> ParseTagColor(std::string_view value) {
  static constexpr std::pair<std::string_view, std::string_view> kNamed[] = {
      {"black", "#000000"}, {"blue", "#0000FF"},  {"cyan", "#00FFFF"},   {"gray", "#808080"},
      {"green", "#00FF00"}, {"grey", "#808080"},  {"orange", "#FF8000"}, {"purple", "#A020F0"},
      {"red", "#FF0000"},   {"white", "#FFFFFF"}, {"yellow", "#FFFF00"},
  };
  for (const auto& [name, hex] : kNamed) {
    if (name == value) return Color::FromHex(hex);
  }
  return Color::FromHex(value);
}

// With a base of 24, "30" gives 30, "+4" gives 28, "-4" gives 20 and "120%" gives 28.8.
std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const bool percent = value.ends_with('%');
  // `from_chars` reads a minus sign but refuses a plus, so only the plus is taken off.
  if (value.starts_with('+')) value.remove_prefix(1);
  if (percent) value.remove_suffix(1);

  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  // The number must fill the whole value: "12px" stops at the p and is refused.
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  const float size = percent ? baseSize * number / 100 : relative ? baseSize + number : number;
  // NaN and infinity, which `from_chars` can read, fail these comparisons too.
  return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  // The length check keeps a lone quotation mark from counting as both ends.
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Plain text is decoded in pieces of about this many bytes, so that reading the start of a long text costs little.
constexpr size_t kRunBytes = 256;

bool IsContinuationByte(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) == 0x80; }

template <class T>
bool Push(std::vector<T>& stack, const std::optional<T>& value) {
  // The result decides whether the tag is accepted: one with an unreadable value stays visible as
  // text.
  if (value) stack.push_back(*value);
  return value.has_value();
}

RichText ReadAll(RichTextReader reader) {
  RichText result;
  while (const std::optional<StyledCharacter> character = reader.Next()) result.characters.push_back(*character);
  // Taken after the last `Next`, because the reader gathers the ids while it reads.
  result.linkIds = reader.LinkIds();
  return result;
}

}  // namespace

RichTextReader::RichTextReader(std::string_view text, const TextStyle& base, bool readsTags)
    : rest(text), base(base), readsTags(readsTags) {}

std::optional<StyledCharacter> RichTextReader::Next() {
  // A loop, since most tags put no character into the run and several may follow each other.
  while (runIndex == run.size()) {
    run.clear();
    runIndex = 0;
    if (rest.empty()) return std::nullopt;
    if (!readsTags || rest.front() != '<') {
      DecodeRun();
    } else if (const size_t tagLength = TakeTag()) {
      rest.remove_prefix(tagLength);
    } else {
      // Only the bracket is consumed, so what follows is read afresh: "<<b>" gives a '<' and then
      // opens bold.
      rest.remove_prefix(1);
      return Styled(U'<');
    }
  }
  return Styled(run[runIndex++]);
}

// '<' and '>' never occur inside the sequence of another character, so the text can be cut at them as bytes.
void RichTextReader::DecodeRun() {
  // The search covers one piece only. Without a bracket there, `npos` becomes the size of the
  // rest, which the next step cuts down.
  size_t end = std::min(readsTags ? rest.substr(0, kRunBytes).find('<') : rest.npos, rest.size());
  if (end > kRunBytes) {
    end = kRunBytes;
    // A character takes four bytes at most: keep its sequence whole.
    for (int back = 0; back < 3 && IsContinuationByte(rest[end]); ++back) --end;
  }
  run = DecodeUtf8(rest.substr(0, end));
  rest.remove_prefix(end);
}

// Each kind of tag nests on its own, so "<b><i></b></i>" closes both.
size_t RichTextReader::TakeTag() {
  const size_t end = rest.find_first_of("<>", 1);
  if (end == rest.npos || rest[end] != '>') return 0;
  std::string_view tag = rest.substr(1, end - 1);
  std::string repaired;
  // `tag` is a view, so `repaired` has to own the new bytes until the tag is applied. The returned
  // length still counts the raw bytes.
  if (!utf8::is_valid(tag)) tag = repaired = EncodeUtf8(DecodeUtf8(tag));
  return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? end + 1 : 0;
}

bool RichTextReader::Open(std::string_view tag) {
  const size_t equals = tag.find('=');
  // Splits at the first equals sign, so a link id may contain more of them.
  if (equals != tag.npos) return OpenWithValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
  if (tag == "br") {
    run.push_back(U'\n');
    return true;
  }
  int* depth = DepthOf(tag);
  if (depth) ++*depth;
  return depth != nullptr;
}

bool RichTextReader::OpenWithValue(std::string_view name, std::string_view value) {
  if (name == "color") return Push(colors, ParseTagColor(value));
  // Relative sizes refer to the base, not to the enclosing tag: "<size=+4>" inside another one
  // adds 4 once.
  if (name == "size") return Push(sizes, ParseTagSize(value, base.size));
  if (name != "link") return false;
  // The index is taken before the id is appended. A repeated id gets a new entry, so each opened
  // link has its own index.
  link = static_cast<int>(linkIds.size());
  linkIds.emplace_back(value);
  return true;
}

// A closing tag with nothing open is still consumed. Depths stop at 0, or a stray "</b>" would
// cancel the next "<b>".
bool RichTextReader::Close(std::string_view name) {
  if (int* depth = DepthOf(name)) {
    *depth = std::max(*depth - 1, 0);
  } else if (name == "color") {
    if (!colors.empty()) colors.pop_back();
  } else if (name == "size") {
    if (!sizes.empty()) sizes.pop_back();
  } else if (name == "link") {
    link = -1;
  } else {
    return false;
  }
  return true;
}

int* RichTextReader::DepthOf(std::string_view name) {
  if (name == "b") return &boldDepth;
  if (name == "i") return &italicDepth;
  return name == "u" ? &underlineDepth : nullptr;
}

StyledCharacter RichTextReader::Styled(char32_t code) const {
  TextStyle style = base;
  if (!sizes.empty()) style.size = sizes.back();
  if (!colors.empty()) style.color = colors.back();
  // Tags only add to the base: "</b>" does not end the boldness of a base that is bold.
  style.bold |= boldDepth > 0;
  style.italic |= italicDepth > 0;
  style.underline |= underlineDepth > 0;
  style.link = link;
  return {code, style};
}

RichText ParseRichText(std::string_view text, const TextStyle& base) { return ReadAll({text, base, true}); }

RichText PlainText(std::string_view text, const TextStyle& style) { return ReadAll({text, style, false}); }

std::u32string DecodeUtf8(std::string_view text) {
  if (utf8::is_valid(text)) return utf8::utf8to32(text);
  // The padding ends a sequence that was cut short, which the repair would otherwise refuse.
  std::u32string repaired = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
  // Takes off the padding space, which is valid by itself and so survives the repair as the last
  // character.
  repaired.pop_back();
  return repaired;
}

std::string EncodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

}  // namespace engine
