/*
 * Caches rasterised glyphs in a texture page filled row by row from the top. `Find` looks a glyph
 * up or has the font draw it, gets a spot from `Reserve` and pastes it there. When no row fits any
 * more, `TurnPage` starts a new texture and forgets the old entries, so `Page` must be read after
 * `Find` to match the returned `uv`.
 */
#include "engine/ui/text/detail/glyph_atlas.h"

#include <algorithm>
#include <vector>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels around each glyph, so that its edges fade out rather than end.
constexpr int kMargin = 1;
constexpr int kSolidSide = 4;

std::uint64_t Packed(const GlyphKey& key) {
  // The fields occupy separate bits: growth 0 to 15, size 16 to 31, bold 32 and the code above, so
  // different keys cannot collide.
  return std::uint64_t{key.code} << 33 | std::uint64_t{key.bold} << 32 | std::uint64_t{key.pixelSize} << 16 |
         key.growth;
}

}  // namespace

GlyphAtlas::GlyphAtlas() { TurnPage(); }

GlyphAtlas::Glyph GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto found = glyphs.find(Packed(key)); found != glyphs.end()) return found->second;
  const GlyphBitmap bitmap = Font::Default().Rasterize(key);
  const glm::ivec2 size(bitmap.width + 2 * kMargin, bitmap.height + 2 * kMargin);
  // A new page is clear, so the margin is left as it is.
  const glm::ivec2 spot = Reserve(size);
  page->Paste(bitmap.coverage, bitmap.width, spot.x + kMargin, spot.y + kMargin);
  // `top` is the height above the baseline: top 12, height 15 and margin 1 put the lower edge at
  // -4.
  const Vector2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
  const Glyph glyph{Rect::FromMinMax(corner, corner + Vector2(size)), page->UvOf(spot.x, spot.y, size.x, size.y)};
  // Stored only after `Reserve`, which may have cleared the map.
  return glyphs[Packed(key)] = glyph;
}

void GlyphAtlas::TurnPage() {
  page = std::make_shared<CoverageTexture>(kPageSide, kPageSide);
  glyphs.clear();
  left = rowTop = rowHeight = 0;
  const glm::ivec2 spot = Reserve({kSolidSide, kSolidSide});
  page->Paste(std::vector<std::uint8_t>(kSolidSide * kSolidSide, 255), kSolidSide, spot.x, spot.y);
  const Vector2 centre = page->UvOf(spot.x, spot.y, kSolidSide, kSolidSide).Center();
  // An area of no extent at the block's centre keeps sampling away from its edges.
  solidUv = Rect::FromMinMax(centre, centre);
}

glm::ivec2 GlyphAtlas::Reserve(glm::ivec2 size) {
  if (left + size.x > kPageSide) {
    rowTop += rowHeight;
    left = rowHeight = 0;
  }
  if (rowTop + size.y > kPageSide) TurnPage();
  // Read after the possible page turn, which resets both values.
  const glm::ivec2 spot(left, rowTop);
  left += size.x + kMargin;
  rowHeight = std::max(rowHeight, size.y + kMargin);
  return spot;
}

}  // namespace engine
