#pragma once

#include <limits>
#include <string>
#include <vector>

#include "engine/ui/text/rich_text.h"

namespace engine {

struct TextLayoutOptions {
  /// Lines break to stay within this width.
  float wrapWidth = std::numeric_limits<float>::infinity();
  /// Added between characters and between lines.
  float characterSpacing = 0;
  float lineSpacing = 0;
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
};

/// Breaks after spaces and hyphens and between ideographs, but never before closing or after opening punctuation.
/// A word wider than a line is split where it overflows.
TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options);

/// Whether the character takes room without leaving ink.
bool IsBlank(char32_t code);

}  // namespace engine
