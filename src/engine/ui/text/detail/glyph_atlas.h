#pragma once

#include <memory>
#include <unordered_map>

#include "engine/render/coverage_texture.h"
#include "engine/ui/text/font.h"

namespace engine {

/// The glyphs that have been drawn so far, packed in rows into one texture of their coverage.
///
/// A full page is left to the texts that use it and a new one is begun, so no finished text ever has to be redone.
class GlyphAtlas {
 public:
  struct Glyph {
    /// In pixels, from the pen on the baseline.
    Rect area;
    Rect uv;
  };

  GlyphAtlas();

  /// Rasterises the glyph if it is not on the present page, which may turn the page.
  Glyph Find(const GlyphKey& key);
  /// An opaque spot of every page, for underlines.
  Rect SolidUv() const { return solidUv; }
  const std::shared_ptr<CoverageTexture>& Page() const { return page; }

 private:
  void TurnPage();
  /// Finds room for a block of pixels on the page, which may turn it, and returns its top-left corner.
  glm::ivec2 Reserve(glm::ivec2 size);

  std::shared_ptr<CoverageTexture> page;
  std::unordered_map<std::uint64_t, Glyph> glyphs;
  Rect solidUv;
  int left = 0;
  int rowTop = 0;
  int rowHeight = 0;
};

}  // namespace engine
