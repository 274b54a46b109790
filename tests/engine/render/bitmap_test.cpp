#include "engine/render/bitmap.h"

#include "engine/io/bytes.h"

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

TEST(Bitmap, RefusesDamagedFiles) {
  const Bytes file = Bitmap(32, 32, Color::kWhite).EncodePng();
  for (const std::size_t length : {std::size_t{0}, std::size_t{4}, std::size_t{20}, file.size() / 2}) {
    EXPECT_THROW(Bitmap::Decode(std::span(file).first(length)), ParseError) << length;
  }
  EXPECT_THROW(Bitmap::MeasurePng(std::span(file).first(20)), ParseError);
  EXPECT_THROW(Bitmap::MeasurePng(Bitmap(Bitmap::kMaxSide + 1, 1).EncodePng()), ParseError);
}

}  // namespace
}  // namespace engine
