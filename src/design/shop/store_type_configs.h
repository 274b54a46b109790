// The pages, tabs and price steps of the shop.
#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// The shop types that code names.
enum class StoreType { Normal = 1, PVP = 2, Food = 3, Tokoyo = 8 };

/// A page of the shop.
class StoreTypeConfig : public SingletonConfig<int, StoreTypeConfig> {
 public:
  /// `NotShow` cannot be reached by jumps either. The last two belong to the gift-pack screens.
  enum class StoreShowType { NotShow, InStore, GiftPack, TriggerGift };

  /// On the table object: the last page that lists the tab; 0 when none does.
  int GetShopTypeBySubType(int subType) const;

  COLUMN_NAMED("ShopType") int shopType = 0;
  COLUMN_NAMED("OrderNum") int orderNum = 0;
  COLUMN std::string ShopIconPath;
  /// Its tabs. The first is red until it has been opened once.
  COLUMN_NAMED("SubType") std::vector<int> subType;
  COLUMN StoreShowType ShowType{};
  /// Opening the page asks the player's age first.
  COLUMN bool ShowAgeTips = false;

 private:
  void InitInstance() override;
};

/// A tab of the shop.
class StoreSubTypeConfig : public SingletonConfig<int, StoreSubTypeConfig> {
 public:
  bool MeetsConditions() const;

  // Read in this order.
  /// The tab's own id.
  COLUMN_NAMED("ShopType") int shopType = 0;
  COLUMN_NAMED("OrderNum") int orderNum = 0;
  /// Localised.
  COLUMN_NAMED("ShopName") std::string shopName;
  /// The currencies of its top bar.
  COLUMN_NAMED("TopItem") std::vector<int> topItems;
  /// Its goods are paid for with money, so the shop shows the note on spending.
  COLUMN bool ConsumptionTips = false;

  // What it takes to open; 0 for no condition.
  COLUMN int Level = 0;
  COLUMN int StoryID = 0;
  COLUMN int StageID = 0;
  COLUMN int OperationID = 0;

  /// Localised.
  COLUMN std::string UnlockNotice;
  /// It stays red while an offer that never refreshes can still be bought.
  COLUMN bool RedNotice = false;

 private:
  void InitInstance() override;
};

/// The price of an offer's nth purchase, by offer and n, counted from 1.
class PriceChangeConfig : public SingletonConfig<PairKey<int, int>, PriceChangeConfig> {
 public:
  // On the table object.
  /// The largest `BuyTimes` of any offer, found on the first call that finds one above 0 and kept.
  int MaxTimes() const;
  /// A purchase beyond `MaxTimes` is priced as that one. So only the longest ladders keep their last step; after the
  /// end of a shorter one the answer is null, and the base price holds. The server reckons in the same way.
  PriceChangeConfig* GetPrice(int shopItemID, int buyTimes) const;

  COLUMN int ID = 0;
  COLUMN int BuyTimes = 0;
  COLUMN int NeedItemID = 0;
  COLUMN int OrinNeedCount = 0;
  COLUMN int NeedCount = 0;

 private:
  void InitInstance() override;

  mutable int _MaxTimes = 0;
};

}  // namespace vorda
