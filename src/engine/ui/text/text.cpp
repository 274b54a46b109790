/*
 * Measures, hit-tests and draws a label from one cached layout. `GetLayout` rebuilds that cache
 * when the rectangle's size has changed or a setter has cleared `layoutArea`; the measuring and
 * pointer methods go through it. `BuildShape` then turns the placed characters into quads on a
 * glyph atlas page, one pass for the outline and one for the letters. Private helpers such as
 * `OriginOf` and `AddCharacter` read `layout` directly, so their callers must have refreshed it
 * first. Layout measures run downwards from the top of the text, while positions in the rectangle
 * run upwards.
 */
#include "engine/ui/text/text.h"

#include <algorithm>
#include <span>

#include "engine/object/global.h"
#include "engine/ui/text/detail/glyph_atlas.h"

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Larger glyphs are stretched, to keep them from filling the atlas.
constexpr int kLargestPixelSize = 160;
// In ems.
constexpr float kItalicSlant = 0.2f;
constexpr float kUnderlineDepth = 0.15f;
constexpr float kUnderlineThickness = 0.07f;
constexpr float kThickestOutline = 0.5f;

}  // namespace

Text::Text() { raycastTarget = false; }

void Text::SetText(std::string value) {
  if (text == value) return;
  text = std::move(value);
  MarkLayoutDirty();
}

void Text::SetRichText(bool enabled) {
  // `std::exchange` stores the new value and returns the old one, so setting the same value again
  // costs no new layout.
  if (std::exchange(richText, enabled) != enabled) MarkLayoutDirty();
}

void Text::SetFontSize(float size) {
  if (std::exchange(fontSize, size) != size) MarkLayoutDirty();
}

void Text::SetBold(bool isBold) {
  if (std::exchange(bold, isBold) != isBold) MarkLayoutDirty();
}

float Text::LineHeight() const { return Font::kLineHeight * fontSize; }

void Text::SetLineSpacing(float spacing) {
  if (std::exchange(lineSpacing, spacing) != spacing) MarkLayoutDirty();
}

void Text::SetCharacterSpacing(float spacing) {
  if (std::exchange(characterSpacing, spacing) != spacing) MarkLayoutDirty();
}

void Text::SetAlignment(Alignment value) {
  // The layout does not depend on the alignment, which `OriginOf` applies when positions are asked
  // for, so only the shape is rebuilt.
  if (std::exchange(alignment, value) != value) MarkShapeDirty();
}

void Text::SetWrap(bool wraps) {
  if (std::exchange(wrap, wraps) != wraps) MarkLayoutDirty();
}

void Text::SetOutline(Color color, float width) {
  outlineColor = color;
  outlineWidth = width;
  MarkShapeDirty();
}

void Text::SetMaxVisibleCharacters(int count) {
  if (std::exchange(maxVisibleCharacters, count) != count) MarkShapeDirty();
}

void Text::MarkLayoutDirty() {
  // An empty `layoutArea` equals no size, which forces the next `GetLayout` to start over.
  layoutArea.reset();
  MarkShapeDirty();
  Layout::MarkDirty(GetRectTransform());
}

// Measuring

const TextLayout& Text::GetLayout() const {
  const Vector2 area = GetRectTransform()->Size();
  // Stores the new size and compares it with the old in one step. While the size stays the same,
  // references into `layout` remain valid across calls.
  if (std::exchange(layoutArea, area) == area) return layout;
  layout = LayOut(fontSize, area);
  // A single line that is too tall does not count, and the width has one unit of slack.
  const auto overflows = [&] {
    return layout.isCut || layout.size.x > area.x + 1 || (layout.lines.size() > 1 && layout.size.y > area.y);
  };
  // Tries sizes one unit apart: from 24 with a minimum of 20 it goes through 23, 22, 21 and 20. If
  // none fits, the last one tried stays. A minimum of 0 turns shrinking off.
  for (float size = fontSize - 1; minFontSize > 0 && size >= minFontSize && overflows(); --size) {
    layout = LayOut(size, area);
  }
  return layout;
}

TextLayout Text::LayOut(float size, Vector2 area) const {
  // The size tried is the base for the tags, so "120%" shrinks with it while "<size=30>" does not.
  RichTextReader reader(text, {.size = size, .bold = bold}, richText);
  return LayOutText(reader, {.wrapWidth = wrap ? area.x : kUnlimited,
                             .characterSpacing = characterSpacing,
                             .lineSpacing = lineSpacing,
                             .reach = {area.x + kReach, truncate ? area.y : area.y + kReach},
                             .truncates = truncate,
                             .mostCharacters = kMostCharacters});
}

int Text::CharacterCount() const { return static_cast<int>(GetLayout().characters.size()); }

int Text::LineCount() const { return static_cast<int>(GetLayout().lines.size()); }

Vector2 Text::RenderedSize() const { return GetLayout().size; }

// Without a width limit only line feeds break lines. The result is for the full font size, even
// when the label is shrunk.
float Text::PreferredWidth() const { return LayOut(fontSize, {kUnlimited, kUnlimited}).size.x; }

// The height of the whole text, whatever the rectangle's height lets the layout for drawing reach.
float Text::PreferredHeight() const {
  // The cached layout serves only if it holds the whole text at the full font size. With a minimum
  // size set it may have been shrunk, so the text is laid out anew.
  if (minFontSize == 0 && !GetLayout().isCut) return layout.size.y;
  return LayOut(fontSize, {GetRectTransform()->Size().x, kUnlimited}).size.y;
}

float Text::PreferredSize(Axis axis) const { return axis == kHorizontal ? PreferredWidth() : PreferredHeight(); }

Vector2 Text::OriginOf(const TextLine& line) const {
  const Rect rect = GetRectTransform()->GetRect();
  const Vector2 lead =
      (rect.Size() - Vector2(line.width, std::max(layout.size.y, line.bottom))) * LeadingShare(alignment);
  return {rect.x + lead.x, rect.Max().y - lead.y};
}

Rect Text::CharacterRect(int index) const {
  const auto& characters = GetLayout().characters;
  // The line made up for an empty text has a last index below its first, which keeps the code
  // below from calling `back()` on no characters.
  TextLine line = layout.lines.empty() ? TextLine{.bottom = LineHeight()} : layout.lines.back();
  float x = 0;
  float width = 0;
  if (index >= 0 && index < CharacterCount()) {
    line = layout.lines[characters[index].line];
    x = characters[index].x;
    width = characters[index].advance;
  } else if (line.lastCharacterIndex >= line.firstCharacterIndex) {
    x = characters.back().x + characters.back().advance;
  }
  const Vector2 origin = OriginOf(line);
  return {origin.x + x, origin.y - line.bottom, width, line.bottom - line.top};
}

int Text::CaretIndexAt(Vector2 point) const {
  for (const TextLine& line : GetLayout().lines) {
    const bool isLast = &line == &layout.lines.back();
    // A point above the text falls to the first line and one below it to the last.
    if (!isLast && point.y < OriginOf(line).y - line.bottom) continue;
    // On other lines the caret stops before the last character. In "ab" and a line feed, the
    // furthest gap is 2, because 3 already belongs to the next line.
    const int end = isLast ? CharacterCount() : line.lastCharacterIndex;
    int index = line.firstCharacterIndex;
    while (index < end && point.x > CharacterRect(index).Center().x) ++index;
    return index;
  }
  return 0;
}

int Text::LinkAt(Vector2 screenPoint, Handle<Camera> camera) const {
  const std::optional<Vector2> point = GetRectTransform()->ScreenToLocal(screenPoint, camera);
  // Characters that are not drawn yet catch no pointer. `CharacterCount` also refreshes the
  // `layout` read below.
  const int shown = std::min(CharacterCount(), maxVisibleCharacters);
  for (int i = 0; point && i < shown; ++i) {
    const int link = layout.characters[i].style.link;
    if (link >= 0 && CharacterRect(i).Contains(*point)) return link;
  }
  return -1;
}

// `at` throws for an index out of range, including the -1 that `LinkAt` returns for no link.
const std::string& Text::LinkId(int index) const { return GetLayout().linkIds.at(index); }

// Drawing

Handle<Texture> Text::MainTexture() const { return glyphPage.get(); }

bool Text::SnapsToPixels() const { return true; }

void Text::BuildShape(Mesh& mesh, float pixelDensity) {
  // When the page fills up half way, the glyphs so far are on the wrong one: start over, once.
  for (int attempt = 0; attempt < 2; ++attempt) {
    // Taken before any glyph is asked for, so that the comparison at the end can tell whether the
    // atlas moved on. Sharing ownership keeps the page alive as long as the shape uses it.
    glyphPage = Global<GlyphAtlas>().Page();
    mesh.Clear();
    // The outline goes into the mesh first, so that the letters lie over it.
    if (outlineWidth > 0) AddPass(mesh, {pixelDensity, outlineWidth, outlineColor});
    AddPass(mesh, {pixelDensity, 0, std::nullopt});
    if (glyphPage == Global<GlyphAtlas>().Page()) return;
  }
}

void Text::AddPass(Mesh& mesh, const Pass& pass) const {
  // Clamping keeps `first` within the span: a negative count draws nothing and `kAllCharacters`
  // draws what was laid out.
  const int shown = Clamp(maxVisibleCharacters, 0, CharacterCount());
  for (const PlacedCharacter& character : std::span(layout.characters).first(shown))
    AddCharacter(mesh, character, pass);
}

void Text::AddCharacter(Mesh& mesh, const PlacedCharacter& character, const Pass& pass) const {
  GlyphAtlas& atlas = Global<GlyphAtlas>();
  const TextStyle& style = character.style;
  const TextLine& line = layout.lines[character.line];
  // The outline's colour wins over a tag's, and a tag's over the label's. Only the label's own
  // colour has its alpha replaced.
  const Color color = pass.color.value_or(style.color.value_or(GetColor().WithAlpha(1)));
  Vector2 pen = OriginOf(line) + Vector2(character.x, -line.baseline);
  // Puts the baseline on a whole pixel: at a density of 2, 10.3 becomes 20.6 pixels, then 21, then
  // 10.5.
  pen.y = std::round(pen.y * pass.pixelDensity) / pass.pixelDensity;

  // `line.width` leaves out trailing white space, so the underline ends with the last visible
  // character. It is drawn before the test for blanks, so that spaces between words are underlined
  // too.
  if (style.underline && character.x < line.width) {
    const Rect stroke{pen.x, pen.y - kUnderlineDepth * style.size, character.advance + characterSpacing,
                      kUnderlineThickness * style.size};
    mesh.AddRect(Rect::FromMinMax(stroke.Min() - pass.growth, stroke.Max() + pass.growth), atlas.SolidUv(), color);
  }
  if (IsBlank(character.code)) return;

  // At least 1, or a tiny size would make `unitsPerPixel` divide by zero.
  const int wantedSize = std::max(RoundToInt(style.size * pass.pixelDensity), 1);
  const int pixelSize = std::min(wantedSize, kLargestPixelSize);
  // A size of 200 at a density of 1 uses a glyph of 160 pixels, each 1.25 units wide.
  const float unitsPerPixel = wantedSize / (pixelSize * pass.pixelDensity);
  // Counted in quarters of a glyph pixel: at 1.25 units per pixel, an outline of 2 units is 1.6
  // pixels, or 6 after rounding.
  const int growth = RoundToInt(4 * std::min(pass.growth / unitsPerPixel, kThickestOutline * pixelSize));
  const auto [area, uv] = atlas.Find({character.code, style.bold, std::uint16_t(pixelSize), std::uint16_t(growth)});
  mesh.AddRect(Rect::FromMinMax(pen + area.Min() * unitsPerPixel, pen + area.Max() * unitsPerPixel), uv, color);
  if (!style.italic) return;
  // Slants the four corners that `AddRect` has just appended, so nothing may be added in between.
  // A corner 20 above the baseline moves 4 to the right, one 5 below it moves 1 to the left.
  for (Vertex& corner : std::span(mesh.vertices).last(4))
    corner.position.x += (corner.position.y - pen.y) * kItalicSlant;
}

}  // namespace engine
