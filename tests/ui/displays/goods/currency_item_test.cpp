/*
 * Checks what the small gold and diamond cells show and whether they offer a way to buy more, in
 * the walking trader's panel and in the shop. The fixture starts the UI and then logs in a sample
 * player, whose item counts are the expected numbers. The trader's cells take their items from a
 * Lua function, util.showsCurrency, so the first test loads the scripts before it opens the panel,
 * and the second breaks that function in several ways.
 */
#include "ui/displays/goods/currency_item.h"

#include <gtest/gtest.h>

#include "design/shop/store_type_configs.h"
#include "engine/ui/text/text.h"
#include "features/shop/store_panel.h"
#include "features/shop/walk_store_panel.h"
#include "net/records/constants.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/shop_buying.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

class CurrencyCells : public testing::Test {
 protected:
  // Reads the button object's own flag, so the answer does not depend on whether the panel around
  // it is shown.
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
  // Counts come from the store at the time of the check, so the sample player's holdings can
  // change without touching this test.
  const auto count = [&](int itemId) { return std::to_string(store->GetItemCount(itemId)); };
  EXPECT_EQ(trader->coins->Data(), Game::GOODS_ID::GOODS_ID_GOLD);
  EXPECT_EQ(trader->coins->txtCurrencyCount->GetText(), count(Game::GOODS_ID::GOODS_ID_GOLD));
  EXPECT_EQ(trader->diamonds->Data(), Game::GOODS_ID::GOODS_ID_RMB);
  EXPECT_EQ(trader->diamonds->txtCurrencyCount->GetText(), count(Game::GOODS_ID::GOODS_ID_RMB));
}

// What a patch's scripts may do to the cells' start script, and how the trader may be opened around it: each leaves
// the game running, and the cells show no item the script did not give.
TEST_F(CurrencyCells, TheTradersCellsOutliveABrokenOrMissingStartScript) {
  test::AllowError("");
  VordaLua::InitVordaEnv();
  const struct {
    const char* name;
    const char* script;
    // The one case that runs without "main" has to stay first, because the Lua environment is
    // started once and keeps what "main" defined.
    bool loaded;
  } cases[] = {
      {"before the scripts", "", false},
      {"raises", "util.showsCurrency = function() error('broken') end", true},
      {"no function", "util.showsCurrency = 7", true},
      {"gone", "util.showsCurrency = nil", true},
      {"not a number", "local shows = util.showsCurrency util.showsCurrency = function(o) shows(o, 'gold') end", true},
      {"too large", "local shows = util.showsCurrency util.showsCurrency = function(o) shows(o, '1e300') end", true},
      {"below zero", "local shows = util.showsCurrency util.showsCurrency = function(o) shows(o, '-3') end", true},
  };
  for (const auto& [name, script, loaded] : cases) {
    SCOPED_TRACE(name);
    if (loaded) {
      VordaLua::DoFileString("main");
      // The first loaded case saves the working function in the Lua global shownAs, and later ones
      // put it back. Without this, "not a number" would wrap the nil left by "gone" and not the
      // real function.
      VordaLua::DoString("shownAs = shownAs or util.showsCurrency util.showsCurrency = shownAs");
    }
    VordaLua::DoString(script);
    for (bool closedAtOnce : {true, false}) {
      Handle<WalkStorePanel> trader = ui->OpenWindow<WalkStorePanel>();
      ASSERT_TRUE(trader);
      // The first pass closes the window before a frame has run and opens it again; the second
      // asks for a window that is still open.
      if (closedAtOnce) ui->CloseWindow("WalkStorePanel", true);
      trader = ui->OpenWindow<WalkStorePanel>();
      test::StepFrames();
      ASSERT_TRUE(trader);
      EXPECT_NE(trader->coins->Data(), Game::GOODS_ID::GOODS_ID_RMB);
      ui->CloseWindow("WalkStorePanel", true);
      test::StepFrames();
    }
  }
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
  // An empty list would let the loop below pass without checking a cell.
  ASSERT_FALSE(cells.empty());
  for (const Handle<CurrencyItem>& cell : cells) EXPECT_FALSE(OffersToBuyMore(cell));
}

}  // namespace
}  // namespace vorda
