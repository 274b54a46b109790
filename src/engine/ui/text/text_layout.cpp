#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <span>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// A label sized to its own preferred width must not wrap over a rounding error.
constexpr float kWrapTolerance = 0.01f;

bool IsIdeographic(char32_t code) {
  return (code >= 0x2E80 && code <= 0xD7AF) || (code >= 0xF900 && code <= 0xFAFF) ||
         (code >= 0xFF00 && code <= 0xFFEF) || (code >= 0x20000 && code <= 0x3FFFF);
}

bool CanBreakBetween(char32_t before, char32_t after) {
  constexpr std::u32string_view kNeverStartsLine = U",.!?:;)]}%，。、！？：；）】》」』”’…～ー";
  constexpr std::u32string_view kNeverEndsLine = U"([{（【《「『“‘";
  if (IsBlank(before)) return true;
  if (kNeverStartsLine.find(after) != kNeverStartsLine.npos) return false;
  if (kNeverEndsLine.find(before) != kNeverEndsLine.npos) return false;
  const bool isMinusSign = before == U'-' && after >= U'0' && after <= U'9';
  return (before == U'-' && !isMinusSign) || IsIdeographic(before) || IsIdeographic(after);
}

float AdvanceOf(const StyledCharacter& character) {
  constexpr int kSpacesPerTab = 4;
  const TextStyle& style = character.style;
  if (character.code == U'\t') return kSpacesPerTab * Font::Default().Advance(U' ', style.bold) * style.size;
  return character.code < U' ' ? 0 : Font::Default().Advance(character.code, style.bold) * style.size;
}

/// Places characters from the start of `rest` and returns how many of them make up the line.
size_t FillLine(std::span<PlacedCharacter> rest, const TextLayoutOptions& options) {
  size_t lastBreak = 0;
  for (size_t i = 0; i < rest.size(); ++i) {
    PlacedCharacter& current = rest[i];
    current.x = 0;
    if (i > 0) {
      const PlacedCharacter& previous = rest[i - 1];
      const float kerning = Font::Default().Kerning(previous.code, current.code, current.style.bold);
      current.x = previous.x + previous.advance + kerning * current.style.size + options.characterSpacing;
    }
    if (current.code == U'\n') return i + 1;
    if (i == 0 || IsBlank(current.code)) continue;
    if (CanBreakBetween(rest[i - 1].code, current.code)) lastBreak = i;
    if (current.x + current.advance > options.wrapWidth + kWrapTolerance) return lastBreak > 0 ? lastBreak : i;
  }
  return rest.size();
}

void AddLine(TextLayout& layout, size_t first, size_t count, float lineSpacing) {
  TextLine line{static_cast<int>(first), static_cast<int>(first + count) - 1};
  float fontSize = count == 0 ? layout.characters.back().style.size : 0;
  for (PlacedCharacter& character : std::span(layout.characters).subspan(first, count)) {
    character.line = static_cast<int>(layout.lines.size());
    fontSize = std::max(fontSize, character.style.size);
    if (!IsBlank(character.code)) line.width = character.x + character.advance;
  }
  line.top = layout.lines.empty() ? 0 : layout.lines.back().bottom + lineSpacing;
  line.baseline = line.top + Font::kAscent * fontSize;
  line.bottom = line.top + Font::kLineHeight * fontSize;
  layout.size = {std::max(layout.size.x, line.width), line.bottom};
  layout.lines.push_back(line);
}

}  // namespace

bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }

TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options) {
  TextLayout layout;
  layout.linkIds = text.linkIds;
  layout.characters.reserve(text.characters.size());
  for (const StyledCharacter& character : text.characters) {
    layout.characters.push_back({.code = character.code, .style = character.style, .advance = AdvanceOf(character)});
  }

  const size_t total = layout.characters.size();
  for (size_t first = 0; first < total;) {
    const size_t count = FillLine(std::span(layout.characters).subspan(first), options);
    AddLine(layout, first, count, options.lineSpacing);
    first += count;
  }
  if (total > 0 && layout.characters.back().code == U'\n') AddLine(layout, total, 0, options.lineSpacing);
  return layout;
}

}  // namespace engine
