/*
 * Finds, measures and rasterises characters with FreeType, from a regular, a bold and a fall-back
 * face. `Faces` owns the library and remembers for each character and weight which face and glyph
 * index serve it, along with the advance. `Advance` and `Kerning` return font units divided by the
 * em, whereas `Rasterize` sets a pixel size on the shared face, loads the outline, thickens or
 * grows it if asked, and copies out the rendered coverage.
 */
#include "engine/ui/text/font.h"

#include <fmt/format.h>
#include <ft2build.h>

#include <algorithm>
#include <stdexcept>
#include <unordered_map>
#include FT_FREETYPE_H
#include FT_ADVANCES_H
#include FT_GLYPH_H
#include FT_OUTLINE_H
#include FT_STROKER_H

namespace engine {
namespace {

constexpr const char* kRegularFile = "/usr/share/fonts/truetype/lato/Lato-Semibold.ttf";
constexpr const char* kBoldFile = "/usr/share/fonts/truetype/lato/Lato-Black.ttf";
constexpr const char* kFallbackFile = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

/// FreeType measures in 64ths of a pixel.
constexpr int kUnitsPerPixel = 64;
/// The fall-back has one weight; its bold is thickened by this part of an em.
constexpr float kFallbackBoldness = 0.035f;

struct FaceGlyph {
  FT_Face face;
  FT_UInt index;
  float advance;
};

// Takes the glyph by reference because stroking replaces it with a new object and frees the old
// one. If a step fails, the glyph stays as it was and is drawn without growth.
void Grow(FT_Library library, FT_Glyph& glyph, int quarterPixels) {
  FT_Stroker stroker = nullptr;
  if (FT_Stroker_New(library, &stroker) != 0) return;
  // The radius is in 64ths of a pixel: 3 quarters give 3 * 64 / 4 = 48, or 0.75 pixels.
  FT_Stroker_Set(stroker, quarterPixels * kUnitsPerPixel / 4, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
  FT_Glyph_StrokeBorder(&glyph, stroker, /*inside=*/false, /*destroy=*/true);
  FT_Stroker_Done(stroker);
}

GlyphBitmap CopyBitmap(const FT_BitmapGlyphRec& glyph) {
  const FT_Bitmap& source = glyph.bitmap;
  GlyphBitmap bitmap{static_cast<int>(source.width), static_cast<int>(source.rows), glyph.left, glyph.top, {}};
  for (int row = 0; row < bitmap.height; ++row) {
    // Rows lie `pitch` bytes apart, which can exceed the width, so they are copied one by one
    // without the padding.
    const uint8_t* start = source.buffer + row * source.pitch;
    bitmap.coverage.insert(bitmap.coverage.end(), start, start + bitmap.width);
  }
  return bitmap;
}

}  // namespace

struct Font::Faces {
  Faces() {
    if (FT_Init_FreeType(&library) != 0) throw std::runtime_error("Cannot start FreeType");
  }
  // This also releases the faces opened from the library, so they are not closed one by one.
  ~Faces() { FT_Done_FreeType(library); }

  FT_Face Open(const char* path) const {
    FT_Face face = nullptr;
    if (FT_New_Face(library, path, 0, &face) != 0) throw std::runtime_error(fmt::format("Cannot open font {}", path));
    return face;
  }

  /// A character that no face has gets glyph 0 of the fall-back, the empty box.
  const FaceGlyph& Find(char32_t code, bool isBold) {
    // References to elements of an `unordered_map` survive later insertions, which lets `Kerning`
    // hold the first glyph while it looks up the second.
    const auto [entry, isNew] = glyphs[isBold].try_emplace(code);
    if (isNew) {
      FT_Face face = isBold ? bold : regular;
      if (FT_Get_Char_Index(face, code) == 0) face = fallback;
      const FT_UInt index = FT_Get_Char_Index(face, code);
      FT_Fixed advance = 0;
      FT_Get_Advance(face, index, FT_LOAD_NO_SCALE, &advance);
      // An advance of 1100 units in a face of 2000 per em becomes 0.55.
      entry->second = {face, index, static_cast<float>(advance) / face->units_per_EM};
    }
    return entry->second;
  }

  FT_Library library = nullptr;
  FT_Face regular = nullptr;
  FT_Face bold = nullptr;
  FT_Face fallback = nullptr;
  std::unordered_map<char32_t, FaceGlyph> glyphs[2];
};

Font::Font() : faces(std::make_unique<Faces>()) {
  faces->regular = faces->Open(kRegularFile);
  faces->bold = faces->Open(kBoldFile);
  faces->fallback = faces->Open(kFallbackFile);
}

Font::~Font() = default;

Font& Font::Default() {
  // If a font fails to open, the exception leaves this static uninitialised, and the next call
  // tries again.
  static Font font;
  return font;
}

bool Font::HasCharacter(char32_t code) const { return faces->Find(code, false).index != 0; }

float Font::Advance(char32_t code, bool bold) const { return faces->Find(code, bold).advance; }

float Font::Kerning(char32_t left, char32_t right, bool bold) const {
  const FaceGlyph& first = faces->Find(left, bold);
  const FaceGlyph& second = faces->Find(right, bold);
  FT_Vector kerning{};
  // Glyph indices mean something only within their own face, so a pair from two faces keeps the
  // zero set above.
  if (first.face == second.face) FT_Get_Kerning(first.face, first.index, second.index, FT_KERNING_UNSCALED, &kerning);
  return static_cast<float>(kerning.x) / first.face->units_per_EM;
}

GlyphBitmap Font::Rasterize(const GlyphKey& key) const {
  const FaceGlyph& source = faces->Find(key.code, key.bold);
  // The size must be set before loading, which scales the outline to it. On failure the bitmap is
  // empty, and the atlas stores just its clear margin.
  if (FT_Set_Pixel_Sizes(source.face, 0, key.pixelSize) != 0 ||
      FT_Load_Glyph(source.face, source.index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
    return {};
  }
  if (key.bold && source.face == faces->fallback) {
    // At 40 pixels this is 0.035 * 40 * 64 = 89.6, cut to 89, or about 1.4 pixels.
    const float strength = kFallbackBoldness * key.pixelSize * kUnitsPerPixel;
    FT_Outline_Embolden(&source.face->glyph->outline, static_cast<FT_Pos>(strength));
  }

  FT_Glyph glyph = nullptr;
  // Takes a copy out of the face's glyph slot, which the next load overwrites.
  if (FT_Get_Glyph(source.face->glyph, &glyph) != 0) return {};
  if (key.growth > 0) Grow(faces->library, glyph, key.growth);
  GlyphBitmap bitmap;
  // On success the outline is freed and `glyph` points to the bitmap glyph; on failure it still
  // points to the outline. Either way one object is left for `FT_Done_Glyph` below.
  if (FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, /*destroy=*/true) == 0) {
    bitmap = CopyBitmap(*reinterpret_cast<FT_BitmapGlyph>(glyph));
  }
  FT_Done_Glyph(glyph);
  return bitmap;
}

}  // namespace engine
