#include "design/shop/store_type_configs.h"

#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "player/player_resources.h"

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
  return PlayerResources::Instance()->PlayerLevel() >= Level &&
         PlayerResources::Instance()->IsMainStoryPassed(StoryID) &&
         PlayerResources::Instance()->IsStagePassed(StageID) &&
         (OperationID == 0 || PlayerResources::Instance()->GetActivity(OperationID));
}

void StoreSubTypeConfig::InitInstance() {
  ReadTable("SubShopType", &StoreSubTypeConfig::shopType);
  for (StoreSubTypeConfig* row : Rows()) {
    row->shopName = ToI18n(row->shopName);
    row->UnlockNotice = ToI18n(row->UnlockNotice);
  }
}

int PriceChangeConfig::MaxTimes() const { return _MaxTimes; }

PriceChangeConfig* PriceChangeConfig::GetPrice(int shopItemID, int buyTimes) const {
  return GetData({shopItemID, std::min(buyTimes, MaxTimes())});
}

void PriceChangeConfig::InitInstance() {
  ReadTable("PriceChange", &PriceChangeConfig::ID, &PriceChangeConfig::BuyTimes);
  for (const PriceChangeConfig* row : Rows()) _MaxTimes = std::max(_MaxTimes, row->BuyTimes);
}

}  // namespace vorda
