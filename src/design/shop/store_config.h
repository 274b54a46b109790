#pragma once

#include <tsl/ordered_map.h>

#include <array>
#include <optional>
#include <set>
#include <string_view>

#include "design/framework/table/singleton_config.h"
#include "net/records/enums.h"

namespace vorda {

class ItemConfig;
class PriceChangeConfig;
class StoreTypeConfig;

/// An offer of the shop, on a tab (sub shop) of a page (shop type). The server counts purchases and resets the counts;
/// the rows only keep what it last sent.
class StoreConfig : public SingletonConfig<int, StoreConfig> {
 public:
  enum class UnlockTypeEnum {
    ShopIDUnlockType_None,
    ShopIDUnlockType_Stage,
    ShopIDUnlockType_Mufu,
    ShopIDUnlockType_PVP,
    ShopIDUnlockType_TokoyoLevel,
    ShopIDUnlockType_Level,
    ShopIDUnlockType_Story,
  };

  // The next purchase: its currency, its price, and the list price that is shown struck through.
  int currencyId() const;
  int currencyCount() const;
  int orinCurrencyCount() const;

  std::string ItemShowName() const;
  /// Empty for an unknown label.
  std::string SpecialIconPath() const;
  /// The labels' sprites, by `SpecialIcon`.
  static constexpr std::array<std::string_view, 5> iconsPath{
      "UIMain/Txt/shop_txt_zhekou", "UIMain/Txt/shop_txt_zhekou", "UIMain/Txt/shop_txt_chaozhi",
      "UIMain/Txt/shop_txt_xinrenchaozhi", "UIMain/Txt/shop_txt_yueka"};
  /// The line that tells how often it may be bought.
  std::string strLimit() const;
  /// Days until that limit is reset.
  int TimeToRefresh() const;

  // On the table object. The lists hold what the player is to see now, in display order.
  std::vector<int> GetShopTypes() const;
  std::vector<int> GetSubShopTypes(int shopType) const;
  /// `currencys` becomes the items of the tab's top bar, and none for a tab that has no offers at all.
  std::vector<StoreConfig*> GetItems(int shopID, int subShopID, std::optional<std::vector<int>>& currencys) const;
  /// Its conditions are met, and it has something to show.
  bool isSubShopOpen(int subShop) const;
  bool SoldOut(const StoreConfig* item) const;
  bool Lock(const StoreConfig* item) const;
  void SetBuyCount(int id, int boughtCount);

  // Red points, on the table object (store_red_points.cpp). What has been seen is kept in the account's preferences,
  // under these keys of a tab and of an offer: a text, "0" or the latest gift expiry seen; and the server's week times
  // ten, plus the sale day seen in it.
  static constexpr char sawSubShopFormat[] = "SawStoreSub_{0}";
  static constexpr char sawSubShopLimitDayFormat[] = "SawStoreSubLimitDay_{0}";
  static constexpr char sawItemFormat[] = "SawStoreSub_{0}_{1}";
  static constexpr char sawItemLimitDayFormat[] = "SawStoreSubLimitDay_{0}_{1}";
  /// The tabs that deserve attention.
  std::set<int> checkStoreRed() const;
  void RecordSub(int shopType, int subStoreID) const;
  // The gift-pack page keeps a record for each offer.
  bool CheckGiftPackRed() const;
  bool CheckSubStoreRed(int subShop) const;
  bool CheckStoreItem(const StoreConfig* _config) const;
  void RecordItem(const StoreConfig* _config) const;

  // In the order of the table's columns, which is the order they are read in.
  COLUMN_NAMED("ShopType") int shopType = 0;
  COLUMN_NAMED("ID") int id = 0;
  COLUMN_NAMED("SubType") int subType = 0;
  COLUMN_NAMED("ItemID") int itemId = 0;
  /// Empty for the item's own name.
  COLUMN_NAMED("ShowName") std::string _showName;
  COLUMN_NAMED("TimeRefresh") Game::TimeRefresh timeRefresh{};
  // The base price. With `PriceChange`, a step of `PriceChangeConfig` takes its place.
  COLUMN_NAMED("NeedItemID") int _currencyId = 0;
  COLUMN_NAMED("OrinNeedCount") int _orinCurrencyCount = 0;
  COLUMN_NAMED("NeedCount") int _currencyCount = 0;
  /// Purchases allowed in a period; 0 for no limit.
  COLUMN_NAMED("BuyCount") int buyCount = 0;
  int boughtCount = 0;
  COLUMN_NAMED("ItemCount") int itemCount = 0;
  // The cell. An empty text or path leaves the item's own.
  COLUMN_NAMED("MarkPath") std::string markPath;
  COLUMN_NAMED("BatchBuy") bool batchBuy = false;
  COLUMN_NAMED("ItemDesc") std::string itemDesc;
  // The bonus items, resolved from their ids. The first-purchase bonus takes the place of the other.
  COLUMN_NAMED("FirstExtraItemID") int firstExtraItemId = 0;
  ItemConfig* firstExtraItem = nullptr;
  COLUMN_NAMED("FirstExtraCount") int firstExtraCount = 0;
  COLUMN_NAMED("ExtraItemID") int extraItemId = 0;
  ItemConfig* extraItem = nullptr;
  COLUMN_NAMED("ExtraCount") int extraCount = 0;
  COLUMN std::string ItemShowPath;
  /// The days on which it is sold, 0 being Sunday; empty for every day.
  COLUMN std::vector<int> WeekDayLimit;
  /// The activity that must be running; 0 for none.
  COLUMN int Operation = 0;
  COLUMN UnlockTypeEnum UnlockType{};
  COLUMN int UnlockParam = 0;
  /// Localised.
  COLUMN std::string UnlockTips;
  /// It stays listed when sold out for good.
  COLUMN bool ShowSellout = false;
  COLUMN bool PriceChange = false;
  /// 1: the goods arrive by mail.
  COLUMN int Mode = 0;
  COLUMN float Discount = 0;
  /// The label: 0 none, 1 `Discount`, 2 to 4 a picture.
  COLUMN int SpecialIcon = 0;
  COLUMN int SortOrder = 0;
  COLUMN std::string BackGround;
  COLUMN int ShowPlatform = 0;

 private:
  void InitInstance() override;
  const PriceChangeConfig* NextPriceStep() const;
  std::string LimitText() const;
  bool IsListed() const;
  std::vector<StoreConfig*> Offers(int shopType, int subShop) const;

  void checkStoreType(const StoreTypeConfig* _typeConfig, std::set<int>& willShowSubId) const;
  void checkStoreSubType(int shopType, int subStoreID, std::set<int>& willShowSubId) const;

  /// The offers by page and tab, all in the order of their first appearance.
  tsl::ordered_map<int, tsl::ordered_map<int, std::vector<StoreConfig*>>> dataDics;
};

}  // namespace vorda
