/*
 * Drives the player store through its calls and checks what a login, a record from the server or a
 * script leaves behind. Many tests edit the snapshot and call Reload, which runs the store's Init
 * on it again; others call a single refresh method and read the store back. An EventLog is made
 * before the calls that raise its events, and Take hands over what was heard and empties it.
 * Design rows are shared objects that several tests edit in place. OutingChibis also records the
 * marks around the chibis that LoadOllaSD places and UnloadAllSD removes.
 */
#include <functional>
#include <limits>

#include "battle/stage/team_prefs.h"
#include "core/events/world_event.h"
#include "core/time/util_time.h"
#include "core/util/preferences.h"
#include "design/cards/card_config.h"
#include "design/cards/skin_config.h"
#include "design/detail/row_queries.h"
#include "design/food/condiment_config.h"
#include "design/food/food_config.h"
#include "design/food/food_try_configs.h"
#include "design/food/recipe_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "design/interface/guide_config.h"
#include "design/interface/open_function_config.h"
#include "design/items/item_config.h"
#include "design/items/prop_data.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/stories/story_config.h"
#include "engine/object/reflection.h"
#include "engine/render/material.h"
#include "engine/scene/layers.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/widgets/button.h"
#include "features/guide/guide_manager.h"
#include "home/chibi/sd_agent.h"
#include "net/records/constants.h"
#include "net/session/player_net_work.h"
#include "player/bag/bp_data.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "player/kitchen/ingredients.h"
#include "player/kitchen/recipe.h"
#include "player/mail.h"
#include "player/ports.h"
#include "player/progress/chapter_wrap.h"
#include "player/store_fixture.h"
#include "player/tasks/activity_task.h"
#include "script/vorda_lua.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using enum Game::HeroInfoState;
using enum Game::StoryClass;

using PlayerStore = StoreTest;

// Both accounts go through one store in turn, so the sizes of the second pass also show that
// nothing of the first is left over.
TEST_F(PlayerStore, KeepsEverythingThatTheSampleAccountsOwn) {
  for (const auto& [account, heroines] : {std::pair("veteran", 6), std::pair("newcomer", 3)}) {
    snapshot = test::SampleSnapshot(account);
    Reload();
    EXPECT_EQ(store->HonjinHeros().size(), heroines);
    EXPECT_EQ(store->CardList().size(), snapshot.Cards.size());
    EXPECT_EQ(store->WeaponList().size(), snapshot.Equips.size());
    EXPECT_EQ(store->GetAllFoods().size(), snapshot.Foods.size());
    EXPECT_EQ(store->GetAllGems().size(), snapshot.Gems.size());
    for (const auto& [id, hero] : store->HonjinHeros()) EXPECT_TRUE(hero->HasSkin(hero->CurrentSkinID())) << id;
    for (const auto& card : store->CardList()) EXPECT_LE(card->Level, card->LevelMax()) << card->config->CardId;
    for (const Game::ItemData& item : snapshot.Items) {
      // Poke chances are a count of their own, which no bag shows.
      if (item.ItemID == Game::GOODS_ID::GOODS_ID_POKESTAMINA) {
        EXPECT_EQ(store->pokeCount, item.Count);
        continue;
      }
      // A skin does not go into the bag, so its count there is 0 whatever the snapshot says.
      const bool isSkin = SkinConfig::_()->ContainsKey(item.ItemID);
      EXPECT_EQ(store->GetItemCount(item.ItemID), isSkin ? 0 : item.Count) << item.ItemID;
    }
  }
}

TEST_F(PlayerStore, ASecondSnapshotReplacesTheStateAndLeavesOldObjectsWhole) {
  // Held across the reload, as a battle would hold its card. The store makes a new Card for the
  // same id, and the old one has to keep its config.
  const std::shared_ptr<Card> inBattle = store->GetCard(1);
  // This count and the passed stage are not in the snapshot, so the reload has to drop both.
  store->RefreshItem(11002, 5);
  store->RefreshStage({201});
  // Odd input with its results: the weapon named twice does no harm, the later value 7 wins for
  // condition 1, background -2 reads as 1, and 2500 becomes 0.25, that is 2500 / 10000.
  snapshot.UnlockWeapon = {40011, 40011};
  snapshot.RoadConditionValue = {{1, 5}, {1, 7}};
  snapshot.HouseBackground = -2;
  snapshot.EquipSoulGoldReduce = 2500;
  Reload();

  EXPECT_NE(store->GetCard(1), inBattle);
  EXPECT_EQ(inBattle->config->CardId, 20011);
  // Counted afresh by each login; a count carried over from the first one would be above 2.
  EXPECT_EQ(store->GetHero(1)->CardCount, 2);
  EXPECT_EQ(store->GetItemCount(11002), 0);
  EXPECT_FALSE(store->IsStagePassed(201));
  EXPECT_EQ(store->WarriorRoadConditionDic.at(1), 7);
  EXPECT_EQ(store->HouseBgID, 1);
  EXPECT_EQ(store->EquipSoulGoldReduce, 0.25f);
}

TEST_F(PlayerStore, AHeroineNamedTwiceInASnapshotDoesNotCutTheLoginShort) {
  Game::HeroData twice = snapshot.Heros.HeroDatas.front();
  // The second record differs by one favor level, which tells the two apart: the later one has to
  // win.
  twice.FavorLevel += 1;
  snapshot.Heros.HeroDatas.push_back(twice);
  snapshot.HouseBackground = 3;
  Reload();

  EXPECT_EQ(store->GetHero(twice.HeroID)->FavorLevel, twice.FavorLevel);
  EXPECT_EQ(store->CardList().size(), snapshot.Cards.size());
  EXPECT_EQ(store->HouseBgID, 3);
}

// A broken server may name any record of a list twice: the login still runs to its end, where the house background
// is among its last steps.
TEST_F(PlayerStore, ARecordNamedTwiceInAnyListOfASnapshotDoesNotCutTheLoginShort) {
  // A list that the sample leaves empty gets a record of its defaults, twice.
  const auto twice = [](auto& list) {
    // front() needs an element, so an empty list first gets a default record. A list of a and b
    // becomes a, b, a.
    if (list.empty()) list.emplace_back();
    list.push_back(list.front());
  };
  using Doubling = std::function<void(Game::PlayerWrap&)>;
  // Each function doubles one list and leaves the others alone; the name goes into the failure
  // message to tell which list stopped the login.
  const std::vector<std::pair<const char*, Doubling>> lists = {
      {"heroines", [&](auto& p) { twice(p.Heros.HeroDatas); }},
      {"cards", [&](auto& p) { twice(p.Cards); }},
      {"items", [&](auto& p) { twice(p.Items); }},
      {"equips", [&](auto& p) { twice(p.Equips); }},
      {"lineups", [&](auto& p) { twice(p.Lineup); }},
      {"open functions", [&](auto& p) { twice(p.OpenFunc.FunctionID); }},
      {"foods", [&](auto& p) { twice(p.Foods); }},
      {"recipes", [&](auto& p) { twice(p.Recipes); }},
      {"spa slots", [&](auto& p) { twice(p.Hangs.HangDatas); }},
      {"stages", [&](auto& p) { twice(p.Stages); }},
      {"gems", [&](auto& p) { twice(p.Gems); }},
      {"dojo slots", [&](auto& p) { twice(p.Dojos); }},
      {"trigger stages", [&](auto& p) { twice(p.TriggerStages); }},
      {"shops", [&](auto& p) { twice(p.Shops); }},
      {"newbie tasks", [&](auto& p) { twice(p.NewbieTasks); }},
      {"achievements", [&](auto& p) { twice(p.Achievements); }},
      {"stories", [&](auto& p) { twice(p.UnlockStory); }},
      {"daily tasks", [&](auto& p) { twice(p.DailyTasks); }},
      {"mufus", [&](auto& p) { twice(p.Mufus); }},
      {"tokoyo layers", [&](auto& p) { twice(p.TokoyoDatas); }},
      {"side stories", [&](auto& p) { twice(p.HonjinGaiden); }},
      {"outings", [&](auto& p) { twice(p.OllaDatas); }},
      {"chapters", [&](auto& p) { twice(p.ChapData); }},
      {"operation tasks", [&](auto& p) { twice(p.OpTasks); }},
  };
  // Each round starts from this copy, so doubled lists do not pile up from one round to the next.
  const Game::PlayerWrap original = snapshot;
  for (const auto& [name, doubling] : lists) {
    snapshot = original;
    doubling(snapshot);
    snapshot.HouseBackground = 3;
    // Cleared so that the 3 of the round before cannot pass for this round's.
    store->HouseBgID = 0;
    EXPECT_NO_THROW(Reload()) << name;
    EXPECT_EQ(store->HouseBgID, 3) << name;
  }
}

// The spa's and the side stories' news come with their slots, the shower gel's last of all.
TEST_F(PlayerStore, ALoginAnnouncesTheShowerGelAfterTheSideStories) {
  // One slot and one history record: the log holds two side story events, with the shower gel's
  // event behind both.
  snapshot.HonjinGaiden = {{.Pos = 1}};
  snapshot.GaidenHistory = {{.GaidenID = 1}};
  test::EventLog events({"gaiden_red_point", "spa_showergel"});
  Reload();
  EXPECT_THAT(events.Take(), ElementsAre("gaiden_red_point", "gaiden_red_point", "spa_showergel"));
}

// Each part of the snapshot is in before the news of the parts that come after it: the wanted board, for one, is
// taken in before the cards.
TEST_F(PlayerStore, ALoginTakesTheWantedBoardInBeforeTheCards) {
  snapshot.Mufus = {{.MufuID = 7}, {.MufuID = 8}};
  // Emptied by hand, so that the size heard below can only come from the new snapshot.
  store->wantedTaskList.clear();
  std::vector<size_t> heard;
  // Notes the board's size at the moment of each card event. Had the cards been read first, the
  // first size would be 0 and not 2.
  WorldEvent::RegisterEvent("card_data_event", [&](const CBEvent&) { heard.push_back(store->wantedTaskList.size()); });
  Reload();
  ASSERT_FALSE(heard.empty());
  EXPECT_EQ(heard.front(), 2u);
  EXPECT_EQ(store->wantedTaskList.size(), 2u);
}

// A heroine announces her unlocks as she takes them in, before her fatigue and the rest that follows them.
TEST_F(PlayerStore, AHeroineAnnouncesHerUnlocksBeforeHerFatigueIsTakenIn) {
  Game::HeroData record = snapshot.Heros.HeroDatas.front();
  // RefreshHero updates this object in place, so the one pointer shows the fatigue both before and
  // after.
  const std::shared_ptr<Hero> hero = store->GetHero(record.HeroID);
  ASSERT_TRUE(hero);
  const int before = hero->Fatigue;
  // The record carries fatigue in hundredths: the store turns (before + 7) * 100 into before + 7.
  record.Fatigue = (before + 7) * 100;
  std::vector<int> heard;
  WorldEvent::RegisterEvent("hero_data_event", [&](const CBEvent&) { heard.push_back(hero->Fatigue); });
  store->RefreshHero(record);
  // One record raises five of these events, and the first comes while Fatigue still holds its old
  // value.
  ASSERT_EQ(heard.size(), 5u);
  EXPECT_EQ(heard.front(), before);
  EXPECT_EQ(hero->Fatigue, before + 7);
}

TEST_F(PlayerStore, IsEmptyAfterGoingBackToLogin) {
  // The placeholder gives the player's name while the store is there and an empty text once it is
  // destroyed.
  EXPECT_EQ(KeyWordsHandler::Translate("#PlayerName#"), "Innkeeper");
  store->PalaceShow();
  store->clear();
  PlayerResources::Destroy();
  test::StepFrames();
  EXPECT_EQ(KeyWordsHandler::Translate("#PlayerName#"), "");

  // The handle still refers to the destroyed store, so it is fetched anew. The fresh store holds
  // no cards, and function 8 counts as open before any login.
  store = PlayerResources::Instance();
  EXPECT_THAT(store->CardList(), IsEmpty());
  EXPECT_TRUE(store->IsFunctionOpen(8));
  EXPECT_FALSE(store->IsNewbieRed());
  // The flag is static, so a new instance alone would not reset it. C++ and scripts both have to
  // read false.
  EXPECT_FALSE(PlayerResources::IsPalaceOnceShowing);
  // value_or(true) makes an answer that is no boolean fail the check instead of passing for false.
  EXPECT_FALSE(
      VordaLua::DoString("return vorda.PlayerResources.IsPalaceOnceShowing").front().As<bool>().value_or(true));
}

// Heroines compare by the difference of their sort keys, not by its sign alone.
TEST_F(PlayerStore, HeroinesCompareByTheDifferenceOfTheirSortKeys) {
  const Hero low(Game::HeroData{.HeroID = 2});
  const Hero high(Game::HeroData{.HeroID = 5});
  // The result is the other's key minus her own, 5 - 2 = 3. It is positive for the lower id, so an
  // ascending sort puts the higher id first.
  EXPECT_EQ(low.CompareTo(high), 3);
  EXPECT_EQ(high.CompareTo(low), -3);
  EXPECT_EQ(low.CompareTo(low), 0);
}

TEST_F(PlayerStore, KeepsTheHeroSortUnderThePreferenceThatItNames) {
  EXPECT_EQ(store->helpSortTip, "LastSortHeroType");
  // The key is changed from a script before the sort type is saved: ChangeHeroSortType has to read
  // the field at that moment, not use a fixed name.
  VordaLua::DoString("vorda.PlayerResources.Instance().helpSortTip = 'HeroSortOfTheTest'");
  store->ChangeHeroSortType(3);
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int>("HeroSortOfTheTest"), 3);
}

TEST_F(PlayerStore, ScriptsMayMoveTheWantedTasksRepeatingLevel) {
  EXPECT_EQ(store->LoopMufuLev, 99);
  // The level is a field of the store that scripts can write, and C++ code reads the new value
  // back from the same place.
  VordaLua::DoString("vorda.PlayerResources.Instance().LoopMufuLev = 7");
  EXPECT_EQ(store->LoopMufuLev, 7);
}

TEST_F(PlayerStore, CutsThePlatformOffTheAccount) {
  // Set before the reloads, because Init compares the account's ending with it.
  PlayerNetWork::Instance()->UserData().SetAccountPID("zr");
  // Only an ending of "@zr" is cut. Another platform's ending stays, "zr" without the sign is a
  // name of its own, and "@zr" alone leaves an empty account.
  for (const auto& [guid, account] : std::map<std::string, std::string>{
           {"ada@zr", "ada"}, {"ada@talvo", "ada@talvo"}, {"zr", "zr"}, {"@zr", ""}, {"", ""}}) {
    snapshot.GUID = guid;
    Reload();
    EXPECT_EQ(store->Account, account);
  }
}

TEST_F(PlayerStore, LogsInWhateverTimesTheServerSends) {
  // Far past what DateTime can hold. The calendar value stops at the last second of the year 9999,
  // while the plain number beside it is kept as sent.
  constexpr int64_t kNever = std::numeric_limits<int64_t>::max();
  snapshot.OpTasks = {{.TaskID = 1, .ShowTime = kNever}};
  snapshot.NewbieTaskEndTime = kNever;
  Reload();
  EXPECT_EQ(store->NewbieTaskEndTime, DateTime(9999, 12, 31, 23, 59, 59));
  EXPECT_EQ(store->NewbieTaskEndTimeNum, kNever);
  ASSERT_TRUE(store->activityTaskDic.contains(1));
  ActivityTask& task = *store->activityTaskDic.at(1);
  // The task is to be shown at a time that is never reached, so its status stays None.
  task.RefreshStatus();
  EXPECT_EQ(task.status, Game::DailyTaskState::DailyTaskState_None);

  // Mail 92 stands behind the one with the extreme times: if converting those failed, 92 would be
  // missing.
  store->RefreshMail({.Mails = {{.MailID = 91, .MailTime = kNever, .ExpireTime = kNever}, {.MailID = 92}}});
  EXPECT_TRUE(store->mailDic.contains(91));
  EXPECT_TRUE(store->mailDic.contains(92));
}

TEST_F(PlayerStore, TellsTheTimeFromTheLoginOn) {
  EXPECT_EQ(store->CurServerTime(), snapshot.ServerTime);
  // 39 frames of 0.1 s make 3.9 s. The clock tells whole seconds and drops the rest, so it stands
  // 3 ahead and not 4.
  test::StepFrames(39, 0.1);
  EXPECT_EQ(store->CurServerTime(), snapshot.ServerTime + 3);
  EXPECT_EQ(UtilTime::GetCurServerTime(), snapshot.ServerTime + 3);
  EXPECT_EQ(store->Now(), UtilGame::ConvertIntDateTime(snapshot.ServerTime));

  struct Case {
    int hour, minute, day;
    bool night;
  };
  // 11 March 2024 is a Monday. The store's day begins at 05:00, so 04:59 still counts as Sunday,
  // 0, and 05:00 as Monday, 1. Night lasts from 18:00 until just before 06:00: 05:00 is night,
  // 06:00 and 17:59 are not.
  for (const Case c : {Case{4, 59, 0, true}, {5, 0, 1, true}, {6, 0, 1, false}, {17, 59, 1, false}, {18, 0, 1, true}}) {
    store->SetSeverTime(UtilTime::DateTimeToUnixTimestamp(DateTime(2024, 3, 11, c.hour, c.minute)));
    EXPECT_EQ(store->DayOfWeek(), c.day) << c.hour;
    EXPECT_EQ(store->isNight(), c.night) << c.hour;
    // Read after isNight was called, so that the field and the call can be compared for the same
    // hour.
    VordaLua::Globals().Set("store", store);
    EXPECT_EQ(VordaLua::DoString("return store._isnight").at(0).As<bool>(), c.night) << "kept for scripts";
  }
  // A heartbeat's time that no calendar holds reads as its first or its last second: the first, a Monday before 05:00,
  // still belongs to the Sunday before it; the last is a Friday.
  store->SetSeverTime(std::numeric_limits<int64_t>::min());
  EXPECT_EQ(store->DayOfWeek(), 0);
  store->SetSeverTime(std::numeric_limits<int64_t>::max());
  EXPECT_EQ(store->DayOfWeek(), 5);
  // And the last second stays the last as time passes.
  test::StepFrames(39, 0.1);
  // Adding the 3 seconds to the largest number would overflow, so the clock has to stop there.
  EXPECT_EQ(store->CurServerTime(), std::numeric_limits<int64_t>::max());
}

TEST_F(PlayerStore, SetsCurrenciesAbsolutelyAndAnnouncesThem) {
  test::EventLog events({"UPDATE_COIN", "STAMINA", "player_sakura_event", "update_backpack", "honjin_backpack_read"});
  // Counts replace what was held. Item 1 then reads 8 because the 3 of id 99 are added to its own
  // 5, and the 2 of id 9 go to pokeCount, which leaves its bag count at 0.
  for (const auto [id, count] : {std::pair(2, 70), {1, 5}, {99, 3}, {9, 2}}) store->RefreshItem({id, 0, count});
  store->DispatcherItemChange();

  // STAMINA and honjin_backpack_read are listened for as well, to show that none of these four
  // items raises them.
  EXPECT_THAT(events.Take(), ElementsAre("UPDATE_COIN", "player_sakura_event", "update_backpack"));
  EXPECT_EQ(store->GetItemCount(2), 70);
  EXPECT_EQ(store->GetItemCount(1), 8);
  EXPECT_EQ(store->pokeCount, 2);
  EXPECT_EQ(store->GetItemCount(9), 0);
}

TEST_F(PlayerStore, SetsThePokesLeftThroughTheirOwnSetter) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  // A Lua function takes the method's place and notes its argument. It is reached only if
  // RefreshItem calls RefreshPoke instead of writing the count itself.
  VordaLua::DoString(
      "pokes = nil; hotfix(vorda.PlayerResources, 'RefreshPoke', function(self, times) pokes = times end)");
  store->RefreshItem({Game::GOODS_ID::GOODS_ID_POKESTAMINA, 0, 4});
  const std::vector<Any> pokes = VordaLua::DoString("return pokes");
  // Taken off before the checks, since a failing ASSERT leaves the test at once and the method
  // would stay replaced. The ASSERT itself guards the access to pokes[0].
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'RefreshPoke', nil)");
  ASSERT_FALSE(pokes.empty());
  EXPECT_EQ(pokes[0].Get<int>(), 4);
}

TEST_F(PlayerStore, ALoginSetsTheRenamesLeftThroughTheirSetter) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  snapshot.RenameCount = 3;
  // As with the pokes, this shows that Init goes through the setter: a script that replaces
  // SetRenameCount has to see the login's count too.
  VordaLua::DoString(
      "renames = nil; hotfix(vorda.PlayerResources, 'SetRenameCount', function(self, count) renames = count end)");
  Reload();
  const std::vector<Any> renames = VordaLua::DoString("return renames");
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'SetRenameCount', nil)");
  ASSERT_FALSE(renames.empty());
  EXPECT_EQ(renames[0].Get<int>(), 3);
}

TEST_F(PlayerStore, StoresAndAnnouncesAnItemByItsType) {
  struct Case {
    const char* what;
    int id, count;
    bool loggedIn, stored, announced;
  };
  test::EventLog events({"honjin_backpack_read"});
  // The cases build on each other, so their order matters: 80201 is stored in silence before the
  // login is done, used up, and then stored again with an event. A count of 0 is announced even
  // for 11003, which was never held, while an id without a row and a skin raise nothing.
  for (const Case c : {Case{"plain", 11002, 3, true, true, true},
                       {"no row", 777777, 3, true, false, false},
                       {"skin", 90022, 1, true, false, false},
                       {"room at login", 80201, 1, false, true, false},
                       {"used up", 80201, 0, true, false, true},
                       {"room later", 80201, 1, true, true, true},
                       {"never held", 11003, 0, true, false, true}}) {
    // This flag separates what a login brings in, which stays silent, from later gains.
    store->SetHasLogin(c.loggedIn);
    store->RefreshItem(c.id, c.count);
    EXPECT_EQ(store->GetItem(c.id) != nullptr, c.stored) << c.what;
    // The number of events is compared with a bool, so a case allows one event at most. Take
    // empties the log for the next case.
    EXPECT_EQ(events.Take().size(), c.announced) << c.what;
  }
  // The skin that the bag did not take went to the wardrobe of heroine 2.
  EXPECT_TRUE(store->GetHero(2)->HasSkin(90022));
}

TEST_F(PlayerStore, CountsGemsByStackAndDishesAndWeaponsByObject) {
  // GetItemCount adds up the stacks of one gem id, so the 3 added here are part of the 5 below.
  store->AddGem({.GemID = 60001, .GemUID = 2, .Count = 3});
  store->AddGem({.GemID = 69999, .GemUID = 3, .Count = 1});
  store->AddFood({.FoodID = 50002, .FoodUID = 9, .Count = 7});
  EXPECT_EQ(store->GetItemCount(60001), 5);
  // Gem 69999 was not taken in, so its uid finds nothing.
  EXPECT_EQ(store->GetGem(3), nullptr);
  // Dishes count as objects here: the 7 portions just added are one of the 2. The row of 50001
  // counts portions instead, those of 50002 included, which makes 11.
  EXPECT_EQ(store->GetItemCount(50002), 2);
  EXPECT_EQ(FoodConfig::_()->GetData(50001)->Count(), 11);
  EXPECT_EQ(store->GetItemCount(40021), 2);
  EXPECT_EQ(Item(2, 60'000).MeetMaxCount(), 3);
  // Stacks of the server whose sum passes the largest number count as that number, where they wrapped below zero.
  const int most = std::numeric_limits<int>::max();
  store->AddGem({.GemID = 60001, .GemUID = 4, .Count = most});
  EXPECT_EQ(store->GetItemCount(60001), most);
  store->AddFood({.FoodID = 50002, .FoodUID = 10, .Count = most});
  EXPECT_EQ(FoodConfig::_()->GetData(50001)->Count(), most);
}

TEST_F(PlayerStore, TheKitchenFollowsTheBag) {
  const auto idOf = [](const auto& held) { return held.config->id; };
  // A count of 0 takes the item out of the bag, and the material list goes straight from 52001 to
  // 52003.
  store->RefreshItem(52002, 0);
  EXPECT_THAT(Each(store->GetFoodMaterialByType(0), idOf), ElementsAre(52001, 52003, 52004, 52006));

  // With 53002 passed in, the sorted list starts with it, ahead of the lower id 53001.
  auto condiments = store->GetFoodCondiment({53002});
  SortNaturally(condiments);
  EXPECT_THAT(Each(condiments, idOf), ElementsAre(53002, 53001));
  store->DeleteItem(53002, 9);
  EXPECT_THAT(Each(store->GetFoodCondiment({}), idOf), ElementsAre(53001));

  // One such item in the bag is enough for its recipe to be listed, and it sorts ahead of the
  // other three although its id is the highest.
  store->RefreshItem(51004, 1);
  auto recipes = store->GetRecipeByType(0);
  SortNaturally(recipes);
  EXPECT_THAT(Each(recipes, &Recipe::ID), ElementsAre(51004, 51001, 51002, 51003));
  EXPECT_THAT(Each(recipes, [](Recipe& r) { return r.FoodConfig->ItemID; }), ElementsAre(50031, 50002, 50011, 50021));
}

TEST_F(PlayerStore, ADishAddsItsCondimentAndARecipeTellsWhatALevelChanged) {
  const std::shared_ptr<Food> skewer = store->GetFood(2);
  // The condiment's 5 is added to the dish's own 8 in a single attack line.
  EXPECT_EQ(FindRecord(skewer->PropList, &PropData::type, PropType::Attack)->value, Fix64(8 + 5));
  const std::string named = skewer->FullName();
  // Uid 2 is the skewer's, so the held object is updated in place. Its properties follow the new
  // condiment, but FullName is built once and then kept.
  store->AddFood({.FoodID = 50001, .FoodUID = 2, .CondimentID = 53001, .Count = 1});
  EXPECT_EQ(skewer->PropList.back().type, PropType::Attack);
  EXPECT_EQ(skewer->FullName(), named) << "the name first made is kept";
  // A new uid makes a new dish with no kept name, so this one is named after the new condiment.
  store->AddFood({.FoodID = 50001, .FoodUID = 99, .CondimentID = 53001, .Count = 1});
  const std::shared_ptr<Food> seasoned = store->GetFood(99);
  EXPECT_EQ(seasoned->FullName(), seasoned->PrefixName() + ItemConfig::_()->GetData(50001)->Name());
  EXPECT_NE(seasoned->FullName(), named) << "the condiment names the dish";
  store->DeleteFood(2);
  // The object outlives its place in the store; a count of 0 tells whoever still holds it that the
  // dish is gone.
  EXPECT_EQ(skewer->Count, 0);

  // The step from level 1 to 2: the first line shows the new level, and the last one a value that
  // goes from 60 to 120.
  const auto lines = store->recipeDic.at(51001)->GetUpgradeProps(*RecipeLevelConfig::_()->GetData(1));
  EXPECT_EQ(lines.front().post, "Lv. 2");
  EXPECT_EQ(std::pair(lines.back().prev, lines.back().post), std::pair(std::string("60"), std::string("120")));
}

TEST_F(PlayerStore, ARecipeFlagsItsLevelGainsOnTheSharedRowAndFollowsItsLevel) {
  Recipe& recipe = *store->recipeDic.at(51001);
  // A reference into the design row, so each change below is made on the row itself and not on a
  // copy.
  std::vector<PropAdd>& gains = recipe.config->propAddList;
  ASSERT_GE(gains.size(), 2u);
  // Both gains now need the recipe's own level, so both are open. Only gains[0] is the first of
  // that level; gains[1] keeps its true because PropAddList sets the flag and does not take it
  // back.
  gains[1].level = gains[0].level;
  gains[1].isFirst = true;  // as another recipe of the same row could have left it
  recipe.level = gains[0].level;
  recipe.PropAddList();
  EXPECT_TRUE(gains[0].isFirst);
  EXPECT_TRUE(gains[1].isFirst) << "a flag once set is never cleared";
  EXPECT_TRUE(gains[1].isOpen);

  // Level 0 is answered with the row of level 1. Upgrade keeps the row it found, so it has to look
  // again when the level changes, or the next call would return row 1 once more.
  recipe.level = 0;
  EXPECT_EQ(recipe.Upgrade()->level, 1);
  recipe.level = 2;
  EXPECT_EQ(recipe.Upgrade()->level, 2) << "the kept row follows the level";
}

TEST_F(PlayerStore, GatesFunctionsAndKeepsClosedOnesClosed) {
  // The interface asks for locks by panel name, so the test needs a row that has one.
  OpenFunctionConfig* row =
      detail::FirstRow(OpenFunctionConfig::_()->Rows(), [](auto* r) { return !r->PanelName.empty(); });
  const Game::OpenFunctionList listed{{static_cast<int16_t>(row->id)}};
  // The user interface asks through this port; its answer follows the function list of the store's
  // last login.
  const auto& isPanelLocked = engine::Global<UiFrameworkPorts>().isPanelLocked;
  EXPECT_FALSE(isPanelLocked(row->PanelName));
  snapshot.OpenFunc = {};
  Reload();
  EXPECT_TRUE(isPanelLocked(row->PanelName));
  // Even with an empty list, id 0 and an id without a row, such as 9999, count as open.
  EXPECT_TRUE(store->IsFunctionOpen(0));
  EXPECT_TRUE(store->IsFunctionOpen(9999));

  test::EventLog events({"unlock_function_event"});
  store->RefreshOpenFuncList(listed, FunctionStatus::Unlocked);
  EXPECT_TRUE(store->IsFunctionOpen(row->id));
  // Closing outweighs opening: the Open that follows for the same id does not bring the function
  // back.
  store->CloseFunction(listed);
  store->RefreshOpenFuncList(listed, FunctionStatus::Open);
  EXPECT_FALSE(store->IsFunctionOpen(row->id));
  EXPECT_EQ(events.Take().size(), 2);
}

/// Counts the times that its object is switched on.
class EnableCounter : public engine::Component {
 public:
  // The test sets this back to 0 just before the call it measures, so earlier switches do not
  // count.
  int enabled = 0;

 private:
  void OnEnable() override { ++enabled; }
};

TEST_F(PlayerStore, DressesTheButtonOfALockedFunction) {
  OpenFunctionConfig* row = *OpenFunctionConfig::_()->Rows().begin();
  const Handle<GameObject> object = GameObject::Create<RectTransform>("button");
  const auto image = object->AddComponent<engine::Image>();
  const auto button = object->AddComponent<engine::Button>();
  const auto counter = object->AddComponent<EnableCounter>();
  // After the reset the row's function is closed, so CheckOpenFunction returns false for each of
  // the looks.
  store->ResetOpenfunction();
  // One button takes the three looks in turn, so each call has to undo the look before it: the
  // gray material goes when Hide comes, and the object is active again for Tips.
  for (const UnlockType look : {UnlockType::Gray, UnlockType::Hide, UnlockType::Tips}) {
    row->locktype = look;
    EXPECT_FALSE(store->CheckOpenFunction(button, row->id));
    EXPECT_EQ(object->IsActiveSelf(), look != UnlockType::Hide);
    EXPECT_EQ(image->GetMaterial() == store->Gray(), look == UnlockType::Gray);
  }
  // A hidden button is shown before its lock is looked at, and hidden again by it.
  row->locktype = UnlockType::Hide;
  store->CheckOpenFunction(button, row->id);
  counter->enabled = 0;
  store->CheckOpenFunction(button, row->id);
  // The button was already hidden, so the single switch-on comes from showing it first. Without
  // that step it would stay hidden after its function had opened.
  EXPECT_EQ(counter->enabled, 1);
  EXPECT_FALSE(object->IsActiveSelf());
  // An id without a row locks nothing.
  EXPECT_TRUE(store->CheckOpenFunction(button, 9999));
}

TEST_F(PlayerStore, SortsFriendsByLevelAndWholeId) {
  // The lower 32 bits of kFar + 1 are just 1. A comparison cut to 32 bits would put that friend
  // behind 5; compared whole, the id is the larger one and comes first among equal levels.
  constexpr int64_t kFar = int64_t{1} << 32;
  store->UpdateFriendList({{{{.UID = 5, .Level = 30}}, {{.UID = kFar + 1, .Level = 30}}, {{.UID = 2, .Level = 40}}}});
  EXPECT_THAT(store->_FriendList, ElementsAre(testing::Field(&Game::PlayerBaseInfoData::UID, 2),
                                              testing::Field(&Game::PlayerBaseInfoData::UID, kFar + 1),
                                              testing::Field(&Game::PlayerBaseInfoData::UID, 5)));
}

// The friends' list starts the gift entries afresh, and each platform list adds its own after them.
TEST_F(PlayerStore, KeepsAGiftEntryForEachFriendOfEachList) {
  const Game::FriendPlatformListData platform{{{{.UID = 2, .UserName = "Bo"}, "bo", true, true}}};
  // The entry made here is lost when the friends' list arrives. That list gives 1 and 2, and the
  // two platform calls after it add one more 2 each, without looking for an entry already there:
  // 1, 2, 2, 2.
  store->UpdatePlatformFriendList(platform);
  store->UpdateFriendList({{{{.UID = 1}, true, false}, {{.UID = 2}, false, true}}});
  store->UpdatePlatformFriendList(platform);
  store->UpdatePlatformFriendList(platform);
  const auto gifts = [&](auto field) {
    std::vector<std::remove_cvref_t<decltype(store->_FriendGiftList[0].*field)>> values;
    for (const Game::FriendGiftData& gift : store->_FriendGiftList) values.push_back(gift.*field);
    return values;
  };
  EXPECT_THAT(gifts(&Game::FriendGiftData::UID), ElementsAre(1, 2, 2, 2));
  // The shown name joins the user's name with the platform's in brackets.
  EXPECT_EQ(store->GetPlatformFriend(2)->UserName, "Bo(bo)");
  EXPECT_FALSE(store->FindGiftData(2)->GiftReceive) << "the first entry answers";
  // Every entry of uid 2 is rewritten, not only the first: both platform entries go from true to
  // false.
  store->UpdateFriendGiftList({.UID = 2, .GiftReceive = false, .GiftSend = true});
  EXPECT_THAT(gifts(&Game::FriendGiftData::GiftReceive), ElementsAre(true, false, false, false));
  EXPECT_TRUE(store->isFriendRed());
  // With 20 points already received the badge goes out, although friend 1's gift is still waiting.
  store->ReceivedFriendPoint = 20;
  EXPECT_FALSE(store->isFriendRed());

  // A removed friend's gift could be neither sent nor received.
  store->ReceivedFriendPoint = 0;
  // Friend 1 held the one open entry, GiftReceive true and GiftSend false. The entries of 2 have
  // it the other way round, so once 1 is gone there is nothing to receive or send.
  store->FriendListDelete(1);
  store->FriendListDelete(2);
  EXPECT_FALSE(store->CanReceiveFriendPoint());
  EXPECT_FALSE(store->CanSendFriendPoint());
  EXPECT_NE(store->FindGiftData(2), nullptr) << "she is still a platform friend";
}

// Scripts read the friends' lists through the store's properties, which hand out the kept lists themselves.
TEST_F(PlayerStore, ScriptsReachTheFriendsListsAndTheRefusalThroughTheirProperties) {
  store->UpdateFriendList({{{{.UID = 1}, true, false}, {{.UID = 2}, false, true}}});
  store->UpdateAppliedFriendList({{{{.UID = 3}, "hi"}}});
  store->UpdateRecommendFriendList({});
  store->UpdatePlatformFriendList({});
  // The # operator asks each returned list for its length, so the script counts the lists that the
  // updates above filled or left empty.
  const std::vector<Any> read = VordaLua::DoString(
      "local store = vorda.PlayerResources.Instance()\n"
      "store:SetFriendRejectApplied(true)\n"
      "return #store:FriendList(), #store:FriendGiftList(), #store:AppliedFriendList(), "
      "#store:RecommendFriendList(), #store:PlatformFriendList(), store:FriendRejectApplied()");
  // Checked first, because the lines below index six results.
  ASSERT_EQ(read.size(), 6u);
  EXPECT_EQ(read[0].As<int>(), 2);
  EXPECT_EQ(read[1].As<int>(), 2);
  EXPECT_EQ(read[2].As<int>(), 1);
  EXPECT_EQ(read[3].As<int>(), 0);
  EXPECT_EQ(read[4].As<int>(), 0);
  EXPECT_EQ(read[5].As<bool>(), true);
  EXPECT_TRUE(store->_FriendRejectApplied);
  // With no gift entries there is no friend left to send to.
  store->SetFriendGiftList({});
  EXPECT_FALSE(store->CanSendFriendPoint());
}

TEST_F(PlayerStore, TheFavorCupIsRedOnceItsIntervalHasPassedSinceTheLastAward) {
  GlobalDesignConfig::GuardAwardInternal = 60;
  // The bound is inclusive: 59 seconds after the award the badge is off, at 60 it is on.
  store->SetLastGuardAwardTime(store->CurServerTime() - 59);
  EXPECT_FALSE(store->isPalaceRed());
  store->SetLastGuardAwardTime(store->CurServerTime() - 60);
  EXPECT_TRUE(store->isPalaceRed());
  // The badge reads the award's time through the store's query, which a script can take over.
  store->SetLastGuardAwardTime(store->CurServerTime());
  // The award was set to this very second, which would leave the badge off. The replacement
  // answers 0, an award long past, so the badge shows only if it asks the query.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'LastGuardAwardTime', function() return 0 end)");
  EXPECT_TRUE(store->isPalaceRed());
  // The replacement sits on the class and not on this store, so it is taken off again.
  VordaLua::DoString("hotfix(vorda.PlayerResources, 'LastGuardAwardTime', nil)");
}

TEST_F(PlayerStore, UpdatesMailInPlaceAndListsAttachmentsFirst) {
  // The empty parts of the address text are dropped: "a;;b;" gives a and b.
  Game::MailData parcel{.MailID = 1, .Url = "a;;b;", .Attachment = {{2, 100}}, .MailTime = 10};
  store->RefreshMail({{parcel, {.MailID = 2, .ReadFlag = true, .MailTime = 20}}});
  // The vector shares the mail objects with the store. RefreshMail later changes mail 1 in place,
  // so this list needs only a new sort to show it.
  auto mails = Values(store->mailDic);
  SortNaturally(mails);
  // Mail 1 leads because of its unclaimed attachment, although mail 2 is newer, 20 against 10.
  EXPECT_THAT(Each(mails, &Mail::IconIndex), ElementsAre(3, 0));
  EXPECT_THAT(mails[0]->URLArrary, ElementsAre("a", "b"));
  EXPECT_TRUE(store->isMailRed());

  // Once read and claimed, mail 1 loses its lead, the newer mail 2 comes first, and the badge goes
  // out.
  parcel.ReadFlag = parcel.AttachmentFlag = true;
  store->RefreshMail({{parcel}});
  SortNaturally(mails);
  EXPECT_EQ(mails[0]->data.MailID, 2);
  EXPECT_FALSE(store->isMailRed());
}

TEST_F(PlayerStore, AMailsLinkIsEachOfItsAddresses) {
  // The empty part between the two semicolons takes no index, so the path is number 1 and not 2.
  // An index past the end or below 0 gives no address.
  const Mail mail({.Url = "https://inn.example/news;;/terms/terms.html;inn"});
  const std::pair<int, std::optional<std::string>> cases[] = {
      {0, "https://inn.example/news"}, {1, "/terms/terms.html"}, {2, "inn"}, {3, std::nullopt}, {-1, std::nullopt},
  };
  for (const auto& [index, address] : cases) EXPECT_EQ(mail.Link(index), address) << index;
}

TEST_F(PlayerStore, TheMainStoryOnlyMovesForward) {
  test::EventLog events({"new_mainstory_event"});
  // 20001 is as far as these three lead. The lower 10012 is recorded as unread without moving the
  // story back, and 55555 does not move it at all.
  for (const int id : {10012, 20001, 55555}) store->OnStoryUnlock({StoryClass_Main, id, HeroInfoState_Unread});
  EXPECT_EQ(store->MainStoryID(), 20001);
  EXPECT_EQ(store->GetMainStoryState(10012), HeroInfoState_Unread);
  EXPECT_THAT(events.Take(), IsEmpty());
  EXPECT_TRUE(store->CanMainStory());

  // Reading 20002 makes 20003 the next story and raises the event once.
  store->OnStoryUnlock({StoryClass_Main, 20002, HeroInfoState_Read});
  EXPECT_EQ(store->NextMainStory()->storyId, 20003);
  EXPECT_EQ(events.Take().size(), 1);
  EXPECT_TRUE(store->GetStoryRewardState(StoryClass_Main, 20002));
  // The reward of a read story stays open until this call marks it as taken.
  store->SetStoryRewardState(StoryClass_Main, 20002);
  EXPECT_FALSE(store->GetStoryRewardState(StoryClass_Main, 20002));
}

// The guide is asked once whether it runs, before both of its events.
TEST_F(PlayerStore, AMainStoryRaisesTheGuidesTriggerAfterASaveThatEndedTheGuide) {
  GuideManager::Init({}, false);
  // The guide has to be running at the start, or a missing trigger event would prove nothing.
  ASSERT_FALSE(GuideManager::IsGuideOver());
  test::EventLog events({"guide_save_event", "guide_trigger_event"});
  // This handler finishes every step of the guide during the save event. Asking whether the guide
  // runs a second time after it would leave the trigger event out.
  WorldEvent::RegisterEvent(EventConfig::GUIDE_SAVE_EVENT, Bind(&events, [](const CBEvent&) {
                              for (const GuideBigStepConfig* step : GuideBigStepConfig::_()->Rows()) {
                                GuideManager::OnBigStepOver(step->ID);
                              }
                            }));
  store->OnStoryUnlock({StoryClass_Main, 20002, HeroInfoState_Read});
  EXPECT_TRUE(GuideManager::IsGuideOver());
  EXPECT_THAT(events.Take(), ElementsAre("guide_save_event", "guide_trigger_event"));
}

TEST_F(PlayerStore, ADrawnTaleKeepsItsStoriesAndStaysUnread) {
  store->activityReceiveData = {.TaleStory1 = {11}, .TaleStory2 = {12, 13}};
  store->ReadTaleStory(1, true);
  // Drawing the same tale again adds nothing: its record still holds two entries below.
  store->ReadTaleStory(1, true);
  // A tale is not marked as read this way; it takes ReadTaleStory with false, as below.
  store->ReadStory(StoryClass_Tale, 1);
  EXPECT_EQ(store->GetStoryState(StoryClass_Tale, 1), HeroInfoState_Unread);
  EXPECT_EQ(store->GetTaleStoryRecord(1)->TaleStory.size(), 2);
  store->ReadTaleStory(1, false);
  EXPECT_EQ(store->GetTaleStoryState(1), HeroInfoState_Read);
}

TEST_F(PlayerStore, ChaptersShowWhatCanBePlayedAndFillTheirChests) {
  const auto idOf = [](const StageConfig& stage) { return stage.id; };
  ASSERT_EQ(store->chapterList.size(), 2);
  EXPECT_THAT(Each(store->chapterList[0]->normalStages, idOf), ElementsAre(101, 102, 103, 104));
  EXPECT_THAT(Each(store->chapterList[0]->hardStages, idOf), ElementsAre(1101, 1102));
  // 1102 is listed as well, so the latest stage is not simply the last of the list.
  EXPECT_EQ(store->chapterList[0]->hardLatest()->id, 1101);
  EXPECT_THAT(Each(store->chapterList[1]->normalStages, idOf), ElementsAre(201));
  EXPECT_TRUE(store->HasNewStage());

  ChapterConfig& chapter = *ChapterConfig::_()->GetData(10001);
  chapter.starStepAry = {10, 20, 30};
  // One reward for each of the three steps, all copied from the first.
  chapter.starRewardList->resize(3, chapter.starRewardList->at(0));
  ChapterStarChest chests(chapter);
  // With 25 stars the chest at 10 is reached and taken, the one at 20 can be taken, and the one at
  // 30 is out of reach.
  chests.Refresh({.Star = 25, .Award = {true}});
  EXPECT_THAT(Each(chests.starChestList, &RewardWrap::state),
              ElementsAre(RewardState::Got, RewardState::CanGet, RewardState::None));
  // Each chest fills a third of the bar. Two are full, and the last is half way, (25 - 20) / (30 -
  // 20) = 0.5, which makes 2.5 / 3.
  EXPECT_FLOAT_EQ(chests.percent, 2.5f / 3);
  EXPECT_TRUE(chests.IsValid());
  // A script may set what the last chest needs; chests that need no star show no bar.
  chests.totalStar = 0;
  EXPECT_FALSE(chests.IsValid());
  chapter.starStepAry.clear();
  EXPECT_FALSE(ChapterStarChest(chapter).IsValid()) << "no steps, no chests";
}

TEST_F(PlayerStore, ReplacesStageRecordsAndTellsOfEachTriggeredStageThatCloses) {
  test::EventLog events({"update_stage"});
  store->RefreshStage({201, {true}});
  // The later record replaces the earlier one whole; adding the awards together would give three
  // of them.
  store->RefreshStage({201, {true, true}});
  EXPECT_THAT(store->passedStageDic.at(201).StarAward, ElementsAre(true, true));
  EXPECT_EQ(events.Take().size(), 2);

  int closed = 0;
  store->onDeleteTriggerStage = [&] { ++closed; };
  store->AddTriggerStage(301, 10);
  // Adding the stage again overwrites its time, 10, with 20.
  store->AddTriggerStage(301, 20);
  EXPECT_EQ(store->TriggerStages().at(301), 20);
  // The second 301 is already gone and 302 was never added, so one of these three calls reports a
  // closing.
  for (const int stage : {301, 301, 302}) store->DeleteTriggerStage(stage);
  EXPECT_FALSE(store->TriggerStages().contains(301));
  EXPECT_EQ(closed, 1);
}

TEST_F(PlayerStore, ACardExploresOnlyInATeamThatExistsAndAskingMakesNone) {
  const int dailyTeam = ChapterConfig::_()->Tokoyo()->teamID;
  const auto hasTeam = [&] { return TeamPrefs::_()->GetData(dailyTeam) != nullptr; };
  // The daily team is taken out of the lineups, so the login has none to create.
  std::erase_if(snapshot.Lineup, [&](const Game::LineupData& team) { return team.LineupID == dailyTeam; });
  snapshot.TokoyoLevel = 1;
  Reload();
  ASSERT_FALSE(hasTeam());
  const Card& card = *store->CardList().front();
  // The question has to look the team up without making it, which the next line checks.
  EXPECT_FALSE(store->IsCardInTokoyo(card));
  EXPECT_FALSE(hasTeam());

  // Team makes the missing team, where GetData above only looked for it.
  TeamPrefs::_()->Team(dailyTeam)->heroList = {store->CardList().front()};
  EXPECT_TRUE(store->IsCardInTokoyo(card));
  // The card is still in the team, but at level 0 it no longer counts as exploring.
  store->dailyTokoyoLevel = 0;
  EXPECT_FALSE(store->IsCardInTokoyo(card));
}

TEST_F(PlayerStore, KeepsTheOutingsAndTheSelectionOfEachBagPage) {
  // One name for each of the stage's places, each in the zone that holds it.
  EXPECT_THAT(PlayerResources::GetSceneNames(1),
              ElementsAre("Olla_Village", "Olla_Village", "Olla_Village", "Olla_Village"));
  EXPECT_THAT(PlayerResources::GetSceneNames(2), ElementsAre("Olla_Shore", "Olla_Shore", "Olla_Shore", "Olla_Shore"));
  EXPECT_THAT(PlayerResources::GetSceneNames(99), IsEmpty());

  // Both stages have records, yet neither has a heroine, so no outing is under way.
  snapshot.OllaDatas = {{.StageID = 1}, {.StageID = 2}};
  Reload();
  EXPECT_FALSE(store->IsOllaDoing());
  // A record for a known stage replaces the old one, so the number of outings stays 2. The heroine
  // in it is what makes the outing count as running.
  store->UpdateOlla({.StageID = 2, .HeroID = 3});
  EXPECT_TRUE(store->IsOllaDoing());
  EXPECT_EQ(store->dicOllaData.size(), 2);

  constexpr PBType kPage = PBType::PBType_3;
  // One call both reads and writes: -1 asks for the kept index, while another number is kept and
  // handed back. -1 is also the answer when nothing has been kept.
  EXPECT_EQ(store->GetBottegaIndex(kPage, -1), -1);
  EXPECT_EQ(store->GetBottegaIndex(kPage, 4), 4);
  EXPECT_EQ(store->GetBottegaIndex(kPage, -1), 4);
  store->ResetBottegaVeneta();
  EXPECT_EQ(store->GetBottegaIndex(kPage, -1), -1);
  // Kept once more, so that the reload has something to clear.
  store->GetBottegaIndex(kPage, 4);
  Reload();
  EXPECT_EQ(store->GetBottegaIndex(kPage, -1), -1);

  // Pages are added only to an empty list; a reset builds them all afresh.
  const engine::Class::Member* field = engine::ClassOf<PlayerResources>().FindField("dicBV");
  ASSERT_NE(field, nullptr);
  // AddressIn gives a plain address, so the cast has to name the field's exact type. The result
  // refers to the store's own map, and the erase below changes the store itself.
  auto& pages = *static_cast<std::map<PBType, PlayerResources::selectAD>*>(
      field->AddressIn({&engine::ClassOf<PlayerResources>(), store.Get()}));
  pages.erase(kPage);
  store->InitBottegaVeneta();
  EXPECT_FALSE(pages.contains(kPage));
  store->ResetBottegaVeneta();
  EXPECT_TRUE(pages.contains(kPage));
}

// The chibis at an outing's posts, with the marks that the outing screen is asked to put over them noted in order.
class OutingChibis : public StoreTest {
 protected:
  void SetUp() override {
    // Each port is replaced by one that only notes its call, so a single list shows the order
    // across marks and chibis.
    OutingMarkPorts& marks = engine::Global<PlayerPorts>().outingMarks;
    marks.registHead = [this](Handle<SDAgent> chibi, const std::string& name, const std::string& picture) {
      Note("head", chibi, name + " " + picture);
    };
    marks.registAvg = [this](Handle<SDAgent> chibi, const std::string& picture) { Note("story", chibi, picture); };
    marks.unregistHead = [this](Handle<SDAgent> chibi) { Note("-head", chibi); };
    marks.unregistFavor = [this](Handle<SDAgent> chibi) { Note("-favor", chibi); };
    marks.unregistAvg = [this](Handle<SDAgent> chibi) { Note("-story", chibi); };
    // Area 2 before area 1, whose second event has no post.
    store->dicOllaData[kStage] = {
        .StageID = kStage,
        .Area = {{.AreaID = 2, .OllaEvent = {{.EventID = 2, .PostID = 2}}},
                 {.AreaID = 1, .OllaEvent = {{.EventID = 1, .PostID = 1}, {.EventID = 4, .PostID = 99}}}}};
  }

  // A chibi whose object is destroyed is noted as "gone", because its marks are still taken away.
  // With no third part the note ends in a space, as in "-head 1 ".
  void Note(std::string_view kind, Handle<SDAgent> chibi, std::string_view what = "") {
    noted.push_back(fmt::format("{} {} {}", kind, chibi ? chibi->GetGameObject()->Name() : "gone", what));
  }

  // The area is fixed to 1, so tests vary the stage alone.
  void Load(int stage = kStage) {
    store->LoadOllaSD(*OllaStageConfig::_()->GetData(stage), *OllaStageAreaConfig::_()->GetData(1));
  }

  static constexpr int kStage = 1;
  std::vector<std::string> noted;
};

TEST_F(OutingChibis, TheChosenAreasChibisStandAtTheirPostsFacingAsTheirMotionsSayWithTheirMarks) {
  const Handle<GameObject> zone = GameObject::Create("1");
  // The object of the post, inside its zone. Both have to stand before Load, which takes the
  // chibi's position from here.
  GameObject::Create("11", zone->GetTransform())->GetTransform()->SetPosition({2, 1, 0});
  // The row is shared, so these settings reach Load: isflip turns the x scale negative, and the
  // speed of 3 has to come back as 1.
  SDEventConfig& motion = *SDEventConfig::_()->GetData(OllaPostConfig::_()->GetData(1)->SDEvent);
  motion.isflip = true;
  motion.speed = 3;
  Load();

  ASSERT_EQ(store->listPostSDAgents.size(), 1u) << "the other area's event, and one without a post, are passed over";
  const auto& [event, chibi] = store->listPostSDAgents[0];
  EXPECT_EQ(event.PostID, 1);
  const Handle<GameObject> object = chibi->GetGameObject();
  EXPECT_EQ(object->Name(), "1");
  EXPECT_EQ(object->Layer(), engine::Layers::Index("Default"));
  EXPECT_EQ(object->GetTransform()->Position(), Vector3(2, 1, 0));
  // She takes the post's position but is not put under it, so she does not depend on the zone's
  // objects.
  EXPECT_FALSE(object->GetTransform()->Parent());
  EXPECT_LT(object->GetTransform()->LocalScale().x, 0);
  EXPECT_EQ(motion.speed, 1) << "the shared row takes the outing's speed";
  // The animation gets two frames to start before its first track is read.
  test::StepFrames(2);
  const engine::TrackEntryPtr pose = chibi->GetComponent<engine::SkeletonAnimation>()->GetState()->GetCurrent(0);
  ASSERT_TRUE(pose && pose->GetAnimation());
  EXPECT_EQ(pose->AnimationName(), motion.idle) << "she takes her post's pose";
  const std::string mio = ExtentionNorra::ToI18n(HeroConfig::_()->GetData(3)->HeroName);
  EXPECT_THAT(noted,
              ElementsAre("head 1 " + mio + " UIMain/Img/Head/mio_head", "story 1 uimain/Benzhen/benzhen_juqingrenwu"));
  EXPECT_FALSE(store->ShowOllaSD(3)) << "a chibi of the outing has no home-base configuration";
}

TEST_F(OutingChibis, AChibiWhosePostTheSceneLacksIsKeptWhereItWasMadeAndAStageWithoutARecordPlacesNone) {
  // No zone was made in this test, so the post's object cannot be found.
  Load();
  ASSERT_EQ(store->listPostSDAgents.size(), 1u);
  const Handle<SDAgent> chibi = store->listPostSDAgents[0].second;
  EXPECT_TRUE(chibi);
  EXPECT_THAT(noted, testing::SizeIs(2)) << "her marks all the same";

  // The list is emptied first, so a chibi of the first stage cannot be taken for one of stage 2.
  store->UnloadAllSD();
  noted.clear();
  Load(2);
  EXPECT_THAT(store->listPostSDAgents, IsEmpty());
  EXPECT_THAT(noted, IsEmpty());
}

TEST_F(OutingChibis, UnloadingTakesEachChibisMarksAwayInOrderAndItsObjectAndALoginDoesToo) {
  // Index 1 is the area with the id 1, since area 2 stands first in the record. The added event
  // gives that area a second chibi.
  store->dicOllaData[kStage].Area[1].OllaEvent.push_back({.EventID = 3, .PostID = 3});
  Load();
  ASSERT_EQ(store->listPostSDAgents.size(), 2u);
  const Handle<SDAgent> first = store->listPostSDAgents[0].second;
  const Handle<SDAgent> second = store->listPostSDAgents[1].second;
  // This object is destroyed without telling the store. Unloading still has to pass its empty
  // handle to all three ports.
  engine::DestroyNow(second->GetGameObject());
  noted.clear();
  store->UnloadAllSD();
  // Marks go chibi by chibi, and for each one in the order head, favor, story.
  EXPECT_THAT(noted, ElementsAre("-head 1 ", "-favor 1 ", "-story 1 ", "-head gone ", "-favor gone ", "-story gone "));
  EXPECT_THAT(store->listPostSDAgents, IsEmpty());
  test::StepFrames(1);
  EXPECT_FALSE(first);
  noted.clear();
  store->UnloadAllSD();
  EXPECT_THAT(noted, IsEmpty()) << "nothing placed, nothing to take away";

  // They outlive every scene, so a login that only forgot them would leave them standing.
  Load();
  const Handle<SDAgent> placed = store->listPostSDAgents[0].second;
  noted.clear();
  Reload();
  // Two chibis with three marks each make six notes.
  EXPECT_THAT(noted, testing::SizeIs(6));
  EXPECT_THAT(store->listPostSDAgents, IsEmpty());
  test::StepFrames(1);
  EXPECT_FALSE(placed);
}

// The outing's mark: invitations at their cap, or an outing under way. Without a refill row the count is never full.
TEST_F(PlayerStore, TheOutingIsMarkedAtTheInvitationsCapOrWhileAnOutingRuns) {
  constexpr int kInvitations = Game::GOODS_ID::GOODS_ID_INVITEDAIBI;
  snapshot.Items.push_back({.ItemID = kInvitations, .Count = 99});
  snapshot.OllaDatas = {{.StageID = 1}};
  Reload();
  // The login may have set a refill row, so it is removed to test the case without one.
  store->itemRestoreDataList.erase(kInvitations);
  EXPECT_FALSE(store->isOllaRed()) << "no refill row: never full";
  store->itemRestoreDataList[kInvitations] = {.ItemID = kInvitations, .ItemLimit = 100};
  EXPECT_FALSE(store->isOllaRed()) << "below the cap";
  // The count of 99 now equals the limit, and reaching the limit is enough.
  store->itemRestoreDataList[kInvitations].ItemLimit = 99;
  EXPECT_TRUE(store->isOllaRed()) << "at the cap";
  // Without the row the cap cannot light the mark, so what follows comes from the outing alone.
  store->itemRestoreDataList.erase(kInvitations);
  store->UpdateOlla({.StageID = 1, .HeroID = 3});
  EXPECT_TRUE(store->isOllaRed()) << "an outing under way";
}

TEST_F(PlayerStore, ServesScripts) {
  // pcall turns an error into false, so the two asserts around it demand that registering "relic"
  // twice and refreshing an unknown kind both fail. The methods are passed there as plain values,
  // which is why the store follows as the first argument. The last line walks from a card to its
  // weapon to that weapon's row, so scripts must reach all three.
  const auto results = VordaLua::DoString(R"(
    local store = vorda.PlayerResources.Instance()
    store:RegistBpLuaItem("relic", "RelicCell")
    store:RefreshItemLua("relic", 7, 11001, 1, "first")
    store:RefreshItemLua("relic", 7, 11001, 2, "second")
    store:RemoveItemLua(7)
    assert(not pcall(store.RegistBpLuaItem, store, "relic", "RelicCell"))
    assert(not pcall(store.RefreshItemLua, store, "unknown", 1, 1, 1, 0))
    assert(store:isMailRed() == false and store.Coin == 200000)
    return store:GetCard(4).Weapon.config.WeaponPrototypeId)");
  EXPECT_EQ(results.at(0).Get<int>(), 40022);
  EXPECT_THAT(Each(store->lsBpData, &BpData::count), ElementsAre(1));
}

}  // namespace
}  // namespace vorda
