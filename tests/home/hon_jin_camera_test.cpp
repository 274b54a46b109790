// The home base behind a screen that pauses it: one blurred picture of its view covers it until it runs again.
#include "home/hub/hon_jin_camera.h"

#include <gmock/gmock.h>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/transform.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/main_city/main_city.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/warnings.h"
#include "ui/effects/capture_screen_blured_effect.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

class PausedHome : public testing::Test {
 protected:
  // The device is opened first because the tests take pictures of what is drawn. EXPECT is used
  // because ASSERT contains a return statement that a constructor does not allow, so a failed
  // entry is recorded and the test body still runs.
  PausedHome() {
    engine::Graphics::OpenDevice();
    EXPECT_TRUE(test::EnterCourtyard());
  }

  static Handle<HonJinManager> Home() { return HonJinManager::_; }
  // The search also finds the object while it is inactive, which the first test relies on before
  // any pause.
  static Handle<GameObject> Still() { return Home()->GetGameObject()->FindInTree("blurred"); }
};

TEST_F(PausedHome, AStillBlurredPictureCoversTheViewUntilTheHomeRunsAgain) {
  ASSERT_TRUE(Still());
  EXPECT_FALSE(Still()->IsActiveSelf()) << "hidden while the home base runs";
  const engine::Bitmap running = test::Picture("home_running");

  bool paused = false;
  // Here the answer comes some frames after the call, once the view is blurred; in the two tests
  // below it has to come during the call itself.
  Home()->Stop([&](bool done) { paused = done; }, true);
  test::StepFrames(3);
  ASSERT_TRUE(paused);
  ASSERT_TRUE(Still()->IsActiveSelf());

  const Handle<engine::Camera> camera = Home()->_HonJinCamera->_Camera;
  // The orthographic size is half the height of the view, so the height is twice the size and the
  // width is that height times the aspect. A size of 2 with an aspect of 1.5 would give a picture
  // 4 high and 6 wide.
  const Vector3 scale = Still()->GetTransform()->LocalScale();
  EXPECT_FLOAT_EQ(scale.y, 2 * camera->orthographicSize) << "as tall as the view";
  EXPECT_FLOAT_EQ(scale.x, 2 * camera->orthographicSize * camera->Aspect()) << "as wide as the view";
  const auto capture = camera->GetGameObject()->GetComponent<CaptureScreenBluredEffect>();
  const Handle<Material> shown = Still()->GetComponent<engine::MeshRenderer>()->SharedMaterial();
  ASSERT_TRUE(capture->Result());
  EXPECT_EQ(shown->GetTexture(), Handle<engine::Texture>(capture->Result()));

  const engine::Bitmap blurred = test::Picture("home_blurred");
  const Vector2 middle(blurred.Width() / 2.0f, blurred.Height() / 2.0f);
  const engine::Color32 before = test::PixelAt(running, middle);
  const engine::Color32 after = test::PixelAt(blurred, middle);
  EXPECT_LT(after.r + after.g + after.b, before.r + before.g + before.b) << "the still picture is darkened";
  // A plain black picture would pass the comparison above, so the sum must also stay above 0.
  EXPECT_GT(after.r + after.g + after.b, 0) << "and shows the scene";

  Home()->Run(nullptr);
  test::StepFrames();
  EXPECT_FALSE(Still()->IsActiveSelf());
  // The material was fetched during the pause, so this looks at the same one that held the
  // capture.
  EXPECT_FALSE(shown->GetTexture()) << "the picture is let go";
}

TEST_F(PausedHome, ASecondPauseOverTheStillPictureAnswersAtOnce) {
  Home()->Stop(nullptr, true);
  test::StepFrames(3);
  ASSERT_TRUE(Still()->IsActiveSelf());

  bool paused = false;
  Home()->Stop([&](bool done) { paused = done; }, true);
  // No frame is stepped since the call, so the callback must have run inside Stop.
  EXPECT_TRUE(paused) << "during the call: the view is not blurred a second time";
  Home()->Run(nullptr);
}

TEST_F(PausedHome, APauseOfTheHomePutAwayAnswersAtOnceAndLeavesTheScreensFree) {
  // The log starts before the home base is put away, so errors from that step count as well as
  // those from the pause.
  const test::WarningLog errors(engine::LogLevel::Error);
  MainCity::PushHonjinGameObject(false);
  ASSERT_FALSE(Home()->_HonJinCamera->GetGameObject()->IsActiveInHierarchy());

  bool paused = false;
  Home()->Stop([&](bool done) { paused = done; }, true);
  EXPECT_TRUE(paused) << "no blur can run on a home base that is put away";
  EXPECT_THAT(errors.messages, testing::IsEmpty());
  const Handle<engine::GraphicRaycaster> screens =
      CBGameUIManager::Instance()->GetGameObject()->GetComponentInChildren<engine::GraphicRaycaster>();
  ASSERT_TRUE(screens);
  // While the raycaster is disabled, the canvas it serves takes no taps, so a pause that cannot
  // run must not leave it off.
  EXPECT_TRUE(screens->IsEnabled()) << "the screens still take taps";
}

}  // namespace
}  // namespace vorda
