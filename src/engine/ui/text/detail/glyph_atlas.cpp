#include "engine/ui/text/detail/glyph_atlas.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int kPageSide = 1024;
/// Clear pixels around each glyph, so that its edges fade out rather than end.
constexpr int kMargin = 1;
constexpr Color32 kClear{255, 255, 255, 0};

std::uint64_t Packed(const GlyphKey& key) {
  return std::uint64_t{key.code} << 33 | std::uint64_t{key.bold} << 32 | std::uint64_t{key.pixelSize} << 16 |
         key.growth;
}

Bitmap ToWhite(const GlyphBitmap& glyph) {
  Bitmap block(glyph.width + 2 * kMargin, glyph.height + 2 * kMargin, kClear);
  for (int y = 0; y < glyph.height; ++y) {
    for (int x = 0; x < glyph.width; ++x) block.At(x + kMargin, y + kMargin).a = glyph.coverage[y * glyph.width + x];
  }
  return block;
}

}  // namespace

GlyphAtlas::GlyphAtlas() { TurnPage(); }

GlyphAtlas::Glyph GlyphAtlas::Find(const GlyphKey& key) {
  if (const auto found = glyphs.find(Packed(key)); found != glyphs.end()) return found->second;
  const GlyphBitmap bitmap = Font::Default().Rasterize(key);
  const Bitmap block = ToWhite(bitmap);
  const Vector2 corner(bitmap.left - kMargin, bitmap.top - bitmap.height - kMargin);
  const Glyph glyph{Rect::FromMinMax(corner, corner + Vector2(block.Width(), block.Height())), Store(block)};
  return glyphs[Packed(key)] = glyph;
}

void GlyphAtlas::TurnPage() {
  page = std::make_shared<Texture>(Bitmap(kPageSide, kPageSide, kClear));
  glyphs.clear();
  left = rowTop = rowHeight = 0;
  const Vector2 spot = Store(Bitmap(4, 4, Color::kWhite)).Center();
  solidUv = Rect::FromMinMax(spot, spot);
}

Rect GlyphAtlas::Store(const Bitmap& block) {
  if (left + block.Width() > kPageSide) {
    rowTop += rowHeight;
    left = rowHeight = 0;
  }
  if (rowTop + block.Height() > kPageSide) TurnPage();
  page->Paste(block, left, rowTop);
  const Rect uv = page->UvOf(left, rowTop, block.Width(), block.Height());
  left += block.Width() + kMargin;
  rowHeight = std::max(rowHeight, block.Height() + kMargin);
  return uv;
}

}  // namespace engine
