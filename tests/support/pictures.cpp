/*
 * Captures the screen and compares single pixels with expected colours, and builds a texture whose
 * payload lies inside a larger file.
 */
#include "support/pictures.h"

#include <fmt/format.h>

#include <cstdlib>

#include "engine/io/encoding.h"
#include "engine/io/file.h"
#include "engine/render/graphics.h"
#include "support/isolation.h"

namespace test {

using engine::Bitmap;
using engine::Color32;

Bitmap Picture(std::string_view name) {
  Bitmap picture = engine::Graphics::CaptureScreen();
  // With VORDA_SHOTS set to a folder, each picture is also saved there as a PNG under its name.
  if (const char* folder = std::getenv("VORDA_SHOTS")) {
    engine::File::WriteAllBytes(fmt::format("{}/{}.png", folder, name), picture.EncodePng());
  }
  return picture;
}

Color32 PixelAt(const Bitmap& picture, engine::Vector2 point) {
  const engine::Rect whole(0, 0, picture.Width(), picture.Height());
  if (!whole.Contains(point)) throw std::out_of_range("The point lies outside the picture");
  // Points count up from the bottom and bitmap rows down from the top: in a picture 100 high, y =
  // 0 reads row 99.
  return picture.At(static_cast<int>(point.x), picture.Height() - 1 - static_cast<int>(point.y));
}

testing::AssertionResult Shows(const Bitmap& picture, engine::Vector2 point, Color32 expected, int tolerance) {
  const Color32 actual = PixelAt(picture, point);
  // The channel that is furthest off decides, alpha included. With a tolerance of 2, being off by
  // 2 in all four passes, and by 3 in one fails.
  const int difference = std::max({std::abs(actual.r - expected.r), std::abs(actual.g - expected.g),
                                   std::abs(actual.b - expected.b), std::abs(actual.a - expected.a)});
  if (difference <= tolerance) return testing::AssertionSuccess();

  const auto hex = [](Color32 color) {
    return fmt::format("#{:02x}{:02x}{:02x}{:02x}", color.r, color.g, color.b, color.a);
  };
  return testing::AssertionFailure() << fmt::format("({}, {}) shows {}, not {}", point.x, point.y, hex(actual),
                                                    hex(expected));
}

// The word "head" takes the first four bytes of the file, which is why the payload's offset is 4.
// The checksum covers the PNG alone.
PictureInAFile::PictureInAFile(const std::string& name)
    : file(ScratchFolder() + "/" + name),
      png(Bitmap(20, 20, engine::Color(0, 1, 0)).EncodePng()),
      stored(engine::ToBytes("head")) {
  stored.insert(stored.end(), png.begin(), png.end());
  engine::File::WriteAllBytes(file, stored);
  texture.ReadPayload(png);
  texture.KeepPayloadPart(
      {.path = file, .offset = 4, .size = static_cast<std::uint32_t>(png.size()), .crc = engine::Encoding::Crc32(png)});
}

void PictureInAFile::Damage() {
  // Flips one bit of the payload's last byte. The size stays the same, but the bytes no longer
  // match the checksum the texture was given. A second call would restore them.
  stored.back() ^= 1;
  engine::File::WriteAllBytes(file, stored);
}

}  // namespace test
