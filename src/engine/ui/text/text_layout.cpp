#include "engine/ui/text/text_layout.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <span>

#include "engine/ui/text/font.h"

namespace engine {
namespace {

/// A label sized to its own preferred width must not wrap over a rounding error.
constexpr float kWrapTolerance = 0.01f;
/// How far a line's box may reach past the foot of a truncating text and still count as fitting: its glyphs stand above
/// its bottom, and a box made for so many lines is measured in whole units.
constexpr float kFootTolerance = 1;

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

/// Reads the characters from the text as the lines need them, each with its advance but not yet placed.
class CharacterFeed {
 public:
  using Source = std::function<std::optional<StyledCharacter>()>;

  CharacterFeed(Source source, const TextLayoutOptions& options, std::vector<PlacedCharacter>& characters)
      : source(std::move(source)),
        most(static_cast<size_t>(std::max(options.mostCharacters, 0))),
        characters(characters) {}

  /// Whether the text has a character at the index, reading on as far as that.
  bool Has(size_t index) {
    while (characters.size() <= index && !hasEnded) Read();
    return index < characters.size();
  }
  /// Whether the text goes on beyond its first `count` characters.
  bool GoesOnAfter(size_t count) { return Has(count) || goesOnUnread; }

 private:
  void Read() {
    std::optional<StyledCharacter> next = source();
    hasEnded = !next || characters.size() == most;
    goesOnUnread = next && hasEnded;
    if (!hasEnded) characters.push_back({.code = next->code, .style = next->style, .advance = AdvanceOf(*next)});
  }

  Source source;
  const size_t most;
  std::vector<PlacedCharacter>& characters;
  bool hasEnded = false;
  bool goesOnUnread = false;
};

struct LineEnd {
  /// The characters that make up the line.
  size_t count = 0;
  /// Whether the line ran out of the reach, where the text ends.
  bool leavesReach = false;
};

/// Places characters from `first` on and tells where the line that they begin ends.
LineEnd FillLine(CharacterFeed& feed, std::vector<PlacedCharacter>& characters, size_t first,
                 const TextLayoutOptions& options) {
  size_t lastBreak = 0;
  size_t i = 0;
  for (; feed.Has(first + i); ++i) {
    PlacedCharacter& current = characters[first + i];
    current.x = 0;
    if (i > 0) {
      const PlacedCharacter& previous = characters[first + i - 1];
      const float kerning = Font::Default().Kerning(previous.code, current.code, current.style.bold);
      current.x = previous.x + previous.advance + kerning * current.style.size + options.characterSpacing;
    }
    if (current.code == U'\n') return {i + 1};
    if (i == 0 || IsBlank(current.code)) continue;
    if (CanBreakBetween(characters[first + i - 1].code, current.code)) lastBreak = i;
    if (current.x + current.advance > options.wrapWidth + kWrapTolerance) return {lastBreak > 0 ? lastBreak : i};
    if (current.x + current.advance > options.reach.x) return {i, true};
  }
  return {i};
}

void AddLine(TextLayout& layout, size_t first, size_t count, float lineSpacing) {
  TextLine line{static_cast<int>(first), static_cast<int>(first + count) - 1};
  // An empty line takes the size of the line feed before it.
  float fontSize = count == 0 ? layout.characters[first > 0 ? first - 1 : first].style.size : 0;
  for (PlacedCharacter& character : std::span(layout.characters).subspan(first, count)) {
    character.line = static_cast<int>(layout.lines.size());
    fontSize = std::max(fontSize, character.style.size);
    if (!IsBlank(character.code)) line.width = character.x + character.advance;
  }
  line.top = layout.lines.empty() ? 0 : layout.lines.back().bottom + lineSpacing;
  line.baseline = line.top + Font::kAscent * fontSize;
  line.bottom = line.top + Font::kLineHeight * fontSize;
  layout.lines.push_back(line);
}

/// Shortens the last line until an ellipsis fits after it, and puts one there.
void EndWithEllipsis(TextLayout& layout, const TextLayoutOptions& options) {
  constexpr char32_t kEllipsis = U'\u2026';
  std::vector<PlacedCharacter>& characters = layout.characters;
  const size_t first = layout.lines.back().firstCharacterIndex;
  layout.lines.pop_back();
  PlacedCharacter ellipsis{.code = kEllipsis, .style = characters.back().style};
  ellipsis.advance = AdvanceOf({ellipsis.code, ellipsis.style});
  const float limit = std::min(options.wrapWidth, options.reach.x) + kWrapTolerance;
  const auto endOf = [&](const PlacedCharacter& character) {
    return character.x + character.advance + options.characterSpacing;
  };
  while (characters.size() > first &&
         (IsBlank(characters.back().code) || endOf(characters.back()) + ellipsis.advance > limit)) {
    characters.pop_back();
  }
  ellipsis.x = characters.size() > first ? endOf(characters.back()) : 0;
  characters.push_back(ellipsis);
  AddLine(layout, first, characters.size() - first, options.lineSpacing);
}

/// Whether the line just added is one that the layout leaves out.
bool IsLeftOut(const TextLayout& layout, const TextLayoutOptions& options) {
  return options.truncates && layout.lines.size() > 1 && layout.lines.back().bottom > options.reach.y + kFootTolerance;
}

TextLayout LayOut(CharacterFeed::Source source, const TextLayoutOptions& options) {
  TextLayout layout;
  std::vector<PlacedCharacter>& characters = layout.characters;
  CharacterFeed feed(std::move(source), options, characters);
  for (size_t first = 0;;) {
    const bool hasMore = feed.Has(first);
    // A text that ends with a line feed ends with an empty line.
    const bool endsEmpty = !hasMore && first > 0 && characters[first - 1].code == U'\n';
    if (!hasMore && !endsEmpty) break;
    if (!layout.lines.empty() && layout.lines.back().bottom + options.lineSpacing > options.reach.y) break;
    const LineEnd end = hasMore ? FillLine(feed, characters, first, options) : LineEnd{};
    AddLine(layout, first, end.count, options.lineSpacing);
    if (IsLeftOut(layout, options)) {
      layout.lines.pop_back();
      break;
    }
    first += end.count;
    if (end.leavesReach || !hasMore) break;
  }

  const size_t kept = layout.lines.empty() ? 0 : layout.lines.back().lastCharacterIndex + 1;
  layout.isCut = feed.GoesOnAfter(kept);
  characters.resize(kept);
  if (options.truncates && layout.isCut && !characters.empty()) EndWithEllipsis(layout, options);
  for (const TextLine& line : layout.lines) layout.size = {std::max(layout.size.x, line.width), line.bottom};
  return layout;
}

}  // namespace

bool IsBlank(char32_t code) { return code <= U' ' || code == U'\u3000'; }

TextLayout LayOutText(RichTextReader& text, const TextLayoutOptions& options) {
  TextLayout layout = LayOut([&] { return text.Next(); }, options);
  layout.linkIds = text.LinkIds();
  return layout;
}

TextLayout LayOutText(const RichText& text, const TextLayoutOptions& options) {
  size_t next = 0;
  TextLayout layout = LayOut(
      [&]() -> std::optional<StyledCharacter> {
        if (next == text.characters.size()) return std::nullopt;
        return text.characters[next++];
      },
      options);
  layout.linkIds = text.linkIds;
  return layout;
}

}  // namespace engine
