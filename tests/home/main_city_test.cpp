// The main city's room by day and by night, and the tilt that moves its near camera.
#include "home/main_city/main_city.h"

#include <gmock/gmock.h>

#include "core/events/world_event.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/hub/hon_jin_manager.h"
#include "script/binding/lua_env.h"
#include "support/panels.h"
#include "ui/displays/scene_flags.h"

namespace vorda {
namespace {

// Inputs outside -1 to 1 are cut to the nearest bound, so 3 gives 1. After a known output of 0, an
// input of 0.005 is too small a change to be taken over, while 0.02 is large enough.
TEST(MainCityTilt, InputIsClampedMappedAndRecomputedOnlyPastTheStep) {
  MainCity::ClampInputRange range;
  for (const auto& [input, output] : {std::pair{1.0f, 1.0f}, {-1.0f, -1.0f}, {3.0f, 1.0f}, {0.5f, 0.5f}}) {
    range.SetInput(input);
    EXPECT_EQ(range.Output(), output) << input;
  }
  range.SetInput(0);
  EXPECT_EQ(range.Output(), 0);
  range.SetInput(0.005f);
  EXPECT_EQ(range.Output(), 0) << "below the step";
  range.SetInput(0.02f);
  EXPECT_NEAR(range.Output(), 0.02f, 1e-6);
  // Fixes the starting point of the smoothing. One read then covers 30 percent of the way from 0
  // to 0.02, which is 0.006.
  range.SetLerpOutput(0);
  EXPECT_NEAR(range.LerpOutput(), 0.02f * 0.3f, 1e-6) << "smoothed per read";
}

TEST(MainCityButtons, AListOfButtonsOpensAndClosesOnItsOwnLayer) {
  // The animation component keeps a pointer to this asset, so it is a local that lives until the
  // end of the test.
  engine::SkeletonDataAsset rig{engine::Json::Parse(R"({
    "bones": {"root": {}},
    "animations": {"idle": {"length": 1}, "open": {"length": 0.5}, "close": {"length": 0.5}}
  })")};
  const Handle<GameObject> list = GameObject::Create("btnList");
  list->AddComponent<engine::SkeletonAnimation>()->skeletonDataAsset = &rig;
  const Handle<SpineAnimationMono> spine = list->AddComponent<SpineAnimationMono>();

  // The animations run on layer 1. Layer 0 has none, which is why the last check finds no value
  // there.
  MainCity::PlaySpineBtnList(list, true);
  EXPECT_EQ(spine->GetCurrentAnimation(1), "open");
  MainCity::PlaySpineBtnList(list, false);
  EXPECT_EQ(spine->GetCurrentAnimation(1), "close");
  EXPECT_EQ(spine->GetCurrentAnimation(0), std::nullopt) << "the base layer is left alone";
}

// The UI starts while the fixture is built, before SetUp asks for the city. The city is static
// because the static helper Room reads it, and it is fetched again for each test.
class MainCityRoom : public testing::Test {
 protected:
  static std::string Room() { return city->m_roomObj ? city->m_roomObj->Name() : ""; }

  Handle<CBGameUIManager> ui = test::StartUi();
  static inline Handle<MainCity> city;
  void SetUp() override { city = MainCity::Instance(); }
};

// Handles are compared to tell a kept room from a rebuilt one, since both would have the same
// name. The second argument forces the rebuild; without it, a call with the same time of day and
// background leaves the room alone.
TEST_F(MainCityRoom, TheRoomFollowsTheTimeOfDayAndIsRebuiltOnlyWhenForced) {
  city->ShowNight(true, false, 1);
  const Handle<GameObject> night = city->m_roomObj;
  EXPECT_THAT(Room(), testing::HasSubstr("night"));
  city->ShowNight(true, false, 1);
  EXPECT_EQ(city->m_roomObj, night) << "unchanged";
  city->ShowNight(true, true, 1);
  EXPECT_NE(city->m_roomObj, night) << "forced";
  city->ToggleDayNight();
  EXPECT_FALSE(city->isNight);
  EXPECT_THAT(Room(), testing::HasSubstr("day"));
}

TEST_F(MainCityRoom, ABackgroundWithoutARowStandsInWithTheRoomOfTheSameTimeOfDay) {
  for (const bool night : {false, true}) {
    // Background 999 has no row. The rebuild is forced, so a room that already stands cannot pass
    // for the substitute.
    city->ShowNight(night, true, 999);
    EXPECT_THAT(Room(), testing::HasSubstr(night ? "night" : "day")) << night;
  }
}

// Pushing finds the home base by its tag, switches it off and leaves a parking root that can be
// found by name. Popping switches it on again and clears the root. Without a push before it, a pop
// does not even run its callback.
TEST_F(MainCityRoom, AParkedHomeBaseComesBackOnlyAfterAPush) {
  bool called = false;
  MainCity::PopHonjinGameObject([&] { called = true; }, false);
  EXPECT_FALSE(called) << "nothing was parked";

  const Handle<GameObject> prop = GameObject::Create("prop");
  prop->SetTag("honjinRoot");
  MainCity::PushHonjinGameObject(true);
  EXPECT_FALSE(prop->IsActiveInHierarchy());
  EXPECT_TRUE(engine::Scenes::FindObject(MainCity::HonjinBackupRootNameMainCity));
  // Scripts see the parking root and the panel left for the way back as the class's own static fields.
  LuaEnv lua;
  lua.DoString(R"(
    local city = vorda.MainCity
    assert(city.honjinBackupRootObj:Name() == city.HonjinBackupRootNameMainCity)
    assert(city.willOpenWindowName == "")
  )",
               "test");
  MainCity::PopHonjinGameObject(nullptr, false);
  EXPECT_TRUE(prop->IsActiveInHierarchy());
  lua.DoString("assert(vorda.MainCity.honjinBackupRootObj == nil)", "test");
}

// The name is cleared after the panel has opened, so handlers of the opening event can still read
// it. The second call finds an empty name and opens nothing, hence a single entry in the list.
TEST_F(MainCityRoom, ThePanelLeftForTheWayBackOpensOnceWhileItsNameIsStillLeft) {
  std::vector<std::string> namesLeftAtOpening;
  const EventCallBack seeOpening = [&](const CBEvent&) { namesLeftAtOpening.push_back(MainCity::willOpenWindowName); };
  WorldEvent::RegisterEvent(EventConfig::OPEN_PANEL_EVENT, seeOpening);
  MainCity::willOpenWindowName = "SampleLetterPanel";
  MainCity::OpenWillOpenWindow();
  MainCity::OpenWillOpenWindow();
  // The handler writes to a local vector, so it must be taken off before that vector goes out of
  // scope.
  WorldEvent::UnRegisterEvent(EventConfig::OPEN_PANEL_EVENT, seeOpening);
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));
  EXPECT_THAT(namesLeftAtOpening, testing::ElementsAre("SampleLetterPanel")) << "cleared only once it is open";
  EXPECT_EQ(MainCity::willOpenWindowName, "");
}

// Starts with the flag set and the home base parked. The pop brings the base back, runs the
// callback and only then clears the flag. The local starts as false, so a callback that never ran
// would fail the check too.
TEST_F(MainCityRoom, TheMainCityFlagFollowsOnlyOnceTheParkedHomeBaseIsBack) {
  const Handle<GameObject> scene = GameObject::Create("home scene");
  scene->AddComponent<HonJinManager>();
  MainCity::PushHonjinGameObject(true);
  bool flagMeanwhile = false;
  MainCity::PopHonjinGameObject([&] { flagMeanwhile = UtilGame::IsMainCity(); }, false);
  EXPECT_TRUE(flagMeanwhile) << "the home base was back before the flag changed";
  EXPECT_FALSE(UtilGame::IsMainCity());
  engine::Destroy(scene);
}

}  // namespace
}  // namespace vorda
