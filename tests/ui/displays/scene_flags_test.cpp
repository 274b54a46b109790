/*
 * Checks the scene queries that tell whether the player is at the home base, and how they steer
 * the display of messages. The fixture starts the UI, loads the home base and goes there; the
 * tests then change the main city flag, the home base's panel or the current place and ask again.
 */
#include "ui/displays/scene_flags.h"

#include <gmock/gmock.h>

#include "home/hub/hon_jin_god.h"
#include "home/main_city/main_city.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/dialogs/tips_panels.h"

namespace vorda {
namespace {

class SceneFlags : public testing::Test {
 protected:
  // The body runs after the members are initialised, so the UI is already up when the home base
  // loads, although ui is declared further down.
  SceneFlags() {
    HonJinGod::Instance()->LoadInstance();
    EXPECT_TRUE(HonJinGod::Instance()->GotoHonJin(HonJinTopology::honjin));
    test::StepSeconds(1);
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST_F(SceneFlags, TheHomeBaseIsInsideOnlyWhileTheMainCityFlagIsSet) {
  ASSERT_TRUE(UtilGame::IsHonjinOutside());
  EXPECT_FALSE(UtilGame::IsMainCity()) << "nothing has set it";
  EXPECT_FALSE(UtilGame::IsHonjinInside());

  MainCity::PushHonjinGameObject(true);
  EXPECT_TRUE(UtilGame::IsMainCity());
  EXPECT_TRUE(UtilGame::IsHonjinInside());
  MainCity::PopHonjinGameObject(nullptr, false);
  EXPECT_FALSE(UtilGame::IsMainCity());

  UtilGame::SetIsMainCity(true);
  MainCity::OpenHonJinAndHideMainCity();
  EXPECT_FALSE(UtilGame::IsMainCity());
}

TEST_F(SceneFlags, TheCurrentHomeBaseNeedsItsPanelInView) {
  UtilGame::SetIsMainCity(true);
  ASSERT_TRUE(ui->GetPanel("HonJinPanel", false)) << "the home base opens its window";
  EXPECT_TRUE(UtilGame::IsCurrentHonjinInside());
  // Closing the panel alone separates the two queries: the flag and the place stay as they are, so
  // the home base is still inside but no longer current.
  ui->CloseWindow("HonJinPanel");
  test::StepFrames();
  EXPECT_FALSE(UtilGame::IsCurrentHonjinInside());
  EXPECT_TRUE(UtilGame::IsHonjinInside());
}

TEST_F(SceneFlags, AMessageArrivingOutsideTheHomeBaseWaitsAndOneInsideShowsAtOnce) {
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  HonJinGod::Instance()->Set_HonJinTopology(HonJinTopology::away);
  store->AddMsg({.MsgId = 1, .Msg = "waits"});
  EXPECT_FALSE(ui->GetPanel("TipsToolPanel", false));

  HonJinGod::Instance()->Set_HonJinTopology(HonJinTopology::honjin);
  store->AddMsg({.MsgId = 2, .Msg = "shown"});
  EXPECT_TRUE(ui->GetPanel("TipsToolPanel", false));
}

}  // namespace
}  // namespace vorda
