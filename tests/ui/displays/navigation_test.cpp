#include "ui/displays/navigation.h"

#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/interface/jump_panel_config.h"
#include "design/items/item_config.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "fixtures/sample_lists_panel.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/ports.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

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
                      "94,SampleListsPanel,noSuchMember,nil,0\n"
                      "95,SampleListsPanel,CountJump,5|6,0\n"
                      "96,SampleListsPanel,JumpBy,5|6|7,0\n"
                      "97,SampleListsPanel,nil,nil,13\n");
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

// An operation of the panel's class takes the row's numbers after the first, or none where it has no parameters.
TEST_F(Navigation, ARowCallsAClassOperationWithTheNumbersAfterTheFirst) {
  UtilGame::GoToPanel(92);
  test::SampleListsPanel::jumps = 0;
  UtilGame::GoToPanel(95);
  EXPECT_EQ(test::SampleListsPanel::jumps, 1);
  UtilGame::GoToPanel(96);
  EXPECT_EQ(test::SampleListsPanel::jumps, 8);
}

// The panel is left to the home base once the switch to the row's place is asked for, also where the home base does not
// set out, as for a place whose function is locked: here it never sets out.
TEST_F(Navigation, ARowOfAnotherPlaceLeavesItsPanelToTheHomeBase) {
  ScreenPorts& ports = engine::Global<ScreenPorts>();
  std::vector<HonJinTopology> asked;
  std::vector<std::string> left;
  ports.homeScene = [] { return HonJinTopology::honjin; };
  ports.jumpHomeTo = [&](HonJinTopology zone) { asked.push_back(zone); };
  ports.setHomeJumpPanel = [&](const std::string& panel) { left.push_back(panel); };
  UtilGame::GoToPanel(97);
  EXPECT_THAT(asked, testing::ElementsAre(HonJinTopology::kitchen));
  EXPECT_THAT(left, testing::ElementsAre("SampleListsPanel"));
  EXPECT_FALSE(ui->GetPanel<test::SampleListsPanel>());
}

TEST_F(Navigation, AQuickBuyRowTakesTheBuyShortcutOfItsItem) {
  UtilGame::GoToPanel(93);
  const auto toast = ui->GetPanel<TipsToolPanel>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message->Text(), _ToI18nFormate("DontQuickBuy", ItemConfig::_()->GetData(99)->Name()));
}

TEST_F(Navigation, WebAddressesLoadAsTheyStandAndAnAddressFromTheRootNamesAShippedPage) {
  const std::string webFolder = engine::File::ToUrl(engine::Folders::FindContent("web")) + "/";
  const struct {
    const char* url;
    const char* shipped;  // the file under the web folder, for a page shipped with the game
    const char* says;
  } shippedPages[] = {{"/webError/webError.html", "weberror/weberror.html", "cannot be reached"},
                      {"/terms/terms.html", "terms/terms.html", "Terms of use"},
                      {"/privacy/privacy.html", "privacy/privacy.html", "Privacy policy"},
                      {"/spending/spending.html", "spending/spending.html", "Spending notice"}};
  for (const auto& page : shippedPages) {
    const std::string address = UtilGame::PageAddress(page.url);
    EXPECT_EQ(address, webFolder + page.shipped) << page.url;
    const std::string text = engine::File::ReadAllText(engine::File::FromUrl(address));
    EXPECT_THAT(text, testing::HasSubstr(page.says)) << page.url;
    // The look that the pages share is installed beside them.
    EXPECT_THAT(text, testing::HasSubstr(R"(<link rel="stylesheet" href="../page.css">)")) << page.url;
  }
  EXPECT_THAT(engine::File::ReadAllText(engine::File::FromUrl(webFolder + "page.css")), testing::HasSubstr("Lato"));
  for (const char* url : {"https://notice.example/a", "HTTP://x"}) EXPECT_EQ(UtilGame::PageAddress(url), url);

  // A path from a table stays inside the web folder, and any other kind of address is not loaded.
  for (const char* url :
       {"", "file:///etc/passwd", "javascript:alert(1)", "terms/terms.html", "//host/x", "/", "/terms/",
        "/terms//terms.html", "/../etc/passwd", "/terms/../../../../etc/passwd", "/./terms/terms.html", "/.hidden.html",
        "/%2e%2e/etc/passwd", "/terms\\..\\x.html", "/terms/terms.html?x=1", "/terms/terms.html#top", "/a b.html"}) {
    EXPECT_EQ(UtilGame::PageAddress(url), "") << url;
    EXPECT_FALSE(UtilGame::IsLoadableWebPage(url)) << url;
  }
}

}  // namespace
}  // namespace vorda
