/*
 * Stores coverage bottom row first while callers count rows from the top; RowStart makes the flip
 * for writing and reading.
 */
#include "engine/render/coverage_texture.h"

#include <algorithm>

namespace engine {

CoverageTexture::CoverageTexture(int width, int height) : coverage(static_cast<std::size_t>(width) * height) {
  SetSize(width, height);
}

void CoverageTexture::Paste(std::span<const std::uint8_t> block, int blockWidth, int left, int top) {
  if (blockWidth <= 0) return;
  const int right = std::min(left + blockWidth, Width());
  // The block's height follows from its length: 12 bytes in 4 columns are 3 rows, and an
  // incomplete last row is ignored.
  const int bottom = std::min(top + static_cast<int>(block.size()) / blockWidth, Height());
  // Starting at 0 for a negative top skips the block's rows above the picture.
  for (int y = std::max(top, 0); y < bottom; ++y) {
    for (int x = std::max(left, 0); x < right; ++x)
      coverage[RowStart(y) + x] = block[(y - top) * blockWidth + x - left];
  }
  MarkChanged();
}

Bitmap CoverageTexture::ReadPixels() const {
  Bitmap pixels(Width(), Height());
  for (int y = 0; y < Height(); ++y) {
    for (int x = 0; x < Width(); ++x) pixels.At(x, y) = {255, 255, 255, CoverageAt(x, y)};
  }
  return pixels;
}

}  // namespace engine
