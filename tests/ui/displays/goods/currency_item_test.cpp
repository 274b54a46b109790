#include "ui/displays/goods/currency_item.h"

#include <gtest/gtest.h>

#include "design/shop/store_type_configs.h"
#include "engine/ui/text/text.h"
#include "features/shop/store_panel.h"
#include "features/shop/walk_store_panel.h"
#include "net/records/constants.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

class CurrencyCells : public testing::Test {
 protected:
  static bool OffersToBuyMore(const Handle<CurrencyItem>& cell) { return cell->btnAdd->Source()->IsActiveSelf(); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

// The trader's template gives its two cells their items; the panel fills none.
TEST_F(CurrencyCells, TheWalkingTradersCellsShowTheGoldAndDiamondsHeld) {
  VordaLua::InitVordaEnv();
  VordaLua::DoFileString("main");
  const Handle<WalkStorePanel> trader = ui->OpenWindow<WalkStorePanel>();
  ASSERT_TRUE(trader);
  test::StepFrames();
  const auto count = [&](int itemId) { return std::to_string(store->GetItemCount(itemId)); };
  EXPECT_EQ(trader->coins->Data(), Game::GOODS_ID::GOODS_ID_GOLD);
  EXPECT_EQ(trader->coins->txtCurrencyCount->GetText(), count(Game::GOODS_ID::GOODS_ID_GOLD));
  EXPECT_EQ(trader->diamonds->Data(), Game::GOODS_ID::GOODS_ID_RMB);
  EXPECT_EQ(trader->diamonds->txtCurrencyCount->GetText(), count(Game::GOODS_ID::GOODS_ID_RMB));
}

TEST_F(CurrencyCells, OnlyTheWalkingTradersOfferAWayToBuyMore) {
  const Handle<WalkStorePanel> trader = ui->OpenWindow<WalkStorePanel>();
  ASSERT_TRUE(trader);
  EXPECT_TRUE(OffersToBuyMore(trader->coins));
  EXPECT_TRUE(OffersToBuyMore(trader->diamonds));
  trader->Close();
  test::StepFrames();

  ASSERT_TRUE(UtilGame::OpenShopPage(static_cast<int>(StoreType::Normal), -1, "", 0));
  const Handle<StorePanel> shop = ui->GetPanel<StorePanel>();
  ASSERT_TRUE(shop);
  const auto cells = shop->srvCurrency->GetItemList();
  ASSERT_FALSE(cells.empty());
  for (const Handle<CurrencyItem>& cell : cells) EXPECT_FALSE(OffersToBuyMore(cell));
}

}  // namespace
}  // namespace vorda
