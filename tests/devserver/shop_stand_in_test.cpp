// What the stand-in tells a client at login about the calendar, the activities and the shop.
#include <gmock/gmock.h>

#include "core/time/date_time.h"
#include "core/util/queries.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/shop/store_config.h"
#include "design/shop/walk_store_config.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "engine/object/time.h"
#include "net/records/activity_records.h"
#include "net/records/constants.h"
#include "net/records/gacha_records.h"
#include "net/records/home_records.h"
#include "net/records/item_records.h"
#include "net/records/shop_records.h"
#include "support/player.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::ElementsAre;
using testing::Field;
using namespace Game::GOODS_ID;
using testing::Contains;
using testing::Not;
using testing::SizeIs;

class StandInShop : public StandInTest {
 protected:
  // An item without a record counts as zero, so a test can also ask for something that must not be
  // among the items, such as a weapon or an opened pack.
  int Held(int itemID) {
    const Game::ItemData* held = FindRecord(context.Player().Items, &Game::ItemData::ItemID, itemID);
    return held ? held->Count : 0;
  }
};

TEST_F(StandInShop, SendsTheGameDayAndItsWeek) {
  LogIn("ada");
  const auto [nextDay, week] = Pushed<int64_t, int32_t>(SERVER_DATE_NTF);
  // The seconds are counted from the local epoch, so this gives five only if the server's day
  // turns at five local time. From Wednesday noon that is Thursday at five, 17 hours on, which is
  // within the day that the bounds below allow.
  EXPECT_EQ(DateTime::LocalEpoch().AddSeconds(static_cast<double>(nextDay)).TimeOfDay(), TimeSpan::FromHours(5));
  EXPECT_GT(nextDay, kWednesdayNoon);
  EXPECT_LE(nextDay - kWednesdayNoon, 24 * 60 * 60);
  // Exactly seven days on, the week's number has to be one higher. The old pushes are dropped so
  // that the number read is the second login's.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 7 * 24 * 60 * 60));
  context.pushes.clear();
  LogIn("ada");
  EXPECT_EQ(std::get<1>(Pushed<int64_t, int32_t>(SERVER_DATE_NTF)), week + 1);
}

TEST_F(StandInShop, RunsTheActivitiesOfTheTableOnTheirOwnDates) {
  LogIn("ada");
  const auto [running] = Pushed<Game::OperationList>(OPERATION_ACTIVITY_NTF);
  EXPECT_THAT(running.Operations, SizeIs(OperationConfig::_()->Rows().size()));
  const auto [times] = Pushed<Game::OperationMgrList>(OPERATION_MGR_ACTIVITY_NTF);
  // This refers to the row itself, so the opening time is copied before the pushed times are
  // applied; otherwise the check afterwards would compare the field with itself.
  const OperationConfig& festival = *OperationConfig::_()->GetData(times.ListData.at(0).OpId);
  const DateTime opened = festival.DateOpenTime;
  OperationConfigHelper::Do(times);
  EXPECT_EQ(festival.DateOpenTime, opened);
  EXPECT_EQ(festival.OpenTime, "2020.01.01 05:00:00");
}

TEST_F(StandInShop, HoldsTheActivitiesOfTheTableAGameWeekAtATime) {
  // Logs in at the given moment and returns how long the first activity still runs. A closing time
  // that can't be parsed becomes a default DateTime, so an empty optional is not read.
  const auto closeAfter = [&](int64_t now) {
    engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(now));
    context.pushes.clear();
    LogIn("ada");
    const auto [times] = Pushed<Game::OperationMgrList>(OPERATION_MGR_ACTIVITY_NTF);
    const std::optional<DateTime> close = DateTime::TryParse(times.ListData.at(0).CloseTime);
    return close.value_or(DateTime()) - DateTime::LocalEpoch().AddSeconds(static_cast<double>(now));
  };
  constexpr int64_t kHour = 60 * 60;
  // From Wednesday noon to Monday at five; from Monday at four, an hour; from Monday at five, a whole week.
  EXPECT_EQ(closeAfter(kWednesdayNoon), TimeSpan::FromHours(4 * 24 + 17));
  EXPECT_EQ(closeAfter(kWednesdayNoon + (4 * 24 + 16) * kHour), TimeSpan::FromHours(1));
  // The turn of the week belongs to the new week: at Monday five the answer is seven days, not
  // zero, so the activity doesn't lapse between two weeks.
  EXPECT_EQ(closeAfter(kWednesdayNoon + (4 * 24 + 17) * kHour), TimeSpan::FromDays(7));
}

TEST_F(StandInShop, TheVeteransPurchasesGiftPackAndTraderUseTheTablesIds) {
  LogIn("veteran");
  const Game::PlayerWrap& player = context.Player();
  ASSERT_THAT(player.ShopGifts, SizeIs(1));
  EXPECT_EQ(player.ShopGifts[0].ExpireDays, 5);

  // SoldOut, strLimit and TimeToRefresh are not given a player, so the client side has to be
  // logged in as her before the rows can answer from her purchases.
  test::LogInAs(player);
  StoreConfig* shop = StoreConfig::_();
  EXPECT_TRUE(shop->SoldOut(shop->GetData(1012)));
  EXPECT_EQ(shop->GetData(1013)->strLimit(), _ToI18nFormate("TimeRefresh_None", 2) + "(1/2)");
  EXPECT_EQ(shop->GetData(6002)->TimeToRefresh(), 5);

  std::vector<int> currencies;
  EXPECT_THAT(WalkStoreConfig::_()->GetItems(player.WalkShop, currencies), SizeIs(3));
  // GetItems fills this list beside its result. Three goods give two entries, so a currency shared
  // by several goods is listed once.
  EXPECT_THAT(currencies, ElementsAre(1, 2));
}

TEST_F(StandInShop, AnswersTheDrawHistoryWithAPush) {
  LogIn("ada");
  // The body is the bare id, and the history comes back with the same id in it.
  Handle(ServerCSCmdsCodes::LOTTERY_RECORD_LIST, int32_t{2});
  const auto [history] = Pushed<Game::LotteryRecordListData>(LOTTERY_RECORD_LIST_NTF);
  EXPECT_EQ(history.Id, 2);
  EXPECT_THAT(history.Records, SizeIs(2));
}

TEST_F(StandInShop, SellsForDiamondsAndThenStarDiamondsUpToTheLimit) {
  LogIn("ada");
  SetItemCount(context.Player(), GOODS_ID_RMB, 60);
  SetItemCount(context.Player(), GOODS_ID_PENGLAISHI, 100);
  const StoreConfig& manual = *StoreConfig::_()->GetData(1008);
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = manual.id, .Count = 2});
  EXPECT_EQ(Held(GOODS_ID_RMB), 0);
  // Diamonds go first and star diamonds cover the rest. At a price of 50, say, two cost 100: the
  // 60 diamonds go, 40 star diamonds follow and 60 stay. The holdings set above fit prices from 30
  // to 80; below that diamonds would be left over, and above it the purchase would be refused.
  EXPECT_EQ(Held(GOODS_ID_PENGLAISHI), 100 - (2 * manual._currencyCount - 60));
  EXPECT_EQ(Held(manual.itemId), 2 * manual.itemCount);
  const auto [bought] = Pushed<Game::ShopDataList>(SHOP_DATA_NTF);
  EXPECT_THAT(bought.ShopDatas, ElementsAre(Field(&Game::ShopData::BuyCount, 2)));
  const auto [gained] = Pushed<Game::ItemDataList>(GETITEMLIST_NTF);
  EXPECT_THAT(gained.ItemDatas, ElementsAre(Field(&Game::ItemData::Count, 2 * manual.itemCount)));

  const auto refusal = [&](int count) {
    return RefusalOf(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = manual.id, .Count = count});
  };
  // Two are bought already, so the whole limit on top goes over it: with a limit of 5, 2 + 5 is
  // more than 5.
  EXPECT_EQ(refusal(manual.buyCount), ErrCode::ERR_SHOP_BUY_COUNT_MAX);
  // The diamonds are used up by now, so one star diamond less than the price is one too few in
  // all.
  SetItemCount(context.Player(), GOODS_ID_PENGLAISHI, manual._currencyCount - 1);
  EXPECT_EQ(refusal(1), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(refusal(0), ErrCode::ERR_INPUT_INVALID);
}

// The gold's first purchase of the day doubles it, as its offer says; the second is the plain amount.
TEST_F(StandInShop, TheFirstPurchaseOfTheDayBringsItsBonusWithIt) {
  LogIn("ada");
  const StoreConfig& gold = *StoreConfig::_()->GetData(1002);
  ASSERT_TRUE(gold.firstExtraItem);
  ASSERT_EQ(gold.firstExtraItem->ItemID, GOODS_ID_GOLD);
  ASSERT_EQ(gold.firstExtraCount, gold.itemCount) << "the offer's mark reads \"First x2\"";
  SetItemCount(context.Player(), GOODS_ID_RMB, 1000);
  // Starting from zero, the holding is just what the purchases bring. With 1000 gold in the offer
  // that is 2000 after the first and 3000 after the second.
  SetItemCount(context.Player(), GOODS_ID_GOLD, 0);
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = gold.id, .Count = 1});
  EXPECT_EQ(Held(GOODS_ID_GOLD), 2 * gold.itemCount);
  const auto [first] = Pushed<Game::ItemDataList>(GETITEMLIST_NTF);
  // Goods and bonus arrive as one entry with their sum, not as two entries.
  EXPECT_THAT(first.ItemDatas, ElementsAre(Field(&Game::ItemData::Count, 2 * gold.itemCount)));
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = gold.id, .Count = 1});
  EXPECT_EQ(Held(GOODS_ID_GOLD), 3 * gold.itemCount);
  const auto [second] = Pushed<Game::ItemDataList>(GETITEMLIST_NTF);
  EXPECT_THAT(second.ItemDatas, ElementsAre(Field(&Game::ItemData::Count, gold.itemCount)));
}

TEST_F(StandInShop, AWeaponIsBoughtAsAWeapon) {
  LogIn("ada");
  const StoreConfig& sword = *StoreConfig::_()->GetData(2004);
  ASSERT_EQ(ItemConfig::_()->GetData(sword.itemId)->ItemType, ItemType::GOODS_TYPE_WEAPON);
  SetItemCount(context.Player(), sword._currencyId, sword._currencyCount);
  const size_t weapons = context.Player().Equips.size();
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = sword.id, .Count = 1});
  EXPECT_EQ(Held(sword.itemId), 0) << "no count of it";
  ASSERT_THAT(context.Player().Equips, SizeIs(weapons + 1));
  EXPECT_EQ(context.Player().Equips.back().EquipID, sword.itemId);
  const auto [weapon] = Pushed<Game::EquipData>(EQUIP_DATA_NTF);
  EXPECT_EQ(weapon.EquipUID, context.Player().Equips.back().EquipUID);
  EXPECT_EQ(std::get<0>(Pushed<int32_t>(UNLOCK_WEAPON_NTF)), sword.itemId) << "her first of its kind";
  // Paying may change the currency's count, so item changes as such are allowed; the weapon's id
  // must not be among them, because a weapon is told through EQUIP_DATA_NTF.
  for (const auto& [changed] : AllPushed<Game::ItemDataList>(ITEM_CHANGE_NTF)) {
    EXPECT_THAT(changed.ItemDatas, Not(Contains(Field(&Game::ItemData::ItemID, sword.itemId))));
  }
  const auto [gained] = Pushed<Game::ItemDataList>(GETITEMLIST_NTF);
  EXPECT_THAT(gained.ItemDatas, ElementsAre(Field(&Game::ItemData::ItemID, sword.itemId)));
}

TEST_F(StandInShop, AGiftPackIsOpenedAsItIsBought) {
  LogIn("ada");
  SetItemCount(context.Player(), GOODS_ID_RMB, 1000);
  const int coins = Held(GOODS_ID_GOLD);
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = 1014, .Count = 1});
  EXPECT_EQ(Held(GOODS_ID_GOLD), coins + 20000) << "its items at once";
  EXPECT_EQ(Held(70001), 0) << "not the pack itself";
  EXPECT_THAT(PushCodes(), Not(Contains(GETITEMLIST_NTF))) << "the client shows the pack's contents itself";

  // This pack is spread over days, so a gift record goes out with its full seven days.
  Handle(ServerCSCmdsCodes::SHOP_BUY, Game::ShopBuyData{.ShopID = 1015, .Count = 1});
  const auto [gift] = Pushed<Game::ShopGiftData>(SHOPGIFT_NTF);
  EXPECT_EQ(gift.ItemID, 70002);
  EXPECT_EQ(gift.ExpireDays, 7) << "its daily items from now on";
}

TEST_F(StandInShop, TheTraderSellsUpToHisLimitUntilHeLeaves) {
  LogIn("veteran");
  const Game::HonjinDate* place = FindRecord(context.Player().Honjin.Honjins, &Game::HonjinDate::HonjinID, 99995);
  ASSERT_TRUE(place);
  EXPECT_EQ(place->HonjinFinishTime, context.Player().WalkShopTime) << "he stands in the courtyard until he leaves";
  const WalkStoreConfig& goods = *WalkStoreConfig::_()->GetData({1, 1});
  // Enough for ten, so two purchases leave the price of eight, and the refusals for limit and
  // input below don't come from a lack of money.
  SetItemCount(context.Player(), goods.currencyId, 10 * goods.currencyCount);
  const int held = Held(goods.itemId);
  Handle(ServerCSCmdsCodes::WALK_SHOP_BUY, Game::WalkShopBuyData{.WalkID = 1, .ShopID = 1, .Count = 2});
  EXPECT_EQ(Held(goods.itemId), held + 2 * goods.itemCount);
  EXPECT_EQ(Held(goods.currencyId), 8 * goods.currencyCount);
  const auto [bought] = Pushed<Game::WalkShopDataList>(TRIGGER_SHOP_UPDATE_NTF);
  EXPECT_THAT(bought.Data, ElementsAre(Field(&Game::WalkShopData::BuyCount, 2)));

  const auto refusal = [&](int shop, int count) {
    return RefusalOf(ServerCSCmdsCodes::WALK_SHOP_BUY,
                     Game::WalkShopBuyData{.WalkID = 1, .ShopID = shop, .Count = count});
  };
  EXPECT_EQ(refusal(1, 1), ErrCode::ERR_SHOP_BUY_COUNT_MAX) << "he had two";
  EXPECT_EQ(refusal(9, 1), ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(refusal(2, 0), ErrCode::ERR_INPUT_INVALID);
  SetItemCount(context.Player(), goods.currencyId, 0);
  EXPECT_EQ(refusal(2, 1), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // The moment of leaving already counts as gone. The request is the one just refused for lack of
  // money, and he still can't be paid, so the departure is checked before the cost.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(context.Player().WalkShopTime));
  EXPECT_EQ(refusal(2, 1), ErrCode::ERR_WALK_HAVE_LEAVE);
}

}  // namespace
}  // namespace vorda::devserver
