#pragma once

#include "design/framework/table/singleton_config.h"
#include "net/records/shop_records.h"

namespace vorda {

class StoreConfig;

/// The goods of the walking traders, by trader and offer. The server chooses which of them are on sale.
class WalkStoreConfig : public SingletonConfig<PairKey<int, int>, WalkStoreConfig> {
 public:
  // On the table object. The shop rows that these make belong to no table: they let the shop's cells show the goods.
  /// The server's selection in its order. `currencys` becomes the currencies that it uses, ascending.
  std::vector<std::shared_ptr<StoreConfig>> GetItems(const std::vector<Game::WalkShopData>& datas,
                                                     std::vector<int>& currencys) const;
  /// Takes a shop row's bought count from the server's records.
  void RefreshConfig(const std::vector<Game::WalkShopData>& datas, StoreConfig* config) const;
  std::shared_ptr<StoreConfig> ConvertToStoreConfig(const WalkStoreConfig* config) const;

  COLUMN_NAMED("WalkID") int walkID = 0;
  COLUMN_NAMED("ShopID") int id = 0;
  COLUMN_NAMED("ItemID") int itemId = 0;
  COLUMN_NAMED("NeedItemID") int currencyId = 0;
  COLUMN_NAMED("OrinNeedCount") int orinCurrencyCount = 0;
  COLUMN_NAMED("NeedCount") int currencyCount = 0;
  COLUMN_NAMED("BuyCount") int buyCount = 0;
  COLUMN_NAMED("ItemCount") int itemCount = 0;
  int boughtCount = 0;
  bool batchBuy = false;
  COLUMN_NAMED("MarkPath") std::string markPath;
  COLUMN_NAMED("ItemDesc") std::string itemDesc;

 private:
  void InitInstance() override;
};

}  // namespace vorda
