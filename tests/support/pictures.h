#pragma once

#include <gtest/gtest.h>

#include <string_view>

#include "engine/render/bitmap.h"

namespace test {

/// Draws the screen as it stands. When the environment variable VORDA_SHOTS names a folder, the picture is also saved
/// there as `name`.png, to be looked at.
engine::Bitmap Picture(std::string_view name);

/// The pixel at a screen point, which counts from the lower-left corner.
engine::Color32 PixelAt(const engine::Bitmap& picture, engine::Vector2 point);

/// Passes when no channel of that pixel is further than `tolerance` (of 255) from the expected one.
testing::AssertionResult Shows(const engine::Bitmap& picture, engine::Vector2 point, engine::Color32 expected,
                               int tolerance = 3);

}  // namespace test
