/*
 * Decides which shop tabs and offers show a red point, and records what the player has seen so
 * that the point goes out. checkStoreRed walks pages, then open tabs, then offers, and asks a
 * SeenRecord whether an offer is news; RecordSub writes that same record for a tab. The gift-pack
 * checks work with a record for each offer instead, which RecordItem writes. The two kinds of
 * record use separate key formats, so clearing a tab leaves its offers' own points as they were.
 */
#include "core/text/text.h"
#include "core/util/preferences.h"
#include "design/ports.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

using enum Game::TimeRefresh;

constexpr int kGiftPackPage = 6;

/// It can be bought a number of times, and then never again.
bool IsOneOff(const StoreConfig& offer) { return offer.timeRefresh == TimeRefresh_None && offer.buyCount != 0; }

/// The first of its sale days, from 1 for Monday to 7 for Sunday; 0 when it has none.
int SaleDay(const StoreConfig& offer) {
  if (offer.WeekDayLimit.empty()) return 0;
  // Sunday is stored as 0 and counts as 7, so that it ranks after the other days; as 0 it would
  // pass for seen under any stamp of the same week.
  return offer.WeekDayLimit.front() == 0 ? 7 : offer.WeekDayLimit.front();
}

/// When the player's copy of that gift pack last ran out.
std::optional<int64_t> LatestExpiry(const StoreConfig& offer) {
  std::optional<int64_t> latest;
  if (!GiftPackConfig::_()->ContainsKey(offer.itemId)) return latest;
  for (const Game::ShopGiftData& gift : engine::Global<PlayerStatePort>().shopGifts()) {
    if (gift.ItemID != offer.itemId || gift.ExpireTimestamp > engine::Global<PlayerStatePort>().updateServerTime())
      continue;
    // An empty optional ranks below every value, so the first expired gift always replaces it.
    latest = std::max(latest, std::optional(gift.ExpireTimestamp));
  }
  return latest;
}

/// What the player has seen of a tab or of one offer, in its two preferences.
class SeenRecord {
 public:
  static SeenRecord OfTab(int subShop) {
    return {Format(StoreConfig::sawSubShopFormat, subShop), Format(StoreConfig::sawSubShopLimitDayFormat, subShop)};
  }

  static SeenRecord OfOffer(const StoreConfig& offer) {
    return {Format(StoreConfig::sawItemFormat, offer.subType, offer.id),
            Format(StoreConfig::sawItemLimitDayFormat, offer.subType, offer.id)};
  }

  bool Exists() const { return UtilNorra::HasKey(seenKey) || UtilNorra::HasKey(dayKey); }

  void Create() const {
    if (!UtilNorra::HasKey(seenKey)) UtilNorra::WritePlayerPrefs(seenKey, "0");
    if (!UtilNorra::HasKey(dayKey)) UtilNorra::WritePlayerPrefs(dayKey, 0);
  }

  // The refresh kind decides the test: gift packs go by expiry time, week-day offers by week and
  // sale day, one-off offers by whether the seen key exists. Other offers are never news.
  bool IsNews(const StoreConfig& offer) const {
    // A stamp seen is no news: opening the tab writes the latest expiry itself, so a tab red also at an equal stamp
    // would stay red however often it was opened.
    if (offer.timeRefresh == TimeRefresh_Gift) return SeenExpiry() < LatestExpiry(offer);
    if (offer.timeRefresh == TimeRefresh_SpecialWeekDay) return !HasSeenSaleDay(SaleDay(offer));
    return IsOneOff(offer) && !UtilNorra::HasKey(seenKey);
  }

  // The check keeps stamps from going backwards when several offers share a tab's record: after an
  // expiry of 500 is written, an offer with 300 is not news and writes nothing.
  void Note(const StoreConfig& offer) const {
    if (!IsNews(offer)) return;
    if (offer.timeRefresh == TimeRefresh_Gift) {
      // IsNews was true, so an expiry exists: nothing compares below an empty optional.
      UtilNorra::WritePlayerPrefs(seenKey, std::to_string(*LatestExpiry(offer)));
    } else if (offer.timeRefresh == TimeRefresh_SpecialWeekDay) {
      // Week and day share one number: week 120 and sale day 3 give 1203.
      UtilNorra::WritePlayerPrefs(dayKey, engine::Global<PlayerStatePort>().serverWeek() * 10 + SaleDay(offer));
    } else {
      UtilNorra::WritePlayerPrefs(seenKey, "0");
    }
  }

 private:
  SeenRecord(std::string seenKey, std::string dayKey) : seenKey(std::move(seenKey)), dayKey(std::move(dayKey)) {}

  std::optional<int64_t> SeenExpiry() const {
    return TryParse<int64_t>(UtilNorra::ReadPlayerPrefs<std::string>(seenKey));
  }

  // With 1203 stored, day 3 of week 120 is seen; day 5 is not, since 3 is below 5, nor is day 1 of
  // week 121, since 120 is below 121.
  bool HasSeenSaleDay(int saleDay) const {
    const int seen = UtilNorra::ReadPlayerPrefs<int>(dayKey);
    return UtilNorra::HasKey(dayKey) && seen / 10 >= engine::Global<PlayerStatePort>().serverWeek() &&
           seen % 10 >= saleDay;
  }

  std::string seenKey;
  std::string dayKey;
};

}  // namespace

std::set<int> StoreConfig::checkStoreRed() const {
  std::set<int> redTabs;
  for (const int page : GetShopTypes()) {
    if (const StoreTypeConfig* row = StoreTypeConfig::_()->GetData(page)) checkStoreType(row, redTabs);
  }
  return redTabs;
}

void StoreConfig::checkStoreType(const StoreTypeConfig* _typeConfig, std::set<int>& willShowSubId) const {
  for (const int tab : _typeConfig->subType) {
    if (!isSubShopOpen(tab)) continue;
    if (tab == _typeConfig->subType.front() && !SeenRecord::OfTab(tab).Exists()) {
      willShowSubId.insert(tab);
    } else {
      checkStoreSubType(_typeConfig->shopType, tab, willShowSubId);
    }
  }
}

void StoreConfig::checkStoreSubType(int shopType, int subStoreID, std::set<int>& willShowSubId) const {
  const SeenRecord seen = SeenRecord::OfTab(subStoreID);
  const StoreSubTypeConfig* tab = StoreSubTypeConfig::_()->GetData(subStoreID);
  for (const StoreConfig* offer : Offers(shopType, subStoreID)) {
    const bool stillOnSale = IsOneOff(*offer) && offer->boughtCount < offer->buyCount && !Lock(offer);
    // With RedNotice, a one-off offer that is not sold out keeps the tab red even after it was
    // seen; a tab without a row in the table goes by news alone.
    if (seen.IsNews(*offer) || (tab && tab->RedNotice && stillOnSale)) willShowSubId.insert(subStoreID);
  }
}

void StoreConfig::RecordSub(int shopType, int subStoreID) const {
  const SeenRecord seen = SeenRecord::OfTab(subStoreID);
  for (const StoreConfig* offer : Offers(shopType, subStoreID)) seen.Note(*offer);
  // Needed even when no offer was news: checkStoreType keeps a page's first tab red until one of
  // its keys exists.
  seen.Create();
  engine::Global<FeaturePorts>().checkStoreRedPoint();
}

bool StoreConfig::CheckGiftPackRed() const {
  const StoreTypeConfig* page = StoreTypeConfig::_()->GetData(kGiftPackPage);
  return page && std::ranges::any_of(page->subType, [this](int tab) { return CheckSubStoreRed(tab); });
}

bool StoreConfig::CheckSubStoreRed(int subShop) const {
  return std::ranges::any_of(Offers(StoreTypeConfig::_()->GetShopTypeBySubType(subShop), subShop),
                             [this](const StoreConfig* offer) { return CheckStoreItem(offer); });
}

bool StoreConfig::CheckStoreItem(const StoreConfig* _config) const {
  return _config && SeenRecord::OfOffer(*_config).IsNews(*_config);
}

void StoreConfig::RecordItem(const StoreConfig* _config) const {
  if (_config) SeenRecord::OfOffer(*_config).Note(*_config);
}

}  // namespace vorda
