// The spa's darkening around its milk mode, and its lifting.
#include "features/spa/spa_fade_panels.h"

#include <gtest/gtest.h>

#include "core/time/coroutine_mgr.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/animation/animation_event_controller.h"

namespace vorda {
namespace {

// Opens the spa's two fade panels and checks when each one goes away. OpenWin is followed by a
// frame before the panel is fetched from the manager, and a later fetch that finds nothing means
// that it has closed. The closing coroutines are started by hand, so each test controls the moment
// from which time counts.
class SpaFades : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST_F(SpaFades, TheLiftingFollowsNoFramesOfItsClipButStillHearsItsEvents) {
  SpaFadeOutPanel::OpenWin();
  test::StepFrames();
  const Handle<SpaFadeOutPanel> fade = ui->GetPanel<SpaFadeOutPanel>();
  ASSERT_TRUE(fade);
  EXPECT_FALSE(fade->Source()->GetComponent<AnimationEventController>()->IsEnabled());
  // Sent by hand in place of the clip, this shows that the disabled controller does not keep the
  // event from closing the panel.
  fade->Source()->SendMessage("OnReceiveAnimtionClipEvent", Any(1));
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<SpaFadeOutPanel>());
}

TEST_F(SpaFades, ACloseLiftsTheDarknessAtItsLastStepAndClosesHalfASecondLater) {
  SpaFadeInPanel::OpenWin(nullptr);
  test::StepFrames();
  const Handle<SpaFadeInPanel> fade = ui->GetPanel<SpaFadeInPanel>();
  ASSERT_TRUE(fade);
  fade->step = 1;
  fade->_closeCoroutineID = CoroutineMgr::Instance()->MyStartCoroutine(fade->CloseCoroutine());
  // The two steps stand on either side of the half second: still open at 0.4, gone by 0.6.
  test::StepSeconds(0.4);
  EXPECT_TRUE(ui->GetPanel<SpaFadeInPanel>());
  test::StepSeconds(0.2);
  EXPECT_FALSE(ui->GetPanel<SpaFadeInPanel>());
}

TEST_F(SpaFades, TheDarknessCarriesItsSettingsForScripts) {
  SpaFadeInPanel::OpenWin(nullptr);
  test::StepFrames();
  VordaLua::DoString(R"(function FadeSettings(fade)
    return fade.panelName == "" and fade.wait == true and fade.step == 0 and fade.waitScene == false
        and fade.hasStageLoading == false
  end)");
  EXPECT_TRUE(VordaLua::Globals().GetInPath<LuaFunction>("FadeSettings").Call<bool>(ui->GetPanel<SpaFadeInPanel>()));
}

TEST_F(SpaFades, ADarknessThatGoesFirstStopsItsClose) {
  SpaFadeInPanel::OpenWin(nullptr);
  test::StepFrames();
  const Handle<SpaFadeInPanel> fade = ui->GetPanel<SpaFadeInPanel>();
  ASSERT_TRUE(fade);
  // The test keeps its own handle, while the panel's field tells the panel which coroutine to stop
  // as it goes.
  const RoutineHandle close = CoroutineMgr::Instance()->MyStartCoroutine(fade->CloseCoroutine());
  fade->_closeCoroutineID = close;
  ui->CloseWindow("SpaFadeInPanel");
  test::StepFrames();
  // Only a frame has passed since the window closed, far less than the half second of the wait, so
  // the coroutine was stopped and did not run out.
  EXPECT_FALSE(close);
}

TEST_F(SpaFades, TheLighteningClosesAfterTheTimeAskedOfIt) {
  SpaFadeOutPanel::OpenWin();
  test::StepFrames();
  const Handle<SpaFadeOutPanel> fade = ui->GetPanel<SpaFadeOutPanel>();
  ASSERT_TRUE(fade);
  CoroutineMgr::Instance()->MyStartCoroutine(fade->PlayCloseCoroutine(0.5f));
  // Checked at 0.3 and 0.6 seconds, around the 0.5 passed in.
  test::StepSeconds(0.3);
  EXPECT_TRUE(ui->GetPanel<SpaFadeOutPanel>());
  test::StepSeconds(0.3);
  EXPECT_FALSE(ui->GetPanel<SpaFadeOutPanel>());
}

}  // namespace
}  // namespace vorda
