/*
 * Checks that a drag on a portrait scrubs through a named animation and that a fade changes the
 * alpha of its own material. The fixture names the drag animation and then steps a frame, so the
 * component is ready before the first drag. Drags move an elapsed time that is kept between calls
 * until the drag is exited.
 */
#include "features/portrait/painting/painting_drag.h"

#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "engine/skeleton/skeleton_animation.h"
#include "support/frames.h"
#include "support/sample_rig.h"

namespace vorda {
namespace {

class PaintingDragTest : public testing::Test {
 protected:
  PaintingDragTest() {
    portrait->dragName = "raise";
    test::StepFrames();
  }

  test::SampleFigures figures;
  Handle<engine::SkeletonAnimation> figure = figures.Create<engine::SkeletonAnimation>();
  Handle<PaintingDrag> portrait = figure->GetGameObject()->AddComponent<PaintingDrag>();
};

TEST_F(PaintingDragTest, DraggingDownScrubsForwardClampsAndStartsOverAfterExit) {
  ASSERT_TRUE(portrait->CanDrag());
  // A second of animation takes 250 units of drag, downwards being negative. So -125 gives 0.5, 50
  // goes back 0.2 to 0.3, -1000 would give 4.3 and is held at the length of 1, and 1000 is held at
  // 0.
  const struct {
    float delta, elapsed;
  } steps[] = {{-125, 0.5f}, {50, 0.3f}, {-1000, 1}, {1000, 0}};
  for (const auto& step : steps) {
    portrait->Drag(step.delta);
    EXPECT_FLOAT_EQ(portrait->DragElapseTime(), step.elapsed) << step.delta;
  }
  portrait->Drag(-200);
  portrait->ExitDrag();
  EXPECT_FLOAT_EQ(portrait->DragElapseTime(), 0.8f) << "left for the caller to read";
  portrait->Drag(-25);
  EXPECT_FLOAT_EQ(portrait->DragElapseTime(), 0.1f) << "the next drag starts from the first frame";

  const auto still = figures.Create<engine::SkeletonAnimation>()->GetGameObject()->AddComponent<PaintingDrag>();
  still->dragName = "missing";
  test::StepFrames();
  EXPECT_FALSE(still->CanDrag());
  still->Drag(-100);
  EXPECT_EQ(still->DragElapseTime(), 0);
}

TEST_F(PaintingDragTest, AFadeTakesOnlyTheOwnRenderersAlphaAndKeepsTheirColour) {
  figure->OwnMaterial()->SetColor(Material::kColor, Color(1, 0.5f, 0.25f, 1));
  // The child is attached before the fade starts, so the fade had the chance to reach it.
  const auto child = figures.Create<engine::SkeletonAnimation>();
  child->GetTransform()->SetParent(figure->GetTransform());
  portrait->FadeAlpha(1, 0, 1);
  test::StepSeconds(0.5);
  const Color halfway = figure->SharedMaterial()->GetColor();
  EXPECT_GT(halfway.a, 0);
  EXPECT_LT(halfway.a, 1);
  // The two steps make 1.1 seconds, past the fade's length of 1, so the alpha is exactly 0 at the
  // end.
  test::StepSeconds(0.6);
  EXPECT_EQ(figure->SharedMaterial()->GetColor(), Color(1, 0.5f, 0.25f, 0));
  EXPECT_FALSE(child->SharedMaterial()) << "children are left alone";
}

}  // namespace
}  // namespace vorda
