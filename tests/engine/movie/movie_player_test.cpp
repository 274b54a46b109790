/*
 * Plays short clips from packed test content and checks the picture shown, the status reported and
 * how often the end is signalled. SetUp runs before each test, packs the content again and makes a
 * player already pointed at the intro clip. The tests then choose where to draw, call Play and
 * step time by hand before looking at the result.
 */
#include "engine/movie/movie_player.h"

#include <gmock/gmock.h>

#include "engine/bundle/resources.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/render/graphics.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/image.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"

namespace engine {
namespace {

using Status = MoviePlayer::Status;

constexpr Color32 kRed(255, 0, 0);
constexpr Color32 kBlue(0, 0, 255);

std::string Square(std::string_view colour) {
  // Filling closes the open path, so the colour covers the whole picture and any pixel of it can
  // be sampled.
  return fmt::format(
      R"(<svg xmlns="http://www.w3.org/2000/svg" width="4" height="4"><path d="M0 0H4V4H0" fill="{}"/></svg>)", colour);
}

class MoviePlayerTest : public testing::Test {
 protected:
  void SetUp() override {
    // A clip names its pictures relative to its own folder, which is why splash climbs out of
    // builtin/movies.
    test::PackContent({{"movies/movie/_red.svg", Square("red")},
                       {"movies/movie/_blue.svg", Square("blue")},
                       {"movies/movie/intro.yaml", R"(
frames: [{picture: _red.svg, seconds: 0.5}, {picture: _blue.svg, seconds: 0.5}]
sound: {notes: C4 E4})"},
                       {"builtin/movies/splash.yaml", "frames: [{picture: ../../movies/movie/_red.svg, seconds: 1}]"}});
    player = GameObject::Create("Movie")->AddComponent<MoviePlayer>();
    player->onEnd.Add([this] { ++ends; });
    player->SetFile("movie/intro.usm");
  }

  Handle<MoviePlayer> player;
  int ends = 0;
};

TEST_F(MoviePlayerTest, ShowsEachFrameInItsImageAndEndsOnce) {
  player->target = GameObject::Create<RectTransform>("Screen")->AddComponent<Image>();
  const auto shown = [&] { return player->target->GetSprite()->texture->ReadPixels().At(1, 1); };
  player->Play();
  test::StepSeconds(0.2);
  EXPECT_EQ(player->GetStatus(), Status::Playing);
  EXPECT_EQ(shown(), kRed);
  // The clip lasts 0.5 + 0.5 = 1 second, so this steps past its end, and the last picture stays
  // up.
  test::StepSeconds(2);
  EXPECT_EQ(shown(), kBlue);
  EXPECT_EQ(player->GetStatus(), Status::PlayEnd);
  EXPECT_EQ(ends, 1);

  // Playing again starts from the first picture. Stopping 0.2 seconds in leaves that picture shown
  // and signals no end, so the count stays at 1.
  player->Play();
  test::StepSeconds(0.2);
  player->Stop();
  test::StepSeconds(2);
  EXPECT_EQ(shown(), kRed);
  EXPECT_EQ(ends, 1);
}

TEST_F(MoviePlayerTest, DrawsABuiltInClipIntoARenderTexture) {
  ASSERT_TRUE(Graphics::OpenDevice());
  const auto texture = MakeOwned<RenderTexture>(8, 8);
  player->targetTexture = texture;
  player->SetClip(Resources::Load<MovieClip>("splash"));
  player->Play();
  test::StepSeconds(0.2);
  // The picture is 4 by 4, so drawn unscaled from a corner it would not reach this pixel.
  EXPECT_EQ(texture->ReadPixels().At(4, 4), kRed);
}

TEST_F(MoviePlayerTest, ADamagedOrMissingFileIsAnError) {
  File::WriteAllText(Folders::FindContent("movie/intro.usm"), "no movie");
  // One player takes both files in turn, and neither failure signals an end.
  for (const char* file : {"movie/intro.usm", "movie/none.usm"}) {
    test::ExpectError(file);
    player->SetFile(file);
    player->Play();
    test::StepFrames(2);
    EXPECT_EQ(player->GetStatus(), Status::Error);
  }
  EXPECT_EQ(ends, 0);
}

}  // namespace
}  // namespace engine
