/*
 * Checks what a purchase shows before it is made: the confirmation with its balances, the
 * refusals, and the ways to a shop that sells a lacking item. The tests call UtilGame and then
 * read the panel or toast that it opened. The expected texts are built with the same locale keys
 * and with numbers worked out from the fixture's balances. No test here goes as far as confirming
 * a purchase.
 */
#include "ui/displays/shop_buying.h"

#include <gmock/gmock.h>

#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "engine/ui/text/text.h"
#include "features/shop/store_panel.h"
#include "net/records/constants.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"

namespace vorda {
namespace {

using Game::GOODS_ID::GOODS_ID_PENGLAISHI;
using Game::GOODS_ID::GOODS_ID_RMB;

/// The manual, sold for 40 diamonds, four times.
constexpr int kManualEntry = 1008;

class ShopBuying : public testing::Test {
 protected:
  // The body runs after store is initialised, although that member is declared further down. It
  // replaces the snapshot's balances with 60 diamonds and 100 stones, together the 160 that the
  // texts below begin with.
  ShopBuying() { SetDiamonds(60, 100); }

  void SetDiamonds(int diamonds, int stones) {
    store->Diamond = diamonds;
    store->Penglaishi = stones;
  }

  static const StoreConfig& Entry(int id) { return *StoreConfig::_()->GetData(id); }

  // Without a toast this gives an empty text, so a missing toast shows up as a failed comparison
  // and not as a null access.
  std::string Toast() const {
    const auto toast = ui->GetPanel<TipsToolPanel>();
    return toast ? toast->message->Text() : "";
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(ShopBuying, TheSecondConfirmationSpendsDiamondsBeforeStarDiamonds) {
  // A price of 100 in GOODS_ID_RMB takes all 60 diamonds and the other 40 from the stones, leaving
  // 60 stones; a price of 50 leaves 10 diamonds and every stone. A price in GOODS_ID_PENGLAISHI
  // takes stones alone: at 120 they stop at 0 instead of going below, and the 60 diamonds stay.
  const struct {
    int currency, price;
    int stonesAfter, diamondsAfter;
  } cases[] = {{GOODS_ID_RMB, 100, 60, 0},
               {GOODS_ID_RMB, 50, 100, 10},
               {GOODS_ID_PENGLAISHI, 120, 0, 60},
               {GOODS_ID_PENGLAISHI, 30, 70, 60}};
  for (const auto& c : cases) {
    const auto texts = UtilGame::GetReconfirmTexts(c.currency, c.price);
    ASSERT_TRUE(texts);
    EXPECT_EQ(texts->text2, _ToI18nFormate("ReconfirmBuy_before", 160, 100, 60));
    EXPECT_EQ(texts->text3,
              _ToI18nFormate("ReconfirmBuy_after", c.stonesAfter + c.diamondsAfter, c.stonesAfter, c.diamondsAfter))
        << c.currency << " " << c.price;
  }
  EXPECT_EQ(UtilGame::GetReconfirmTexts(GOODS_ID_RMB, 100)->text1, _ToI18nFormate("ReconfirmBuy", 100, "diamonds"));
  // An unknown currency gives no texts at all.
  EXPECT_FALSE(UtilGame::GetReconfirmTexts(999999, 1));
}

TEST_F(ShopBuying, ADiamondPurchaseAsksWithTheBalancesAndTheNote) {
  UtilGame::StoreConfirm(Entry(kManualEntry), 2, nullptr, false);
  const auto dialog = ui->GetPanel<ReconfirmPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->txtBeforeBuy->GetText(), _ToI18nFormate("ReconfirmBuy_before", 160, 100, 60));
  // Two manuals cost 2 * 40 = 80: the 60 diamonds go first, then 20 of the 100 stones, which
  // leaves 80 stones and no diamonds.
  EXPECT_EQ(dialog->txtAfterBuy->GetText(), _ToI18nFormate("ReconfirmBuy_after", 80, 80, 0));
  EXPECT_TRUE(dialog->txtTips->IsActiveSelf());
}

TEST_F(ShopBuying, TooLittleCurrencyTellsWhereItIsGainedAndAsksNothing) {
  // Both balances together make 40, less than the price of 80, so the purchase is refused before
  // any confirmation opens.
  SetDiamonds(30, 10);
  UtilGame::StoreConfirm(Entry(kManualEntry), 2, nullptr, false);
  EXPECT_FALSE(ui->GetPanel<ReconfirmPanel>());
  EXPECT_EQ(Toast(), _ToI18nFormate("res is not enough", "diamonds"));
}

TEST_F(ShopBuying, AnItemHeldToItsLimitIsNotSold) {
  const StoreConfig& welcomePack = Entry(6001);
  // Holding one of this item already reaches its limit. The refusal comes in a PopTipsPanel, not
  // in the toast that a lack of currency gives.
  store->RefreshItem(welcomePack.itemId, 1);
  UtilGame::StoreConfirm(welcomePack, 1, nullptr, false);
  EXPECT_FALSE(ui->GetPanel<ReconfirmPanel>());
  EXPECT_TRUE(ui->GetPanel<PopTipsPanel>());
}

TEST_F(ShopBuying, AnItemThatIsNotSoldSaysSo) {
  UtilGame::ShowBuyItem(GOODS_ID_PENGLAISHI, nullptr, false);
  EXPECT_EQ(Toast(), _ToI18nFormate("DontQuickBuy", ItemConfig::_()->GetData(GOODS_ID_PENGLAISHI)->Name()));
  // An ID without an item has no name to show, so the text is filled with an empty one.
  UtilGame::ShowGainWay(999999);
  EXPECT_EQ(Toast(), _ToI18nFormate("invalid item", ""));
}

TEST_F(ShopBuying, ALackingItemThatIsSoldOffersTheShopThatSellsIt) {
  UtilGame::ShowGainWay(4);
  const Handle<DialogPanel> offer = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(offer);
  EXPECT_EQ(offer->txtContent->GetText(), _ToI18nFormate("CheckStoreLeap", ItemConfig::_()->GetData(4)->Name()));
  test::StepSeconds(1);
  test::TapOn(offer->btnOk->GetRectTransform());
  test::StepSeconds(1);
  const Handle<StorePanel> shop = ui->GetPanel<StorePanel>();
  ASSERT_TRUE(shop) << "OK opens the shop";
  // The tab is taken from the subType of entry 1001, so the check follows the shop table if the
  // entry moves to another tab.
  EXPECT_EQ(shop->_SubStoreId, StoreConfig::_()->GetData(1001)->subType) << "on the tab that sells stamina";
}

TEST_F(ShopBuying, AModesShopButtonOpensItsPageOverTheScreenThatItLeadsBackTo) {
  // The -1 names no tab, and the shop settles on 21. PVPPanel is passed by name and is not opened
  // here; the shop just remembers it as the screen to go back to.
  ASSERT_TRUE(UtilGame::OpenShopPage(static_cast<int>(StoreType::PVP), -1, "PVPPanel", 0));
  const Handle<StorePanel> shop = ui->GetPanel<StorePanel>();
  ASSERT_TRUE(shop);
  EXPECT_EQ(shop->_StoreId, static_cast<int>(StoreType::PVP));
  EXPECT_EQ(shop->_SubStoreId, 21) << "its first tab";
  EXPECT_EQ(shop->PrePanelName(), "PVPPanel");
}

}  // namespace
}  // namespace vorda
