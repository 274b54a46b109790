/*
 * Covers the shop from its tabs and cells to the item and pack details, the purchase answer, the
 * spending notice and the activity countdown. Most tests go to a sub-shop, look up a cell by its
 * offer's ID, then act on the panel and step frames before looking at the result. Design rows are
 * reached through shared tables, so a test that changes one keeps the old value and puts it back
 * at its end. Pushes and answers are delivered by direct calls with an empty command.
 */
#include "features/shop/store_panel.h"

#include <gmock/gmock.h>

#include "design/activities/operation_config.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_bar.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/shop/store_card_detail_panel.h"
#include "features/shop/store_item_detail_panel.h"
#include "features/shop/store_list_item.h"
#include "features/shop/walk_store_panel.h"
#include "net/commands/client_cmds.h"
#include "net/records/shop_records.h"
#include "net/transport/simple_rpc.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "startup/notice/notice_panel.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "support/web_view.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/displays/reward_panels.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

constexpr int kSupplies = 11;
constexpr int kSpecials = 12;
constexpr int kPantry = 101;
/// A gift pack of the specials, sold once.
constexpr int kPackOffer = 1014;
/// The festival, whose trail sells for a while.
constexpr int kFestival = 1;

// Looks each name up by reflection and compares the class that owns the found method with Panel
// itself. A hook that was merely inherited would report the base class as its owner, and a script
// replacing it would then reach beyond this panel.
template <class Panel>
void ExpectOwnHooks(std::initializer_list<const char*> hooks) {
  for (const char* hook : hooks) {
    EXPECT_EQ(engine::ClassOf<Panel>().FindMethods(hook).owner, &engine::ClassOf<Panel>()) << hook;
  }
}

TEST(ShopMembers, ThePackDetailAndTheTraderHaveTheirOwnHooksForScriptsToReplace) {
  ExpectOwnHooks<StoreCardDetailPanel>({"OnReady", "OnShow", "OnHide", "GetLayout"});
  ExpectOwnHooks<WalkStorePanel>({"OnReady", "OnShow", "OnHide", "GetLayout"});
}

class Shop : public testing::Test {
 protected:
  // Takes the same way in as the game's shortcuts, on page 1 of the shop, and steps the frames so
  // that the cells are there to look at.
  Handle<StorePanel> Open(int subShop) {
    UtilGame::GoToShop(1, subShop, "", 0);
    test::StepFrames();
    return ui->GetPanel<StorePanel>();
  }

  // Finds the cell bound to an offer. Cells without data are passed over, and the result is null
  // when the offer is not listed, which several tests use to show that it is absent.
  static Handle<StoreListItem> CellOf(const Handle<StorePanel>& shop, int offer) {
    for (const Handle<StoreListItem> cell : shop->srvItems->GetItemList()) {
      if (cell->Data() && cell->Data()->id == offer) return cell;
    }
    return nullptr;
  }

  // The tab is a position in the button group, not a sub-shop ID. A tab without a dot counts as
  // not red.
  static bool TabIsRed(const Handle<StorePanel>& shop, int tab) {
    const Handle<Transform> dot = shop->tabGroup->buttons.at(tab)->GetTransform()->Find("red");
    return dot && dot->GetGameObject()->IsActiveSelf();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  // The body stands before the command because members are initialised in order and the command is
  // built from it.
  Packet body;
  Command cmd{0, 0, body};
};

TEST_F(Shop, TheTabsOfAPageAreItsOpenSubShopsAndATabLightsForItsOwnSubShop) {
  // With the supplies closed, the pantry stands on the second tab though it is third in the design; an offer sold
  // only once makes it news.
  StoreSubTypeConfig* supplies = StoreSubTypeConfig::_()->GetData(kSupplies);
  // A required level of 99 closes the supplies for the sample player; exchange hands back the
  // level to restore.
  const int level = std::exchange(supplies->Level, 99);
  StoreConfig* oneOff = StoreConfig::_()->GetData(1021);
  const int limit = std::exchange(oneOff->buyCount, 1);
  const Handle<StorePanel> shop = Open(kSpecials);
  ASSERT_TRUE(shop);
  // The map's position is the tab's: 12 at tab 0 and 101 at tab 1. A dot placed by the design
  // order would look for the pantry at the third position instead.
  EXPECT_THAT(shop->_ButtonGroupMap, testing::ElementsAre(kSpecials, kPantry));
  EXPECT_EQ(shop->_SubStoreId, kSpecials);
  // Settles first that the pantry is news at all, so that a failure below points to the wrong tab
  // and not to a missing reason for the dot.
  ASSERT_TRUE(StoreConfig::_()->checkStoreRed().contains(kPantry));
  EXPECT_TRUE(TabIsRed(shop, 1)) << "the pantry's tab";
  EXPECT_FALSE(TabIsRed(shop, 0)) << "the specials have been seen";
  supplies->Level = level;
  oneOff->buyCount = limit;
}

TEST_F(Shop, ASubShopAskedForWhereNoTabIsOpenGivesWayToThePagesFirst) {
  // The gift packs and the clover with nothing on sale: neither is open, so no tab shows.
  std::vector<std::pair<StoreConfig*, int>> unlisted;
  // Tying every row of shop type 6 to operation 9999 takes the goods off sale. Each row is kept
  // with its own former operation, since they need not be the same.
  for (StoreConfig* row : StoreConfig::_()->Rows()) {
    if (row->shopType == 6) unlisted.emplace_back(row, std::exchange(row->Operation, 9999));
  }
  const Handle<StorePanel> shop = ui->OpenWindow<StorePanel>();
  ASSERT_TRUE(shop);
  // Asks for 601, the second of the page's sub-shops, so that ending on 61 shows the fallback and
  // not the request.
  shop->Show(6, 601, 0);
  test::StepFrames();
  EXPECT_THAT(shop->shopSubTypes, testing::ElementsAre(61, 601));
  EXPECT_TRUE(shop->_ButtonGroupMap.empty());
  EXPECT_EQ(shop->_SubStoreId, 61);
  for (const auto& [row, operation] : unlisted) row->Operation = operation;
}

TEST_F(Shop, ASubShopOfTheGiftPacksListsItsOwnGoodsWhicheverPageWasShownBefore) {
  // The tryst's clover shortcut: the gift packs are no page of the shop, so their page is never chosen in the list.
  ASSERT_TRUE(Open(kSupplies));
  // The supplies were shown just before, so a list that kept the earlier page's goods would still
  // hold offer 1001.
  UtilGame::GoToShop(6, 601, "", 0);
  test::StepFrames();
  const Handle<StorePanel> shop = ui->GetPanel<StorePanel>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->_SubStoreId, 601);
  EXPECT_TRUE(CellOf(shop, 6011) && CellOf(shop, 6012)) << "the clover";
  EXPECT_FALSE(CellOf(shop, 1001)) << "nothing of the supplies";
}

TEST_F(Shop, APushOnlyRefreshesAndThePacksContentsShowOnceOnSuccess) {
  const Handle<StorePanel> shop = Open(kSpecials);
  ASSERT_TRUE(shop);
  const Handle<StoreListItem> pack = CellOf(shop, kPackOffer);
  ASSERT_TRUE(pack);
  // StoreCallback is given only a command and a code, so the offer being bought has to be set on
  // the panel beforehand.
  shop->selectedItem = pack;

  // The server's counts, once per entry, come before the answer.
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds pushes{rpc};
  // The log starts before the push, as it could not report an event announced earlier.
  test::EventLog events({"shop_counts"});
  // The pack is sold once, so a count of 1 uses up its limit and must raise the sold-out mask.
  // Offer 1011 comes along with a count of 0, making it a push of more than one entry.
  pushes.ShopDataNtf(cmd, {{{.ShopID = kPackOffer, .BuyCount = 1}, {.ShopID = 1011, .BuyCount = 0}}});
  test::StepFrames();
  EXPECT_TRUE(pack->imgSoldOutMask->GetGameObject()->IsActiveSelf()) << "the push refreshes the cell";
  EXPECT_THAT(events.Take(), testing::IsEmpty()) << "the shop is refreshed, and nothing is announced";
  EXPECT_FALSE(ui->GetPanel<RewardPanel>()) << "a push is no purchase";

  // The counts have already arrived, so the only thing left for the successful answer is to show
  // the contents.
  shop->StoreCallback(cmd, ErrCode::SUCCESS);
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<RewardPanel>()) << "the answer shows what the pack held";
}

TEST_F(Shop, ARefusedPurchaseRefreshesNothing) {
  const Handle<StorePanel> shop = Open(kSpecials);
  // The pack is selected here too, so that the missing reward panel is due to the refusal and not
  // to an empty selection.
  shop->selectedItem = CellOf(shop, kPackOffer);
  shop->StoreCallback(cmd, ErrCode::ERR_ITEM_NOT_ENOUGH);
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<RewardPanel>());
}

TEST_F(Shop, AReusedDetailKeepsItsCountButNotTheEarlierOpeningsActions) {
  const Handle<StorePanel> shop = Open(kSupplies);
  const Handle<StoreListItem> cell = CellOf(shop, 1003);
  ASSERT_TRUE(cell);
  int bought = 0;
  const Handle<StoreItemDetailPanel> detail = ui->OpenWindow<StoreItemDetailPanel>();
  // The first opening brings a cell and an action that counts purchases; both must be gone after
  // the quick buy, or confirming the second offer would run the first one's purchase.
  detail->SetData(cell, [&](int) { ++bought; });
  detail->Count = 4;
  detail->txtItemTypeConfirm->GetGameObject()->SetActive(false);

  // The same panel, given a quick buy of another offer, keeps the count it shows but does not hand it to the shop.
  detail->QuickBuy(StoreConfig::_()->GetData(1005), nullptr);
  EXPECT_EQ(detail->Count, 4);
  EXPECT_EQ(detail->txtCountConfirm->GetText(), "4");
  // The action and the cell are dropped while the count of 4 and the hidden text stay: opening
  // again clears what could act on the earlier offer, not the whole display.
  EXPECT_FALSE(detail->onConfrimAction);
  EXPECT_FALSE(detail->selectedItem);
  EXPECT_FALSE(detail->txtItemTypeConfirm->GetGameObject()->IsActiveSelf()) << "as a weapon left it";
  EXPECT_EQ(bought, 0);

  const Handle<StoreCardDetailPanel> packs = ui->OpenWindow<StoreCardDetailPanel>();
  // The pack detail gets the same treatment: offer 1014 with an action, then a quick buy of 1015
  // without one.
  packs->SetData(CellOf(Open(kSpecials), kPackOffer), [&](int) { ++bought; });
  packs->QuickBuy(StoreConfig::_()->GetData(1015), nullptr);
  EXPECT_EQ(packs->storeData->id, 1015) << "not the pack shown before";
  EXPECT_FALSE(packs->onConfirmAction);
}

TEST_F(Shop, APacksPurchaseGoesOutThroughItsSendAndComesBackThroughItsAnswer) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<StoreCardDetailPanel> pack = ui->OpenWindow<StoreCardDetailPanel>();
  pack->QuickBuy(StoreConfig::_()->GetData(kPackOffer), nullptr);
  // The scripts replace methods for the whole class, so they compare self with this global and
  // record nothing for other panels.
  VordaLua::Globals().Set("pack", pack);
  // Scripts that mend the panel's sending or its answer mend every purchase it makes.
  VordaLua::DoString(R"(
    heard = {}
    hotfix(vorda.StoreCardDetailPanel, "sendData", function(self, count)
      if self == pack then heard[#heard + 1] = "send " .. count end
    end)
    hotfix(vorda.StoreCardDetailPanel, "PanelFresh", function(self, cmd, errcode)
      if self == pack then heard[#heard + 1] = "answer" end
    end))");
  // The confirmation must not send yet: the count of 2 has to survive the second dialog and reach
  // sendData only after its OK.
  pack->onConfirm(2);  // the pack costs diamonds, which are asked for again
  const Handle<ReconfirmPanel> again = ui->GetPanel<ReconfirmPanel>();
  ASSERT_TRUE(again);
  test::StepFrames(20);
  test::TapOn(again->btnOk->GetButton());
  test::StepFrames();
  // The answer is called by hand, through the same callable that the panel hands out for its
  // request, so a replaced PanelFresh must be reached by way of it.
  pack->Answer()(cmd, ErrCode::SUCCESS);
  const auto heard = VordaLua::DoString("return table.concat(heard, ', ')").front().As<std::string>();
  // The replacements belong to the class and would outlast this panel, so they are taken off
  // before the expectation, once their record has been read.
  VordaLua::DoString(R"(
    hotfix(vorda.StoreCardDetailPanel, "sendData", nil)
    hotfix(vorda.StoreCardDetailPanel, "PanelFresh", nil))");
  EXPECT_EQ(heard, "send 2, answer");
}

TEST_F(Shop, AnActivitysCountdownIsInDaysFromTwoDaysElseHoursFromTwoHoursElseMinutes) {
  OperationConfig* festival = OperationConfig::_()->GetData(kFestival);
  ASSERT_TRUE(festival);
  const DateTime close = festival->DateCloseTime;
  // 3 * 24 + 4 = 76 hours show as 3 whole days. 29 hours are more than a day but less than 48
  // hours, so they stay in hours, and 90 minutes are less than two hours, so they stay in minutes.
  const struct {
    TimeSpan left;
    const char* shown;
  } cases[] = {
      {TimeSpan::FromHours(3 * 24 + 4), "Ends in 3 d"},
      {TimeSpan::FromHours(24 + 5), "Ends in 29 h"},
      {TimeSpan::FromMinutes(90), "Ends in 90 min"},
  };
  for (const auto& c : cases) {
    // The closing time is set afresh for each case from the store's present time, against which
    // the remaining time is measured.
    festival->DateCloseTime = store->Now() + c.left;
    EXPECT_EQ(StoreListItemBase::CountDownText(*festival), c.shown);
  }
  festival->DateCloseTime = close;
}

TEST_F(Shop, ACellBoundAgainToAPlainOfferDropsTheDiamondsBadge) {
  const Handle<StorePanel> shop = Open(kSpecials);
  const Handle<StoreListItem> cell = CellOf(shop, 1011);
  ASSERT_TRUE(cell);
  // An offer of diamonds with its large icon, as the shops that sell diamonds show them.
  StoreConfig* diamonds = StoreConfig::_()->GetData(1011);
  // Both the icon path and the item are changed, so that the row becomes an offer of diamonds with
  // a large icon; the cell is then bound by hand to draw it.
  const std::string icon = std::exchange(diamonds->ItemShowPath, "UIMain/Img/Icon/Item/gift_gold");
  const int item = std::exchange(diamonds->itemId, 1);
  cell->SetData(diamonds, 0, 0);
  EXPECT_TRUE(cell->imgSpecialBg->GetGameObject()->IsActiveSelf());

  // Cells are reused for other offers, so binding must switch the badge off as well as on, and
  // bring the ordinary item picture back.
  cell->SetData(StoreConfig::_()->GetData(1013), 0, 0);
  EXPECT_FALSE(cell->imgSpecialBg->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(cell->imgItem->GetGameObject()->IsActiveSelf());
  diamonds->ItemShowPath = icon;
  diamonds->itemId = item;
}

TEST_F(Shop, AnOfferWithARecommendMarkShowsItAndACellBoundAgainWithoutOneDropsIt) {
  const Handle<StorePanel> shop = Open(kSpecials);
  const Handle<StoreListItem> cell = CellOf(shop, 1013);
  ASSERT_TRUE(cell);
  StoreConfig* offer = StoreConfig::_()->GetData(1013);
  // The same row is bound with a mark and then with its own path again, so the mark is the only
  // thing that differs between the two bindings.
  const std::string mark = std::exchange(offer->markPath, "UIMain/Img/Icon/Item/gift_gold");
  cell->SetData(offer, 0, 0);
  EXPECT_TRUE(cell->imgRecommend->IsActiveAndEnabled());

  offer->markPath = mark;
  cell->SetData(offer, 0, 0);
  EXPECT_FALSE(cell->imgRecommend->IsActiveAndEnabled());
}

TEST_F(Shop, ADiscountsBadgeShowsTheTenthsOfThePriceThatArePaid) {
  // The number is split after its point, with one decimal. 9.25 and 9.75 are exact in binary, so
  // they are true ties and go to the even digit: 9.25 gives 2 and 9.75 gives 8. A whole number
  // such as 8 keeps its 0.
  const struct {
    float paid;
    const char* whole;
    const char* tenth;
  } cases[] = {{8.0f, "8.", "0"}, {7.5f, "7.", "5"}, {8.8f, "8.", "8"}, {9.25f, "9.", "2"}, {9.75f, "9.", "8"}};
  for (const auto& c : cases) {
    EXPECT_EQ(StoreListItem::DiscountTexts(c.paid), std::make_pair(std::string(c.whole), std::string(c.tenth)))
        << c.paid;
  }
  // The specials' moon ticket goes for eight tenths of its price.
  const Handle<StoreListItem> cell = CellOf(Open(kSpecials), 1012);
  ASSERT_TRUE(cell);
  // The two texts stand side by side on the badge, so they are joined to be read as one number.
  EXPECT_EQ(cell->txtDiscount1->GetText() + cell->txtDiscount2->GetText(), "8.0");
}

// The notice panel opens on the spending notice with a web view and without one, where it loads nothing.
TEST_F(Shop, TheSpendingNoticeOpensInTheNoticePanel) {
  const Handle<StorePanel> shop = Open(kSupplies);
  ASSERT_TRUE(shop);
  // This first tap comes before any FakeWebView exists, which makes it the case without a web
  // view.
  test::TapOn(shop->btnConsume->GetRectTransform());
  test::StepFrames();
  Handle<NoticePanel> notice = ui->GetPanel<NoticePanel>();
  ASSERT_TRUE(notice) << "without a web view too";
  EXPECT_EQ(NoticePanel::m_NoticeUrl, "/spending/spending.html");
  EXPECT_FALSE(ui->GetPanel<DialogPanel>());
  test::TapOn(notice->btnClose->GetRectTransform());
  // The panel needs some frames to go away; the second half must start without it, or the old
  // panel would pass for a new one.
  test::StepFrames(30);
  ASSERT_FALSE(ui->GetPanel<NoticePanel>());

  // The fake stays in place until the test ends, so the second opening loads its page into it and
  // the address can be read from the last call.
  test::FakeWebView web;
  test::TapOn(shop->btnConsume->GetRectTransform());
  test::StepFrames();
  notice = ui->GetPanel<NoticePanel>();
  ASSERT_TRUE(notice);
  EXPECT_TRUE(notice->rtfmNotice->IsActiveSelf()) << "as the notice itself, with its title";
  EXPECT_THAT(web.page().calls.back(), testing::EndsWith("/web/spending/spending.html"));
}

TEST_F(Shop, TheArrowShowsWhileMoreGoodsLieBelowAndNotWhileTheyFit) {
  const Handle<StorePanel> shop = Open(kSupplies);
  ASSERT_TRUE(shop);
  test::StepFrames();
  EXPECT_FALSE(shop->arrow->GetGameObject()->IsActiveSelf()) << "two rows of supplies fit";

  // In a view as high as one row, the second lies below until the goods are scrolled to their end.
  const Handle<RectTransform> view = shop->srvItems->Source()->GetComponent<RectTransform>();
  // Raising the lower edge by 272 makes the view that much shorter while its top stays where it
  // is.
  view->SetOffsetMin({view->OffsetMin().x, view->OffsetMin().y + 272});
  test::StepFrames(2);
  const Handle<engine::ScrollView> scroll = shop->srvItems->Source()->GetComponent<engine::ScrollView>();
  // The vertical position runs from 1 at the top to 0 at the end, so 0.5 still leaves goods below.
  scroll->SetNormalizedPosition({0, 0.5f});
  test::StepFrames(2);
  EXPECT_TRUE(shop->arrow->GetGameObject()->IsActiveSelf()) << "half way";
  scroll->SetNormalizedPosition({0, 0});
  test::StepFrames(2);
  EXPECT_FALSE(shop->arrow->GetGameObject()->IsActiveSelf()) << "at the end";
}

TEST_F(Shop, MaxGivesWhatTheCurrencyAndTheLimitAllow) {
  StoreConfig* row = StoreConfig::_()->GetData(1004);  // 4000 coins each, ten a week
  const struct {
    // The result is the smaller of what can be paid for and what the limit of ten leaves. 10000 /
    // 4000 gives 2 whole pieces; 100000 / 4000 would give 25, but 10 - 7 leaves 3. A negative
    // balance must give 0 and not a negative count. A price of 0 cannot be divided by, so only the
    // limit counts: 10 - 4 = 6.
    int price, coins, bought, count;
  } cases[] = {
      {4000, 10000, 0, 2},   // what the coins pay for
      {4000, 100000, 7, 3},  // what the limit leaves
      {4000, 100, 0, 0},     // not even one
      {4000, -50000, 0, 0},  // a balance below nothing, pushed by a broken server
      {0, 0, 4, 6},          // free: the rest of the limit
  };
  const int price = row->_currencyCount;
  for (const auto& c : cases) {
    row->_currencyCount = c.price;
    row->boughtCount = c.bought;
    // Opened with coins to spare, so that max can be tapped; the coins then change while the detail is open.
    store->Coin = 1000000;
    const Handle<StoreItemDetailPanel> detail = ui->OpenWindow<StoreItemDetailPanel>();
    detail->QuickBuy(row, nullptr);
    // The balance changes after the opening, so the count is right only if max works from the
    // present coins and not from those seen when the detail opened.
    store->Coin = c.coins;
    test::StepSeconds(1);
    test::TapOn(detail->btnMax->GetRectTransform());
    EXPECT_EQ(detail->Count, c.count) << c.price << " " << c.coins << " " << c.bought;
    // Each case closes its detail, so the next one opens it anew with its own price and purchases.
    detail->Close();
    test::StepFrames();
  }
  row->_currencyCount = price;
  row->boughtCount = 0;
}

TEST_F(Shop, APacksContentsStandInTheMiddleOfTheirOwnRows) {
  const Handle<StoreCardDetailPanel> pack = ui->OpenWindow<StoreCardDetailPanel>();
  pack->QuickBuy(StoreConfig::_()->GetData(kPackOffer), nullptr);
  test::StepFrames();
  int shown = 0;
  for (const Handle<GiftListItem3> row : pack->directPackage->ItemList()) {
    // Rows without data hold no reward and are passed over; the count after the loop makes sure
    // that the three filled ones were really looked at.
    if (!row->Data()) continue;
    const Handle<RectTransform> place = row->GetRectTransform();
    ASSERT_EQ(place->ChildCount(), 1);
    const Handle<Transform> widget = place->Child(0);
    EXPECT_TRUE(widget->GetGameObject()->GetComponent<CGoodBase>());
    // The widget's position is relative to its row, so it is compared with the centre of the row's
    // own rectangle, which holds wherever the row's pivot lies.
    EXPECT_EQ(Vector2(widget->LocalPosition()), place->GetRect().Center());
    ++shown;
  }
  EXPECT_EQ(shown, 3);
}

TEST_F(Shop, APriceThatCannotBePaidTurnsRed) {
  StoreConfig* row = StoreConfig::_()->GetData(1004);  // 4000 coins each
  // 100 coins are set before the quick buy, so the total for even one piece at 4000 is already out
  // of reach when the detail first draws it.
  store->Coin = 100;
  const Handle<StoreItemDetailPanel> detail = ui->OpenWindow<StoreItemDetailPanel>();
  detail->QuickBuy(row, nullptr);
  EXPECT_EQ(detail->txtItemPriceAll->GetColor(), (Color{1, 0, 0, 1}));
  detail->Close();

  const Handle<StoreCardDetailPanel> pack = ui->OpenWindow<StoreCardDetailPanel>();
  pack->QuickBuy(StoreConfig::_()->GetData(kPackOffer), nullptr);
  // The diamonds go only after the pack is shown, so FreshConfirm has to judge the price anew. It
  // reports the failure by returning false and also colours both the price and the currency beside
  // it.
  store->Diamond = 0;
  EXPECT_FALSE(pack->FreshConfirm());
  EXPECT_EQ(pack->nowPrice->GetColor(), (Color{1, 0, 0, 1}));
  EXPECT_EQ(pack->buyType->GetColor(), (Color{1, 0, 0, 1}));
}

}  // namespace
}  // namespace vorda
