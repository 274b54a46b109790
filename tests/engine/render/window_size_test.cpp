#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/render/detail/gl_context.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"

namespace engine {
namespace {

TEST(WindowSize, ShrinksToTheRoomAtTheSameShapeAndNeverGrows) {
  struct Case {
    glm::ivec2 wanted, room, fitted;
  } const cases[] = {
      {{1334, 750}, {1024, 768}, {1024, 576}},   // a 4:3 display: the width decides
      {{1334, 750}, {1366, 738}, {1313, 738}},   // a laptop with a panel: the height decides
      {{1334, 750}, {2160, 1080}, {1334, 750}},  // room to spare: the size as wanted
      {{1334, 750}, {1334, 750}, {1334, 750}},   // exactly the room
      {{800, 1600}, {1024, 768}, {384, 768}},    // a tall window
      {{1334, 750}, {0, 0}, {1, 1}},             // no room at all still gives a window
  };
  for (const Case& c : cases) {
    const glm::ivec2 fitted = GlContext::FitWithin(c.wanted, c.room);
    EXPECT_EQ(fitted, c.fitted) << c.room.x << "x" << c.room.y;
  }
}

TEST(WindowSize, FitsTheDisplayThatTheWindowOpensOn) {
  ASSERT_TRUE(Graphics::OpenDevice());
  SDL_Rect room;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &room), 0) << SDL_GetError();
  const glm::ivec2 game{Screen::kDefaultWidth, Screen::kDefaultHeight};
  const glm::ivec2 fitted = GlContext::FitDisplay(game);
  EXPECT_LE(fitted.x, room.w);
  EXPECT_LE(fitted.y, room.h);
  EXPECT_NEAR(float(fitted.x) / fitted.y, float(game.x) / game.y, 0.01f);
  // Without a display the system stands in one of 1024x768, smaller than the game.
  if (room.w >= game.x && room.h >= game.y) EXPECT_EQ(fitted, game);
}

// Where the display holds less than the game's own size, a window that fits it takes the largest size of the game's
// shape that it holds, and one of a size that the player gave keeps that size.
TEST(WindowSize, OnlyAWindowThatFitsTheDisplayShrinksToIt) {
  ASSERT_TRUE(Graphics::OpenDevice());
  SDL_Rect room;
  ASSERT_EQ(SDL_GetDisplayUsableBounds(0, &room), 0) << SDL_GetError();
  const glm::ivec2 game{Screen::kDefaultWidth, Screen::kDefaultHeight};
  if (room.w >= game.x && room.h >= game.y) GTEST_SKIP() << "the display holds the game's size";

  const GlContext fitting({.title = "Fits", .size = game, .fitsDisplay = true});
  const glm::ivec2 fitted = fitting.DrawableSize();
  EXPECT_LE(fitted.x, room.w);
  EXPECT_LE(fitted.y, room.h);
  EXPECT_TRUE(fitted.x == room.w || fitted.y == room.h) << "as large as the display holds";
  EXPECT_NEAR(float(fitted.x) / fitted.y, float(game.x) / game.y, 0.01f);
  EXPECT_EQ(GlContext({.title = "Given", .size = game}).DrawableSize(), game);
}

}  // namespace
}  // namespace engine
