#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "engine/object/math.h"

namespace engine {

/// A colour in four bytes, as bitmaps and vertices hold it. The opacity is not multiplied in.
struct Color32 {
  std::uint8_t r = 255, g = 255, b = 255, a = 255;

  constexpr Color32() = default;
  constexpr Color32(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a = 255) : r(r), g(g), b(b), a(a) {}
  constexpr Color32(Color color) : r(ToByte(color.r)), g(ToByte(color.g)), b(ToByte(color.b)), a(ToByte(color.a)) {}

  constexpr Color ToColor() const { return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f}; }

  constexpr Color32 operator*(Color32 other) const {
    return {Scale(r, other.r), Scale(g, other.g), Scale(b, other.b), Scale(a, other.a)};
  }
  bool operator==(const Color32&) const = default;

 private:
  static constexpr std::uint8_t ToByte(float value) { return value > 0 ? Clamp01(value) * 255 + 0.5f : 0; }
  static constexpr std::uint8_t Scale(int value, int factor) { return (value * factor + 127) / 255; }
};

/// Pixels in main memory, in the order of an image file: (0, 0) is the top-left one.
class Bitmap {
 public:
  /// The longest side that every device we run on can draw.
  static constexpr int kMaxSide = 4096;

  Bitmap() = default;
  Bitmap(int width, int height, Color32 fill = Color::kClear);

  /// Reads a PNG or JPEG file's content. Throws `ParseError` when it is neither, damaged, or too large.
  static Bitmap Decode(std::span<const std::uint8_t> file);
  /// The same for a file whose bytes were checked as they were read, as a bundle's are: a PNG file's own checksums,
  /// a quarter of its decoding, are not taken again.
  static Bitmap DecodeChecked(std::span<const std::uint8_t> file);
  /// Reads the size from a PNG file's header. Throws `ParseError` when it is no PNG file, or too large.
  static glm::ivec2 MeasurePng(std::span<const std::uint8_t> file);
  std::vector<std::uint8_t> EncodePng() const;
  /// `quality` runs from 1 to 100. The opacity is dropped.
  std::vector<std::uint8_t> EncodeJpeg(int quality = 75) const;

  int Width() const { return width; }
  int Height() const { return height; }
  bool Empty() const { return pixels.empty(); }

  Color32& At(int x, int y) { return pixels[y * width + x]; }
  Color32 At(int x, int y) const { return pixels[y * width + x]; }
  std::span<Color32> Row(int y) { return {&pixels[y * width], static_cast<std::size_t>(width)}; }
  std::span<const Color32> Row(int y) const { return {&pixels[y * width], static_cast<std::size_t>(width)}; }

  /// Overwrites the pixels from (left, top) on with `source`, as far as they exist.
  void Paste(const Bitmap& source, int left, int top);
  /// Half as wide and as high, rounded down but at least 1, each pixel the mean of the two by two that it stands for.
  /// An odd last row or column is left out, and a side of one pixel is repeated. The mean of colours is right for
  /// pixels whose opacity is multiplied in.
  Bitmap Halved() const;

  bool operator==(const Bitmap&) const = default;

 private:
  static Bitmap DecodeJpeg(std::span<const std::uint8_t> file);

  int width = 0;
  int height = 0;
  std::vector<Color32> pixels;
};

}  // namespace engine
