// The daily check-in screen: its opening animation's clip event, raised on the panel's own object, hands out the day's
// rewards and only then lets OK close it.
#include "features/social/daily_checkin_panel.h"

#include <gtest/gtest.h>

#include "player/store_fixture.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Adds a started interface to the store fixture, so that the check-in screen can open and its
// rewards have somewhere to show.
class CheckInScreen : public StoreTest {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
};

TEST_F(CheckInScreen, TheClipEventOnThePanelHandsOutTheRewardsAndWakesOk) {
  // IDs and counts are matched by position: 2000 of item 2 as the ordinary reward and 100 of item
  // 1 as the special one.
  DailyCheckinPanel::Show({.NextDays = 7,
                           .TotalDays = 3,
                           .ItemID = {2},
                           .ItemCount = {2000},
                           .SpecialItemID = {1},
                           .SpecialItemCount = {100}});
  test::StepFrames();
  const Handle<DailyCheckinPanel> panel = ui->GetPanel<DailyCheckinPanel>();
  ASSERT_TRUE(panel);
  ASSERT_FALSE(ui->GetPanel<RewardPanel>()) << "the opening has not reached its event yet";
  // This tap comes before the clip event, so the screen must survive it; otherwise a quick tap
  // would close it with the rewards not yet shown.
  test::TapOn(panel->btnOK->Source()->GetTransform());
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<DailyCheckinPanel>()) << "OK does nothing before the rewards";

  // The event is sent by name to the panel's object, as the animation does it, so the test need
  // not play the clip. The name must match the receiving method letter for letter.
  panel->Source()->SendMessage("OnReceiveAnimtionClipEvent", Any(0));
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<RewardPanel>());
}

TEST_F(CheckInScreen, ScriptsReachTheTwoTextsThatTheScreenLeavesUnwritten) {
  DailyCheckinPanel::Show({.NextDays = 7, .TotalDays = 3, .ItemID = {2}, .ItemCount = {2000}});
  test::StepFrames();
  VordaLua::Globals().Set("panel", ui->GetPanel<DailyCheckinPanel>());
  // The script returns both texts at once, and they come back in that order as elements 0 and 1.
  const auto read = VordaLua::DoString("return panel.txtCharaLine:GetText(), panel.txtGiftCountTemplet:GetText()");
  EXPECT_EQ(read.at(0).As<std::string>(), "");
  EXPECT_EQ(read.at(1).As<std::string>(), "");
}

}  // namespace
}  // namespace vorda
