// The shop's pages, tabs, offers, prices and red points, for the veteran on a Wednesday.
#include <limits>

#include "design/framework/locale/to_i18n.h"
#include "design/shop/store_config.h"
#include "design/shop/store_type_configs.h"
#include "engine/object/global.h"
#include "player/store_fixture.h"
#include "script/vorda_lua.h"
#include "support/tables.h"

namespace vorda {
namespace {

using enum Game::TimeRefresh;

// Tabs 11 and 61 belong to pages 1 and 6; the two larger numbers are ids of single offers.
constexpr int kSupplies = 11;
constexpr int kGiftPacks = 61;
constexpr int kDailyPotions = 1001;
constexpr int kSevenDayPack = 6002;

class ShopTables : public StoreTest {
 protected:
  // The ids keep the order in which GetItems gives the offers, so tests can check sorting too; the
  // tab's currencies are dropped.
  std::vector<int> Offers(int page, int tab) const {
    std::optional<std::vector<int>> currencies;
    return Each(shop->GetItems(page, tab, currencies), &StoreConfig::id);
  }

  // Gives the table's own row, not a copy, so what a test writes to it is what the shop reads
  // next. The id must exist, since the result is dereferenced unchecked.
  StoreConfig& Offer(int id) const { return *shop->GetData(id); }

  // Fetched once, when the fixture is built. A test that resets the globals has to ask
  // StoreConfig::_() again.
  StoreConfig* shop = StoreConfig::_();
};

TEST_F(ShopTables, PagesTabsAndOffersFollowTheirOrderAndConditions) {
  EXPECT_THAT(shop->GetShopTypes(), ElementsAre(1, 2, 8, 5)) << "the festival pages wait for their activity";
  EXPECT_THAT(shop->GetSubShopTypes(1), ElementsAre(11, 12, 101));

  // Starts with a value that no offer here uses, to show that GetItems replaces the list instead
  // of adding to it.
  std::optional<std::vector<int>> currencies = std::vector{99};
  const auto supplies = shop->GetItems(1, kSupplies, currencies);
  EXPECT_THAT(Each(supplies, &StoreConfig::id), ElementsAre(1001, 1002, 1003, 1004, 1005, 1008))
      << "weekend goods are gone on a Wednesday, and a locked offer comes last";
  EXPECT_THAT(currencies, testing::Optional(ElementsAre(2, 1)));
  EXPECT_FALSE(shop->Lock(&Offer(1008))) << "she is above level 5";
  EXPECT_THAT(shop->GetItems(1, 99, currencies), IsEmpty());
  EXPECT_EQ(currencies, std::nullopt) << "a tab without offers has no top bar";

  EXPECT_FALSE(shop->isSubShopOpen(31));
  // One running activity brings in pages 3 and 7 at their sorted places, not at the end, and opens
  // tab 31 with them.
  store->operationList = {{1}};
  EXPECT_THAT(shop->GetShopTypes(), ElementsAre(1, 3, 2, 8, 7, 5));
  EXPECT_TRUE(shop->isSubShopOpen(31));
}

TEST_F(ShopTables, ATableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // The expected column stands second in each pair, so an answer that merely followed the order of
  // this list would fail.
  const struct {
    std::vector<std::string> without;
    std::string firstMissing;
  } cases[] = {
      {{"ID", "ShopType"}, "ShopType"},
      {{"SortOrder", "ItemID"}, "ItemID"},
      {{"NeedCount", "OrinNeedCount"}, "OrinNeedCount"},
      {{"Mode", "ItemCount"}, "ItemCount"},
      {{"ExtraCount", "FirstExtraItemID"}, "FirstExtraItemID"},
      {{"ShowPlatform", "ShowName"}, "ShowName"},
      {{"PriceChange", "ShowSellout"}, "ShowSellout"},
  };
  for (const auto& each : cases) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    test::ProvideRows("Shop", "ID\n1", each.without);
    EXPECT_EQ(test::FirstMissingColumn([] { StoreConfig::InitOrReset(true); }), each.firstMissing);
  }
}

TEST_F(ShopTables, PurchasesClimbThePriceStepsUntilTheOfferIsSoldOut) {
  StoreConfig& potions = Offer(kDailyPotions);
  // The price is that of the next purchase: with none bought it is 20, after one 40, after two 80.
  // The loop leaves the count at 2, which the label below shows as 2/3.
  for (const auto [bought, price] : {std::pair{0, 20}, {1, 40}, {2, 80}}) {
    shop->SetBuyCount(kDailyPotions, bought);
    EXPECT_EQ(potions.currencyCount(), price) << bought;
    EXPECT_FALSE(shop->SoldOut(&potions));
  }
  EXPECT_EQ(potions.strLimit(), "3 a day (2/3)");
  shop->SetBuyCount(kDailyPotions, 3);
  // A count for another id must not disturb the potions.
  shop->SetBuyCount(4242, 1);
  EXPECT_TRUE(shop->SoldOut(&potions));
  EXPECT_EQ(potions.currencyCount(), 80) << "the table's longest ladder has three steps";
  // Potions head this tab while they can be bought; sold out, they drop behind even the locked
  // offer.
  EXPECT_EQ(Offers(1, kSupplies).back(), kDailyPotions);

  StoreConfig& once = Offer(1012);
  shop->SetBuyCount(once.id, 1);
  EXPECT_EQ(Offers(1, 12).back(), once.id) << "a sold-out offer that asks to stay";
  // Without this flag a sold-out offer leaves the list altogether.
  once.ShowSellout = false;
  EXPECT_THAT(Offers(1, 12), ElementsAre(1011, 1014, 1015, 1013));
}

TEST_F(ShopTables, ScriptsReadTheLabelSpritesThatTheCellsShow) {
  Offer(1001).SpecialIcon = 3;
  EXPECT_EQ(Offer(1001).SpecialIconPath(), "UIMain/Txt/shop_txt_xinrenchaozhi");
  const std::vector<Any> read =
      VordaLua::DoString("return #vorda.StoreConfig.iconsPath, vorda.StoreConfig.iconsPath[5]");
  ASSERT_EQ(read.size(), 2u);
  // Lua counts from 1, so index 5 is the last of the five paths.
  EXPECT_EQ(read[0].As<int>(), 5);
  EXPECT_EQ(read[1].As<std::string>(), "UIMain/Txt/shop_txt_yueka");
}

TEST_F(ShopTables, DaysUntilTheLimitIsReset) {
  struct Case {
    Game::TimeRefresh refresh;
    std::vector<int> days;
    int left;
  };
  StoreConfig& offer = Offer(1007);
  // Counted from Wednesday, day 3. A week ends on Monday, 5 days off. For days 1 and 5 the nearer
  // is Friday, 2 days off; for 1 and 2 it is Monday, 5 off. When only today is listed, the next
  // reset is a full week away, not 0.
  for (const Case& c : {Case{TimeRefresh_None, {}, 0},
                        {TimeRefresh_Day, {}, 1},
                        {TimeRefresh_Week, {}, 5},
                        {TimeRefresh_Month, {}, 19},
                        {TimeRefresh_SpecialWeekDay, {3}, 7},
                        {TimeRefresh_SpecialWeekDay, {1, 5}, 2},
                        {TimeRefresh_SpecialWeekDay, {1, 2}, 5}}) {
    offer.timeRefresh = c.refresh;
    offer.WeekDayLimit = c.days;
    EXPECT_EQ(offer.TimeToRefresh(), c.left) << engine::EnumName(c.refresh) << " " << c.days.size();
  }
  store->SetSeverTime(1'711'886'400);  // The last day of March.
  offer.timeRefresh = TimeRefresh_Month;
  EXPECT_EQ(offer.TimeToRefresh(), 1);
  store->SetSeverTime(std::numeric_limits<int64_t>::max());  // The last day of the calendar.
  EXPECT_EQ(offer.TimeToRefresh(), 1);

  offer.timeRefresh = TimeRefresh_SpecialWeekDay;
  offer.WeekDayLimit = {0, 6};
  EXPECT_EQ(offer.strLimit(), "Weekends only, limit 1");
  // Both weekend days are present, in any order, so Tuesday goes unnamed.
  offer.WeekDayLimit = {6, 0, 2};
  EXPECT_EQ(offer.strLimit(), "Weekends only, limit 1") << "the weekend stands for the days among them";
  // Each other day is named by the locale's word for its number, after its word for a week.
  offer.WeekDayLimit = {1, 3};
  EXPECT_EQ(offer.strLimit(), ToI18n("week") + ToI18n("chinese_1") + ToI18n("week") + ToI18n("chinese_3") +
                                  _ToI18nFormate("TimeRefresh_SellOnly", 1));
}

TEST_F(ShopTables, ATabIsRedUntilSeenAndStaysSeenAfterARestart) {
  EXPECT_THAT(shop->checkStoreRed(), ElementsAre(kSupplies, 12, 21, 501, 801))
      << "first tabs, and one-off offers unseen";
  shop->RecordSub(1, kSupplies);
  shop->RecordSub(1, 12);
  EXPECT_THAT(shop->checkStoreRed(), ElementsAre(21, 501, 801));

  // Acts as a restart: the globals go first, then a new snapshot logs in. What was recorded as
  // seen must come from outside them.
  engine::ResetGlobals();
  snapshot = test::SampleSnapshot("veteran");
  store = test::LogInAs(snapshot);
  EXPECT_THAT(StoreConfig::_()->checkStoreRed(), ElementsAre(21, 501, 801));

  store->SetSeverTime(store->UpdateServerTime() + 3 * 86'400);  // Saturday.
  EXPECT_THAT(StoreConfig::_()->checkStoreRed(), ElementsAre(kSupplies, 21, 501, 801)) << "the weekend goods, unseen";
  StoreConfig::_()->RecordSub(1, kSupplies);
  EXPECT_THAT(StoreConfig::_()->checkStoreRed(), ElementsAre(21, 501, 801));
  // Only the week number moves, not the clock: a tab of weekend goods is seen for one week at a
  // time.
  store->serverWeek += 1;
  EXPECT_THAT(StoreConfig::_()->checkStoreRed(), ElementsAre(kSupplies, 21, 501, 801)) << "a new week of weekend goods";
}

TEST_F(ShopTables, AGiftPackThatRanOutIsNewsUntilSeen) {
  const int64_t now = store->UpdateServerTime();
  const StoreConfig& pack = Offer(kSevenDayPack);
  // The 3 days come from ExpireDays; the timestamp is just a minute ahead and decides only whether
  // the pack still runs.
  store->ShopGifts = {{.ItemID = pack.itemId, .ExpireDays = 3, .ExpireTimestamp = now + 60}};
  EXPECT_EQ(pack.TimeToRefresh(), 3);
  EXPECT_FALSE(shop->CheckStoreItem(&pack)) << "still running";

  // A second gift of the same item has expired while the first still runs, and that is enough to
  // make news.
  store->ShopGifts.push_back({.ItemID = pack.itemId, .ExpireTimestamp = now - 60});
  EXPECT_TRUE(shop->CheckStoreItem(&pack));
  shop->RecordItem(&pack);
  EXPECT_FALSE(shop->CheckStoreItem(&pack)) << "recording the expiry itself clears it";

  // Page 6 is not among the pages that the first test lists, so its row is set to show in the
  // store before its tab is checked for red.
  StoreTypeConfig::_()->GetData(6)->ShowType = StoreTypeConfig::StoreShowType::InStore;
  shop->RecordSub(6, kGiftPacks);
  EXPECT_FALSE(shop->checkStoreRed().contains(kGiftPacks));
  // This gift expired 50 seconds after the one already recorded, so the earlier record does not
  // cover it, and both tab and offer are news again.
  store->ShopGifts.push_back({.ItemID = pack.itemId, .ExpireTimestamp = now - 10});
  EXPECT_TRUE(shop->checkStoreRed().contains(kGiftPacks));
  EXPECT_TRUE(shop->CheckStoreItem(&pack));
}

}  // namespace
}  // namespace vorda
