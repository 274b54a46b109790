// The test panel's goods: a sub shop of the first page that the player's shop never shows.
#include "design/shop/store_config.h"
#include "player/store_fixture.h"

namespace vorda {
namespace {

constexpr int kPage = 1;
constexpr int kTestGoods = 101;

using TestPanelGoods = StoreTest;

TEST_F(TestPanelGoods, AreListedButStayOffThePlayersShop) {
  const StoreConfig* shop = StoreConfig::_();
  std::vector<int> currencies;
  EXPECT_THAT(Each(shop->GetItems(kPage, kTestGoods, currencies), &StoreConfig::id), ElementsAre(1101, 1102, 1103));
  EXPECT_THAT(shop->GetSubShopTypes(kPage), ElementsAre(11, 12, 13));
  EXPECT_FALSE(shop->isSubShopOpen(kTestGoods));
  EXPECT_FALSE(shop->checkStoreRed().contains(kTestGoods));
}

}  // namespace
}  // namespace vorda
