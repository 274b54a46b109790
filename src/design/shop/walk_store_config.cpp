/*
 * Turns the walking traders' goods that the server has put on sale into StoreConfig rows, and
 * later updates the bought counts of such rows. The trader's id travels in a row's shopType, which
 * is how RefreshConfig matches it to a server record again.
 */
#include "design/shop/walk_store_config.h"

#include "design/shop/store_config.h"

namespace vorda {

std::vector<std::shared_ptr<StoreConfig>> WalkStoreConfig::GetItems(const std::vector<Game::WalkShopData>& datas,
                                                                    std::vector<int>& currencys) const {
  std::vector<std::shared_ptr<StoreConfig>> offers;
  std::set<int> used;
  for (const Game::WalkShopData& data : datas) {
    WalkStoreConfig* row = GetData({data.WalkID, data.ShopID});
    if (!row) continue;
    // Set before the conversion, which copies the count into the new row.
    row->boughtCount = data.BuyCount;
    offers.push_back(ConvertToStoreConfig(row));
    used.insert(row->currencyId);
  }
  // The set drops duplicates and sorts: currencies 5, 2, 5 come out as 2, 5. Whatever the caller's
  // list held is replaced.
  currencys.assign(used.begin(), used.end());
  return offers;
}

void WalkStoreConfig::RefreshConfig(const std::vector<Game::WalkShopData>& datas, StoreConfig* config) const {
  for (const Game::WalkShopData& data : datas) {
    if (data.WalkID == config->shopType && data.ShopID == config->id) config->boughtCount = data.BuyCount;
  }
}

// Makes a new row at each call, so later changes to the table row do not reach it.
std::shared_ptr<StoreConfig> WalkStoreConfig::ConvertToStoreConfig(const WalkStoreConfig* config) const {
  auto offer = std::make_shared<StoreConfig>();
  offer->shopType = config->walkID;
  offer->id = config->id;
  offer->itemId = config->itemId;
  offer->itemCount = config->itemCount;
  offer->_currencyId = config->currencyId;
  offer->_currencyCount = config->currencyCount;
  offer->_orinCurrencyCount = config->orinCurrencyCount;
  offer->buyCount = config->buyCount;
  offer->boughtCount = config->boughtCount;
  offer->markPath = config->markPath;
  offer->itemDesc = config->itemDesc;
  return offer;
}

void WalkStoreConfig::InitInstance() { ReadTable("WalkShop", &WalkStoreConfig::walkID, &WalkStoreConfig::id); }

}  // namespace vorda
