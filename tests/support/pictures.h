#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/io/bytes.h"
#include "engine/render/bitmap.h"
#include "engine/render/texture.h"

namespace test {

/// Draws the screen as it stands. When the environment variable VORDA_SHOTS names a folder, the picture is also saved
/// there as `name`.png, to be looked at.
engine::Bitmap Picture(std::string_view name);

/// The pixel at a screen point, which counts from the lower-left corner.
engine::Color32 PixelAt(const engine::Bitmap& picture, engine::Vector2 point);

/// Passes when no channel of that pixel is further than `tolerance` (of 255) from the expected one.
testing::AssertionResult Shows(const engine::Bitmap& picture, engine::Vector2 point, engine::Color32 expected,
                               int tolerance = 3);

/// A green picture of 20 by 20 pixels as a bundle holds it, in a scratch file of that name after four bytes of
/// something else, so that a copy made again on the device reads it again.
struct PictureInAFile {
  explicit PictureInAFile(const std::string& name = "pictures");

  /// Changes a byte of the file, which the next reading tells.
  void Damage();

  std::string file;
  engine::Bytes png;
  engine::Bytes stored;
  engine::Texture texture;
};

}  // namespace test
