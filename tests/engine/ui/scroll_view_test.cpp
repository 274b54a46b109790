/*
 * Drives a ScrollView with posted input and stepped frames, and checks where its content comes to
 * rest, what it reports and what its bar shows. The view is 400 high over content of 2400, so 2000
 * can be scrolled. The content's anchored y counts that distance from the top, while the
 * normalised position runs the other way: 1 at the top, 0 at the bottom.
 */
#include "engine/ui/widgets/scroll_view.h"

#include <gmock/gmock.h>

#include "engine/object/time.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/ui.h"

namespace engine {
namespace {

constexpr Vector2 kMiddle{667, 375};

class ScrollViewTest : public testing::Test {
 protected:
  float Scrolled() const { return view->content->AnchoredPosition().y; }

  const Handle<GameObject> screen = test::ShowUiFrom(R"(
    size: 400
    color: '#fff'
    components: {ScrollView: {content: content, verticalScrollBar: bar}}
    children:
      - {name: content, anchor: stretch_top, height: 2400}
      - {name: bar, anchor: stretch_right, width: 20, color: '#fff', components: {ScrollBar: {thumb: thumb}}, children: [{name: thumb}]}
  )");
  const Handle<ScrollView> view = screen->GetComponent<ScrollView>();
};

TEST_F(ScrollViewTest, CoastsAfterAFlingEvenWhileTheGameIsPaused) {
  Time::SetScale(0);
  test::Drag(kMiddle, kMiddle + Vector2(50, 100));
  const float released = Scrolled();
  const float speed = view->Velocity().y;
  EXPECT_NEAR(released, 100, 10);
  EXPECT_GT(speed, 250);
  test::StepSeconds(1);
  // decelerationRate is the share of the speed left after one second, hence a single
  // multiplication after a step of one second.
  EXPECT_NEAR(view->Velocity().y, speed * view->decelerationRate, 2);
  EXPECT_GT(Scrolled(), released + 100);
  EXPECT_EQ(view->content->AnchoredPosition().x, 0);

  test::Press(kMiddle);
  EXPECT_EQ(view->Velocity(), Vector2(0));
}

TEST_F(ScrollViewTest, GivesAtItsEndsUnlessClamped) {
  test::Drag(kMiddle, kMiddle - Vector2(0, 200));
  // A pull of 200 past the top moves the content by only part of that, and it springs back once
  // released.
  EXPECT_THAT(Scrolled(), testing::AllOf(testing::Lt(-40), testing::Gt(-150)));
  test::StepSeconds(1);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_EQ(view->Velocity(), Vector2(0));
  EXPECT_EQ(view->NormalizedPosition().y, 1);

  view->movement = ScrollMovement::Clamped;
  test::Drag(kMiddle, kMiddle - Vector2(0, 200));
  EXPECT_NEAR(Scrolled(), 0, 0.01);
}

TEST_F(ScrollViewTest, ReportsMovesMadeByCodeEvenAtScaleZero) {
  std::vector<float> reports;
  view->onValueChanged.Add([&](Vector2 position) { reports.push_back(position.y); });
  screen->GetTransform()->SetLocalScale(Vector3(0));
  view->content->SetAnchoredPosition({0, 500});
  test::StepFrames(3);
  view->SetNormalizedPositionAlong(kVertical, 0);
  test::StepFrames(3);
  // At 500 the position is 1 - 500 / 2000 = 0.75. Each move is reported once, though three frames
  // follow it.
  EXPECT_THAT(reports, testing::ElementsAre(0.75f, 0));
  EXPECT_EQ(Scrolled(), 2000);
}

TEST_F(ScrollViewTest, FollowsTheWheelAndItsBar) {
  test::MoveTo(kMiddle);
  Input::Post(WheelEvent{{0, -2}});
  test::StepFrames();
  EXPECT_EQ(Scrolled(), 120);
  const Handle<ScrollBar> bar = view->VerticalScrollBar();
  // The wheel moved the content by 120, so the bar stands at 1 - 120 / 2000 = 0.94.
  EXPECT_FLOAT_EQ(bar->Value(), 0.94f);

  const Vector2 thumb = test::ScreenRectOf(test::Find(screen, "thumb")).Center();
  test::Drag(thumb, thumb - Vector2(0, 500));
  EXPECT_NEAR(Scrolled(), 2000, 0.01);

  view->content->SetSizeAlong(kVertical, 100);
  // Content of 100 is shorter than the view, so the offset of 2000 has to return to 0.
  test::StepSeconds(2);
  EXPECT_NEAR(Scrolled(), 0, 0.01);
  EXPECT_FALSE(bar->GetGameObject()->IsActiveSelf());
}

TEST_F(ScrollViewTest, ContentThatShowsWholeStandsAtItsEnd) {
  std::vector<Vector2> reports;
  view->onValueChanged.Add([&](Vector2 position) { reports.push_back(position); });
  view->content->SetSizeAlong(kVertical, 100);
  test::StepFrames(2);
  // With nothing to scroll, both axes read 0, not the 1 that y has at the top of long content.
  EXPECT_THAT(reports, testing::ElementsAre(Vector2(0)));
  EXPECT_EQ(view->NormalizedPosition(), Vector2(0));
  EXPECT_EQ(view->VerticalScrollBar()->Value(), 0);
}

}  // namespace
}  // namespace engine
