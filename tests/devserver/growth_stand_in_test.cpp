// How the stand-in answers the study of a node, and the reports of a heroine's entries read and lines heard.
#include <gmock/gmock.h>

#include "design/cards/card_config.h"
#include "design/heroes/dialog_config.h"
#include "design/profile/player_level_config.h"
#include "devserver/gifts.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;
using testing::ElementsAre;

// Studies nodes on the warrior roads and checks their costs, conditions and gains, then the lines
// heard, the entries read and the meals shared. Akari is an ordinary heroine, while id 4 carries
// the innkeeper's own tree, whose nodes change the account's limits and the other heroines.
// Study() sends the request and returns its code, and Road() reads the nodes kept on that
// heroine's record. Nodes open one another, so parents are studied first, and the tests edit the
// player record to fail or meet one condition at a time.
constexpr int kAkari = 1;
constexpr int kPlayer = 4;

class StandInGrowth : public StandInTest {
 protected:
  StandInGrowth() { LogIn("veteran"); }

  // A SUCCESS means that the node has been studied and paid for, so calling this twice is not a
  // harmless check: the second call is refused.
  ErrCode Study(int heroId, int gridId) {
    return RefusalOf(ServerCSCmdsCodes::GET_WARRIOR_ROAD, Game::GetWarriorRoadReq{heroId, gridId});
  }

  const std::vector<int32_t>& Road(int heroId) { return HeroOf(context.Player(), heroId).WarriorRoad; }

  /// Enough of every growth resource for any node.
  void Stock() {
    // The count is set, not added to, so each resource stands at 50 whatever the account held
    // before.
    for (const int item : {GOODS_ID_HUANG, GOODS_ID_QI, GOODS_ID_XING, GOODS_ID_HE, GOODS_ID_ZHILING})
      SetItemCount(context.Player(), item, 50);
  }
};

TEST_F(StandInGrowth, AStudyTakesItsCostsAndTellsTheItemsBeforeTheRoad) {
  const int held = CountOf(context.Player(), GOODS_ID_HUANG);
  EXPECT_EQ(Study(kAkari, 1), ErrCode::SUCCESS);
  EXPECT_THAT(Road(kAkari), ElementsAre(1));
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_HUANG), held - 2);
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::ITEM_CHANGE_NTF, ClientCmdsCodes::HERO_DATA_NTF));
  EXPECT_EQ(Study(kAkari, 1), ErrCode::ERR_HERO_ACTION_INVALID) << "once";
}

TEST_F(StandInGrowth, RefusesANodeThatIsNotYetOpenOrNotPaidFor) {
  EXPECT_EQ(Study(kAkari, 4), ErrCode::ERR_HERO_ACTION_INVALID) << "its parent is not studied";
  EXPECT_EQ(Study(kAkari, 999), ErrCode::ERR_HERO_ACTION_INVALID);
  // Node 1 costs two, so one is the highest count that must still be refused.
  SetItemCount(context.Player(), GOODS_ID_HUANG, 1);
  EXPECT_EQ(Study(kAkari, 1), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_THAT(Road(kAkari), testing::IsEmpty());
  EXPECT_EQ(CountOf(context.Player(), GOODS_ID_HUANG), 1) << "nothing was taken";
}

TEST_F(StandInGrowth, TheInnkeepersTreeAsksForHerLevel) {
  context.Player().Level = 2;
  EXPECT_EQ(Study(kPlayer, 1), ErrCode::ERR_LEVEL_NOT_ENOUGH);
  context.Player().Level = 3;
  EXPECT_EQ(Study(kPlayer, 1), ErrCode::SUCCESS);
  EXPECT_THAT(Road(kPlayer), ElementsAre(1));
}

TEST_F(StandInGrowth, EachNodeOfTheInnkeepersTreeGivesWhatItsTipsSay) {
  Stock();
  Game::PlayerWrap& player = context.Player();
  player.Level = 25;
  // Node 5 asks for two hours in the spring, and 7200 seconds meets that exactly.
  player.TotalHangTimes = 7200;
  // The limits are copied, because player refers to the live record and each node below is
  // measured against this start.
  const Game::LimitData start = player.Limits;
  const int trysts = HeroOf(player, kAkari).TrystMax;

  ASSERT_EQ(Study(kPlayer, 1), ErrCode::SUCCESS);
  EXPECT_EQ(player.Limits.MaxHonjinFollow, start.MaxHonjinFollow + 1) << "One More Companion";
  const auto [told] = Pushed<Game::LimitData>(ClientCmdsCodes::LIMIT_DATA_NTF);
  EXPECT_EQ(told.MaxHonjinFollow, start.MaxHonjinFollow + 1);
  ASSERT_EQ(Study(kPlayer, 2), ErrCode::SUCCESS);
  EXPECT_EQ(player.Limits.MaxHang, start.MaxHang + 1) << "A Wider Spring";
  for (const int grid : {101, 102, 103}) ASSERT_EQ(Study(kPlayer, grid), ErrCode::SUCCESS) << grid;
  // The three nodes add 1 + 1 + 2 hours, and the limit is kept in seconds, so it grows by 14400.
  EXPECT_EQ(player.Limits.MaxHangTime, start.MaxHangTime + 4 * 3600) << "A Longer Rest, an hour, an hour and two";
  ASSERT_EQ(Study(kPlayer, 3), ErrCode::SUCCESS);
  EXPECT_EQ(HeroOf(player, kAkari).TrystMax, trysts + 1) << "A Free Afternoon";
  EXPECT_THAT(AllPushed<Game::HeroData>(ClientCmdsCodes::HERO_DATA_NTF), testing::SizeIs(testing::Gt(1)))
      << "each heroine's new trysts are told";
  ASSERT_EQ(Study(kPlayer, 4), ErrCode::SUCCESS);
  EXPECT_EQ(player.Limits.HumanFavorRatio, 5) << "Kindred Hearts";
  // The ratio is in percent and applies to human heroines only: 100 with 5 percent more gives 105,
  // while heroine 3, a ghost, gets the plain 100.
  EXPECT_EQ(GiveFavor(context, HeroOf(player, kAkari), 100).AddFavor, 105) << "a human heroine's bond grows faster";
  EXPECT_EQ(GiveFavor(context, HeroOf(player, 3), 100).AddFavor, 100) << "a ghost's does not";
  ASSERT_EQ(Study(kPlayer, 5), ErrCode::SUCCESS);
  EXPECT_THAT(player.HonjinArea.AreaID, testing::Contains(1)) << "A Wider Home";
  EXPECT_THAT(PushCodes(), testing::Contains(ClientCmdsCodes::HONJIN_AREA_NTF));

  const Game::LimitData studied = player.Limits;
  // This is enough experience to pass level 25. A new level brings limits from its own row, and
  // what the road gave must be added on top: a HangMax of 4 there would give 5 places.
  GivePlayerExp(context, 1'000'000);
  EXPECT_GT(player.Level, 25);
  EXPECT_EQ(player.Limits.MaxHonjinFollow, studied.MaxHonjinFollow) << "a new level keeps what the road gave";
  EXPECT_EQ(player.Limits.MaxHangTime, studied.MaxHangTime);
  EXPECT_EQ(player.Limits.MaxHang, PlayerLevelConfig::_()->GetItemByLevel(player.Level)->HangMax + 1);
}

TEST_F(StandInGrowth, TheInnkeepersTreeAsksForTheTotalsThatItsNodesName) {
  Stock();
  Game::PlayerWrap& player = context.Player();
  player.Level = 25;
  for (const int grid : {1, 2}) ASSERT_EQ(Study(kPlayer, grid), ErrCode::SUCCESS) << grid;
  // Cards above two stars come down to two and lower ones stay as they are, so none counts towards
  // the three cards that node 3 asks for.
  for (Game::CardData& card : player.Cards) card.CardStar = std::min(card.CardStar, 2);
  EXPECT_EQ(Study(kPlayer, 3), ErrCode::ERR_CARD_STAR_NOT_ENOUGH) << "three cards of three stars";
  for (int i = 0; i < 3; ++i) player.Cards[i].CardStar = 3;
  EXPECT_EQ(Study(kPlayer, 3), ErrCode::SUCCESS);
  // Lowering Akari alone is enough to bring the human heroines' total below 12.
  HeroOf(player, kAkari).FavorLevel = 1;
  EXPECT_EQ(Study(kPlayer, 4), ErrCode::ERR_FAVOR_NOT_ENOUGH) << "a favor of 12 among the human heroines";
  player.TotalHangTimes = 7199;
  EXPECT_EQ(Study(kPlayer, 5), ErrCode::ERR_HERO_ACTION_INVALID) << "two hours in the spring";
  // Refused studies leave nothing on the road, which lists the nodes in the order they were
  // studied.
  EXPECT_THAT(Road(kPlayer), ElementsAre(1, 2, 3));
}

TEST_F(StandInGrowth, AHeroinesNodeAsksForHerPointsConditionAndCardStars) {
  Stock();
  Game::PlayerWrap& player = context.Player();
  // These make two nodes, one short of the three that node 5 asks for. Node 2 then brings the
  // third, so the next refusal can come only from the meals.
  for (const int grid : {1, 4}) ASSERT_EQ(Study(kAkari, grid), ErrCode::SUCCESS) << grid;
  EXPECT_EQ(Study(kAkari, 5), ErrCode::ERR_WARRIORROAD_POINT_NOT_ENOUGH) << "three nodes of hers";
  ASSERT_EQ(Study(kAkari, 2), ErrCode::SUCCESS);
  EXPECT_EQ(Study(kAkari, 5), ErrCode::ERR_HERO_ACTION_INVALID) << "three meals shared, of which she has two";
  player.RoadConditionValue.front().Value = 3;
  ASSERT_EQ(Study(kAkari, 5), ErrCode::SUCCESS);
  // Only cards whose configuration names Akari are changed. All of hers get the same stars, so a
  // higher card that the veteran already had cannot meet the condition early.
  const auto starHerCards = [&](int stars) {
    for (Game::CardData& card : player.Cards) {
      if (CardConfig::_()->GetData(card.CardID)->HeroId == kAkari) card.CardStar = stars;
    }
  };
  starHerCards(2);
  EXPECT_EQ(Study(kAkari, 7), ErrCode::ERR_GRID_CARD_STAR_LOW) << "a card of hers with three stars";
  starHerCards(3);
  EXPECT_EQ(Study(kAkari, 7), ErrCode::SUCCESS);
}

TEST_F(StandInGrowth, AnAwardOpensWhatItNames) {
  for (const int grid : {1, 2}) ASSERT_EQ(Study(kAkari, grid), ErrCode::SUCCESS) << grid;
  EXPECT_TRUE(HeroOf(context.Player(), kAkari).UnlockFollow);
  EXPECT_TRUE(HeroOf(context.Player(), kAkari).OpenFavorAddition) << "every tree is open";
}

TEST_F(StandInGrowth, AHeardLineOpensOnceAndStaysReadOnceRead) {
  using enum Game::HeroInfoType;
  using ServerCSCmdsCodes::DIALOG_REPORT;
  using ServerCSCmdsCodes::HEROINFO_READ;
  DialogConfig::_()->GetData(1002)->UnlockType = Game::HeroInfoUnlockType::HeroInfoUnlockType_HeroVoice;
  const Game::HeroInfoData line{HeroInfoType_Voices, 1002};
  EXPECT_EQ(RefusalOf(HEROINFO_READ, line), ErrCode::ERR_HERO_ACTION_INVALID) << "not open yet";
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, line), ErrCode::SUCCESS);
  EXPECT_THAT(PushCodes(), ElementsAre(ClientCmdsCodes::HEROINFO_UNLOCK_NTF));
  // A repeated report is accepted but pushes nothing, so the client may send it again without
  // harm.
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, line), ErrCode::SUCCESS);
  EXPECT_THAT(PushCodes(), testing::IsEmpty()) << "it opens once";
  EXPECT_EQ(RefusalOf(HEROINFO_READ, line), ErrCode::SUCCESS);
  // The newly opened line is the last entry of her voices, and the read changes its state in
  // place.
  const Game::HeroInfo& entry = HeroOf(context.Player(), kAkari).Voices.back();
  EXPECT_EQ(entry.InfoID, 1002);
  EXPECT_EQ(entry.InfoState, Game::HeroInfoState::HeroInfoState_Read);
  EXPECT_EQ(RefusalOf(DIALOG_REPORT, Game::HeroInfoData{HeroInfoType_Voices, 1001}), ErrCode::ERR_HERO_ACTION_INVALID)
      << "a line open from the start is no news";
}

TEST_F(StandInGrowth, AMealSharedCountsTowardsTheRoadsConditions) {
  Handle(ServerCSCmdsCodes::FEED_HERO, Game::FeedHeroWrap{.HeroID = kAkari, .FoodUID = 1});
  const auto [progress] = Pushed<Game::IntPairWrap>(ClientCmdsCodes::HERO_ROAD_CONDITION_NTF);
  EXPECT_EQ(progress.Key, 1);
  EXPECT_EQ(progress.Value, 3) << "a third meal after the two she has shared";
  ComeBack();
  // The third meal raises the value already there, 2 + 1 = 3, and adds no second entry for the
  // same condition.
  EXPECT_EQ(context.Player().RoadConditionValue.size(), 1u);
  EXPECT_EQ(context.Player().RoadConditionValue.front().Value, 3) << "kept";
}

}  // namespace
}  // namespace vorda::devserver
