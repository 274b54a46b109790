/*
 * Plays the entry of the heroines on the result screen frame by frame and checks its timing, final
 * places and colours. The fixture starts the UI and logs a player in, then SetUp adds the stage
 * manager, picks the team and shows the prefab. Each test starts the Flash coroutine with the
 * outcome, a completion callback and the index of the centre heroine. Some tests step on after the
 * callback, because movement continues past it.
 */
#include "battle/result/finish_hero_perform.h"

#include <gmock/gmock.h>

#include "battle/stage/stage_manager.h"
#include "battle/stage/team_prefs.h"
#include "core/time/coroutine_mgr.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"

namespace vorda {
namespace {

/// The veteran's team of three cards.
constexpr int kTeam = 1;

class FinishHeroPerformTest : public testing::Test {
 protected:
  void SetUp() override {
    engine::GameObject::Create("StageManager")->AddComponent<StageManager>();
    TeamPrefs::_()->TeamID = kTeam;
    perform = test::ShowUi("Prefab/FinishHeroPerform")->GetComponent<FinishHeroPerform>();
  }

  /// Plays the entry and counts the seconds until its completion.
  double Play(bool success, int center) {
    bool done = false;
    CoroutineMgr::Instance()->MyStartCoroutine(perform->Flash(
        success, [&] { done = true; }, center));
    double seconds = 0;
    // The limit of ten seconds makes an entry that never completes return -1 and fail the time
    // check instead of hanging the test.
    while (!done && seconds < 10) {
      test::StepFrames();
      seconds += test::kFrame;
    }
    return done ? seconds : -1;
  }

  // Members are initialised in the order of their declaration, so the UI exists before the login,
  // and both before SetUp runs.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<FinishHeroPerform> perform;
};

TEST_F(FinishHeroPerformTest, TheSideHeroinesFlyFirstAndTheCentreEndsAtTheLeftAfterHerSlide) {
  const double seconds = Play(true, 1);
  ASSERT_EQ(perform->Portraits().size(), 3u);
  EXPECT_NEAR(seconds, perform->TotalTime(), 0.1) << "the side flights, then the centre's";
  // Completion is reported before the centre heroine is at her final place, so the test waits for
  // the mask and then another second.
  ASSERT_TRUE(test::StepUntil([&] { return perform->_mask->IsActiveSelf(); }, 2));
  test::StepSeconds(1);
  EXPECT_FLOAT_EQ(perform->Portraits()[1]->LocalPosition().x, -430);
  for (const int side : {0, 2}) EXPECT_NE(perform->Portraits()[side]->LocalPosition().x, -2200) << side;
}

TEST_F(FinishHeroPerformTest, TheCentreHeroineTakesTheColourOfTheHeroinePlacedBeforeHer) {
  CoroutineMgr::Instance()->MyStartCoroutine(perform->Flash(true, nullptr, 1));
  const Color tint{1, 0.25f, 0.25f, 1};
  // The portraits exist once the coroutine has started, so the sides can be tinted before a frame
  // is stepped and before the centre is placed.
  for (const int side : {0, 2}) {
    perform->Portraits()[side]->GetGameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true)->SetColor(tint);
  }
  test::StepSeconds(perform->TotalTime() + 1);
  const Color centre =
      perform->Portraits()[1]->GetGameObject()->GetComponentInChildren<engine::SkeletonGraphic>(true)->GetColor();
  EXPECT_EQ(centre.WithAlpha(1), tint) << "the second side heroine's colour, placed while she was tinted";
}

// A centre or a set of curves that a script sets outside its list as the entry plays reads nothing past either end.
TEST_F(FinishHeroPerformTest, ACentreOrCurveSetThatAScriptSetsOutsideItsListLetsTheEntryEnd) {
  VordaLua::Globals().Set("perform", perform);
  for (const char* field : {"_Center", "_RamdomSet"}) {
    // With three portraits, 3 is the first index past the end, and -5 lies before the start.
    for (const int value : {-5, 3, 1000000000}) {
      bool done = false;
      CoroutineMgr::Instance()->MyStartCoroutine(perform->Flash(
          true, [&] { done = true; }, 1));
      // Lets the entry get under way, so that the script changes the value in the middle of it.
      test::StepFrames(2);
      VordaLua::DoString(fmt::format("perform.{} = {}", field, value));
      EXPECT_TRUE(test::StepUntil([&] { return done; }, 10)) << field << " " << value;
      // Gives what follows the callback time to finish before the next round plays on the same
      // panel.
      test::StepSeconds(1.5);
    }
  }
}

TEST_F(FinishHeroPerformTest, ADefeatBringsOnlyTheCentreHeroine) {
  // With the centre at 0, portrait 1 is a side heroine. There are no side flights, so the entry
  // lasts CenterTime and not TotalTime.
  const double seconds = Play(false, 0);
  EXPECT_NEAR(seconds, perform->CenterTime(), 0.1);
  EXPECT_EQ(perform->Portraits()[1]->LocalPosition(), Vector3(-2200, 1000, 0)) << "a side heroine stays off the screen";
}

}  // namespace
}  // namespace vorda
