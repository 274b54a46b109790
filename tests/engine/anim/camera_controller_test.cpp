/*
 * Steps a camera controller frame by frame and checks where it leaves the eye. The tests share a
 * fixture with the eye ten units back from the origin and one target at (8, 2). They set the
 * controller's public fields, let frames pass or call Move, and read the eye's transform. The last
 * one asks instead which controller counts as the instance.
 */
#include <gtest/gtest.h>

#include "engine/camera/camera_controller_2d.h"
#include "engine/scene/game_object.h"
#include "support/frames.h"

namespace engine {
namespace {

class CameraControllerTest : public testing::Test {
 protected:
  CameraControllerTest() {
    eye->GetGameObject()->AddComponent<Camera>();
    eye->SetPosition({0, 0, -10});
    hero->SetPosition({8, 2, 0});
    controller->AddTarget(hero);
  }

  Handle<Transform> hero = GameObject::Create("hero")->GetTransform();
  Handle<Transform> eye = GameObject::Create("camera")->GetTransform();
  Handle<CameraController2D> controller = eye->GetGameObject()->AddComponent<CameraController2D>();
};

TEST_F(CameraControllerTest, LagsByItsSmoothnessAtAnyFrameRate) {
  controller->horizontalSmoothness = 1;
  controller->verticalSmoothness = 0;
  // Both runs last one second, as 4 frames of 0.25 or 50 of 0.02, and must cover the same share of
  // the way: 8 * (1 - 1/e), about 5.06.
  for (const int frames : {4, 50}) {
    controller->MoveInstantly({0, 0, -10});
    test::StepFrames(frames, 1.0 / frames);
    EXPECT_NEAR(eye->Position().x, 8 * (1 - std::exp(-1)), 1e-3);
    EXPECT_EQ(eye->Position().y, 2);
    EXPECT_EQ(eye->Position().z, -10);
  }
}

TEST_F(CameraControllerTest, ManualModeMovesOnlyWhenAskedAndInsideTheBounds) {
  controller->updateMode = CameraController2D::UpdateMode::Manual;
  controller->smoothing = false;
  const Vector2 view = controller->ScreenSizeInWorld();
  // The right edge lies at view.x / 2 + 1, so the view's half width stops the eye at x = 1, short
  // of the target's 8. In y the bounds run from -3 to 1, and the expected -1 is their middle.
  controller->bounds = Rect{-view.x, -3, view.x * 1.5f + 1, 4};
  test::StepFrames(3);
  EXPECT_EQ(eye->Position().x, 0);
  controller->Move(0);
  EXPECT_NEAR(eye->Position().x, 1, 1e-4);
  EXPECT_EQ(eye->Position().y, -1);
}

TEST_F(CameraControllerTest, OnlyAShakeThatRunsOutCompletesAndNoneLeavesATrace) {
  controller->smoothing = false;
  std::string completed;
  controller->Shake({}, [&] { completed += "first"; });
  test::StepFrames(3);
  // Replaces the first shake while that is still running, so "first" is never noted. At angle 0
  // the push goes along x: 8 + 2 = 10.
  controller->Shake({.strength = {2, 2}, .initialAngle = 0, .rotation = {0, 0, 5}}, [&] { completed += "second"; });
  test::StepFrames(5);
  EXPECT_NEAR(eye->Position().x, 10, 1e-3);
  EXPECT_NEAR(eye->EulerAngles().z, 5, 1e-2);

  hero->SetPosition({20, 0, 0});
  test::StepSeconds(1);
  EXPECT_EQ(completed, "second");
  EXPECT_EQ(eye->Position(), Vector3(20, 0, -10));
  EXPECT_NEAR(eye->Rotation().z, 0, 1e-6);
}

TEST_F(CameraControllerTest, TheInstanceIsTheNewestEnabledOne) {
  const auto outing = GameObject::Create("outing")->AddComponent<CameraController2D>();
  EXPECT_EQ(CameraController2D::Instance(), outing);
  DestroyNow(outing->GetGameObject());
  EXPECT_EQ(CameraController2D::Instance(), controller);
}

}  // namespace
}  // namespace engine
