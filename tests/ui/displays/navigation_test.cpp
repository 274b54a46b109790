#include "ui/displays/navigation.h"

#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/interface/jump_panel_config.h"
#include "design/items/item_config.h"
#include "fixtures/sample_lists_panel.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

class Navigation : public testing::Test {
 protected:
  Navigation() {
    test::ProvideRows("JumpPanel",
                      "ID,PanelName,FuncName,Param,HonjinID\n"
                      "90,lua,jumped = 7,nil,2\n"
                      "91,SampleListsPanel,ShowPage,2,0\n"
                      "92,SampleListsPanel,nil,nil,0\n"
                      "93,StoreItemDetailPanel,ShowQuickBuyItem,99,0\n"
                      "94,SampleListsPanel,noSuchMember,nil,0\n");
    JumpPanelConfig::InitOrReset(true);
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(Navigation, AScriptRowRunsItsLineAndOpensNothing) {
  UtilGame::GoToPanel(90);
  EXPECT_EQ(VordaLua::Globals().Get<int>("jumped"), 7);
  EXPECT_TRUE(ui->GetActivePanels().empty());
  UtilGame::GoToPanel(12345);
  EXPECT_TRUE(ui->GetActivePanels().empty());
}

TEST_F(Navigation, ARowOpensItsPanelAndCallsTheOperationItNames) {
  UtilGame::GoToPanel(92);
  const auto panel = ui->GetPanel<test::SampleListsPanel>();
  ASSERT_TRUE(panel);
  UtilGame::GoToPanel(91);
  EXPECT_TRUE(panel->pages->Child(2)->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->pages->Child(0)->GetGameObject()->IsActiveSelf());
  UtilGame::GoToPanel(94);
  EXPECT_EQ(ui->GetPanel<test::SampleListsPanel>(), panel);
}

TEST_F(Navigation, AQuickBuyRowTakesTheBuyShortcutOfItsItem) {
  UtilGame::GoToPanel(93);
  const auto toast = ui->GetPanel<TipsToolPanel>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message->Text(), _ToI18nFormate("DontQuickBuy", ItemConfig::_()->GetData(99)->Name()));
}

TEST_F(Navigation, AWebPageThatTheDeviceCannotOpenIsNamedToThePlayer) {
  // These tests run without a desktop, so nothing opens the page.
  UtilGame::OpenWebPage("https://terms.example/use");
  const auto tips = ui->GetPanel<PopTipsPanel>();
  ASSERT_TRUE(tips) << "the player is told";
  std::vector<std::string> shown;
  for (const Handle<PopTipsPanelMono>& tip : tips->Source()->GetComponentsInChildren<PopTipsPanelMono>()) {
    shown.push_back(tip->txtContent->GetText());
  }
  EXPECT_THAT(shown, testing::ElementsAre(testing::HasSubstr("https://terms.example/use")));
}

TEST_F(Navigation, OnlyWebAddressesAndTheErrorPageAreLoaded) {
  const struct {
    const char* url;
    bool loadable;
  } cases[] = {{"https://notice.example/a", true}, {"HTTP://x", true},
               {"/webError/webError.html", true},  {"file:///etc/passwd", false},
               {"javascript:alert(1)", false},     {"", false}};
  for (const auto& c : cases) EXPECT_EQ(UtilGame::IsLoadableWebPage(c.url), c.loadable) << c.url;
}

}  // namespace
}  // namespace vorda
