#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/text/rich_text.h"

namespace engine {

struct TextLayoutOptions {
  static constexpr float kUnlimited = std::numeric_limits<float>::infinity();

  /// Lines break to stay within this width.
  float wrapWidth = kUnlimited;
  /// Added between characters and between lines.
  float characterSpacing = 0;
  float lineSpacing = 0;
  /// The text ends where it leaves this area, measured from its top-left corner: at the first character after a line's
  /// first that leaves ink beyond its width, or the first line that does not begin within its height. What comes after
  /// is not read.
  Vector2 reach{kUnlimited, kUnlimited};
  /// Then the line that does not end within the reach's height is left out too, unless it is the first, and the last
  /// line kept ends in an ellipsis.
  bool truncates = false;
  /// The most characters that are read.
  int mostCharacters = std::numeric_limits<int>::max();
};

struct PlacedCharacter {
  char32_t code;
  TextStyle style;
  int line = 0;
  /// The pen position, from the start of the line.
  float x = 0;
  float advance = 0;
};

/// Vertical measures run downwards from the top of the text.
struct TextLine {
  int firstCharacterIndex = 0;
  /// Includes the line feed or spaces that end the line. One less than the first index for an empty last line.
  int lastCharacterIndex = -1;
  /// Without trailing white space.
  float width = 0;
  float top = 0;
  float baseline = 0;
  float bottom = 0;
};

/// A text broken into lines. Indices count characters, not bytes; tags take none, spaces and line feeds do.
struct TextLayout {
  std::vector<PlacedCharacter> characters;
  std::vector<TextLine> lines;
  std::vector<std::string> linkIds;
  Vector2 size{0, 0};
  /// Whether the text goes on beyond what was laid out.
  bool isCut = false;
};

/// Breaks after spaces and hyphens and between ideographs, but never before closing or after opening punctuation.
/// A word wider than a line is split where it overflows. Reads no more of the text than the options let it lay out.
TextLayout LayOutText(RichTextReader& text, const TextLayoutOptions& options);
TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options);

/// Whether the character takes room without leaving ink.
bool IsBlank(char32_t code);

}  // namespace engine
