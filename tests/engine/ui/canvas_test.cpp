/*
 * Renders small interfaces described as text into bitmaps and checks the colour of single pixels.
 * ShowUiFrom builds the objects around the middle of the screen, test::Picture draws the current
 * state, and Shows compares one point with a colour. Offsets from the middle are chosen just
 * inside or outside an expected edge, so a pixel tells whether a mask, fill or resize took effect.
 * Black means that nothing was drawn there.
 */
#include "engine/ui/canvas/canvas.h"

#include <gtest/gtest.h>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/canvas/raw_image.h"
#include "support/pictures.h"
#include "support/ui.h"

namespace engine {
namespace {

using test::Find;
using test::Shows;

// Half of the 1334 by 750 test screen; y grows upwards.
constexpr Vector2 kMiddle{667, 375};
constexpr Color32 kRed{255, 0, 0}, kGreen{0, 255, 0}, kBlack{0, 0, 0};

// The mask reaches 50 from the middle. The green strip shows at 150 because its overriding canvas
// escapes the mask, and it lies over the red though it is listed first. The red shows at 40 and is
// cut at 60. The group's fade still reaches the strip: half of 255 rounds to 128.
TEST(UiCanvas, AnOverridingCanvasEscapesOrderAndMasksButNotFades) {
  const auto screen = test::ShowUiFrom(R"(
    size: 100
    components: {Mask: {}, CanvasGroup: {}}
    children:
      - {name: raised, size: [20, 400], color: '#0f0', components: {Canvas: {overrideSorting: true, sortingOrder: 1}}}
      - {name: masked, size: 400, color: '#f00'}
  )");
  Bitmap picture = test::Picture("canvas_order");
  EXPECT_TRUE(Shows(picture, kMiddle, kGreen));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(0, 150), kGreen));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(40, 0), kRed));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(60, 0), kBlack));

  screen->GetComponent<CanvasGroup>()->alpha = 0.5f;
  EXPECT_TRUE(Shows(test::Picture("canvas_faded"), kMiddle + Vector2(0, 150), {0, 128, 0}));
}

// The same object is drawn after each change, so stale triangles would show up as the previous
// colour. Moved by 100, the tile spans 50 to 150 and leaves the middle; widened to 300 it spans
// -50 to 250 and covers it again.
TEST(UiCanvas, KeptTrianglesFollowEveryChange) {
  const auto screen = test::ShowUiFrom("{size: 100, children: [{name: tile, color: '#f00'}]}");
  const Handle<Image> tile = Find<Image>(screen, "tile");
  EXPECT_TRUE(Shows(test::Picture("tile"), kMiddle, kRed));
  tile->SetColor({0, 1, 0});
  EXPECT_TRUE(Shows(test::Picture("tile"), kMiddle, kGreen));
  RectTransform::Of(screen)->SetAnchoredPosition({100, 0});
  EXPECT_TRUE(Shows(test::Picture("tile"), kMiddle, kBlack));
  RectTransform::Of(screen)->SetSize({300, 100});
  EXPECT_TRUE(Shows(test::Picture("tile"), kMiddle, kGreen));
  tile->SetClipRect(Rect{10, -50, 100, 100});
  EXPECT_TRUE(Shows(test::Picture("tile"), kMiddle, kBlack));
}

// The image spans -50 to 50. A quarter from the left ends at x = -25, between the two probes, and
// a reversed vertical quarter begins at y = 25. Radial fills start at the top and run clockwise:
// 0.625 is 225 degrees, past (-20, -40) at about 207 but short of (-40, -20) at about 243.
// Reversed, 0.125 covers 45 degrees to the left of the top.
TEST(UiCanvas, FillsUncoverTheRightPart) {
  const struct {
    FillMethod method;
    bool reversed;
    float amount;
    Vector2 shown, hidden;
  } cases[] = {
      {FillMethod::Horizontal, false, 0.25f, {-30, 0}, {-20, 0}},
      {FillMethod::Vertical, true, 0.25f, {0, 30}, {0, 20}},
      {FillMethod::Radial, false, 0.625f, {-20, -40}, {-40, -20}},
      {FillMethod::Radial, true, 0.125f, {-20, 40}, {20, 40}},
  };
  const Handle<Image> image = test::ShowUiFrom("{size: 100, color: '#f00'}")->GetComponent<Image>();
  for (const auto& [method, reversed, amount, shown, hidden] : cases) {
    image->SetFill(method, reversed);
    image->SetFillAmount(amount);
    const Bitmap picture = test::Picture("fill");
    EXPECT_TRUE(Shows(picture, kMiddle + shown, kRed));
    EXPECT_TRUE(Shows(picture, kMiddle + hidden, kBlack));
  }
}

// A raw image that covers its rectangle keeps its texture's shape and runs past two of the rectangle's edges.
TEST(UiCanvas, ARawImageThatCoversRunsPastItsRectangleInItsTexturesShape) {
  // At 10 by 20 the texture must grow to 100 by 200 to cover the square, so it reaches 100 above
  // and below the middle but only 50 to the sides.
  Texture tall(Bitmap(10, 20, kRed));
  test::ShowUiFrom("{size: 100, components: {RawImage: {cover: true}}}")->GetComponent<RawImage>()->SetTexture(&tall);
  const Bitmap picture = test::Picture("raw_cover");
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(0, 80), kRed)) << "past the rectangle's top and bottom";
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(40, 0), kRed));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(60, 0), kBlack)) << "the sides as the rectangle's";
}

// The square and the strip are both turned by 45 degrees. (-30, 30) lies about 42 along the strip,
// inside the square's half side of 50; (-45, 45) lies about 64 along it and is cut, though an
// upright box around the square would contain it. (25, 25) is inside the mask but beside the
// strip, and is black because the mask's own graphic is hidden.
TEST(UiCanvas, AGraphicMaskCutsToItsShape) {
  test::ShowUiFrom(R"(
    size: 100
    rotation: 45
    color: '#0f0'
    components: {Mask: {shape: Graphic, showGraphic: false}}
    children: [{size: [20, 400], color: '#f00'}]
  )");
  const Bitmap picture = test::Picture("graphic_mask");
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(-30, 30), kRed));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(-45, 45), kBlack));
  EXPECT_TRUE(Shows(picture, kMiddle + Vector2(25, 25), kBlack));
}

}  // namespace
}  // namespace engine
