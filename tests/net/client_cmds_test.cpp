// What the pushes do to the store, handler by handler, where a handler decides more than which store method to call.
#include "net/commands/client_cmds.h"

#include "battle/numeric/unit.h"
#include "design/global_design_config.h"
#include "design/items/item.h"
#include "engine/object/global.h"
#include "net/session_fixture.h"
#include "net/transport/simple_rpc.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/ports.h"
#include "player/store_fixture.h"
#include "player/weapon.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "support/frames.h"

namespace vorda {
namespace {

// Calls the handlers directly with typed messages, without a connection or any decoding. Most
// tests push through cmds and then look at the store, the events or what the host showed. The
// members are declared in the order they need: cmds is built from rpc, and cmd from body.
class Pushes : public StoreTest {
 protected:
  Pushes() { SessionHost::Install(host); }

  std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
  SimpleRPC rpc{"test", engine::Bytes(8)};
  ClientCmds cmds{rpc};
  Packet body;
  Command cmd{0, 0, body};
};

TEST_F(Pushes, ItemsAreSetOneByOneAndAnnouncedOnce) {
  test::EventLog events({"UPDATE_COIN", "player_sakura_event", "update_backpack"});
  // In each entry the first number is the item and the last its new count: {2, 0, 70} leaves 70 of
  // item 2. Three items still raise each event once, and an empty push raises the general two but
  // not UPDATE_COIN.
  cmds.ItemChangeNtf(cmd, {{{2, 0, 70}, {9, 0, 2}, {11002, 0, 4}}});
  EXPECT_THAT(events.Take(), ElementsAre("UPDATE_COIN", "player_sakura_event", "update_backpack"));
  EXPECT_EQ(store->GetItemCount(2), 70);
  EXPECT_EQ(store->GetItemCount(11002), 4);

  cmds.ItemChangeNtf(cmd, {});
  EXPECT_THAT(events.Take(), ElementsAre("player_sakura_event", "update_backpack"));
}

TEST_F(Pushes, AWeaponPushChangesItsWearerWithoutACardPush) {
  const std::shared_ptr<Card> card = store->GetCardByCardID(20012);
  const Fix64 attack = card->CardUnit->Lookup("atk");
  Game::EquipData weapon = snapshot.Equips.front();
  // The test means something only if this weapon is worn by the card whose attack was read.
  ASSERT_EQ(weapon.CardUID, card->instanceID);
  weapon.EquipLevel += 10;
  cmds.EquipDataNtf(cmd, weapon);
  EXPECT_GT(card->CardUnit->Lookup("atk"), attack);
}

TEST_F(Pushes, AHeroSummaryConvertsItsFractions) {
  Game::HeroShortData summary{.HeroID = 1, .FavorLevel = 6, .GaidenActivityAdd = 2500};
  summary.CardHistorys = {{20011}, {20012}};
  // Fatigue comes in hundredths and is cut toward zero: 1999 gives 19, and -150 gives -1 where
  // rounding down would give -2. GaidenActivityAdd comes in ten-thousandths, so 2500 is 0.25. The
  // second pass also shows that the card history is replaced, not extended.
  for (const auto [wire, fatigue] : {std::pair(1999, 19), {-150, -1}}) {
    summary.Fatigue = wire;
    cmds.HeroShortDataNtf(cmd, summary);
    const std::shared_ptr<Hero> hero = store->GetHero(1);
    EXPECT_EQ(hero->Fatigue, fatigue);
    EXPECT_EQ(hero->GaidenActivityAdd, 0.25f);
    EXPECT_EQ(hero->FavorLevel, 6);
    EXPECT_THAT(hero->CardHistorys, ElementsAre(20011, 20012));
  }
  cmds.HeroShortDataNtf(cmd, {.HeroID = 999});  // not hers: nothing happens
}

TEST_F(Pushes, AFavorLevelUpCountsTheCriticalShareTwice) {
  test::EventLog events({"Update_Hero_Favor_Level_Up"});
  cmds.HeroFavorLevelUpNtf(
      cmd, {.HeroID = 1, .FavorLevel = 6, .Critical = true, .OriLevel = 5, .AddFavor = 30, .CriticalFavor = 10});
  const std::shared_ptr<Hero> hero = store->GetHero(1);
  // AddFavor 30 plus CriticalFavor 10 gives 40, while the critical share is also kept on its own.
  EXPECT_EQ(hero->AddFavorNum, 40);
  EXPECT_EQ(hero->CriticalAddFavorNum, 10);
  EXPECT_EQ(hero->PreFavorLevel(), 5);
  EXPECT_EQ(events.Take().size(), 1);
  // A hero that the player does not have raises no event.
  cmds.HeroFavorLevelUpNtf(cmd, {.HeroID = 999});
  EXPECT_THAT(events.Take(), IsEmpty());
}

TEST_F(Pushes, TheProfileTakesFractionsAndTheLocalEndOfTheNewbieWeeks) {
  test::EventLog events({"update_wantedtask"});
  cmds.PlayerBriefDataNtf(cmd,
                          {.Level = store->PlayerLevel(), .EquipSoulGoldReduce = 1500, .NewbieTaskEndTime = 86400});
  EXPECT_EQ(store->EquipSoulGoldReduce, 0.15f);
  EXPECT_EQ(store->NewbieTaskEndTimeNum, 86400);
  EXPECT_THAT(events.Take(), ElementsAre("update_wantedtask"));
}

// A level-up that waited behind a battle opens on the next profile push, whatever its level.
TEST_F(Pushes, EveryProfileOffersTheLevelUpScreen) {
  PlayerPorts& ports = engine::Global<PlayerPorts>();
  // The port is global, and the test's function refers to a local vector, so the old one is put
  // back at the end.
  const Action<> kept = ports.showLevelUps;
  std::vector<int> offeredAt;
  // It notes the level held by the store at the time of the call; level + 1 on the second push
  // shows that the profile is stored before the screen is offered.
  ports.showLevelUps = [&] { offeredAt.push_back(store->PlayerLevel()); };
  const int level = store->PlayerLevel();
  cmds.PlayerBriefDataNtf(cmd, {.Level = level});
  cmds.PlayerBriefDataNtf(cmd, {.Level = level + 1});
  cmds.PlayerBriefDataNtf(cmd, {.Level = level + 1});
  EXPECT_THAT(offeredAt, ElementsAre(level, level + 1, level + 1));
  ports.showLevelUps = kept;
}

TEST_F(Pushes, TheFifthArenaBattleStartsTheSeriesAgain) {
  struct Case {
    std::vector<int16_t> wins, stored;
  };
  // Five entries ending in a non-zero one are stored as five zeros. A 0 in fifth place keeps the
  // list as it came, and so does a shorter list.
  for (const Case& c : {Case{{1, 1, 0, 1, 1}, {0, 0, 0, 0, 0}}, {{1, 1, 1, 1, 0}, {1, 1, 1, 1, 0}}, {{2, 1}, {2, 1}}}) {
    cmds.PvPBattleResultNtf(cmd, {.Wins = c.wins, .NowScore = 1200});
    EXPECT_EQ(store->PvPWins, c.stored);
  }
  EXPECT_EQ(store->Score, 1200);
}

TEST_F(Pushes, ASeasonChangesOnlyAfterTheFirstSeasonIsKnown) {
  // With no season known before, 3 is not a change. The same season with a later end is none
  // either; only 4 sets the flag.
  cmds.PvPSeasonNtf(cmd, 3, 1000);
  EXPECT_FALSE(store->seasonUpdate);
  cmds.PvPSeasonNtf(cmd, 3, 2000);
  EXPECT_FALSE(store->seasonUpdate);
  cmds.PvPSeasonNtf(cmd, 4, 3000);
  EXPECT_TRUE(store->seasonUpdate);
  EXPECT_EQ(store->seasonEndTime, 3000);
}

TEST_F(Pushes, TheTraderUpdatesOnlyTheFirstOfferThatItNames) {
  cmds.TriggerShopDataNtf(cmd, {{{1, 10, 0}, {1, 11, 0}, {2, 10, 0}}});
  // The first two numbers together name an offer and the third is its buy count. Only {1, 10}
  // changes, to 3: {1, 11} comes second in the push, and {2, 10} differs in its first number. An
  // unknown offer or an empty push changes nothing.
  cmds.TriggerShopUpdateNtf(cmd, {{{1, 10, 3}, {1, 11, 5}}});
  cmds.TriggerShopUpdateNtf(cmd, {{{9, 9, 9}}});
  cmds.TriggerShopUpdateNtf(cmd, {});
  EXPECT_EQ(
      Each(std::vector{&store->walkShop[0], &store->walkShop[1], &store->walkShop[2]}, &Game::WalkShopData::BuyCount),
      (std::vector{3, 0, 0}));
}

TEST_F(Pushes, GiftPacksAndSignInsKeepOneEntryEach) {
  cmds.ShopGiftNtf(cmd, {7, 3, 100});
  cmds.ShopGiftNtf(cmd, {8, 1, 200});
  // Pack 7 is overwritten where it stands, at index 0, and pack 8 stays behind it.
  cmds.ShopGiftNtf(cmd, {7, 2, 300});
  ASSERT_EQ(store->ShopGifts.size(), 2);
  EXPECT_EQ(store->ShopGifts[0].ExpireDays, 2);
  EXPECT_EQ(store->ShopGifts[0].ExpireTimestamp, 300);

  cmds.OpSignDataNtf(cmd, {{{.OpID = 1}, {.OpID = 2}}});
  // Unlike a gift pack, an updated sign-in moves to the end, so OpID 1 is found at index 1.
  cmds.OpSignDataNtf(cmd, {{{.OpID = 1, .SignDay = 4}}});
  ASSERT_EQ(store->SignOpDataList.size(), 2);
  EXPECT_EQ(store->SignOpDataList[1].OpID, 1);
  EXPECT_EQ(store->SignOpDataList[1].SignDay, 4);
}

TEST_F(Pushes, ANewFriendLeavesTheRecommendationsAndKeepsAnOlderGiftEntry) {
  const Game::PlayerBaseInfoData stranger{.UID = 1LL << 40, .LastLogoutTime = 5};
  store->_RecommendFriendList = {stranger};
  // This entry is there before the friend is added, and its GiftReceive must survive the push,
  // which says false.
  store->AddFriendGiftList({.UID = stranger.UID, .GiftReceive = true});
  cmds.FriendAddNtf(cmd, {.PlayerBaseInfo = stranger, .GiftReceive = false, .GiftSend = true});
  EXPECT_TRUE(store->IsFriend(stranger.UID));
  EXPECT_THAT(store->_RecommendFriendList, IsEmpty());
  EXPECT_TRUE(store->FindGiftData(stranger.UID)->GiftReceive);

  // A logout time of 0 stands for a friend who is online; going offline writes the current server
  // time.
  cmds.FriendOnlineNtf(cmd, stranger.UID);
  EXPECT_EQ(store->_FriendList.back().LastLogoutTime, 0);
  store->SetSeverTime(1'700'000'000);
  cmds.FriendOfflineNtf(cmd, stranger.UID);
  EXPECT_EQ(store->_FriendList.back().LastLogoutTime, store->CurServerTime());
  // 42 is no friend's UID, so the handler must cope with finding nobody.
  cmds.FriendOnlineNtf(cmd, 42);
}

TEST_F(Pushes, ANewFriendJoinsTheEndOfTheList) {
  store->UpdateFriendList({{{{.UID = 1, .Level = 10}}}});
  // The newcomer has the higher level but still goes last: adding a friend does not sort the list
  // by level.
  cmds.FriendAddNtf(cmd, {.PlayerBaseInfo = {.UID = 2, .Level = 30}});
  ASSERT_EQ(store->_FriendList.size(), 2);
  EXPECT_EQ(store->_FriendList.back().UID, 2);
}

TEST_F(Pushes, GiftCoinsAreCountedInTheirTips) {
  host->texts = {{"ReceiveFriendCoin", "got {0}"}, {"SendFriendCoinAll", "sent to {0}"}};
  // Three gifts of 5 coins make the 15 in the first tip; the second tip counts friends, not coins.
  GlobalDesignConfig::FriendshipGift = 5;
  cmds.FriendReceiveAllResultNtf(cmd, 3);
  cmds.FriendSendAllResultNtf(cmd, 3);
  EXPECT_THAT(host->shown, ElementsAre("tip got 15", "tip sent to 3"));
}

TEST_F(Pushes, AMismatchOfTablesNamesTheFiles) {
  // An empty result shows nothing, so the list below holds only the toast for two files, with a
  // semicolon after each name.
  cmds.MDResultNtf(cmd, {});
  cmds.MDResultNtf(cmd, {{"a", "b"}});
  EXPECT_THAT(host->shown, ElementsAre("toast CSV 本地与服务器异同数：2\r\n(错误文件:a;b;)"));
}

TEST_F(Pushes, TheActivityListIsAnnouncedAndToldToTheScripts) {
  // The function that counts the calls is defined before InitGlobalLuaFunc runs below.
  VordaLua::DoString(
      "changes, playerData = 0, {}; ActivityHelper = {checkActivityChange = function() changes = changes + 1 end}");
  GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
  // A frame passes between adding the component and using it through LuaEnvManager::_.
  test::StepFrames();
  LuaEnvManager::_->InitGlobalLuaFunc();
  test::EventLog events({"update_activie"});
  cmds.OperationActivityNtf(cmd, {});
  // Even an empty push sets the list, so the store can tell that one has come.
  EXPECT_TRUE(store->operationList);
  EXPECT_THAT(events.Take(), ElementsAre("update_activie"));
  EXPECT_EQ(VordaLua::Globals().Get<int>("changes"), 1);
}

TEST_F(Pushes, ThePushesThatTheGameLeavesAloneHaveHandlersThatScriptsCanReplace) {
  VordaLua::DoString(R"(
    ignored = {}
    for _, name in ipairs({"PlayerError", "GameVersionError", "TaskInviteNtf", "ServerVersionAck", "TaskInviteHeroNtf",
                           "HonjinAddNtf", "HonjinRefreshNtf", "DayChangeNtf", "FCMRemindNtf", "TriggerGiftNtf",
                           "TriggerGiftListNtf"}) do
      hotfix(vorda.ClientCmds, name, function() ignored[#ignored + 1] = name end)
    end)");
  // The calls go through the interface, so the script's replacements must be reached by virtual
  // calls too.
  IClientCmds& handlers = cmds;
  handlers.PlayerError(cmd, 1);
  handlers.GameVersionError(cmd, "1.0");
  handlers.TaskInviteNtf(cmd, 1);
  handlers.ServerVersionAck(cmd, {});
  handlers.TaskInviteHeroNtf(cmd, {});
  handlers.HonjinAddNtf(cmd, {});
  handlers.HonjinRefreshNtf(cmd, 1);
  handlers.DayChangeNtf(cmd);
  handlers.FCMRemindNtf(cmd, {});
  handlers.TriggerGiftNtf(cmd, {});
  handlers.TriggerGiftListNtf(cmd, {});
  // Each replacement adds one name, so 11 means that none of the calls below the hotfix missed its
  // script.
  EXPECT_EQ(VordaLua::DoString("return #ignored").at(0).As<int64_t>(), 11);
}

}  // namespace
}  // namespace vorda
