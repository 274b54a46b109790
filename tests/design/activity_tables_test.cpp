// Activities as the server announces them, and the forge, the cooking trial and the gacha rates that read them.
#include "design/activities/operation_config.h"
#include "design/activities/operation_feature_configs.h"
#include "design/activities/operation_show_config.h"
#include "design/cards/card_config.h"
#include "design/food/food_try_configs.h"
#include "design/framework/locale/to_i18n.h"
#include "design/framework/table/csv_mgr.h"
#include "design/shop/lottery_configs.h"
#include "design/shop/store_config.h"
#include "design/weapons/weapon_forging_config.h"
#include "engine/object/reflection.h"
#include "net/records/activity_records.h"
#include "net/records/food_records.h"
#include "player/store_fixture.h"
#include "script/binding/lua_env.h"
#include "script/vorda_lua.h"
#include "support/tables.h"

namespace vorda {
namespace {

using testing::Pair;

constexpr int kFestival = 1;

// Builds on the store fixture, because a push of running activities lands in two places: the list
// on the store and the one that OperationShowConfig keeps. The tests go through Announce so that
// both are filled as one.
class ActivityTables : public StoreTest {
 protected:
  /// What the running-activity push does.
  void Announce(const Game::OperationList& running) {
    // An empty push leaves the store's list as it was, yet it is still handed on below, so the
    // sync must put up with an empty list itself.
    if (!running.Operations.empty()) store->operationList = running;
    OperationShowConfig::_()->SyncOperationFromNet(running);
  }

  // Looked up once, when the fixture is built. Tests that reload the table ask it for the row
  // again instead of reading the reloaded cells through this reference.
  OperationConfig& festival = *OperationConfig::_()->GetData(kFestival);
};

TEST_F(ActivityTables, ARunningActivityBringsItsPageTabOffersAndForging) {
  EXPECT_THAT(WeaponForgingConfig::GetStarList(), IsEmpty()) << "before the server has said what runs";
  Announce({});
  EXPECT_FALSE(OperationShowConfig::ShowActivity());
  // The ids are sent out of page order, and 9999 has no row, so the check below sees both the
  // sorting and the dropping.
  Announce({{6, 9999, kFestival}});
  Announce({});
  EXPECT_THAT(OperationShowConfig::GetValidOperation(), ElementsAre(kFestival, 6))
      << "in page order, without the unknown one, and an empty push changes nothing";

  std::optional<std::vector<int>> currencies;
  EXPECT_THAT(Each(StoreConfig::_()->GetItems(3, 31, currencies), &StoreConfig::id), ElementsAre(3001, 3002));
  EXPECT_THAT(Each(WeaponForgingConfig::GetStarList(), &WeaponForgingConfig::ID), ElementsAre(21, 1, 31));
  // Nothing is announced or reloaded between the two lists. Forging 11 joins at the end merely
  // because this level changed, so GetStarList has to read the store's state at each call and may
  // not keep its result.
  store->mufuStateData.MufuLevel = 2;
  EXPECT_THAT(Each(WeaponForgingConfig::GetStarList(), &WeaponForgingConfig::ID), ElementsAre(21, 1, 31, 11))
      << "the festival's forging first, one class forging for all classes of a star level, and no rate-up";
}

TEST_F(ActivityTables, TheServersTimesReplaceTheTablesUntilTheNextLoad) {
  EXPECT_EQ(festival.OpenTime, "2020.1.1 05:00");
  // The first entry also shows the change of notation: dashes arrive and dots are kept, as in the
  // table's own cells. The second names an activity without a row and must be passed over without
  // an error.
  OperationConfigHelper::Do(
      {{{.OpId = kFestival, .OpenTime = "2024-03-01 05:00:00", .CloseTime = "2024-03-20 05:00:00"},
        {.OpId = 9999, .OpenTime = "2024-03-01 05:00:00"}}});
  EXPECT_EQ(festival.OpenTime, "2024.03.01 05:00:00");
  EXPECT_EQ(festival.DateOpenTime, DateTime(2024, 3, 1, 5));
  // From 1 March to 20 March at the same hour is 19 days.
  EXPECT_EQ(festival.GetLastForTime(), 19);
  // The 6 counts from the present moment to the announced close, not between the two announced
  // times, so it depends on the time that the test runs under.
  EXPECT_EQ(festival.GetLeftTime(), _ToI18nFormate("ONE_DAY", 6));

  // Texts that are no times must not throw. The date falls back to a default DateTime, and the
  // remaining time then has no text at all.
  OperationConfigHelper::Do({{{.OpId = kFestival, .OpenTime = "soon", .CloseTime = "later"}}});
  EXPECT_EQ(festival.DateCloseTime, DateTime());
  EXPECT_EQ(festival.GetLeftTime(), "");

  // A copy of the list, taken before the reload, so that the last check compares the row pointers
  // from before with those given afterwards.
  const std::vector<OperationConfig*> kind = OperationConfig::_()->GetActivityByType(festival.OType);
  EXPECT_EQ(OperationConfig::InitOrReset(true)->GetData(kFestival)->OpenTime, "2020.1.1 05:00");
  EXPECT_EQ(OperationConfig::_()->GetActivityByType(festival.OType), kind)
      << "the rows of each kind are kept through a reload";
}

TEST_F(ActivityTables, AnActivityWithoutANameHasNone) {
  test::ProvideRows("Operation", "ID,Name\n1,activity_festival\n2,nil");
  // The table may have been read already, so it is forced to read the rows given above.
  OperationConfig::InitOrReset(true);
  EXPECT_EQ(OperationConfig::_()->GetData(1)->Name, ToI18n("activity_festival"));
  EXPECT_EQ(OperationConfig::_()->GetData(2)->Name, std::nullopt);
  LuaEnv lua;
  lua.Global().Set("activity", OperationConfig::_()->GetData(2));
  lua.DoString("assert(activity.Name == nil, 'scripts see no name')", "test");
}

TEST_F(ActivityTables, TheKindsAndAllRowsAreKeptOnFirstUseWhereScriptsFindThem) {
  const OperationConfig& table = *OperationConfig::_();
  // This call must come before the look into OperationDic: the dictionary is filled by asking, and
  // at() throws for a kind that is not there yet.
  const std::vector<OperationConfig*> kind = table.GetActivityByType(festival.OType);
  EXPECT_EQ(OperationConfig::OperationDic.at(festival.OType), kind);
  const std::vector<OperationConfig*> all = table.GetAllData();
  // Asserted, since the next line dereferences the optional.
  ASSERT_TRUE(OperationConfig::s_allConfigs);
  EXPECT_EQ(*OperationConfig::s_allConfigs, all);
  EXPECT_EQ(&OperationShowConfig::s_validOperations, &OperationShowConfig::s_validOperations);
  EXPECT_TRUE(engine::GetClass("OperationShowConfig").FindField("s_dicShowConfigs"));
}

TEST_F(ActivityTables, AnAwardsRowsAreGatheredWhenFirstAskedFor) {
  // The second row for award 3 on day 1 repeats a key and is dropped, which leaves days 1 and 2
  // for award 3. Award 4 shows that the rows are split by award.
  test::ProvideRows("OperationDailyAward", "AwardID,DailyID,ItemID,ItemCnt\n3,1,2,10\n3,1,2,99\n3,2,2,20\n4,1,2,5");
  OperationDailyAward* awards = OperationDailyAward::InitOrReset(true);
  const engine::Class::Member* field = engine::ClassOf<OperationDailyAward>().FindField("awardDic");
  ASSERT_NE(field, nullptr);
  using Gathered = std::optional<std::map<int, std::vector<OperationDailyAward*>>>;
  // A reference into the table's own field, reached through reflection, and not a copy. The same
  // name therefore shows the empty state before AwardDic() is called and the filled one after it.
  const Gathered& gathered =
      *static_cast<const Gathered*>(field->AddressIn({&engine::ClassOf<OperationDailyAward>(), awards}));
  EXPECT_EQ(gathered, std::nullopt) << "not before the first read";
  EXPECT_THAT(Each(awards->AwardDic().at(3), &OperationDailyAward::DailyID), ElementsAre(1, 2));
  EXPECT_TRUE(gathered);
}

TEST_F(ActivityTables, ADropGroupWithoutItsStageColumnKeepsNoRow) {
  // The last argument lists the columns to leave out of the table.
  test::ProvideRows("OperationDropGroup", "ID\n5", {"StageID"});
  EXPECT_EQ(test::FirstMissingColumn([] { OperationDropGroup::InitOrReset(true); }), "StageID");
  // The table can still be asked after the failed load. It must not hold a half-read row 5.
  EXPECT_EQ(OperationDropGroup::_()->GetData(5), nullptr) << "the stage is read before the row is added";
}

TEST_F(ActivityTables, APagesButtonsTakeTheirPlacesOnlyWhereTheyHaveATitle) {
  test::ProvideRows("OperationShow", "ID,OperationID,BtnTitle1,BtnPos1,BtnTitle2,BtnPos2\n1,7,go,10|20,,30|40");
  OperationShowConfig* shows = OperationShowConfig::InitOrReset(true);
  // Pages are found by OperationID, here 7, and not by the ID of their row, here 1.
  OperationShowConfig* page = shows->GetData(7);
  ASSERT_TRUE(page);
  EXPECT_EQ(page->BtnPos1, Vector2(10, 20));
  EXPECT_EQ(page->BtnPos2, Vector2()) << "a button without a title has no place";

  test::ProvideRows("OperationShow", "ID,OperationID,BtnTitle2,BtnPos2\n1,7,more,30|40");
  // Runs the one step again on a page that is already loaded, with row 0 of the new table. The
  // first title is overwritten with an empty text, so nothing of the earlier row lingers.
  shows->HardCodeParseBtns(page, *CSVMgr::Require("OperationShow"), 0);
  EXPECT_EQ(page->BtnTitle1, "") << "the step reads the titles of the row that it is told of";
  EXPECT_EQ(page->BtnTitle2, "more");
  EXPECT_EQ(page->BtnPos2, Vector2(30, 40));
}

TEST_F(ActivityTables, ATableLackingColumnsNamesTheFirstInTheOrderOfItsColumns) {
  // Each case leaves out two columns, and the expected one is the earlier in the table, wherever
  // it stands in the case. A reader that took its columns in another order would name the other
  // one.
  const struct {
    std::string table;
    std::vector<std::string> without;
    std::string firstMissing;
    std::function<void()> read;
  } cases[] = {
      {"Operation", {"Sort", "Name"}, "Name", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"LockTips", "Level"}, "Level", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"StageID", "StoryID"}, "StoryID", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"StoryClass", "ShowBanner"}, "ShowBanner", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"JumpId", "ShowTime"}, "ShowTime", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"OpenTime", "CloseTime"}, "OpenTime", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"Sort", "OpenTime"}, "OpenTime", [] { OperationConfig::InitOrReset(true); }},
      {"Operation", {"Des", "CloseTime"}, "CloseTime", [] { OperationConfig::InitOrReset(true); }},
      {"OperationShow", {"Sort", "Name"}, "Name", [] { OperationShowConfig::InitOrReset(true); }},
      {"OperationShow", {"BtnTitle1", "DotPos"}, "DotPos", [] { OperationShowConfig::InitOrReset(true); }},
  };
  for (const auto& each : cases) {
    CSVMgr::CleanCSVInfoCache();  // each case leaves the sample's columns out anew
    test::ProvideRows(each.table, "ID\n1", each.without);
    EXPECT_EQ(test::FirstMissingColumn(each.read), each.firstMissing) << each.table;
  }
  // These need more cells than an ID to get as far as the column in question. A page, for example,
  // needs the title "go" before its button's place is read.
  test::ExpectFirstMissingColumns({
      {"OperationDailyAward",
       "AwardID,DailyID\n1,1",
       {"ItemID", "ItemCnt"},
       "ItemID",
       [] { OperationDailyAward::InitOrReset(true); }},
      {"OperationSign",
       "OpID,Day\n1,1",
       {"ItemID", "ItemCnt"},
       "ItemID",
       [] { OperationSignConfig::InitOrReset(true); }},
      {"Lottery", "id\n1", {"needitem", "neednum"}, "needitem", [] { LotteryConfig::InitOrReset(true); }},
      {"Lottery", "id\n1", {"needitem2", "neednum2"}, "needitem2", [] { LotteryConfig::InitOrReset(true); }},
      // A button's place is read after its title, and only when it has one.
      {"OperationShow",
       "ID,BtnTitle1\n1,go",
       {"BtnPos1", "BtnTitle2"},
       "BtnPos1",
       [] { OperationShowConfig::InitOrReset(true); }},
  });
}

TEST_F(ActivityTables, ATrialRecipeTakesItsMaterialsInAnyOrder) {
  using Chosen = std::vector<Game::TryMakeFoodMaterialData>;
  const FoodTryRecipeConfig& recipe = *FoodTryRecipeConfig::_()->GetData(51004);  // Slots: 52001 or 52003; 52005.
  // Three of 52003 still fit the first slot and four do not. 52001 with 52003 fails because both
  // belong to the first slot and leave the second unfilled. Just the first case spells out the
  // pair's type, and the others take it from there.
  for (const auto& [materials, match] : {std::pair{Chosen{{52005, 1}, {52001, 2}}, true},
                                         {Chosen{{52003, 3}, {52005, 1}}, true},
                                         {Chosen{{52003, 4}, {52005, 1}}, false},
                                         {Chosen{{52001, 1}, {52003, 1}}, false},
                                         {Chosen{{52001, 1}}, false},
                                         {Chosen{}, false}}) {
    EXPECT_EQ(recipe.Match(materials), match) << materials.size() << " materials";
  }
}

TEST_F(ActivityTables, ATrialSlotOrRecipeNamingNothingHasNoListAndMatchesNothing) {
  using Chosen = std::vector<Game::TryMakeFoodMaterialData>;
  // Slot 1 names no materials. Slot 2 names 52001 and the id 9, which has no row. Recipe 1 then
  // has no slots, recipe 2 has the empty slot 1, and recipe 3 has slot 2.
  test::ProvideRows("TryMaterial", "id,materialIds\n1,nil\n2,52001|9");
  test::ProvideRows("TryRecipe", "id,tryMaterialIds\n1,nil\n2,1\n3,2");
  // Materials come first, then slots, then recipes, as each table names rows of the one before it.
  FoodMaterialConfig::_();
  FoodTryMaterialConfig::InitOrReset(true);
  FoodTryRecipeConfig::InitOrReset(true);
  const auto recipe = [](int id) { return FoodTryRecipeConfig::_()->GetData(id); };
  EXPECT_EQ(FoodTryMaterialConfig::_()->GetData(1)->materialList, std::nullopt);
  EXPECT_EQ(recipe(1)->tryMaterialList, std::nullopt);
  EXPECT_EQ(FoodTryMaterialConfig::_()->GetData(2)->materialList->size(), 1u) << "an id without a row is left out";
  EXPECT_FALSE(recipe(1)->Match(Chosen{{52001, 1}}));
  EXPECT_FALSE(recipe(2)->Match(Chosen{{52001, 1}})) << "a slot without materials takes none";
  EXPECT_TRUE(recipe(3)->Match(Chosen{{52001, 1}}));
  // Recipe 3 matches these materials with its own slots, so the refusal comes from the missing
  // list that is passed in.
  EXPECT_FALSE(recipe(3)->MatchList(std::nullopt, Chosen{{52001, 1}}));
  const engine::Class::Overloads matchList = engine::ClassOf<FoodTryRecipeConfig>().FindMethods("MatchList");
  ASSERT_EQ(matchList.methods.size(), 1u);
  EXPECT_FALSE(matchList.methods[0]->Is(engine::Method::kStatic)) << "scripts ask it of a recipe";
  LuaEnv lua;
  lua.Global().Set("recipe", recipe(1));
  lua.DoString("assert(recipe.tryMaterialList == nil, 'scripts see no slots')", "test");
}

TEST_F(ActivityTables, GachasCompareByTheDifferenceOfTheirPagesOrdersThenOfTheirIds) {
  test::ProvideRows("LotteryOpen", "id,order\n1,2\n2,7");
  test::ProvideRows("Lottery", "id,OpenID\n1,1\n2,2\n3,2");
  LotteryOpen::InitOrReset(true);
  LotteryConfig::InitOrReset(true);
  const auto gacha = [](int id) { return LotteryConfig::_()->GetData(id); };
  // The pages' orders are 2 and 7, so the result is 2 - 7 = -5, the difference itself and not just
  // a sign.
  EXPECT_EQ(LotteryConfig::SortLotteryConfig(gacha(1), gacha(2)), -5);
  // Both gachas open on page 2, so the ids decide, the other way round: 3 - 2 = 1.
  EXPECT_EQ(LotteryConfig::SortLotteryConfig(gacha(2), gacha(3)), 1) << "the higher id first";
  EXPECT_EQ(LotteryConfig::SortLotteryConfig(gacha(3), gacha(2)), -1);
}

TEST_F(ActivityTables, TheRatesScreenListsCardsByRarityWithTheirFirstRate) {
  const auto cards = LotteryExplain::_()->GetCardExplain(11);
  std::vector<std::pair<int, float>> rates;
  // The cards are reduced to their ids, so that a failure prints numbers and not addresses.
  for (const auto& [card, percent] : cards) rates.emplace_back(card->CardId, percent);
  EXPECT_THAT(rates,
              ElementsAre(Pair(20012, 1.5f), Pair(20061, 2.5f), Pair(20022, 8.5f), Pair(20032, 8.5f), Pair(20051, 8.5f),
                          Pair(20071, 8.5f), Pair(20011, 20), Pair(20021, 20), Pair(20031, 20)));
  // The 34 is four times 8.5 and the 60 three times 20, but the two SSR cards listed above add up
  // to 4, not 6. The shares therefore cannot be worked out again from the list of cards.
  EXPECT_THAT(LotteryExplain::_()->GetTypeExplain(11),
              ElementsAre(ToI18n("gacha_ssr") + ";6%", ToI18n("gacha_sr") + ";34%", ToI18n("gacha_r") + ";60%"));
}

TEST_F(ActivityTables, AGachaActivityIsListedWhileTheScriptsKnowItsGacha) {
  constexpr int kFoxDance = 3;
  Announce({{kFoxDance}});
  EXPECT_THAT(OperationShowConfig::GetValidOperation(), IsEmpty()) << "no script says so";
  // Running the scripts is enough to make the activity appear. The earlier announcement is
  // remembered, and whether the scripts know the gacha is asked at each reading.
  VordaLua::DoFileString("main");
  EXPECT_THAT(OperationShowConfig::GetValidOperation(), ElementsAre(kFoxDance));
  // A gacha that the scripts do not know hides the activity again at once, without a new push.
  OperationConfig::_()->GetData(kFoxDance)->Param = {4242};
  EXPECT_THAT(OperationShowConfig::GetValidOperation(), IsEmpty());
}

}  // namespace
}  // namespace vorda
