// The calendar, the activities, the shop's counts, the gift packs and the walking trader of the sample deployment.
#include "core/time/date_time.h"
#include "core/time/util_time.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/home/hon_jin_config.h"
#include "design/items/item_config.h"
#include "design/shop/gift_configs.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "design/shop/walk_store_config.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/shop_records.h"

namespace vorda::devserver {
namespace {

constexpr int64_t kDay = 24 * 60 * 60;
/// The one walking trader of the sample content, and the place in the home base where he stands.
constexpr int kWalkingTrader = 1;
constexpr int kTraderLocation = 99995;
constexpr int kSevenDayPack = 70002;

// What the veteran has bought: the specials ticket, which is sold once, and one of the two of offer 1013.
constexpr Game::ShopData kVeteranPurchases[] = {{.ShopID = 1012, .BuyCount = 1}, {.ShopID = 1013, .BuyCount = 1}};

DateTime ToDate(int64_t serverTime) { return DateTime::LocalEpoch().AddSeconds(static_cast<double>(serverTime)); }

void SendCalendar(Context& context) {
  context.Push<&IClientCmds::ServerDateNtf>(UtilTime::DateTimeToUnixTimestamp(NextGameDayStart(Now())),
                                            static_cast<int32_t>(GameWeekOf(Now())));
}

/// Every activity of the table runs while its own dates say so, and the server sends those dates in its own form. The
/// table's activities run for years, so the stand-in schedules them a game week at a time, as a live deployment
/// would: each closes at the end of this week, or at its own close if that comes first.
void SendActivities(Context& context) {
  const DateTime now = ToDate(Now());
  const DateTime weekEnd = NextGameWeekStart(Now());
  Game::OperationList running;
  Game::OperationMgrList times;
  for (const OperationConfig* activity : OperationConfig::_()->Rows()) {
    if (now < activity->DateOpenTime || now >= activity->DateCloseTime) continue;
    running.Operations.push_back(activity->ID);
    times.ListData.push_back({.OpId = activity->ID,
                              .OpenTime = activity->DateOpenTime.ToString(),
                              .CloseTime = std::min(activity->DateCloseTime, weekEnd).ToString(),
                              .ShowTime = activity->ShowTime});
  }
  context.Push<&IClientCmds::OperationMgrActivityNtf>(times);
  context.Push<&IClientCmds::OperationActivityNtf>(running);
}

/// The trader comes with all of his goods each game day, and leaves when it ends.
void StockTrader(Game::PlayerWrap& player) {
  const int64_t leaves = UtilTime::DateTimeToUnixTimestamp(NextGameDayStart(Now()));
  if (player.WalkShopTime == leaves) return;
  player.WalkShopTime = leaves;
  player.WalkShop.clear();
  for (const WalkStoreConfig* goods : WalkStoreConfig::_()->Rows()) {
    if (goods->walkID == kWalkingTrader) player.WalkShop.push_back({.WalkID = goods->walkID, .ShopID = goods->id});
  }
}

/// The veteran finds him in the courtyard, where he stays until he leaves; the client learns his time from his place.
void PlaceTrader(Game::PlayerWrap& player) {
  const HonJinConfig* place = HonJinConfig::_()->GetData(kTraderLocation);
  if (!place) return;
  PutRecord(player.Honjin.Honjins, &Game::HonjinDate::HonjinID,
            Game::HonjinDate{.HonjinID = place->HonjinID,
                             .HonjinArea = place->HonjinArea,
                             .HonjinPost = place->HonjinPost,
                             .HonjinFinishTime = player.WalkShopTime});
}

void SendTrader(Context& context) {
  Game::PlayerWrap& player = context.Player();
  StockTrader(player);
  context.Push<&IClientCmds::TriggerShopDataNtf>(Game::WalkShopDataList{player.WalkShop});
  Game::HonjinDate* trader = FindRecord(player.Honjin.Honjins, &Game::HonjinDate::HonjinID, kTraderLocation);
  if (!trader || trader->HonjinFinishTime == player.WalkShopTime) return;
  trader->HonjinFinishTime = player.WalkShopTime;
  context.Push<&IClientCmds::HonjinChangeNtf>(*trader);
}

/// A gift pack gives its daily items until it expires.
void CountGiftDays(Game::PlayerWrap& player) {
  for (Game::ShopGiftData& gift : player.ShopGifts) {
    gift.ExpireDays = static_cast<int32_t>(std::max<int64_t>(0, (gift.ExpireTimestamp - Now() + kDay - 1) / kDay));
  }
}

void OpenShop(Account& account) {
  if (!IsVeteran(account)) return;
  Game::PlayerWrap& player = account.player;
  player.Shops.assign(std::begin(kVeteranPurchases), std::end(kVeteranPurchases));
  StockTrader(player);
  PlaceTrader(player);
  player.ShopGifts = {{.ItemID = kSevenDayPack, .ExpireTimestamp = player.CreateTime + 5 * kDay}};
}

void OpenTheDay(Context& context) {
  Game::PlayerWrap& player = context.Player();
  SendTrader(context);
  CountGiftDays(player);
  SendCalendar(context);
  SendActivities(context);
}

/// Changes a count and tells the client the new total.
void ChangeItem(Context& context, int itemID, int change) {
  const int total = AddItemCount(context.Player(), itemID, change);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = itemID, .Count = total}}});
}

/// Gives goods that were bought: a weapon as weapons of their own, as the smithy makes them, anything else as a count.
void GiveGoods(Context& context, const Game::ItemData& goods) {
  const ItemConfig* row = ItemConfig::_()->GetData(goods.ItemID);
  if (!row || row->ItemType != ItemType::GOODS_TYPE_WEAPON) return ChangeItem(context, goods.ItemID, goods.Count);
  for (int i = 0; i < goods.Count; ++i) {
    if (!Contains(context.Player().UnlockWeapon, goods.ItemID))
      context.Push<&IClientCmds::UnlockWeaponNtf>(goods.ItemID);
    context.Push<&IClientCmds::EquipDataNtf>(AddWeapon(context.Player(), goods.ItemID));
  }
}

/// The price of each purchase in turn, as the entry's price steps say from the purchases made so far.
int64_t PriceOf(const StoreConfig& entry, int bought, int count, int& currency) {
  currency = entry._currencyId;
  int64_t price = 0;
  for (int nth = bought + 1; nth <= bought + count; ++nth) {
    const PriceChangeConfig* step = entry.PriceChange ? PriceChangeConfig::_()->GetPrice(entry.id, nth) : nullptr;
    if (step) currency = step->NeedItemID;
    price += step ? step->NeedCount : entry._currencyCount;
  }
  return price;
}

/// A gift pack is opened as it is bought: its items at once, and from the next day its daily items until it expires.
/// The client shows the pack's contents itself.
void OpenPacks(Context& context, const GiftPackConfig& pack, int count) {
  for (size_t line = 0; line < pack.immediatelyItemID.size(); ++line) {
    ChangeItem(context, pack.immediatelyItemID[line], pack.immediatelyItemCnt[line] * count);
  }
  if (pack.totalDays == 0) return;
  Game::PlayerWrap& player = context.Player();
  const Game::ShopGiftData* held = FindRecord(player.ShopGifts, &Game::ShopGiftData::ItemID, pack.giftId);
  const int64_t from = held ? std::max(held->ExpireTimestamp, Now()) : Now();
  Game::ShopGiftData gift{.ItemID = pack.giftId, .ExpireTimestamp = from + count * pack.totalDays * kDay};
  PutRecord(player.ShopGifts, &Game::ShopGiftData::ItemID, gift);
  CountGiftDays(player);
  context.Push<&IClientCmds::ShopGiftNtf>(*FindRecord(player.ShopGifts, &Game::ShopGiftData::ItemID, pack.giftId));
}

/// Sells `Count` of an entry: its limit, its price in its currency, then the goods, with the bonus of the period's
/// first purchase and that of every purchase, and a list of what was gained.
void Buy(Context& context, const Game::ShopBuyData& order) {
  const StoreConfig* entry = StoreConfig::_()->GetData(order.ShopID);
  Require(entry != nullptr && order.Count > 0, ErrCode::ERR_INPUT_INVALID);
  Game::PlayerWrap& player = context.Player();
  Game::ShopData* record = FindRecord(player.Shops, &Game::ShopData::ShopID, order.ShopID);
  const int bought = record ? record->BuyCount : 0;
  Require(entry->buyCount == 0 || bought + int64_t{order.Count} <= entry->buyCount, ErrCode::ERR_SHOP_BUY_COUNT_MAX);

  int currency = 0;
  const int64_t price = PriceOf(*entry, bought, order.Count, currency);
  Pay(context, currency, price);
  PutRecord(player.Shops, &Game::ShopData::ShopID,
            Game::ShopData{.ShopID = order.ShopID, .BuyCount = bought + order.Count});
  context.Push<&IClientCmds::ShopDataNtf>(
      Game::ShopDataList{{{.ShopID = order.ShopID, .BuyCount = bought + order.Count}}});
  AdvanceTasks(context, Deed::ShopPurchase, 1);
  if (const GiftPackConfig* pack = GiftPackConfig::_()->GetData(entry->itemId))
    return OpenPacks(context, *pack, order.Count);
  Game::ItemDataList gained{{{.ItemID = entry->itemId, .Count = entry->itemCount * order.Count}}};
  const auto addBonus = [&](const ItemConfig* item, int count) {
    if (!item || count <= 0) return;
    Game::ItemData* same = FindRecord(gained.ItemDatas, &Game::ItemData::ItemID, item->ItemID);
    if (same)
      same->Count += count;
    else
      gained.ItemDatas.push_back({.ItemID = item->ItemID, .Count = count});
  };
  if (bought == 0) addBonus(entry->firstExtraItem, entry->firstExtraCount);
  addBonus(entry->extraItem, entry->extraCount * order.Count);
  for (const Game::ItemData& item : gained.ItemDatas) GiveGoods(context, item);
  context.Push<&IClientCmds::GetItemListNtf>(gained);
}

/// Sells `Count` of the trader's goods while he is there: his limit, his price, then the goods and the new count.
void BuyFromTrader(Context& context, const Game::WalkShopBuyData& order) {
  Game::PlayerWrap& player = context.Player();
  Require(order.Count > 0, ErrCode::ERR_INPUT_INVALID);
  Require(Now() < player.WalkShopTime, ErrCode::ERR_WALK_HAVE_LEAVE);
  const WalkStoreConfig* goods = WalkStoreConfig::_()->GetData({order.WalkID, order.ShopID});
  Game::WalkShopData* offer = nullptr;
  for (Game::WalkShopData& entry : player.WalkShop) {
    if (entry.WalkID == order.WalkID && entry.ShopID == order.ShopID) offer = &entry;
  }
  Require(goods != nullptr && offer != nullptr, ErrCode::ERR_INPUT_INVALID);
  Require(goods->buyCount == 0 || offer->BuyCount + int64_t{order.Count} <= goods->buyCount,
          ErrCode::ERR_SHOP_BUY_COUNT_MAX);
  Pay(context, goods->currencyId, int64_t{goods->currencyCount} * order.Count);
  const int gained = goods->itemCount * order.Count;
  ChangeItem(context, goods->itemId, gained);
  offer->BuyCount += order.Count;
  context.Push<&IClientCmds::TriggerShopUpdateNtf>(Game::WalkShopDataList{{*offer}});
  context.Push<&IClientCmds::GetItemListNtf>(Game::ItemDataList{{{.ItemID = goods->itemId, .Count = gained}}});
}

const Registration kShop({
    .requests = {{ServerCSCmdsCodes::SHOP_BUY, Buy}, {ServerCSCmdsCodes::WALK_SHOP_BUY, BuyFromTrader}},
    .onCreate = OpenShop,
    .onLogin = OpenTheDay,
});

}  // namespace
}  // namespace vorda::devserver
