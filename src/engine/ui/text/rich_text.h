#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/math.h"

namespace engine {

/// How one character is drawn.
struct TextStyle {
  float size = 24;
  /// Set by a colour tag; otherwise the character takes its label's colour.
  std::optional<Color> color;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  /// Index into `RichText::linkIds`, or -1 outside a link.
  int link = -1;
};

struct StyledCharacter {
  char32_t code;
  TextStyle style;
};

/// A text with its tags resolved: only the characters a reader sees remain.
struct RichText {
  std::vector<StyledCharacter> characters;
  std::vector<std::string> linkIds;
};

/// Resolves <color=#RRGGBB[AA] or a name>, <size=30, +4, -4 or 120%>, <b>, <i>, <u>, <link=id> and <br>.
/// Anything else in angle brackets is ordinary text, and a tag left open runs to the end.
RichText ParseRichText(std::string_view text, const TextStyle& base);

/// The text as it stands, for what players type.
RichText PlainText(std::string_view text, const TextStyle& style);

/// UTF-8 to characters; a damaged sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
