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

/// Reads a text a character at a time, so that a label that shows the start of a long text reads no further.
///
/// With tags, it resolves <color=#RRGGBB[AA] or a name>, <size=30, +4, -4 or 120%>, <b>, <i>, <u>, <link=id> and
/// <br>. Anything else in angle brackets is ordinary text, and a tag left open runs to the end. Without tags, the text
/// is taken as it stands, as what players type is.
class RichTextReader {
 public:
  /// The reader refers to `text`, which must outlive it.
  RichTextReader(std::string_view text, const TextStyle& base, bool readsTags);

  /// The next character that a reader sees; none at the end.
  std::optional<StyledCharacter> Next();
  /// The ids of the links opened so far.
  const std::vector<std::string>& LinkIds() const { return linkIds; }

 private:
  /// Applies the tag that the rest starts with and returns its length in bytes, or 0 when it starts with none.
  size_t TakeTag();
  bool Open(std::string_view tag);
  bool OpenWithValue(std::string_view name, std::string_view value);
  bool Close(std::string_view name);
  int* DepthOf(std::string_view name);
  /// Decodes the plain text up to the next tag, a piece at a time.
  void DecodeRun();
  StyledCharacter Styled(char32_t code) const;

  std::string_view rest;
  const TextStyle base;
  const bool readsTags;
  std::u32string run;
  size_t runIndex = 0;
  std::vector<std::string> linkIds;
  std::vector<Color> colors;
  std::vector<float> sizes;
  int boldDepth = 0;
  int italicDepth = 0;
  int underlineDepth = 0;
  int link = -1;
};

/// The whole text, read with its tags resolved.
RichText ParseRichText(std::string_view text, const TextStyle& base);

/// The whole text as it stands.
RichText PlainText(std::string_view text, const TextStyle& style);

/// UTF-8 to characters; a damaged sequence becomes U+FFFD.
std::u32string DecodeUtf8(std::string_view text);
std::string EncodeUtf8(std::u32string_view characters);

}  // namespace engine
