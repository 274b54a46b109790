// Screens that cover the whole screen once they are ready, and so keep touches from the world behind them.
#include <gmock/gmock.h>

#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {
namespace {

class FullScreenPanels : public testing::TestWithParam<const char*> {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("newcomer"));
};

using ScreensThatCoverNothing = FullScreenPanels;

TEST_P(FullScreenPanels, CountsItselfFullScreenAndBlocksTheScreenBehindIt) {
  const auto panel = ui->OpenWindow(GetParam()).As<CBBridgePanelBase>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->IsFullScreen());
  const Handle<BoxCollider> blocker = panel->Source()->GetComponent<BoxCollider>();
  ASSERT_TRUE(blocker) << "its own object takes a collider";
  EXPECT_EQ(blocker->size, Vector3(Screen::Size(), 1));
}

INSTANTIATE_TEST_SUITE_P(Screens, FullScreenPanels,
                         testing::Values("StageLoadingPanel", "HonjinDelePanel", "FollowPanel", "FoodTryPanel",
                                         "PlayTokoyoSelect", "OperationTokoyoSelect", "LotteryPanel",
                                         "HonjinGaidenPanel", "HonjinGaidenLockPanel", "RecipeListPanel",
                                         "ExppoolPanel", "OperationTokoyoPanel"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

// Keeping touches from the world is not covering: the screens below these, and the home base, are still drawn.
TEST_P(ScreensThatCoverNothing, LeaveThePanelsBelowDrawn) {
  ASSERT_TRUE(ui->OpenWindow(GetParam()));
  EXPECT_FALSE(ui->HaveFullScreenPanel());
}

INSTANTIATE_TEST_SUITE_P(Screens, ScreensThatCoverNothing,
                         testing::Values("FollowPanel", "ExppoolPanel", "OperationTokoyoPanel"),
                         [](const testing::TestParamInfo<const char*>& info) { return std::string(info.param); });

}  // namespace
}  // namespace vorda
