// What the stand-in keeps of a player's exploration, step by step along the sample layer.
#include <gmock/gmock.h>

#include <set>

#include "core/util/queries.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/exploration_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using testing::ElementsAre;
using testing::Field;
using testing::IsEmpty;

// The sample daily layer: the landing 101, the fork 102 (its damp takes a tenth of the HP), the boardwalk 103 and the
// reeds 104 (a chest each), and the shrine 105 with its boss, stage 6002.
constexpr int kLayer = 1;
constexpr int kLanding = 101;
constexpr int kFork = 102;
constexpr int kShrine = 105;
constexpr int kBoss = 6002;
constexpr int kStepCost = 5;
// HP rates are kept in ten-thousandths, so the fork's tenth is 1000 and an untouched card stands
// at 10000.
constexpr int kFull = 10000;

// Holds a veteran ready to explore the sample layer. The step, retreat and battle requests all
// change one layer record, which the tests read back through Layer() beside the pushes that tell
// the client of it.
class StandInExploration : public StandInTest {
 protected:
  StandInExploration() {
    LogIn("veteran");
    // The layer's team, as the lineup saves it.
    Game::LineupData team = context.Player().Lineup.front();
    // The copied lineup keeps the veteran's own cards and only takes the layer's team number. It
    // is pushed last, which lets a test reach it as Lineup.back().
    team.LineupID = TokoyoLayerConfig::_()->GetData(kLayer)->teamID;
    context.Player().Lineup.push_back(team);
  }

  // The record is looked up anew on each call, so no test has to hold a reference across a
  // request. It must exist, because the result is dereferenced at once.
  Game::TokoyoData& Layer() { return *FindRecord(context.Player().TokoyoDatas, &Game::TokoyoData::Level, kLayer); }

  // The false asks for a step by hand; true would ask for an automatic one, which needs the charm
  // as well.
  Game::TokoyoGoResp Step() {
    Handle(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false);
    return std::get<0>(Pushed<Game::TokoyoGoResp>(TOKOYO_GO_ACK));
  }

  /// Steps until the team stands at the shrine with its battle waiting.
  void WalkToTheShrine() {
    while (Layer().Grid != kShrine) Step();
  }

  void WinTheBoss() { Fight(kBoss); }

  int Stamina() { return CountOf(context.Player(), Game::GOODS_ID::GOODS_ID_STAMINA); }
};

TEST_F(StandInExploration, ANewExplorerStandsAtTheLandingOfTheFirstLayer) {
  ASSERT_EQ(Layer().Grid, kLanding);
  EXPECT_THAT(Layer().Stars, testing::SizeIs(3));
  EXPECT_EQ(context.Player().TokoyoLevel, 0);
}

TEST_F(StandInExploration, ATeamOfFewerThanThreeCannotSetOut) {
  // This cuts the layer's team, which the fixture added last, to two cards. The refusal must leave
  // the team on the landing.
  context.Player().Lineup.back().CardUID.resize(2);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false), ErrCode::ERR_INPUT_INVALID);
  EXPECT_EQ(Layer().Grid, kLanding);
}

TEST_F(StandInExploration, TheFirstStepSetsOutAndLandsOnTheForkWhoseRoadIsDecidedThen) {
  const int stamina = Stamina();
  ASSERT_EQ(Layer().NewFlag, 0) << "an open layer not yet explored is new";
  const Game::TokoyoGoResp answer = Step();
  EXPECT_EQ(Layer().NewFlag, 1) << "a layer set out on is no longer new";
  // The layer's push comes before the step's own answer, which runs the screen's callback.
  const std::vector<int16_t> codes = PushCodes();
  // A code that was not pushed gives the size of the list, so a missing layer push fails the
  // comparison too.
  const auto at = [&](int16_t code) { return std::ranges::find(codes, code) - codes.begin(); };
  EXPECT_LT(at(TOKOYO_NTF), at(TOKOYO_GO_ACK));
  EXPECT_EQ(context.Player().TokoyoLevel, kLayer);
  EXPECT_EQ(Stamina(), stamina - kStepCost);

  EXPECT_EQ(answer.Grid, kFork);
  EXPECT_EQ(Layer().Grid, kFork);
  // Setting out enters the landing as passed along with the fork, so one step leaves two grids in
  // the list.
  EXPECT_THAT(Layer().PassGrids, ElementsAre(kLanding, kFork));
  EXPECT_THAT(answer.Conditions.CondStatus, testing::SizeIs(3));
  // Either road may be drawn, so the test follows the answer: left leads to the boardwalk, right
  // to the reeds.
  const int expected = answer.Conditions.IsLeftRoad ? 103 : 104;
  EXPECT_EQ(answer.NextGrid, expected);
  // The fork's damp takes a tenth of every card's HP at once.
  for (const Game::TokoyoCardData& card : Layer().Cards) EXPECT_EQ(card.HPRate, kFull - 1000);

  // The next step takes the road decided, and finds its chest.
  const Game::TokoyoGoResp chest = Step();
  EXPECT_EQ(chest.Grid, expected);
  EXPECT_FALSE(chest.EventItems.empty());
  // The total was empty when the run began, so after its first chest it holds just as many entries
  // as that chest gave.
  EXPECT_EQ(Layer().TotalItems.ItemDatas.size(), chest.EventItems.size());
  EXPECT_EQ(Layer().EventState, 0);
}

TEST_F(StandInExploration, TheBossWaitsUntilHerBattleIsWonAndThenTheLayerEndsWithAStar) {
  WalkToTheShrine();
  // An EventState other than 0 is an event still waiting, and it blocks the next step. A chest is
  // settled within its own step, while the boss stays until her battle is won.
  EXPECT_NE(Layer().EventState, 0);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false), ErrCode::ERR_INPUT_INVALID);

  WinTheBoss();
  EXPECT_EQ(Layer().EventState, 0);
  EXPECT_TRUE(Layer().Stars.at(0).State);
  EXPECT_EQ(std::get<0>(Pushed<Game::TokoyoData>(TOKOYO_NTF)).EventState, 0);
  // At the end there is nowhere further to go.
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false), ErrCode::ERR_INPUT_INVALID);
}

TEST_F(StandInExploration, TheTeamKeepsTheHPThatItCameOutOfTheBattleWithWonOrLost) {
  WalkToTheShrine();
  // This is a copy, because the battles change the layer's cards. Its size shows at the end that a
  // card without HP still stays in the team.
  const std::vector<Game::TokoyoCardData> before = Layer().Cards;
  // The battle reports HP in thousandths and the layer keeps ten-thousandths, so 250 becomes 2500.
  // It replaces the old rate and does not scale it: a quarter of the 9000 left by the fork would
  // be 2250.
  Fight(kBoss, false, 250);
  for (const Game::TokoyoCardData& card : Layer().Cards) EXPECT_EQ(card.HPRate, 2500);
  EXPECT_NE(Layer().EventState, 0) << "a lost battle still waits";
  EXPECT_EQ(std::get<0>(Pushed<Game::TokoyoData>(TOKOYO_NTF)).Cards.front().HPRate, 2500);

  // A victory settles the event even when the team comes out of it with no HP.
  Fight(kBoss, true, 0);
  for (const Game::TokoyoCardData& card : Layer().Cards) EXPECT_EQ(card.HPRate, 0);
  EXPECT_EQ(Layer().EventState, 0);
  EXPECT_EQ(before.size(), Layer().Cards.size());
}

TEST_F(StandInExploration, ARetreatKeepsWhatWasEverPassedAndTheStarsAndStartsTheRunAgain) {
  WalkToTheShrine();
  WinTheBoss();
  Handle(ServerCSCmdsCodes::TOKOYO_RETREAT, int32_t{kLayer});
  EXPECT_EQ(Layer().Grid, kLanding);
  EXPECT_THAT(Layer().PassGrids, IsEmpty());
  EXPECT_THAT(Layer().Cards, IsEmpty());
  EXPECT_THAT(Layer().TotalItems.ItemDatas, IsEmpty());
  // EverPassGrids outlives the run, while PassGrids, the cards and the items found belong to the
  // run and are cleared.
  EXPECT_THAT(Layer().EverPassGrids, testing::Contains(kShrine));
  EXPECT_TRUE(Layer().Stars.at(0).State);
  // Level 0 means that no layer is being explored, as for a player who has not yet set out.
  EXPECT_EQ(context.Player().TokoyoLevel, 0);
  EXPECT_EQ(std::get<0>(Pushed<int32_t, int32_t>(TOKOYO_CURRENT_LEVEL)), 0);
}

TEST_F(StandInExploration, AStarBoxIsTakenOnceAndOnlyWithItsStars) {
  // RefusalOf sends the request and also returns SUCCESS, so each call is a real claim and may
  // take the box.
  const auto claim = [&](int stars) {
    return RefusalOf(ServerCSCmdsCodes::TOKOYO_GETAWARD, Game::TokoyoAwardRequest{.Level = kLayer, .AwardID = stars});
  };
  EXPECT_EQ(claim(1), ErrCode::ERR_TASK_NOT_FINISH);
  WalkToTheShrine();
  WinTheBoss();
  EXPECT_EQ(claim(1), ErrCode::SUCCESS);
  EXPECT_THAT(Layer().Box, ElementsAre(1));
  // A box already taken gets the same code as one whose stars are not yet won, so Box is what
  // tells the two apart.
  EXPECT_EQ(claim(1), ErrCode::ERR_TASK_NOT_FINISH);
  EXPECT_EQ(claim(2), ErrCode::ERR_TASK_NOT_FINISH);
}

TEST_F(StandInExploration, AStepNeedsItsStaminaAndAnAutomaticOneTheCharm) {
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_STAMINA, kStepCost - 1);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false), ErrCode::ERR_STAMINA_NOT_ENOUGH);
  // Stamina is refilled so that the missing charm, item 20, is the only thing left to refuse the
  // automatic step. The step by hand then passes with the same holdings.
  SetItemCount(context.Player(), Game::GOODS_ID::GOODS_ID_STAMINA, 100);
  SetItemCount(context.Player(), 20, 0);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, true), ErrCode::ERR_ITEM_NOT_ENOUGH);
  EXPECT_EQ(RefusalOf(ServerCSCmdsCodes::TOKOYO_GO, int32_t{kLayer}, false), ErrCode::SUCCESS);
}

TEST_F(StandInExploration, TwoRoadsThatWeighNothingAreAnEvenChance) {
  // The fork belongs to the shared configuration, not to this test's player, so its weights are
  // saved here and put back at the end. The conditions are saved as a copy, because
  // conditionList() gives access to the live list.
  TokoyoCrossData& fork = *TokoyoWayPointConfig::_()->GetData(kFork)->crossData;
  const int leftWeight = fork.leftGroup->baseWeight;
  const int rightWeight = fork.rightGroup->baseWeight;
  const std::vector<TokoyoCrossCondition> conditions = fork.conditionList();
  fork.leftGroup->baseWeight = 0;
  fork.rightGroup->baseWeight = 0;
  for (TokoyoCrossCondition& condition : fork.conditionList()) condition.weight = 0;
  std::set<bool> roads;
  // The loop stops once both roads have come up. If the draws are even and independent, 16 runs
  // all on one road have a chance of 2 in 65536.
  for (int run = 0; run < 16 && roads.size() < 2; ++run) {
    roads.insert(Step().Conditions.IsLeftRoad);
    Handle(ServerCSCmdsCodes::TOKOYO_RETREAT, int32_t{kLayer});
    // The battle count moves on between runs, so that a draw depending on it does not repeat the
    // first road each time.
    context.account.battle.count++;
  }
  fork.leftGroup->baseWeight = leftWeight;
  fork.rightGroup->baseWeight = rightWeight;
  fork.conditionList() = conditions;
  // The set is ordered, false before true, so this asks for both roads whichever came first.
  EXPECT_THAT(roads, ElementsAre(false, true));
}

}  // namespace
}  // namespace vorda::devserver
