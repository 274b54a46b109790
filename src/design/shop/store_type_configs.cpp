/*
 * Loads the shop's pages, tabs and price steps from their tables and answers questions about them:
 * which page holds a tab, whether a tab's conditions are met and what a repeated purchase costs.
 */
#include "design/shop/store_type_configs.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

int StoreTypeConfig::GetShopTypeBySubType(int subType) const {
  int found = 0;
  for (const StoreTypeConfig* page : Rows()) {
    if (detail::Lists(page->subType, subType)) found = page->shopType;
  }
  return found;
}

void StoreTypeConfig::InitInstance() { ReadTable("ShopType", &StoreTypeConfig::shopType); }

bool StoreSubTypeConfig::MeetsConditions() const {
  return engine::Global<PlayerStatePort>().playerLevel() >= Level &&
         engine::Global<PlayerStatePort>().isMainStoryPassed(StoryID) &&
         engine::Global<PlayerStatePort>().isStagePassed(StageID) &&
         (OperationID == 0 || engine::Global<PlayerStatePort>().activity(OperationID));
}

void StoreSubTypeConfig::InitInstance() {
  ReadTable("SubShopType", &StoreSubTypeConfig::shopType);
  // The texts are replaced in place at load, so the rows no longer hold what ToI18n was given.
  for (StoreSubTypeConfig* row : Rows()) {
    row->shopName = ToI18n(row->shopName);
    row->UnlockNotice = ToI18n(row->UnlockNotice);
  }
}

int PriceChangeConfig::MaxTimes() const {
  if (_MaxTimes != 0) return _MaxTimes;
  for (const PriceChangeConfig* row : Rows()) _MaxTimes = std::max(_MaxTimes, row->BuyTimes);
  return _MaxTimes;
}

PriceChangeConfig* PriceChangeConfig::GetPrice(int shopItemID, int buyTimes) const {
  // If the largest step of the table is 10, purchase 12 looks up step 10, but purchase 7 of an
  // offer with five steps looks up 7 and finds nothing.
  return GetData({shopItemID, std::min(buyTimes, MaxTimes())});
}

void PriceChangeConfig::InitInstance() {
  ReadTable("PriceChange", &PriceChangeConfig::ID, &PriceChangeConfig::BuyTimes);
}

}  // namespace vorda
