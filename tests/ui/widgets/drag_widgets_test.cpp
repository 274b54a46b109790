/*
 * Moves a carousel and a draggable map with simulated fingers and checks where they come to rest.
 * The fixture lays three positions over five entries on a surface 400 wide, and records taps and
 * finished moves through the callbacks given to Init. A drag becomes a signed part of a step: from
 * half a step on, the release carries the carousel further, and below that it snaps back. Moves
 * are animated, so a test steps time before it reads the resting entry.
 */
#include <gmock/gmock.h>

#include "engine/ui/canvas/canvas_group.h"
#include "script/vorda_lua.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"
#include "ui/framework/bridges/buttons.h"
#include "ui/widgets/drag/drag_map.h"
#include "ui/widgets/drag/drag_move_tool.h"

namespace vorda {
namespace {

using test::StepSeconds;
using testing::ElementsAre;

// Records the entry that each call to Show leads to, so that a test sees both how often the
// content switched and to what.
class Position : public DragMoveObj {
 public:
  void Show(int direction, bool) override { shown.push_back(GetDataOffset(direction)); }

  std::vector<int> shown;
};

class CarouselTest : public testing::Test {
 protected:
  CarouselTest() {
    // The members below are initialised before this body runs, root before tool, because the tool
    // is looked up on the root. A tap that hits no position is recorded as -1.
    tool->Init(
        root->GetComponent<CBButtonDrag>(), [this](Handle<DragMoveObj> at) { taps.push_back(at ? at->objIndex : -1); },
        [this] { ++finishes; }, nullptr);
    // The middle one of the three positions, which starts on entry 0.
    center = tool->CreatePositions<Position>(test::Find(root, "strip"), 5)[1];
  }

  // The second of simulated time lets the step or the snap back end before the next drag begins.
  void DragBy(float pixels) {
    test::Drag(kMiddle, kMiddle + Vector2(pixels, 0));
    StepSeconds(1);
  }

  // On the surface, but 67 left of its centre at 667, where none of the small children lies; a tap
  // here hits no position.
  static constexpr Vector2 kMiddle{600, 375};
  Handle<GameObject> root = test::ShowUiFrom(R"(
size: 400
color: '#fff'
components: {CBButtonDrag: {}, DragMoveTool: {canvasGroup: caption}}
children:
  - {name: caption, components: {CanvasGroup: {}}}
  - {name: strip, children: [{size: 20}, {size: 20}, {name: last, size: 20, position: [100, 0], color: '#fff'}]}
)");
  Handle<DragMoveTool> tool = root->GetComponent<DragMoveTool>();
  Handle<Position> center;
  std::vector<int> taps;
  int finishes = 0;
};

TEST_F(CarouselTest, HalfAStepGoesOnAndLessSnapsBack) {
  // 196 of 400 is 0.49 of a step and snaps back without a finish; 200 is exactly half and goes on.
  DragBy(-196);
  EXPECT_EQ(finishes, 0);
  DragBy(-200);
  EXPECT_EQ(tool->headNodeOffset, 1);
  // 500 pixels are 1.25 steps and move the carousel back by one, as do the 300 after them. From 1
  // that leads to -1, which wraps to entry 4.
  DragBy(500);
  DragBy(300);
  EXPECT_EQ(center->GetDataOffset(0), 4);
  EXPECT_EQ(finishes, 3);
  EXPECT_TRUE(taps.empty());
}

TEST_F(CarouselTest, ContentSwitchesAtHalfWayAndBack) {
  test::Press(kMiddle);
  // 250 of 400 is 0.625, past half way, so the centre switches to entry 1 and the caption hides.
  // Going back to 100, or 0.25, switches it to entry 0 again.
  test::MoveTo(kMiddle - Vector2(250, 0));
  EXPECT_FALSE(tool->canvasGroup->GetGameObject()->IsActiveSelf());
  test::MoveTo(kMiddle - Vector2(100, 0));
  test::MoveTo(kMiddle);
  test::Release(kMiddle);
  StepSeconds(1);
  EXPECT_THAT(center->shown, ElementsAre(1, 0));
  EXPECT_TRUE(tool->canvasGroup->GetGameObject()->IsActiveSelf());

  test::TapOn(test::Find(root, "last"));
  test::Tap(kMiddle);
  EXPECT_THAT(taps, ElementsAre(2, -1));
}

// Scripts read that a drag has reached a whole step, and that the caption is fading back in.
TEST_F(CarouselTest, ScriptsReadAWholeStepAndTheFade) {
  VordaLua::Globals().Set("tool", tool);
  const auto read = [](const char* field) {
    return VordaLua::DoString(std::string("return tool.") + field).at(0).As<bool>().value();
  };
  EXPECT_FALSE(read("moveFinish"));
  test::Press(kMiddle);
  test::MoveTo(kMiddle - Vector2(400, 0));
  EXPECT_TRUE(read("moveFinish"));
  test::Release(kMiddle - Vector2(400, 0));
  EXPECT_EQ(tool->headNodeOffset, 1);
  tool->canvasGroup->alpha = 0;
  // One frame of 0.1 seconds raises alpha by 0.2, so a whole fade takes half a second.
  test::StepFrames(1, 0.1);
  EXPECT_TRUE(read("changeAlpha"));
  EXPECT_NEAR(tool->canvasGroup->alpha, 0.2f, 1e-5f);
  StepSeconds(1);
  EXPECT_FALSE(read("changeAlpha"));
  EXPECT_EQ(tool->canvasGroup->alpha, 1);
}

TEST_F(CarouselTest, ScriptsShowAMovePartOfItsWay) {
  VordaLua::Globals().Set("tool", tool);
  // 0.6 is past half way and shows entry 1; 0.3 falls short of it and shows entry 0 again. Neither
  // call moves the head.
  VordaLua::DoString("tool:Lerp(0.6, -1, false); tool:Lerp(0.3, -1, false)");
  EXPECT_THAT(center->shown, ElementsAre(1, 0));
  EXPECT_EQ(tool->headNodeOffset, 0);
  // Script lists start at 1, so element 2 is the position with index 1.
  EXPECT_EQ(VordaLua::DoString("return tool.dragObjList[2].objIndex").at(0).As<int>(), 1);
}

TEST_F(CarouselTest, WithoutWrappingItStopsAtTheEnds) {
  tool->endless = false;
  // At entry 0 a drag to the right and ChangeNext(1) both lead backwards and are refused without a
  // finish. The one finish counted at the end belongs to ChangeHead(4).
  DragBy(300);
  tool->ChangeNext(1);
  StepSeconds(1);
  EXPECT_EQ(tool->headNodeOffset, 0);

  tool->ChangeHead(4);
  StepSeconds(1);
  float released = 0;
  tool->DragDownCall = [&] { released = tool->percent; };
  DragBy(-300);
  EXPECT_EQ(released, -0.75f) << "a refused drag keeps its part of a step signed";
  EXPECT_EQ(tool->headNodeOffset, 4);
  EXPECT_EQ(finishes, 1);
  EXPECT_TRUE(taps.empty());
}

TEST_F(CarouselTest, AJumpCompletesEveryStepAtAnyFrameRate) {
  // With this, ChangeNext(-1) goes four entries forward. The 40 frames last 0.8 seconds in one
  // round and 12 in the other, and both complete the jump. The head counts on to 8 and does not
  // wrap at 5.
  tool->currentMoveStep = 4;
  for (const double frame : {0.02, 0.3}) {
    tool->ChangeNext(-1);
    test::StepFrames(40, frame);
  }
  EXPECT_EQ(tool->headNodeOffset, 8);
  EXPECT_EQ(finishes, 2);
}

TEST_F(CarouselTest, OneDragCanCoverSeveralSteps) {
  tool->multiMove = true;
  tool->DragOffset = 100;
  // 270 pixels are 2.7 steps of 100, which round to 3.
  DragBy(-270);
  EXPECT_EQ(tool->headNodeOffset, 3);
}

// Each Init binds the surface once more; a screen sets its carousel up with one.
TEST_F(CarouselTest, EachInitBindsTheSurfaceAgain) {
  int presses = 0;
  tool->DragUpCall = [&] { ++presses; };
  test::Tap(kMiddle);
  tool->Init(root->GetComponent<CBButtonDrag>(), nullptr, nullptr, nullptr);
  // The first tap counted once and this one counts twice, 1 + 2 = 3, so DragUpCall has also
  // outlived the second Init.
  test::Tap(kMiddle);
  EXPECT_EQ(presses, 3);
}

TEST(DragMapTest, TheMapTrailsTheFingerWithinItsBounds) {
  const auto root = test::ShowUiFrom(
      "{color: '#fff', components: {DragMap: {target: map, minCorner: -100, maxCorner: 100}}, children: [{name: "
      "map}]}");
  const auto frame = root->GetComponent<DragMap>();
  frame->UpdatePos({0, 40});
  test::Press({600, 300});
  test::MoveTo({1000, 300});
  // The finger went 400 to the right, but the bound is 100. The first frame covers half of the way
  // there, and the rest follows as time steps; y stays where UpdatePos put it.
  EXPECT_EQ(frame->target->AnchoredPosition(), Vector2(50, 40));
  StepSeconds(1);
  EXPECT_EQ(frame->target->AnchoredPosition(), Vector2(100, 40));

  // A map of 2000 by 1000 in the middle of a canvas of the game's scale.
  const auto map = RectTransform::Of(GameObject::Create<RectTransform>("map"));
  map->SetSize({2000, 1000});
  map->SetLocalScale(Vector3(0.01f));
  frame->SetTarget(map);
  // Half the map and 0.3 of half the screen: -1000 - 200.1 = -1200.1 across, and 500 + 112.5 =
  // 612.5 upwards. The map's scale of 0.01 does not enter into it.
  EXPECT_NEAR(frame->minCorner.x, -1000 - 0.3 * 667, 0.01);
  EXPECT_NEAR(frame->maxCorner.y, 500 + 0.3 * 375, 0.01);
  VordaLua::Globals().Set("frame", frame);
  // The box is scaled, unlike the bounds: 1000 * 0.01 = 10 and 500 * 0.01 = 5. Element 1 is the
  // lower left corner and element 3 the upper right.
  EXPECT_TRUE(VordaLua::DoString("return frame.corners[3].x == 10 and frame.corners[1].y == -5 and frame.rtfm == "
                                 "frame.Rtfm and frame.rtfm ~= nil")
                  .at(0)
                  .As<bool>())
      << "scripts read the box that the bounds came from, and the frame";
}

}  // namespace
}  // namespace vorda
