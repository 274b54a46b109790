#include "engine/ui/text/rich_text.h"

#include <utf8.h>

#include <algorithm>
#include <charconv>

namespace engine {
namespace {

constexpr float kLargestSize = 500;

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

std::optional<float> ParseTagSize(std::string_view value, float baseSize) {
  const bool relative = value.starts_with('+') || value.starts_with('-');
  const bool percent = value.ends_with('%');
  if (value.starts_with('+')) value.remove_prefix(1);
  if (percent) value.remove_suffix(1);

  float number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  if (error != std::errc() || end != value.data() + value.size()) return std::nullopt;
  const float size = percent ? baseSize * number / 100 : relative ? baseSize + number : number;
  return size > 0 && size <= kLargestSize ? std::optional(size) : std::nullopt;
}

std::string_view Unquote(std::string_view value) {
  const bool quoted = value.size() >= 2 && value.starts_with('"') && value.ends_with('"');
  return quoted ? value.substr(1, value.size() - 2) : value;
}

/// Each kind of tag nests on its own, so "<b><i></b></i>" closes both.
class Parser {
 public:
  explicit Parser(const TextStyle& base) : base(base) {}

  RichText Parse(std::u32string_view text) {
    while (!text.empty()) {
      const size_t tagLength = TakeTag(text);
      if (tagLength == 0) Append(text.front());
      text.remove_prefix(std::max<size_t>(tagLength, 1));
    }
    return std::move(result);
  }

 private:
  /// Applies the tag that `text` starts with and returns its length, or 0 when it starts with none.
  size_t TakeTag(std::u32string_view text) {
    if (text.front() != U'<') return 0;
    const size_t end = text.find_first_of(U"<>", 1);
    if (end == text.npos || text[end] != U'>') return 0;
    const std::string tag = EncodeUtf8(text.substr(1, end - 1));
    return (tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag)) ? end + 1 : 0;
  }

  bool Open(std::string_view tag) {
    const size_t equals = tag.find('=');
    if (equals != tag.npos) return OpenWithValue(tag.substr(0, equals), Unquote(tag.substr(equals + 1)));
    if (tag == "br") {
      Append(U'\n');
      return true;
    }
    int* depth = DepthOf(tag);
    if (depth) ++*depth;
    return depth != nullptr;
  }

  bool OpenWithValue(std::string_view name, std::string_view value) {
    if (name == "color") return Push(colors, ParseTagColor(value));
    if (name == "size") return Push(sizes, ParseTagSize(value, base.size));
    if (name != "link") return false;
    link = static_cast<int>(result.linkIds.size());
    result.linkIds.emplace_back(value);
    return true;
  }

  bool Close(std::string_view name) {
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

  int* DepthOf(std::string_view name) {
    if (name == "b") return &boldDepth;
    if (name == "i") return &italicDepth;
    return name == "u" ? &underlineDepth : nullptr;
  }

  template <class T>
  static bool Push(std::vector<T>& stack, const std::optional<T>& value) {
    if (value) stack.push_back(*value);
    return value.has_value();
  }

  void Append(char32_t code) {
    TextStyle style = base;
    if (!sizes.empty()) style.size = sizes.back();
    if (!colors.empty()) style.color = colors.back();
    style.bold |= boldDepth > 0;
    style.italic |= italicDepth > 0;
    style.underline |= underlineDepth > 0;
    style.link = link;
    result.characters.push_back({code, style});
  }

  const TextStyle base;
  RichText result;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int boldDepth = 0;
  int italicDepth = 0;
  int underlineDepth = 0;
  int link = -1;
};

}  // namespace

RichText ParseRichText(std::string_view text, const TextStyle& base) { return Parser(base).Parse(DecodeUtf8(text)); }

RichText PlainText(std::string_view text, const TextStyle& style) {
  RichText result;
  for (const char32_t code : DecodeUtf8(text)) result.characters.push_back({code, style});
  return result;
}

std::u32string DecodeUtf8(std::string_view text) {
  if (utf8::is_valid(text)) return utf8::utf8to32(text);
  // The padding ends a sequence that was cut short, which the repair would otherwise refuse.
  std::u32string repaired = utf8::utf8to32(utf8::replace_invalid(std::string(text) + ' '));
  repaired.pop_back();
  return repaired;
}

std::string EncodeUtf8(std::u32string_view characters) { return utf8::utf32to8(characters); }

}  // namespace engine
