// How the stand-in runs the outings: what a start costs, what a step pushes before its answer, how the steps taken are
// counted, what the end gives, and what giving up and refreshing do.
#include <gmock/gmock.h>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

#include "core/util/queries.h"
#include "design/home/olla_configs.h"
#include "devserver/holdings.h"
#include "devserver/stand_in_fixture.h"
#include "net/records/constants.h"
#include "net/records/enums.h"
#include "net/records/outing_records.h"
#include "net/records/profile_records.h"

namespace vorda::devserver {
namespace {

using namespace ClientCmdsCodes;
using namespace ServerCSCmdsCodes;
using testing::ElementsAre;

constexpr int kStage = 1;
constexpr int kMio = 3;
/// She waits at a mood event wherever she waits.
constexpr int kRin = 7;
constexpr int kTicket = Game::GOODS_ID::GOODS_ID_INVITEDAIBI;

class StandInOuting : public StandInTest {
 protected:
  void SetUp() override { LogIn("veteran"); }

  // Returns the player's own record, so a check sees what the last request changed. A stage that
  // is not open throws, which lets a test prove a stage open just by asking for it.
  Game::OllaData& Outing(int stage = kStage) {
    for (Game::OllaData& outing : context.Player().OllaDatas) {
      if (outing.StageID == stage) return outing;
    }
    throw std::logic_error("no such outing");
  }

  Game::OllaStageStartReq StartOf(int heroID = kMio, int stage = kStage) {
    return {.StageID = stage, .HeroID = heroID};
  }

  /// Confirms the first area on offer.
  void Step() { Handle(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, Outing().Area.front().AreaID}); }

  /// The first area on offer where the heroine waits.
  int AreaWith(int heroID) {
    // An event holds only its post's id, so the heroine who waits there is looked up in the post's
    // row.
    for (const Game::OllaAreaData& area : Outing().Area) {
      for (const Game::OllaEventData& event : area.OllaEvent) {
        if (OllaPostConfig::_()->GetData(event.PostID)->HeroID == heroID) return area.AreaID;
      }
    }
    // FAIL() returns from a void function only, so this helper records the failure and goes on
    // with area 0.
    ADD_FAILURE() << "she waits nowhere on offer: " << heroID;
    return 0;
  }

  /// Confirms the first area on offer where the heroine waits.
  void StepTo(int heroID) { Handle(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, AreaWith(heroID)}); }
};

TEST_F(StandInOuting, ANewPlayerHasTheFirstStageOpenAndTickets) {
  ASSERT_THAT(context.Player().OllaDatas, testing::SizeIs(1)) << "the second stage opens later";
  const Game::OllaData& outing = Outing();
  EXPECT_EQ(outing.HeroID, 0);
  // This counts the steps taken, up from 0. InitActionPonit is the number of steps the outing has,
  // and the tests below use it as their loop count.
  EXPECT_EQ(outing.CurActionPonit, 0);
  EXPECT_EQ(outing.InitActionPonit, OllaStageConfig::_()->GetData(kStage)->ActionPoint);
  EXPECT_THAT(outing.Cond, testing::SizeIs(2));
  EXPECT_FALSE(outing.Area.empty());
  EXPECT_GT(CountOf(context.Player(), kTicket), 0);
  const auto [restore] = Pushed<Game::ItemRestoreData>(ITEM_RESTORE_NTF);
  EXPECT_EQ(restore.ItemID, kTicket) << "the login tells the tickets' cap";
}

TEST_F(StandInOuting, AStartTakesATicketAndPushesTheOutingBeforeItsAnswer) {
  // Read before the start, so the test holds for whatever number of tickets the player begins
  // with.
  const int tickets = CountOf(context.Player(), kTicket);
  Handle(OLLA_STAGE_START, StartOf());
  EXPECT_EQ(CountOf(context.Player(), kTicket), tickets - 1);
  const auto [outing] = Pushed<Game::OllaData>(OLLA_NTF);
  EXPECT_EQ(outing.HeroID, kMio);
  const auto [recent] = Pushed<Game::OllaRecentData>(OLLA_RECENT_DATA_NTF);
  EXPECT_EQ(recent.StageID, kStage);
  EXPECT_EQ(recent.HeroID, kMio);
  EXPECT_EQ(HeroOf(context.Player(), kMio).HeroState, static_cast<int>(Game::HeroState::HeroState_Olla));
  ComeBack();
  const auto [again] = Pushed<Game::OllaRecentData>(OLLA_RECENT_DATA_NTF);
  EXPECT_EQ(again.HeroID, kMio) << "the most recent outing is told at each login";
}

TEST_F(StandInOuting, AStartIsRefusedWhereItCannotBe) {
  EXPECT_EQ(RefusalOf(OLLA_STAGE_START, StartOf(kMio, 2)), ErrCode::ERR_INPUT_INVALID) << "a locked stage";
  SetItemCount(context.Player(), kTicket, 0);
  EXPECT_EQ(RefusalOf(OLLA_STAGE_START, StartOf()), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // Tickets are back, so her state is the only thing left that can refuse the next start.
  SetItemCount(context.Player(), kTicket, 3);
  HeroOf(context.Player(), kMio).HeroState = static_cast<int>(Game::HeroState::HeroState_Hang);
  EXPECT_EQ(RefusalOf(OLLA_STAGE_START, StartOf()), ErrCode::ERR_HERO_ACTION_INVALID) << "she is in the spa";
  HeroOf(context.Player(), kMio).HeroState = 0;
  Handle(OLLA_STAGE_START, StartOf());
  // She is out herself by now, yet the answer is the stage's ERR_INPUT_INVALID and not
  // ERR_HERO_ACTION_INVALID: a busy stage is told before a busy heroine.
  EXPECT_EQ(RefusalOf(OLLA_STAGE_START, StartOf()), ErrCode::ERR_INPUT_INVALID) << "under way already";
}

TEST_F(StandInOuting, AStepCountsTheStepsTakenAndPushesItsResultBeforeItsAnswer) {
  Handle(OLLA_STAGE_START, StartOf());
  const auto met = std::ranges::find_if(Outing().Area, [](const auto& area) { return !area.OllaEvent.empty(); });
  ASSERT_NE(met, Outing().Area.end()) << "an area where she meets someone";
  // Copied out before the step, because a step changes the offer that the iterator points into.
  const int area = met->AreaID;
  // The refused step must leave the outing as it was: the count of 1 below belongs to the good
  // step alone.
  EXPECT_EQ(RefusalOf(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, 99}), ErrCode::ERR_INPUT_INVALID);
  Handle(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, area});
  const auto [outing] = Pushed<Game::OllaData>(OLLA_NTF);
  EXPECT_EQ(outing.CurActionPonit, 1) << "steps taken";
  const auto [step] = Pushed<Game::OllaSelectFinishData>(OLLA_SELECTFINISH_NYF);
  EXPECT_EQ(step.StageID, kStage);
  EXPECT_EQ(step.OldMood, 0);
  EXPECT_FALSE(step.Datas.empty()) << "the area's events gave something";
  // The outing began with no mood, so its total is the step's own mood plus what each heroine met
  // added. With 5 for the step and 3 and 2 from two heroines, it must be 10.
  EXPECT_EQ(
      outing.CurMoodPoint, step.AddMood + [&] {
        int mood = 0;
        for (const Game::OllaSelectHeroData& hero : step.Datas) mood += hero.AddMood;
        return mood;
      }());
  const std::vector<int16_t> codes = PushCodes();
  EXPECT_EQ(std::ranges::count(codes, OLLA_FINISH_NTF), 0) << "the outing goes on";
}

// A heroine met at her post who has not come to the inn gains nothing, so the step's report gives her no favor.
TEST_F(StandInOuting, AStepTellsNoFavorForAHeroineWhoIsNotAtTheInn) {
  constexpr int kMoodEvent = 6;
  Handle(OLLA_STAGE_START, StartOf());
  const Game::OllaEventData* favorEvent = nullptr;
  int area = 0;
  for (const Game::OllaAreaData& offered : Outing().Area) {
    for (const Game::OllaEventData& event : offered.OllaEvent) {
      // Keeps the first event that is not a mood event, together with its area. The loops run on,
      // but the null check stops a later event from replacing it.
      if (!favorEvent && OllaEventConfig::_()->GetData(event.EventID)->Type != kMoodEvent) {
        favorEvent = &event;
        area = offered.AreaID;
      }
    }
  }
  ASSERT_NE(favorEvent, nullptr) << "an area where someone gives favor";
  // Read while favorEvent still points into the current offer, since the step below changes it.
  const int stranger = OllaPostConfig::_()->GetData(favorEvent->PostID)->HeroID;
  // With her record gone from the roster she no longer counts as being at the inn, though her post
  // is still on offer. It cannot be Mio's record that goes, because the offer leaves out the
  // heroine who is out.
  std::erase_if(context.Player().Heros.HeroDatas, [&](const Game::HeroData& hero) { return hero.HeroID == stranger; });
  Handle(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, area});
  const auto [step] = Pushed<Game::OllaSelectFinishData>(OLLA_SELECTFINISH_NYF);
  const auto told = std::ranges::find(step.Datas, stranger, &Game::OllaSelectHeroData::HeroID);
  // Being met and gaining favor are separate things: she must still have her entry in the report,
  // only with 0 favor.
  ASSERT_NE(told, step.Datas.end()) << "she is met";
  EXPECT_EQ(told->AddFavor, 0);
}

TEST_F(StandInOuting, TheLastStepEndsTheOutingAndFreesTheStage) {
  Handle(OLLA_STAGE_START, StartOf());
  // Taken before the loop, because the last step ends the outing and resets the stage's record.
  const int steps = Outing().InitActionPonit;
  for (int i = 0; i < steps; ++i) Step();
  const std::vector<int16_t> codes = PushCodes();
  // Gives the place of the first push with this code. A code that was not pushed gives
  // codes.size(), which is less than no other place, so a missing OLLA_NTF or step report fails
  // the checks below.
  const auto at = [&](int16_t code) { return std::ranges::find(codes, code) - codes.begin(); };
  EXPECT_LT(at(OLLA_NTF), at(OLLA_SELECTFINISH_NYF));
  EXPECT_LT(at(OLLA_SELECTFINISH_NYF), at(OLLA_FINISH_NTF));
  const auto [finish] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
  EXPECT_EQ(finish.HeroID, kMio);
  EXPECT_THAT(finish.Favors, testing::SizeIs(1));
  EXPECT_EQ(finish.Success, !finish.BoxItems.ItemDatas.empty()) << "a box only on success";
  const Game::OllaData& outing = Outing();
  EXPECT_EQ(outing.HeroID, 0);
  EXPECT_EQ(outing.CurActionPonit, 0) << "reset at the finish";
  EXPECT_EQ(HeroOf(context.Player(), kMio).HeroState, 0);
  // The area comes from the offer of the freed stage, so it is a valid one. The refusal is due to
  // there being no outing under way.
  EXPECT_EQ(RefusalOf(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, outing.Area.front().AreaID}),
            ErrCode::ERR_INPUT_INVALID);
}

// The favor that each step and the end tell is what each heroine gets, raised by the growth road for her race.
TEST_F(StandInOuting, TheFavorThatTheStepsAndTheEndTellIsWhatTheGrowthRoadRaisesItTo) {
  // The bonds are raised first so that the growth road has a bonus to give, and the favor told can
  // be checked with it included.
  RaiseEveryBond(50);
  const auto gathered = [&] {
    std::map<int, int> favor;
    // A snapshot by value for each heroine at the inn, so that one taken before a step can be set
    // against one taken after it.
    for (const Game::HeroData& hero : context.Player().Heros.HeroDatas) favor[hero.HeroID] = GatheredFavor(hero);
    return favor;
  };
  Handle(OLLA_STAGE_START, StartOf());
  // The area where a heroine of the inn gives favor, where one is on offer.
  const auto favorArea = [&] {
    constexpr int kMoodEvent = 6;
    for (const Game::OllaAreaData& offered : Outing().Area) {
      for (const Game::OllaEventData& event : offered.OllaEvent) {
        const int met = OllaPostConfig::_()->GetData(event.PostID)->HeroID;
        // A heroine who is not at the inn gains nothing, so her event would not help to compare
        // favor and is passed over.
        if (OllaEventConfig::_()->GetData(event.EventID)->Type != kMoodEvent &&
            FindRecord(context.Player().Heros.HeroDatas, &Game::HeroData::HeroID, met)) {
          return offered.AreaID;
        }
      }
    }
    // With no such event on offer a step must still be taken, or the outing would not reach its
    // end. The sum in told shows afterwards that at least one step did give favor.
    return Outing().Area.front().AreaID;
  };
  const int steps = Outing().InitActionPonit;
  int told = 0;
  for (int i = 0; i < steps; ++i) {
    const std::map<int, int> before = gathered();
    Handle(OLLA_STAGE_AREA_SELECT, Game::OllaAreaSelectReq{kStage, favorArea()});
    std::map<int, int> gained = gathered();
    // Turns the totals after the step into gains: 120 before and 135 after leaves 15. The call to
    // at() throws if a heroine joined during the step, so the roster must stay the same.
    for (auto& [hero, favor] : gained) favor -= before.at(hero);
    const auto [step] = Pushed<Game::OllaSelectFinishData>(OLLA_SELECTFINISH_NYF);
    for (const Game::OllaSelectHeroData& met : step.Datas) {
      // Someone met who is not at the inn has no total to compare. The check also keeps the lookup
      // by [] below from adding her with 0.
      if (!gained.contains(met.HeroID)) continue;
      EXPECT_EQ(met.AddFavor, gained[met.HeroID]) << "heroine " << met.HeroID << " at step " << i;
      told += met.AddFavor;
    }
    if (i + 1 == steps) {
      const auto [finish] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
      ASSERT_THAT(finish.Favors, testing::SizeIs(1));
      // The end comes in the same request as the last step, so her gain over that step is what the
      // end gave her. She is not among those met, so no event's favor is mixed into it.
      EXPECT_EQ(finish.Favors[0].FavorAdd, gained[kMio]) << "she who went out";
    }
  }
  // Without this the test would pass even if no step had any favor to compare.
  EXPECT_GT(told, 0) << "someone met gave favor";
}

TEST_F(StandInOuting, AFullStarOpensTheBoxAndTheNextStageAndStillFreesThisOne) {
  Handle(OLLA_STAGE_START, StartOf());
  const int steps = Outing().InitActionPonit;
  // A mood event at every step is what fills the star. This needs Rin somewhere in each offer, and
  // AreaWith reports a failure if she is missing.
  for (int i = 0; i < steps; ++i) StepTo(kRin);
  const auto [finish] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
  EXPECT_TRUE(finish.Success);
  EXPECT_FALSE(finish.BoxItems.ItemDatas.empty());
  // The lookup itself throws if the stage did not open. A heroine of 0 then shows that it is free
  // to start.
  EXPECT_EQ(Outing(kStage + 1).HeroID, 0) << "the next stage is open";
  EXPECT_EQ(Outing().HeroID, 0);
  EXPECT_EQ(Outing().CurActionPonit, 0);
}

TEST_F(StandInOuting, GoalsCountUpToTheirTotalAndStayFullOnceReached) {
  // Two people wait in each area where Rin does, so each step meets two events.
  // How many of each goal's reward item the bag holds.
  const auto rewardsHeld = [&] {
    std::map<int, int> held;
    for (const Game::OllaCondStatus& goal : Outing().Cond) {
      const int item = OllaConditionConfig::_()->GetData(goal.ConditionID)->ItemID[0];
      // Set and not added: two goals with the same reward item share one count in the bag, which
      // must not be doubled.
      held[item] = CountOf(context.Player(), item);
    }
    return held;
  };
  // What an outing gave of those items beyond its finds and its box.
  const auto goalGains = [&](const std::map<int, int>& before, const Game::OllaFinishData& finish) {
    std::map<int, int> gains;
    for (auto [item, count] : rewardsHeld()) {
      for (const auto& items : {finish.TotalItems.ItemDatas, finish.BoxItems.ItemDatas}) {
        // Takes away what the outing found and what its box gave, so that only the goals' part
        // remains. With 10 held before, 25 now, 4 found and 6 from the box, the goals gave 25 - 4
        // - 6 - 10 = 5. The count is a copy, so the map is not changed.
        for (const Game::ItemData& found : items) count -= found.ItemID == item ? found.Count : 0;
      }
      gains[item] = count - before.at(item);
    }
    return gains;
  };
  const std::map<int, int> before = rewardsHeld();
  Handle(OLLA_STAGE_START, StartOf());
  const int steps = Outing().InitActionPonit;
  for (int i = 0; i < steps; ++i) StepTo(kRin);
  const auto [finish] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
  std::map<int, int> rewards;
  for (const Game::OllaCondFinish& goal : finish.Conds) {
    EXPECT_EQ(goal.CondData.Process, goal.CondData.Total) << "met more often than it asks, and no further";
    EXPECT_TRUE(goal.Cond) << "reached on this outing";
    const OllaConditionConfig& row = *OllaConditionConfig::_()->GetData(goal.CondData.ConditionID);
    // Added up by item, because two goals may give the same one and goalGains can only see their
    // sum.
    rewards[row.ItemID[0]] += row.ItemCnt[0];
  }
  EXPECT_EQ(goalGains(before, finish), rewards) << "a goal reached gives what its row shows";
  // The stage is free again here, and its steps were reset at the finish, but its goals must keep
  // their progress.
  for (const Game::OllaCondStatus& goal : Outing().Cond) {
    EXPECT_TRUE(goal.State);
    EXPECT_EQ(goal.Process, goal.Total) << "the stage list shows a reached goal as full";
  }

  // On the next outing the reached goals neither count again nor are reached again.
  const std::map<int, int> afterFirst = rewardsHeld();
  Handle(OLLA_STAGE_START, StartOf());
  // Any area will do now, since the goals are full whoever is met.
  for (int i = 0; i < steps; ++i) Step();
  const auto [again] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
  for (const Game::OllaCondFinish& goal : again.Conds) {
    EXPECT_EQ(goal.CondData.Process, goal.CondData.Total);
    EXPECT_FALSE(goal.Cond) << "reached before";
  }
  // Finds and box are already taken out of these gains, so anything above 0 would be a second
  // reward.
  for (const auto& [item, gain] : goalGains(afterFirst, again)) EXPECT_EQ(gain, 0) << "rewarded once: " << item;
}

TEST_F(StandInOuting, AFindOfKindFiveGoesIntoTheBagAndCountsOnNoCounter) {
  constexpr int kHoney = 52005;
  // Shion waits at one of her two events in turn, one of them a find of kind 5.
  constexpr int kShion = 6;
  const int honey = CountOf(context.Player(), kHoney);
  Handle(OLLA_STAGE_START, StartOf());
  int found = 0;
  const int steps = Outing().InitActionPonit;
  for (int i = 0; i < steps; ++i) {
    // Each visit may bring her other event, so the test goes to her at every step and adds up what
    // she gives.
    StepTo(kShion);
    const auto [step] = Pushed<Game::OllaSelectFinishData>(OLLA_SELECTFINISH_NYF);
    for (const Game::OllaSelectHeroData& hero : step.Datas) {
      for (const Game::ItemData& item : hero.TotalItems.ItemDatas) {
        if (item.ItemID != kHoney) continue;
        EXPECT_EQ(hero.HeroID, kShion);
        found += item.Count;
      }
    }
    // The step reports items in two lists: each heroine's own finds, where the honey must be, and
    // this one for the counters, where it must not.
    EXPECT_EQ(std::ranges::count(step.ItemDatas, kHoney, &Game::ItemData::ItemID), 0) << "only tokens have counters";
  }
  EXPECT_GT(found, 0) << "her find of kind 5 came up";
  const auto [finish] = Pushed<Game::OllaFinishData>(OLLA_FINISH_NTF);
  // However many steps found honey, the finish tells it in one entry.
  EXPECT_EQ(std::ranges::count(finish.TotalItems.ItemDatas, kHoney, &Game::ItemData::ItemID), 1);
  EXPECT_EQ(CountOf(context.Player(), kHoney), honey + found) << "the bag keeps it";
}

TEST_F(StandInOuting, GivingUpFreesHerAndTheStage) {
  EXPECT_EQ(RefusalOf(OLLA_STAGE_GIVEUP, int32_t{kStage}), ErrCode::ERR_INPUT_INVALID) << "nothing under way";
  Handle(OLLA_STAGE_START, StartOf());
  // One step first, so that the checks below have a step count to see cleared.
  Step();
  Handle(OLLA_STAGE_GIVEUP, int32_t{kStage});
  // The full list in order: the heroine is freed, then the stage. Giving up pushes no
  // OLLA_FINISH_NTF.
  EXPECT_THAT(PushCodes(), ElementsAre(HERO_DATA_NTF, OLLA_NTF));
  EXPECT_EQ(Outing().HeroID, 0);
  EXPECT_EQ(Outing().CurActionPonit, 0);
  EXPECT_TRUE(Outing().TotalItems.ItemDatas.empty());
  EXPECT_EQ(HeroOf(context.Player(), kMio).HeroState, 0);
}

TEST_F(StandInOuting, RefreshesAreFreeADayThenCostTheRefreshItem) {
  Handle(OLLA_STAGE_START, StartOf());
  Game::PlayerWrap& player = context.Player();
  // The allowance comes from the player's limits, so the test follows whatever number is set
  // there.
  const int free = player.Limits.MaxOllaRefreshCnt;
  const int clovers = CountOf(player, Game::GOODS_ID::GOODS_ID_OLLAREFRESH);
  for (int i = 0; i < free; ++i) Handle(OLLA_STAGE_REFRESH, int32_t{kStage});
  EXPECT_EQ(player.OllaDailyRefreshCnt, free);
  EXPECT_EQ(CountOf(player, Game::GOODS_ID::GOODS_ID_OLLAREFRESH), clovers);
  // The first refresh past the allowance. The free ones before it must have left the item count
  // alone.
  Handle(OLLA_STAGE_REFRESH, int32_t{kStage});
  EXPECT_EQ(CountOf(player, Game::GOODS_ID::GOODS_ID_OLLAREFRESH), clovers - 1);
  SetItemCount(player, Game::GOODS_ID::GOODS_ID_OLLAREFRESH, 0);
  EXPECT_EQ(RefusalOf(OLLA_STAGE_REFRESH, int32_t{kStage}), ErrCode::ERR_ITEM_NOT_ENOUGH);
  // The next game day, at 05:00, brings them back, even to a refresh that comes before anything else of that day.
  engine::Time::SetWallClock(std::chrono::system_clock::from_time_t(kWednesdayNoon + 17 * 60 * 60));
  // Noon plus 17 hours is 29 hours, which is 05:00 on the next day. The bag still holds no refresh
  // item, so success means that this one was free.
  EXPECT_EQ(RefusalOf(OLLA_STAGE_REFRESH, int32_t{kStage}), ErrCode::SUCCESS);
  // The day's count went back to 0 before this refresh was added to it, not after.
  EXPECT_EQ(player.OllaDailyRefreshCnt, 1);
  EXPECT_EQ(std::get<0>(Pushed<Game::PlayerBriefData>(PLAYER_BRIEF_DATA_NTF)).OllaDailyRefreshCnt, 1);
}

TEST_F(StandInOuting, EachRefreshOffersOtherPlacesOfTheStagesOwn) {
  std::map<int, std::set<int>> placesOf;
  for (const OllaAreaGroupConfig* group : OllaAreaGroupConfig::_()->Rows()) placesOf[group->ID].insert(group->AreaID);
  // With a single stage the comparison below would have nothing to compare and would pass without
  // proving anything.
  ASSERT_GE(placesOf.size(), 2u);
  for (const auto& [stage, places] : placesOf) {
    for (const auto& [other, theirs] : placesOf) {
      // No area may belong to two stages. Otherwise an offer could hold another stage's place and
      // still pass the check further down.
      if (other != stage) EXPECT_FALSE(std::ranges::any_of(places, [&](int id) { return theirs.contains(id); }));
    }
  }

  Handle(OLLA_STAGE_START, StartOf());
  const auto offered = [&] {
    std::set<int> areas;
    for (const Game::OllaAreaData& area : Outing().Area) areas.insert(area.AreaID);
    return areas;
  };
  // Each offer is kept as a set of area ids, so the same places in another order count as the same
  // offer.
  std::set<std::set<int>> seen{offered()};
  for (int i = 0; i < 3; ++i) {
    const std::set<int> before = offered();
    Handle(OLLA_STAGE_REFRESH, int32_t{kStage});
    EXPECT_NE(offered(), before) << "a refresh offers other places";
    // std::ranges::includes needs both sides sorted, which std::set ensures.
    EXPECT_TRUE(std::ranges::includes(placesOf[kStage], offered()));
    seen.insert(offered());
  }
  // The start and three refreshes give four offers. Going back and forth between two would pass
  // each check in the loop, but leave only two here.
  EXPECT_GT(seen.size(), 2u);
}

TEST_F(StandInOuting, TheHeroineWhoIsOutMeetsEveryoneButHerself) {
  const auto posts = [&] {
    std::vector<int> heroes;
    for (const Game::OllaAreaData& area : Outing().Area) {
      for (const Game::OllaEventData& event : area.OllaEvent) {
        // One entry for each event, with repeats kept, since the test only asks whether a heroine
        // appears at all.
        heroes.push_back(OllaPostConfig::_()->GetData(event.PostID)->HeroID);
      }
    }
    return heroes;
  };
  // Giving up frees the stage with a new offer.
  for (int tries = 0; tries < 4 && std::ranges::count(posts(), kMio) == 0; ++tries) {
    // Each try costs a ticket, as a start takes one, so the number of tries is kept small.
    Handle(OLLA_STAGE_START, StartOf());
    Handle(OLLA_STAGE_GIVEUP, int32_t{kStage});
  }
  ASSERT_GT(std::ranges::count(posts(), kMio), 0) << "a free stage offers her post";
  Handle(OLLA_STAGE_START, StartOf());
  EXPECT_EQ(std::ranges::count(posts(), kMio), 0) << "the offer that she starts on";
  // An empty offer would also have no post of hers, so the check above needs this one beside it.
  EXPECT_FALSE(posts().empty()) << "the others stay";
  Step();
  EXPECT_EQ(std::ranges::count(posts(), kMio), 0) << "the offer after a step";
  Handle(OLLA_STAGE_REFRESH, int32_t{kStage});
  EXPECT_EQ(std::ranges::count(posts(), kMio), 0) << "a refreshed offer";
}

}  // namespace
}  // namespace vorda::devserver
