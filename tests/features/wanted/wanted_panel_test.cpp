// The turning of the wanted cards.
#include "features/wanted/wanted_panel.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "support/frames.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

TEST(WantedCards, AnAngleAboveAHalfTurnReadsAsTheTurnTheOtherWay) {
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(270), -90);
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(180), 180);
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(90), 90);
}

TEST(WantedCards, AQuarterTurnEndsOnItsAnglesAndThenCallsBack) {
  const Handle<GameObject> card = GameObject::Create("card");
  bool done = false;
  card->AddComponent<MonoEmpty>()->StartRoutine(
      WantedPanel::Rotate(0.25f, Vector3(0, 90, 0), card->GetTransform(), [&done] { done = true; }));
  test::StepSeconds(0.1);
  const float midway = card->GetTransform()->LocalEulerAngles().y;
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 80);
  EXPECT_FALSE(done);
  test::StepSeconds(0.3);
  EXPECT_TRUE(done);
  EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().y, 90, 0.01);
}

}  // namespace
}  // namespace vorda
