/*
 * Builds the shop from its table and decides what the player sees there: which pages, tabs and
 * offers, in what order, at what price and under what limit. `InitInstance` files each offer under
 * its page and tab in `dataDics`, and the listing methods read from there. A page is shown when at
 * least one of its tabs is, and a tab's offers pass through `IsListed` before they are sorted.
 * `SetBuyCount` writes the purchase counts, and the price, the limit text, the listing and the
 * sold-out state all follow from them at the next call. Nothing is cached, so lists fetched
 * earlier have to be fetched again after a change.
 */
#include "design/shop/store_config.h"

#include <chrono>
#include <limits>

#include "core/ports.h"
#include "core/time/util_time.h"
#include "core/util/collections.h"
#include "core/util/platform.h"
#include "core/util/queries.h"
#include "design/detail/row_queries.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/items/item_config.h"
#include "design/ports.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_type_configs.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

using enum Game::TimeRefresh;

constexpr int kEveryPlatform = 99;
constexpr int kSunday = 0;
constexpr int kSaturday = 6;

/// By the `orderNum` of their rows in `Table`. Those without a row come last.
template <class Table>
void SortByOrderNum(std::vector<int>& ids) {
  // A stable sort, so that ids with equal numbers, or without a row, keep the order in which the
  // table first named them.
  std::ranges::stable_sort(ids, {}, [](int id) {
    const Table* row = Table::_()->GetData(id);
    return row ? row->orderNum : std::numeric_limits<int>::max();
  });
}

std::string SaleDaysText(const std::vector<int>& days) {
  // Both weekend days together give the one word, whatever else the list holds. Otherwise the
  // weekdays are strung together: {1, 3} gives the texts for day 1 and day 3.
  if (detail::Lists(days, kSaturday) && detail::Lists(days, kSunday)) return ToI18n("weekend");
  std::string text;
  for (const int day : days) {
    if (day != kSaturday && day != kSunday) text += ToI18n("week") + ToI18n(Format("chinese_{0}", day));
  }
  return text;
}

/// The month's length and the day both come from the server's date: the device's month would give a wrong count, even
/// below zero, whenever its clock stands in another month than the server.
/// Counted within the month, so that the calendar's last month, which no month follows, counts as any other.
int DaysUntilNextMonth(DateTime now) {
  const std::chrono::year_month_day_last last{std::chrono::year(now.Year()) / now.Month() / std::chrono::last};
  // Today counts as one of the days, so the result is never below 1: on 30 April it is 30 - 30 + 1
  // = 1, and on 1 April 30.
  return static_cast<int>(static_cast<unsigned>(last.day())) - now.Day() + 1;
}

/// A layer that the store lacks locks nothing.
bool IsLayerClosed(int layerID) { return engine::Global<PlayerStatePort>().isTokoyoLayerClosed(layerID); }

}  // namespace

int StoreConfig::currencyId() const {
  // The three price getters ask for the step in the same way, so currency, price and list price
  // come from the same source. Without a step the base price holds.
  const PriceChangeConfig* step = NextPriceStep();
  return step ? step->NeedItemID : _currencyId;
}

int StoreConfig::currencyCount() const {
  const PriceChangeConfig* step = NextPriceStep();
  return step ? step->NeedCount : _currencyCount;
}

int StoreConfig::orinCurrencyCount() const {
  const PriceChangeConfig* step = NextPriceStep();
  return step ? step->OrinNeedCount : _orinCurrencyCount;
}

const PriceChangeConfig* StoreConfig::NextPriceStep() const {
  // The count is of purchases made, and the price wanted is that of the next one: after 2
  // purchases it asks for the third.
  return PriceChange ? PriceChangeConfig::_()->GetPrice(id, boughtCount + 1) : nullptr;
}

std::string StoreConfig::ItemShowName() const {
  if (!_showName.empty()) return _showName;
  const ItemConfig* item = ItemConfig::_()->GetData(itemId);
  return item ? item->Name() : "";
}

std::string StoreConfig::SpecialIconPath() const { return std::string(ExtentionBase::GetAt(iconsPath, SpecialIcon)); }

std::string StoreConfig::strLimit() const {
  // A limit of 0 or 1 needs no counter. With a limit of 5 and 2 bought, "(2/5)" follows the text.
  return buyCount < 2 ? LimitText() : Format("{0}({1}/{2})", LimitText(), boughtCount, buyCount);
}

// A pack without its row, or a kind without a text, gives none: the label would otherwise keep the line of the last
// offer it showed, and tell this one's limit by another's.
std::string StoreConfig::LimitText() const {
  switch (timeRefresh) {
    case TimeRefresh_None:
    case TimeRefresh_Day:
    case TimeRefresh_Week:
    case TimeRefresh_Month: return _ToI18nFormate(engine::EnumName(timeRefresh), buyCount);
    case TimeRefresh_Gift: {
      // The offer's item id is also the id of its pack.
      const GiftPackConfig* pack = GiftPackConfig::_()->GetData(itemId);
      return pack ? _ToI18nFormate("TimeRefresh_Gift", pack->totalDays, buyCount) : "";
    }
    case TimeRefresh_SpecialWeekDay:
      return SaleDaysText(WeekDayLimit) + _ToI18nFormate("TimeRefresh_SellOnly", buyCount);
    default: return "";
  }
}

int StoreConfig::TimeToRefresh() const {
  switch (timeRefresh) {
    case TimeRefresh_None: return 0;
    case TimeRefresh_Week: return UtilTime::GetDaysLeft(GlobalDesignConfig::WeekChangeDay());
    case TimeRefresh_Month: return DaysUntilNextMonth(engine::Global<PlayerStatePort>().now());
    // Without a copy the answer is 1, unlike `GetDailyLeftTime`, which gives 0 then.
    case TimeRefresh_Gift: return GiftPackConfig::OwnedDaysLeft(itemId).value_or(1);
    case TimeRefresh_SpecialWeekDay: return UtilTime::GetDaysLeft(UtilTime::NearestDay(WeekDayLimit));
    default: return 1;
  }
}

std::vector<int> StoreConfig::GetShopTypes() const {
  std::vector<int> pages;
  for (const auto& [page, tabs] : dataDics) {
    const StoreTypeConfig* row = StoreTypeConfig::_()->GetData(page);
    // Only a row that says otherwise keeps a page out; a page without a row goes on to the next
    // test and is sorted last.
    if (row && row->ShowType != StoreTypeConfig::StoreShowType::InStore) continue;
    // Looks at the tabs' conditions only: a page stays even if `IsListed` now refuses all offers
    // of its tabs.
    if (!GetSubShopTypes(page).empty()) pages.push_back(page);
  }
  SortByOrderNum<StoreTypeConfig>(pages);
  return pages;
}

std::vector<int> StoreConfig::GetSubShopTypes(int shopType) const {
  std::vector<int> tabs;
  // `at` throws for an unknown key, so the page is tested first.
  if (!dataDics.contains(shopType)) return tabs;
  for (const auto& [tab, offers] : dataDics.at(shopType)) {
    const StoreSubTypeConfig* row = StoreSubTypeConfig::_()->GetData(tab);
    // A tab without a row has no conditions to fail and is shown, whereas `isSubShopOpen` takes it
    // as closed.
    if (!row || row->MeetsConditions()) tabs.push_back(tab);
  }
  SortByOrderNum<StoreSubTypeConfig>(tabs);
  return tabs;
}

std::vector<StoreConfig*> StoreConfig::GetItems(int shopID, int subShopID,
                                                std::optional<std::vector<int>>& currencys) const {
  // Cleared before the early return, so that the caller does not keep the items of the tab asked
  // for before. A tab whose offers are all unlisted still sets them and returns an empty list.
  currencys.reset();
  if (!dataDics.contains(shopID) || !dataDics.at(shopID).contains(subShopID)) return {};
  const StoreSubTypeConfig* tab = StoreSubTypeConfig::_()->GetData(subShopID);
  currencys = tab ? tab->topItems : std::vector<int>{};

  std::vector<StoreConfig*> offers;
  std::ranges::copy_if(dataDics.at(shopID).at(subShopID), std::back_inserter(offers), &StoreConfig::IsListed);
  std::ranges::stable_sort(offers, {}, [this](const StoreConfig* offer) {
    // False sorts before true, so sold-out offers go to the end. Next comes the kind of unlock
    // condition, whether or not the player meets it, and `SortOrder` decides only among equals.
    return std::tuple(SoldOut(offer), offer->UnlockType, offer->SortOrder);
  });
  return offers;
}

std::vector<StoreConfig*> StoreConfig::Offers(int shopType, int subShop) const {
  // `GetItems` demands a place for the top bar's items; here they are dropped.
  std::optional<std::vector<int>> currencies;
  return GetItems(shopType, subShop, currencies);
}

bool StoreConfig::IsListed() const {
  if (!WeekDayLimit.empty() && !detail::Lists(WeekDayLimit, engine::Global<PlayerPort>().dayOfWeek())) return false;
  // With a limit of 3 and 3 bought, an offer that never refreshes is hidden unless `ShowSellout`
  // is set. One with a refresh stays listed, because its count can start again.
  const bool goneForGood = buyCount > 0 && boughtCount == buyCount && timeRefresh == TimeRefresh_None;
  if (goneForGood && !ShowSellout) return false;
  return Operation == 0 || engine::Global<PlayerStatePort>().activity(Operation);
}

bool StoreConfig::isSubShopOpen(int subShop) const {
  const StoreSubTypeConfig* tab = StoreSubTypeConfig::_()->GetData(subShop);
  if (!tab || !tab->MeetsConditions()) return false;
  // A result of 0 means that no page holds the tab.
  const int page = StoreTypeConfig::_()->GetShopTypeBySubType(subShop);
  return page != 0 && !Offers(page, subShop).empty();
}

bool StoreConfig::SoldOut(const StoreConfig* item) const {
  // A `buyCount` of 0 is no limit, so such an offer cannot sell out.
  return item->buyCount > 0 && item->boughtCount >= item->buyCount;
}

bool StoreConfig::Lock(const StoreConfig* item) const {
  // What the number means depends on `UnlockType`: a stage, a story or a layer to look up, or a
  // level or rank to reach. Reaching it is enough: a required player level of 10 locks at 9 and
  // opens at 10.
  const int param = item->UnlockParam;
  switch (item->UnlockType) {
    using enum UnlockTypeEnum;
    case ShopIDUnlockType_Stage: return !engine::Global<PlayerStatePort>().isStagePassed(param);
    case ShopIDUnlockType_Mufu: return engine::Global<PlayerStatePort>().mufuLevel() < param;
    case ShopIDUnlockType_PVP: return engine::Global<PlayerStatePort>().highestRank() < param;
    case ShopIDUnlockType_TokoyoLevel: return IsLayerClosed(param);
    case ShopIDUnlockType_Level: return engine::Global<PlayerStatePort>().playerLevel() < param;
    case ShopIDUnlockType_Story: return !engine::Global<PlayerStatePort>().isMainStoryPassed(param);
    // An offer without a condition, or with a kind not listed above, is open.
    default: return false;
  }
}

void StoreConfig::SetBuyCount(int id, int boughtCount) {
  // An id without a row is passed over, which covers offers that the load left out for another
  // platform.
  if (StoreConfig* offer = GetData(id)) offer->boughtCount = boughtCount;
}

void StoreConfig::InitInstance() {
  for (auto [row, cells] : ReadRows("Shop")) {
    // Skipped before both registrations, so the offer can be found neither by id nor through its
    // page and tab.
    if (row->ShowPlatform != kEveryPlatform && row->ShowPlatform != UtilForMacro::GetRuntimeOS()) continue;
    row->_showName = ToI18n(row->_showName);
    row->UnlockTips = ToI18n(row->UnlockTips);
    row->firstExtraItem = ItemConfig::_()->GetData(row->firstExtraItemId);
    row->extraItem = ItemConfig::_()->GetData(row->extraItemId);
    TryAddItem(row->id, row);
    // The same row is filed here and by id, so a count set through `SetBuyCount` shows in the
    // lists too. The ordered maps and the vector keep table order, which the stable sorts fall
    // back on for ties.
    dataDics[row->shopType][row->subType].push_back(row);
  }
}

}  // namespace vorda
