#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/render/texture.h"

namespace engine {

/// A white picture whose every pixel is one byte, its opacity: the coverage of glyphs. It takes a quarter of the memory
/// that a `Texture` of the same size takes, here and on the device, whose copy gives the byte in every channel, as a
/// white `Texture`'s copy gives its opacity with the opacity multiplied in. A shader draws it as it draws that texture.
class CoverageTexture : public Texture {
 public:
  /// Clear.
  CoverageTexture(int width, int height);

  /// Overwrites a block of `blockWidth` columns, given top row first, as far as the picture reaches; `left` and `top`
  /// count from the picture's top-left corner, as for `Texture::Paste`.
  void Paste(std::span<const std::uint8_t> block, int blockWidth, int left, int top);
  /// From the top-left corner.
  std::uint8_t CoverageAt(int x, int y) const { return coverage[RowStart(y) + x]; }

  /// White, with the coverage as the opacity.
  Bitmap ReadPixels() const override;
  /// Bottom row first, as the device takes them, so that they are copied to it as they are.
  std::span<const std::uint8_t> DeviceRows() const { return coverage; }

 private:
  std::size_t RowStart(int y) const { return static_cast<std::size_t>(Height() - 1 - y) * Width(); }

  std::vector<std::uint8_t> coverage;
};

}  // namespace engine
