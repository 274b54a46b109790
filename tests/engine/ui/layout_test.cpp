/*
 * Lays out interfaces described as text and compares the resulting screen rectangles with
 * hand-computed numbers. It covers the anchor and margin shorthands, coordinate conversion, and
 * rows, columns and grids that react to changes. The screen is 1334 by 750 with its origin at the
 * bottom left, and Box returns x, y, width and height rounded to whole pixels. After a change to
 * children or text, a frame must pass before the new layout is read.
 */
#include "engine/ui/layout/layout.h"

#include <gmock/gmock.h>

#include "engine/render/screen.h"
#include "engine/ui/text/text.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/ui.h"

namespace engine {
namespace {

using test::Find;

std::array<int, 4> Box(Handle<GameObject> screen, std::string_view name) {
  const Rect rect = test::ScreenRectOf(Find(screen, name));
  return {RoundToInt(rect.x), RoundToInt(rect.y), RoundToInt(rect.width), RoundToInt(rect.height)};
}

// Four margins stand for left, top, right and bottom: the inset is 1334 - 420 - 40 = 874 wide and
// 750 - 96 - 30 = 624 high. Two stand for the sides and then top and bottom. The corner's position
// is added to its margin, giving y = 20 + 5.
TEST(UiLayout, ShorthandsPlaceRectanglesOnAnyScreen) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: stretch
    children:
      - name: bare
        children:
          - {name: inset, anchor: stretch, margin: [420, 96, 40, 30]}
          - {name: corner, anchor: bottom_right, size: [200, 60], margin: 20, position: [0, 5]}
          - {name: bar, anchor: stretch_top, height: 80, margin: [10, 0]}
          - {name: middle, size: 100}
  )");
  EXPECT_EQ(Box(screen, "inset"), (std::array{420, 30, 874, 624}));
  EXPECT_EQ(Box(screen, "corner"), (std::array{1114, 25, 200, 60}));
  EXPECT_EQ(Box(screen, "bar"), (std::array{10, 670, 1314, 80}));
  EXPECT_EQ(Box(screen, "middle"), (std::array{617, 325, 100, 100}));

  // The layout keeps its height of 750 units, so the scale is 1080 / 750 = 1.44 and the width 2160
  // / 1.44 = 1500. The corner's x becomes (1500 - 220) * 1.44, about 1843.
  Screen::Resize(2160, 1080);
  EXPECT_EQ(RectTransform::Of(screen)->Size(), Vector2(1500, 750));
  EXPECT_EQ(Box(screen, "corner"), (std::array{1843, 36, 288, 86}));
}

TEST(UiLayout, ABadShorthandIsBlamedOnItsLine) {
  EXPECT_THAT(test::TryPackContent({{"templates/a.yaml", "size: 10\nanchor: middle"},
                                    {"templates/b.yaml", "size: 10\n\nmargin: [1, 2, 3]"}}),
              testing::ElementsAre(testing::HasSubstr("a.yaml:2"), testing::HasSubstr("b.yaml:3")));
}

TEST(UiLayout, PositionsAgreeThroughReparenting) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: stretch
    children:
      - {name: home, anchor: top_left, size: 300, children: [{name: piece, anchor: right, size: 50}]}
      - {name: away, anchor: bottom, size: 200}
  )");
  const Handle<RectTransform> piece = Find(screen, "piece");
  // Local positions count from the parent's pivot at its top left corner, so the middle of the
  // right edge is (300, -150). Anchored positions count from that anchor, hence (290, -100) reads
  // as (-10, 50).
  EXPECT_EQ(piece->LocalPosition(), Vector3(300, -150, 0));
  piece->SetLocalPosition({290, -100, 0});
  EXPECT_EQ(piece->AnchoredPosition(), Vector2(-10, 50));

  const auto before = Box(screen, "piece");
  // The new parent has another anchor and size, so the piece's own values must be recomputed for
  // its place on screen to stay the same.
  piece->SetParent(Find(screen, "away"));
  EXPECT_EQ(Box(screen, "piece"), before);
}

// Padding leaves 460. The fixed child takes 80 and two gaps 20, and the remaining 360 is shared 1
// to 2, so "two" gets 240 and starts at 20 + 80 + 10 + 120 + 10 = 240. The backing takes no part
// and fills the whole row.
TEST(UiLayout, ARowSharesOutItsRoomAndFollowsItsChildren) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: bottom_left
    size: [500, 100]
    row: {spacing: 10, padding: 20, alignment: Left}
    children:
      - {name: backing, ignoreLayout: true}
      - {name: fixed, size: [80, 40]}
      - {name: one, flex: 1}
      - {name: two, flex: 2}
  )");
  EXPECT_EQ(Box(screen, "backing"), (std::array{0, 0, 500, 100}));
  EXPECT_EQ(Box(screen, "fixed"), (std::array{20, 30, 80, 40}));
  EXPECT_EQ(Box(screen, "two"), (std::array{240, 20, 240, 60}));

  screen->FindChild("fixed")->SetActive(false);
  test::StepFrames();
  // With the fixed child hidden its gap goes as well: 460 - 10 = 450 is shared out, and "one" gets
  // 150.
  EXPECT_EQ(Box(screen, "one"), (std::array{20, 20, 150, 60}));
}

// Three cells of 60 with two gaps fill the width of 200, so "d" starts a second line and the grid
// is 130 high. With one text line of 24 and a gap of 10 the total is 164, which hangs from the top
// at y = 586.
TEST(UiLayout, AColumnGrowsWithWrappedTextAndThenRests) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: top_left
    width: 200
    fit: height
    column: {stretch: true, spacing: 10}
    children:
      - {name: story, text: short, fontSize: 20, fit: height}
      - name: cells
        fit: height
        grid: {cellSize: 60, spacing: 10}
        children: [{name: a}, {name: b}, {name: c}, {name: d}]
  )");
  EXPECT_EQ(Box(screen, "screen"), (std::array{0, 586, 200, 164}));
  EXPECT_EQ(Box(screen, "c"), (std::array{140, 656, 60, 60}));

  Find<Text>(screen, "story")->SetText("long enough to take up two lines");
  test::StepFrames();
  // A second text line adds 24 and pushes the grid down: 750 - 48 - 10 - 130 = 562.
  EXPECT_EQ(Box(screen, "d"), (std::array{0, 562, 60, 60}));

  // Nothing changes during these frames, so a layout that kept marking itself as dirty would raise
  // the count.
  const int rebuilds = Layout::RebuildCount();
  test::StepFrames(3);
  EXPECT_EQ(Layout::RebuildCount(), rebuilds);
}

// Both rows are built inside inactive objects, one hidden through its grandparent's child and one
// by itself, so their first layout has to happen on activation. The second item starts at 80 + 10
// = 90, and its y of 60 puts it at the top of the 100 high row.
TEST(UiLayout, RowsInsideHiddenObjectsLayOutOnceShown) {
  const auto screen = test::ShowUiFrom(R"(
    anchor: stretch
    children:
      - name: panel
        active: false
        anchor: bottom_left
        size: [500, 100]
        children:
          - name: bar
            anchor: stretch
            row: {spacing: 10}
            children:
              - {name: one, size: [80, 40]}
              - {name: two, size: [80, 40]}
      - name: outer
        anchor: bottom_left
        size: [500, 100]
        column: {spacing: 10}
        children:
          - name: inner
            active: false
            size: [400, 50]
            row: {spacing: 10}
            children:
              - {name: three, size: [80, 40]}
              - {name: four, text: wide enough, fontSize: 20}
  )");
  screen->FindChild("panel")->SetActive(true);
  screen->FindChild("outer/inner")->SetActive(true);
  test::StepFrames();
  EXPECT_EQ(Box(screen, "two"), (std::array{90, 60, 80, 40}));
  EXPECT_EQ(Box(screen, "four").at(0), 90);

  // Changed while hidden, a row follows once shown again.
  screen->FindChild("panel")->SetActive(false);
  test::StepFrames();
  // The frames stepped before and after this change pass while the panel is hidden, so the row has
  // to catch up when it is shown: "two" moves from 90 to 0.
  screen->FindChild("panel/bar/one")->SetActive(false);
  test::StepFrames();
  screen->FindChild("panel")->SetActive(true);
  test::StepFrames();
  EXPECT_EQ(Box(screen, "two"), (std::array{0, 60, 80, 40}));
}

}  // namespace
}  // namespace engine
