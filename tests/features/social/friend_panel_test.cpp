#include "features/social/friend_panel.h"

#include <gmock/gmock.h>

#include <limits>

#include "assets/asset_bundle_manager.h"
#include "engine/object/global.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "net/requests/friend_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/command.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/ports.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

constexpr std::string_view kTypedName = "<b>Juniper</b>";
constexpr std::string_view kTypedSign = "<color=#FF0000>red</color>";

/// The characters of the text that are laid out: its tags are drawn, not shown.
int LaidOut(const Handle<engine::Text>& label) { return label->CharacterCount(); }

// Other players write their names and signs themselves: the list's cells and the card draw them as the labels draw any
// text, tags and all.
TEST(FriendPanelTexts, TheListAndTheCardDrawOtherPlayersTags) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->_FriendList = {{.UID = 900003, .UserName = std::string(kTypedName), .Sign = std::string(kTypedSign)}};
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();

  const Handle<FriendView> cell = panel->srvFriend->GetItemList().front();
  ASSERT_EQ(cell->txtSign->GetText(), kTypedSign);
  EXPECT_EQ(LaidOut(cell->txtName), std::ssize(std::string_view("Juniper")));
  EXPECT_EQ(LaidOut(cell->txtSign), std::ssize(std::string_view("red")));

  panel->ShowDetail({.UID = 900003, .UserName = std::string(kTypedName), .Sign = std::string(kTypedSign)});
  ASSERT_EQ(panel->txtDetailSign->GetText(), kTypedSign);
  EXPECT_EQ(LaidOut(panel->txtDetailName), std::ssize(std::string_view("Juniper")));
  EXPECT_EQ(LaidOut(panel->txtDetailSign), std::ssize(std::string_view("red")));
}

/// Its mark, which its toggle shows, one of the buttons' group, as a chosen tab's is.
bool Marked(const Handle<CBBridgeButton>& page) {
  const bool shown = page->Source()->FindChild("imgPageOn")->IsActiveSelf();
  const Handle<engine::Toggle> toggle = page->Source()->GetComponent<engine::Toggle>();
  EXPECT_TRUE(toggle && toggle->Group()) << page->Source()->Name() << " is no toggle of a group";
  EXPECT_EQ(toggle && toggle->IsOn(), shown) << page->Source()->Name();
  return shown;
}

// The page tapped is marked on its button, and only that one.
TEST(FriendPanelPages, TheTappedPageIsMarked) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  EXPECT_TRUE(Marked(panel->btnFriend));
  for (const Handle<CBBridgeButton>& page : {panel->btnApplied, panel->btnFindFriend, panel->btnFriend}) {
    test::TapOn(page->Source()->GetTransform());
    test::StepFrames();
    for (const Handle<CBBridgeButton>& each : {panel->btnFriend, panel->btnApplied, panel->btnFindFriend}) {
      EXPECT_EQ(Marked(each), each == page) << page->Source()->Name() << " tapped, " << each->Source()->Name();
    }
  }
}

// A cell's click goes through the handler of the page, by its name, and the card that it asks for offers the page's
// action: the application among those found, the removal among the friends, nothing elsewhere.
TEST(FriendPanelPages, EachPageClicksThroughItsOwnHandler) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  using Handler = void (FriendPanel::*)(Game::PlayerBaseInfoData);
  const std::tuple<Handle<CBBridgeButton>, Handler, bool, bool> pages[] = {
      {panel->btnApplied, &FriendPanel::ClickShowFriend, false, false},
      {panel->btnFindFriend, &FriendPanel::ClickAddFriend, true, false},
      {panel->btnFriend, &FriendPanel::ClickDeleteFriend, false, true},
  };
  for (const auto& [page, handler, adds, deletes] : pages) {
    test::TapOn(page->Source()->GetTransform());
    test::StepFrames();
    EXPECT_TRUE(panel->srvFriend->OnClick == Bind(panel, handler)) << page->Source()->Name();
    ((*panel).*handler)({.UID = 900001});
    EXPECT_EQ(panel->btnAddFriend->Source()->IsActiveSelf(), adds) << page->Source()->Name();
    EXPECT_EQ(panel->btnDeleteFriend->Source()->IsActiveSelf(), deletes) << page->Source()->Name();
  }
}

// The game group's page is the one that the service configuration names as the screen opens, whatever the design load
// read of it before.
TEST(FriendPanelPages, TheGameGroupButtonOpensTheConfiguredPage) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  std::vector<std::string> opened;
  engine::Global<ScreenPorts>().openNotice = [&opened](const std::string& url) { opened.push_back(url); };
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  panel->btnTribe->Source()->GetTransform()->Parent()->GetGameObject()->SetActive(true);
  panel->btnTribe->SetActive(true);
  test::TapOn(panel->btnTribe->Source()->GetTransform());
  test::StepFrames();
  EXPECT_THAT(opened, testing::ElementsAre("http://127.0.0.1:9/tribe"));
}

// The platform's page follows the open state of its function on every platform: one without friends of its own hides
// the page's button, and the function's check shows it again while the function is open, the page buttons then moved
// up to make room for it.
TEST(FriendPanelPages, ThePlatformsPageFollowsItsFunctionOnAPlatformWithoutFriends) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  PlayerNetWork::Instance()->UserData()._platform = PlatformEnum::None;
  const Handle<GameObject> authored = AssetBundleManager::Instance()->InstantiatePrefab("UIMain/Panels/FriendPanel");
  const float authoredY = authored->FindInTree("buttons")->GetComponent<RectTransform>()->AnchoredPosition().y;
  ASSERT_TRUE(store->IsFunctionOpen(FunctionID::FunctionID_PlatformFriend));

  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  EXPECT_TRUE(panel->btnChannel->Source()->IsActiveSelf());
  EXPECT_FLOAT_EQ(panel->buttons->AnchoredPosition().y, authoredY + 100);
}

// The gifts for all are white while there is one to send or take, and grey otherwise, and stay tappable either way.
TEST(FriendPanelGifts, TheButtonsForAllAreGreyWithNothingToSendOrTake) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->_FriendList.clear();
  store->_FriendGiftList.clear();
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  for (const Handle<CBBridgeButton>& button : {panel->btnReceiveAll, panel->btnSendAll}) {
    EXPECT_EQ(button->Source()->GetComponent<engine::Image>()->GetColor(), Color::kGrey) << button->Source()->Name();
  }
}

/// The server takes the request of this class.
template <class Protocol>
void Acknowledge() {
  Packet none;
  Command cmd(1, 0, none);
  Protocol().Process(cmd, ErrCode::SUCCESS);
}

Handle<FriendView> CellOf(const Handle<FriendPanel>& panel, int64_t uid) {
  for (const Handle<FriendView>& cell : panel->srvFriend->GetItemList()) {
    if (cell->HasData() && cell->Data().UID == uid) return cell;
  }
  return nullptr;
}

// The ticks of a batch deletion stay with the players it removed: one who becomes a friend again is ticked as before.
TEST(FriendPanelDeletion, TheTicksOutlastTheFriendsABatchRemoves) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Game::PlayerBaseInfoData hazel{.UID = 900011, .UserName = "Hazel", .Level = 20};
  const Game::PlayerBaseInfoData rowan{.UID = 900012, .UserName = "Rowan", .Level = 10};
  store->_FriendList = {hazel, rowan};
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  test::TapOn(panel->btnDelete->Source()->GetTransform());
  test::StepFrames();
  CellOf(panel, hazel.UID)->TogDel->SetIsOn(true);
  for (const Handle<CBBridgeButton>& button : {panel->btnDeleteEnsure, panel->btnDeleteConfirmEnsure}) {
    test::TapOn(button->Source()->GetTransform());
    test::StepFrames();
  }
  Acknowledge<MultiRemoveFriendProtocol>();
  ASSERT_FALSE(store->IsFriend(hazel.UID));

  store->_FriendList.push_back(hazel);
  test::TapOn(panel->btnFriend->Source()->GetTransform());
  test::TapOn(panel->btnDelete->Source()->GetTransform());
  test::StepFrames();
  EXPECT_TRUE(CellOf(panel, hazel.UID)->TogDel->IsOn());
  EXPECT_FALSE(CellOf(panel, rowan.UID)->TogDel->IsOn());
}

// Scripts reach a cell's call button, which stays hidden, and can take over the tick box's handler.
TEST(FriendPanelCells, ScriptsReachTheCallButtonAndTheTickHandler) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Game::PlayerBaseInfoData hazel{.UID = 900011, .UserName = "Hazel", .Level = 20};
  store->_FriendList = {hazel};
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  test::TapOn(panel->btnDelete->Source()->GetTransform());
  test::StepFrames();
  const auto cell = CellOf(panel, hazel.UID);
  VordaLua::Globals().Set("cell", cell);
  EXPECT_EQ(VordaLua::DoString("return cell.btnCall ~= nil").at(0).As<bool>(), true);
  EXPECT_FALSE(cell->btnCall->Source()->IsActiveSelf());

  VordaLua::DoString("ticked = nil hotfix(vorda.FriendView, 'onTog', function(self, value) ticked = value end)");
  cell->TogDel->SetIsOn(true);
  VordaLua::DoString("hotfix(vorda.FriendView, 'onTog', nil)");
  EXPECT_EQ(VordaLua::Globals().GetInPath<bool>("ticked"), true);
  const auto tick = panel->DicDeleteState.find(hazel.UID);
  EXPECT_TRUE(tick == panel->DicDeleteState.end() || !tick->second) << "the script's handler ran in its place";
}

/// Whether the button is drawn with the grey material.
bool Greyed(const Handle<CBBridgeButton>& button) {
  return button->Source()->GetComponent<engine::Image>()->GetMaterial() != nullptr;
}

// A cell bound again to another player shows that player's state, not the one that it showed before: on the
// platform's page the plus button follows her friendship, and a receive button greyed for the friend before is lit.
TEST(FriendPanelCells, ACellBoundAgainShowsThePlayerItNowHolds) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Game::PlayerBaseInfoData hazel{.UID = 900031, .UserName = "Hazel"};
  const Game::PlayerBaseInfoData juniper{.UID = 900032, .UserName = "Juniper"};
  store->_FriendList = {hazel, juniper};
  store->_FriendGiftList = {{.UID = hazel.UID, .GiftReceive = true, .GiftSend = true},
                            {.UID = juniper.UID, .GiftReceive = true, .GiftSend = true}};
  store->_PlatformFriendList = {{.UID = 900033, .UserName = "Rowan"}};
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();

  const Handle<FriendView> cell = CellOf(panel, hazel.UID);
  cell->SetMode(FriendView::Mode::onChannel);
  cell->SetData(store->_PlatformFriendList.front(), 0, 0);
  ASSERT_TRUE(cell->transFind->GetGameObject()->IsActiveSelf());
  cell->SetData(hazel, 0, 0);
  EXPECT_FALSE(cell->transFind->GetGameObject()->IsActiveSelf());

  cell->SetMode(FriendView::Mode::onFriend);
  test::TapOn(cell->btnReceiveCoin->Source()->GetTransform());
  Acknowledge<ReceiveFriendGiftProtocol>();
  test::StepFrames();
  ASSERT_TRUE(Greyed(cell->btnReceiveCoin));
  cell->SetData(juniper, 0, 0);
  EXPECT_TRUE(cell->btnReceiveCoin->Source()->IsActiveSelf());
  EXPECT_FALSE(Greyed(cell->btnReceiveCoin));

  // A friend without a gift record keeps the buttons that the cell showed.
  const Game::PlayerBaseInfoData rowan = store->_PlatformFriendList.front();
  cell->SetData(rowan, 0, 0);
  EXPECT_TRUE(cell->btnReceiveCoin->Source()->IsActiveSelf());
  EXPECT_FALSE(cell->btnSendCoin->Source()->IsActiveSelf());
}

// An answer that comes once the player has gone to another page edits the store, and leaves that page's list alone.
TEST(FriendPanelApplications, AnAcceptanceTakenAfterThePageChangedLeavesThatPage) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->_FriendList = {{.UID = 900021, .UserName = "Hazel"}};
  store->_AppliedFriendList = {{.UID = 900022, .UserName = "Juniper"}};
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  test::TapOn(panel->btnApplied->Source()->GetTransform());
  test::StepFrames();
  panel->onAgree(900022);
  test::TapOn(panel->btnFriend->Source()->GetTransform());
  test::StepFrames();
  Acknowledge<AcceptAppliedProtocol>();
  test::StepFrames();

  EXPECT_TRUE(store->_AppliedFriendList.empty());
  EXPECT_FALSE(panel->noFriendData->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(CellOf(panel, 900021));
}

// The recommendations wait their minute before the next refresh from any server time, one near the last second that
// the clock holds too.
TEST(FriendPanelRecommendations, TheRefreshWaitsFromAServerTimeNearTheClocksEnd) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->SetSeverTime(std::numeric_limits<int64_t>::max() - 30);
  const Handle<FriendPanel> panel = ui->OpenWindow<FriendPanel>();
  test::StepFrames();
  test::TapOn(panel->btnFindFriend->Source()->GetTransform());
  test::StepFrames();
  ASSERT_TRUE(panel->btnRefresh->Source()->IsActiveSelf());
  test::TapOn(panel->btnRefresh->Source()->GetTransform());
  test::StepFrames();

  EXPECT_EQ(store->FriendRefreshTime, std::numeric_limits<int64_t>::max());
  EXPECT_FALSE(panel->btnRefresh->Source()->IsActiveSelf());
  EXPECT_TRUE(panel->txtCountDown->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
