// The courtyard's own controller: dragging its view within the panorama, taps on its doors, and the tools that bake
// its panorama.
#include "home/hub/hon_jin_manager.h"

#include <SDL_image.h>
#include <gmock/gmock.h>

#include <cstring>
#include <memory>

#include "design/global_design_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_god.h"
#include "home/scene/architecture_cfg_list.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/courtyard.h"
#include "support/fingers.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// A point of the courtyard's sky, where the hub has no button.
constexpr Vector2 kSky(667, 300);

// The fixture is built anew for each test, so every test body starts in an entered courtyard with
// the view aimed at x = 4.
class HomeScene : public testing::Test {
 protected:
  HomeScene() {
    EXPECT_TRUE(test::EnterCourtyard());
    manager = HonJinManager::_;
    // From the middle of the panorama the view can go either way.
    manager->LookAt(4, 0);
    test::StepFrames();
  }

  // This is the point the view is aimed at, which LookAt moves at once. Tests that need the camera
  // itself step frames first, to give it time to get there.
  float LookingAt() const { return manager->_LookAt->Position().x; }

  /// Presses the sky and moves the finger one pixel to the right per frame, that many times.
  static void Nudge(int frames) {
    // The finger is still down when this returns, so the caller can go on with MoveBy and has to
    // release it itself.
    test::Press(kSky);
    test::StepFrames();  // The first frame of a touch only notes where it began.
    for (int frame = 1; frame <= frames; ++frame) MoveBy(frame);
  }

  /// Moves the held finger to that many pixels right of where it was pressed.
  static void MoveBy(int pixels) {
    // The offset counts from the sky point, not from the finger's last position: MoveBy(3) after
    // Nudge(2) is one more pixel of travel.
    test::MoveTo(kSky + Vector2(pixels, 0));
    test::StepFrames();  // The touch handlers hear of a move a frame later.
  }

  // This initializer runs before the constructor's body, hence before the courtyard is entered.
  // The manager is fetched in the body, once entering has created the live one.
  Handle<HonJinGod> god = HonJinGod::Instance();
  Handle<HonJinManager> manager;
};

TEST_F(HomeScene, TheViewMovesOnlyOnceTheFingerHasMovedPastTheThreshold) {
  const float start = LookingAt();
  Nudge(2);
  EXPECT_EQ(LookingAt(), start) << "two pixels squared is not past the threshold";
  MoveBy(3);
  // Three pixels squared are 9, which is past the threshold. The view then moves by the last
  // pixel's 0.01 and not by 0.03, so the travel spent on reaching the threshold is not made up.
  EXPECT_NEAR(LookingAt(), start - 0.01f, 1e-5) << "the scene follows the finger, a hundredth of a unit a pixel";
  test::Release(kSky + Vector2(3, 0));

  // If the first touch's distance carried over, these two pixels would move the view as well, and
  // the total would come to 0.04 instead of 0.02.
  Nudge(2);
  MoveBy(3);
  EXPECT_NEAR(LookingAt(), start - 0.02f, 1e-5) << "each touch counts afresh";
  test::Release(kSky + Vector2(3, 0));
}

TEST_F(HomeScene, NoDragMovesTheViewWhileSomethingBlocksIt) {
  const float start = LookingAt();
  god->SetOtherBlockDrag(true);
  // Six pixels go well past the threshold: with nothing blocking, the third to the sixth would
  // shift the view by 0.04 in all.
  Nudge(6);
  test::Release(kSky);
  EXPECT_EQ(LookingAt(), start);

  // One flag is cleared before the other is set, so the second half shows that the guide's flag
  // blocks a drag by itself.
  god->SetOtherBlockDrag(false);
  god->SetIsGuideBlockDrag(true);
  Nudge(6);
  test::Release(kSky);
  EXPECT_EQ(LookingAt(), start);
}

// Scripts find the live manager in a static field of its class, and nothing there once it is destroyed.
TEST_F(HomeScene, ScriptsFindTheLiveManagerInAStaticField) {
  EXPECT_EQ(VordaLua::DoString("return vorda.HonJinManager._").at(0).As<Handle<HonJinManager>>(), manager);
  engine::Destroy(manager->GetGameObject());
  test::StepFrames();
  // The comparison is made inside the script, so what comes back is a plain boolean and not a
  // handle to a destroyed object.
  EXPECT_TRUE(VordaLua::DoString("return vorda.HonJinManager._ == nil").at(0).As<bool>());
}

TEST_F(HomeScene, EnteringAgainRegistersTheHandlersOnceAndALeftManagerHasNoDoors) {
  // The fixture has entered already, so this is a second Enter with no Leave between. Handlers
  // registered twice would make the third pixel below move the view by 0.02.
  manager->Enter();
  test::StepSeconds(1);
  const float start = LookingAt();
  Nudge(3);
  test::Release(kSky);
  EXPECT_NEAR(LookingAt(), start - 0.01f, 1e-5) << "one step, not two";

  VordaLua::Globals().Set("manager", manager);
  const auto doors = [] {
    // A missing list gives -1 while an empty one would give 0, because zero counts as true in Lua.
    // That tells a manager that has left from one whose scene has no doors.
    return VordaLua::DoString("return manager._Clicks and #manager._Clicks or -1").at(0).As<int>();
  };
  EXPECT_GT(doors(), 0) << "the scene's doors";
  manager->Leave();
  EXPECT_EQ(doors(), -1) << "none once left";
  // The door object is still in the scene, but entering again without loading the scene does not
  // give it back its tap handler.
  manager->Enter();
  test::StepSeconds(1);
  const Handle<GameObject> door = engine::Scenes::FindObject("kitchenenter");
  ASSERT_TRUE(door);
  manager->LookAt(door->GetTransform()->Position().x, 0);
  test::StepSeconds(1);
  // The screen point is taken once the camera has had a second to reach the door. Taken earlier,
  // it would be out of date by the time of the tap, and the test could pass by missing the door.
  const Vector3 spot = manager->ControllerCamera()->WorldToScreenPoint(door->GetTransform()->Position());
  test::Tap(Vector2(spot));
  EXPECT_FALSE(god->IsLoadingHonjin()) << "the door was let go on leaving";
}

TEST_F(HomeScene, AScreenWiderThanThePanoramaSwapsTheBoundsAndKeepsTheViewBetweenThem) {
  // Both outermost views are centred on 0 and 13.34 units wide, so this panorama runs from -6.67
  // to 6.67.
  const ArchitectureCfg narrow{
      .bake_camera_left = 0, .bake_camera_right = 0, .scene_orph_width = 13.34f, .scene_orph_height = 7.5f};
  engine::Screen::Resize(2000, 750);
  manager->_OnLevelWasLoaded(narrow, 0, 1);
  // Half the view is 2000 / 750 * 7.5 / 2 = 10 units. The left bound would be -6.67 + 10 = 3.33
  // and the right one -3.33, the wrong way round for clamping, so they are expected swapped, as
  // -3.33 and 3.33.
  const float half = 2000.0f / 750 * 7.5f * 0.5f;
  EXPECT_FLOAT_EQ(manager->v2Horizon.x, 6.67f - half);
  EXPECT_FLOAT_EQ(manager->v2Horizon.y, half - 6.67f);
  manager->LookAt(100, 5);
  EXPECT_FLOAT_EQ(LookingAt(), manager->v2Horizon.y);
  // The height asked for was 5, yet the view keeps its own.
  EXPECT_EQ(manager->_LookAt->Position().y, manager->curVertical.x) << "the one height of the view";
  manager->LookAt(-100, 0);
  EXPECT_FLOAT_EQ(LookingAt(), manager->v2Horizon.x);
}

TEST_F(HomeScene, TheViewStaysInsideThePanoramaWhateverTheScreenBecomesPausedOrNot) {
  const ArchitectureCfg& panorama = *ArchitectureCfgList::_()->Get(manager->_HonJinResName);
  // The configuration gives the centres of the outermost baked views, so the picture reaches half
  // a view further on either side.
  const float leftEdge = panorama.bake_camera_left - panorama.scene_orph_width * 0.5f;
  const float rightEdge = panorama.bake_camera_right + panorama.scene_orph_width * 0.5f;
  // Returns the stretch of the panorama that the camera really shows, its left end in x and its
  // right end in y.
  const auto seen = [&] {
    const Handle<engine::Camera> camera = manager->ControllerCamera();
    const float x = camera->GetTransform()->Position().x;
    const float half = camera->ViewSizeAt(0).x * 0.5f;
    return Vector2(x - half, x + half);
  };
  constexpr float kSlack = 1e-4f;

  manager->LookAt(-100, 0);
  test::StepSeconds(1);
  manager->Stop(nullptr, false);
  // The view stands at the left bound of a narrower screen. At 2:1 it shows more on both sides, so
  // it would run over the edge unless the bounds are worked out again even during the pause.
  engine::Screen::Resize(2160, 1080);
  test::StepFrames();
  EXPECT_GE(seen().x, leftEdge - kSlack) << "paused under a screen";
  manager->Run();
  test::StepSeconds(1);
  EXPECT_GE(seen().x, leftEdge - kSlack) << "resumed";

  manager->LookAt(100, 0);
  test::StepSeconds(1);
  engine::Screen::Resize(2400, 1080);
  test::StepFrames();
  EXPECT_LE(seen().y, rightEdge + kSlack) << "running";

  engine::Screen::Resize(1334, 750);
  manager->LookAt(-100, 0);
  test::StepSeconds(3);
  // The other checks would also accept a view that stops short of the edge. This one fails if the
  // bounds of the wider screen are still in force.
  EXPECT_NEAR(seen().x, leftEdge, 1e-3) << "a narrower screen reaches the edge again";
}

TEST_F(HomeScene, AFramedViewMovesAsLittleAsItMustToTakeInARange) {
  // The expected values below hold for a half width between 4 and 9 units. Under 4, the range from
  // 1 to 9 would no longer fit; over 9, it would be in view from the start.
  const float half = manager->ControllerCamera()->ViewSizeAt(0).x * 0.5f;
  struct Case {
    float want, left, right, framed;
    const char* what;
  };
  for (const Case& framing : {
           Case{2, -1, 5, 2, "a range that the view takes in already"},
           Case{0, 1, 9, 9 - half, "a range past the view's right end"},
           Case{4, -5, 2, -5 + half, "a range past its left end"},
           Case{0, -10, 10, -10 + half, "a range wider than the view, whose left end it keeps"},
       }) {
    EXPECT_NEAR(manager->FramedX(framing.want, framing.left, framing.right), framing.framed, 1e-4) << framing.what;
  }
}

TEST_F(HomeScene, APauseWithoutBlurAnswersAtOnceAndResumingNeverAnswers) {
  int answers = 0;
  // A true answer adds 1 and a false one 100, so a total of 1 means exactly one call, and a
  // successful one. It is checked before any frame is stepped, which is what makes the answer
  // immediate.
  manager->Stop([&](bool done) { answers += done ? 1 : 100; }, false);
  EXPECT_EQ(answers, 1);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("HonJinPanel")->IsActive()) << "the window is hidden";
  manager->Run([&](bool) { ++answers; });
  test::StepFrames(3);
  EXPECT_EQ(answers, 1);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("HonJinPanel")->IsActive());
}

TEST_F(HomeScene, TheFavorCupIsAnnouncedEveryFrameOnceItsIntervalHasPassed) {
  PlayerResources& player = *PlayerResources::Instance();
  GlobalDesignConfig::GuardAwardInternal = 60;
  // The limit is inclusive: 59 is still too early, and 60 is enough.
  player.SetLastGuardAwardTime(player.CurServerTime() - 59);
  test::EventLog events({"update_favor_cup"});
  test::StepFrames(3);
  EXPECT_THAT(events.Take(), testing::IsEmpty());

  player.SetLastGuardAwardTime(player.CurServerTime() - 60);
  test::StepFrames(3);
  // Three events for three frames: the announcement repeats until the award time is renewed. Take
  // also empties the log, so the check after this one starts from nothing.
  EXPECT_EQ(events.Take().size(), 3);

  player.SetLastGuardAwardTime(player.CurServerTime());
  test::StepFrames(3);
  EXPECT_THAT(events.Take(), testing::IsEmpty()) << "collected";
}

class HomePanorama : public HomeScene {
 protected:
  // The pictures compared here have to be really drawn, which needs a graphics device. The base
  // class has entered the courtyard by the time it is opened.
  HomePanorama() { engine::Graphics::OpenDevice(); }

  /// The baked picture, which is wider than the game reads pictures.
  static engine::Bitmap Baked(const std::string& name) {
    const std::string file = engine::Folders::Persistent() + "/../ConfigData/Xlsm/TiledMap/BG_" + name + ".png";
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_Load(file.c_str()), SDL_FreeSurface);
    // An empty picture makes the size assertions fail, where going on would dereference null.
    if (!loaded) return {};
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    // Rows are copied one at a time because a surface's pitch may be larger than its visible
    // width. The conversion to four bytes a pixel beforehand makes the row sizes agree.
    engine::Bitmap picture(surface->w, surface->h);
    for (int y = 0; y < surface->h; ++y) {
      std::memcpy(picture.Row(y).data(), static_cast<const std::uint8_t*>(surface->pixels) + y * surface->pitch,
                  picture.Row(y).size_bytes());
    }
    return picture;
  }

  Handle<engine::Camera> Camera() const { return manager->_CameraController->GameCamera(); }
};

TEST_F(HomePanorama, EachViewLandsInItsColumnsAndTheLastIsCutAtThePicturesEdge) {
  const Vector3 at = manager->_CameraController->GetTransform()->Position();
  // The 50 units become 5000 columns at a hundred pixels a unit. The name is given in mixed case,
  // but the file is written in lower case.
  manager->Standed("HonJin_DZG_Day", 0, 50, 750, 1334, at, Camera());
  const engine::Bitmap baked = Baked("honjin_dzg_day");
  ASSERT_EQ(baked.Width(), 5000);
  ASSERT_EQ(baked.Height(), 750);

  // Four views, 13.34 units apart; of the last only its first 998 columns fit.
  Camera()->GetTransform()->SetPosition(Vector3(40.02f, at.y, at.z));
  const engine::Bitmap last = engine::Graphics::CaptureCamera(*Camera(), 1334, 750);
  // The fourth view begins at column 3 * 1334 = 4002. Column 997 of it lands on 4999, the last of
  // the picture.
  for (const int column : {0, 500, 997}) {
    for (const int row : {100, 600}) EXPECT_EQ(baked.At(4002 + column, row), last.At(column, row)) << column;
  }
  Camera()->GetTransform()->SetPosition(Vector3(0, at.y, at.z));
  const engine::Bitmap first = engine::Graphics::CaptureCamera(*Camera(), 1334, 750);
  EXPECT_EQ(baked.At(667, 600), first.At(667, 600));
}

}  // namespace
}  // namespace vorda
