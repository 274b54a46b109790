#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

/// One glyph at one size, as the rasteriser is asked for it.
struct GlyphKey {
  char32_t code = 0;
  bool bold = false;
  uint16_t pixelSize = 0;
  /// How far the shape is grown on every side, in quarters of a pixel. Outlines are grown glyphs drawn underneath.
  uint16_t growth = 0;
};

/// Coverage values, top row first. `left` and `top` lead from the pen on the baseline to the top-left corner.
struct GlyphBitmap {
  int width = 0;
  int height = 0;
  int left = 0;
  int top = 0;
  std::vector<uint8_t> coverage;
};

/// The game's typeface in two weights, with a fall-back face for the characters it lacks.
/// Measures are unhinted and in ems, so a text wraps the same way on every screen.
class Font {
 public:
  static constexpr float kAscent = 0.96f;
  static constexpr float kDescent = 0.24f;
  static constexpr float kLineHeight = kAscent + kDescent;

  /// Opened on first use; throws when a font file is missing.
  static Font& Default();
  ~Font();

  /// Whether the typeface or its fall-back can draw the character.
  bool HasCharacter(char32_t code) const;
  float Advance(char32_t code, bool bold) const;
  float Kerning(char32_t left, char32_t right, bool bold) const;
  GlyphBitmap Rasterize(const GlyphKey& key) const;

 private:
  struct Faces;
  Font();

  std::unique_ptr<Faces> faces;
};

}  // namespace engine
