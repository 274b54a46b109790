#include "engine/render/bitmap.h"

#include <SDL_image.h>

#include <filesystem>
#include <memory>

#include "engine/io/bytes.h"
#include "engine/io/file.h"

namespace engine {
namespace {

TEST(Bitmap, SurvivesEncoding) {
  Bitmap bitmap(32, 16, {200, 40, 40});
  bitmap.Paste(Bitmap(4, 4, {1, 2, 3, 4}), 30, -2);
  EXPECT_EQ(bitmap.At(31, 1), Color32(1, 2, 3, 4));
  EXPECT_EQ(Bitmap::Decode(bitmap.EncodePng()), bitmap);

  const Bitmap jpeg = Bitmap::Decode(bitmap.EncodeJpeg(95));
  EXPECT_EQ(jpeg.Width(), 32);
  EXPECT_NEAR(jpeg.At(2, 12).r, 200, 4);
}

TEST(Bitmap, FilesWithoutOpacityDecodeOpaque) {
  const Bitmap jpeg = Bitmap::Decode(Bitmap(8, 8, {10, 200, 30, 40}).EncodeJpeg(95));
  for (int y = 0; y < 8; ++y) {
    for (const Color32 pixel : jpeg.Row(y)) EXPECT_EQ(pixel.a, 255);
  }

  // Three bytes a pixel, as a picture without opacity is written.
  const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
      SDL_CreateRGBSurfaceWithFormat(0, 3, 2, 24, SDL_PIXELFORMAT_RGB24), SDL_FreeSurface);
  Bitmap expected(3, 2);
  for (int y = 0; y < 2; ++y) {
    auto* row = static_cast<std::uint8_t*>(surface->pixels) + y * surface->pitch;
    for (int x = 0; x < 3; ++x) {
      const Color32 pixel(40 * x + 1, 90 * y + 2, 7 * x + 11 * y);
      std::copy_n(&pixel.r, 3, row + 3 * x);
      expected.At(x, y) = pixel;
    }
  }
  const std::string file = std::filesystem::temp_directory_path() / "vorda-bitmap-rgb.png";
  ASSERT_EQ(IMG_SavePNG(surface.get(), file.c_str()), 0) << IMG_GetError();
  const Bytes png = File::ReadAllBytes(file);
  File::Delete(file);
  EXPECT_EQ(png[25], 2) << "written as colour without opacity";
  EXPECT_EQ(Bitmap::Decode(png), expected);
}

TEST(Bitmap, AFileCheckedAlreadyIsDecodedWithoutItsOwnChecksums) {
  Bitmap bitmap(16, 8, {10, 20, 30, 255});
  bitmap.Paste(Bitmap(4, 4, {200, 100, 50, 128}), 3, 2);
  const Bytes file = bitmap.EncodePng();
  EXPECT_EQ(Bitmap::DecodeChecked(file), bitmap);

  // The last four bytes before the end's chunk are the checksum of the last chunk of pixels.
  Bytes wrongChecksum = file;
  wrongChecksum[wrongChecksum.size() - 13] ^= 0xff;
  EXPECT_THROW(Bitmap::Decode(wrongChecksum), ParseError);
  EXPECT_EQ(Bitmap::DecodeChecked(wrongChecksum), bitmap);
}

TEST(Bitmap, RefusesDamagedFiles) {
  const Bytes file = Bitmap(32, 32, Color::kWhite).EncodePng();
  for (const std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{20}, file.size() / 2}) {
    EXPECT_THROW(Bitmap::Decode(std::span(file).first(length)), ParseError) << length;
    EXPECT_THROW(Bitmap::DecodeChecked(std::span(file).first(length)), ParseError) << length;
  }
  EXPECT_THROW(Bitmap::MeasurePng(std::span(file).first(20)), ParseError);
  EXPECT_THROW(Bitmap::MeasurePng(Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()), ParseError);
}

TEST(Bitmap, HalvedTakesTheMeanOfEachTwoByTwo) {
  // Five by three: the last column and row are left out, and are white so that they would show.
  Bitmap bitmap(5, 3, Color::kWhite);
  const Color32 block[2][4] = {{{0, 0, 0, 0}, {4, 8, 1, 255}, {10, 20, 30, 40}, {10, 20, 30, 40}},
                               {{4, 8, 2, 255}, {0, 0, 0, 0}, {11, 21, 31, 41}, {12, 22, 32, 42}}};
  for (int y = 0; y < 2; ++y) {
    for (int x = 0; x < 4; ++x) bitmap.At(x, y) = block[y][x];
  }
  const Bitmap half = bitmap.Halved();
  ASSERT_EQ(half.Width(), 2);
  ASSERT_EQ(half.Height(), 1);
  // A mean of .75 rounds up, and one of .5 up too.
  EXPECT_EQ(half.At(0, 0), Color32(2, 4, 1, 128));
  EXPECT_EQ(half.At(1, 0), Color32(11, 21, 31, 41));

  // A side of one pixel stays one pixel, and its pixels are taken twice.
  Bitmap column(1, 4, {100, 0, 0, 255});
  column.At(0, 3) = {200, 0, 0, 255};
  const Bitmap halfColumn = column.Halved();
  ASSERT_EQ(halfColumn.Width(), 1);
  ASSERT_EQ(halfColumn.Height(), 2);
  EXPECT_EQ(halfColumn.At(0, 0), Color32(100, 0, 0, 255));
  EXPECT_EQ(halfColumn.At(0, 1), Color32(150, 0, 0, 255));
  EXPECT_EQ(Bitmap(1, 1, {7, 7, 7, 7}).Halved(), Bitmap(1, 1, {7, 7, 7, 7}));
}

}  // namespace
}  // namespace engine
