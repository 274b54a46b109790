/*
 * Runs the guide through small tables of its own: big steps that are chains of sub-steps, shown on
 * a named trigger and moved on by clicks or save events. The fixture loads the tables first, and
 * LogIn then builds the big steps from the saved progress, so a test logs in before it announces a
 * trigger. GuideManager keeps its state in statics, which the next login renews in part: the shown
 * sub-step is forgotten, but the panel lists grow.
 */
#include "features/guide/guide_manager.h"

#include <gmock/gmock.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/interface/guide_config.h"
#include "engine/object/global.h"
#include "features/guide/guide_big_step.h"
#include "player/ports.h"
#include "script/vorda_lua.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

using enum GuideEnums::TriggerType;
using enum GuideEnums::SaveCondition;
using DayNight = GuideBigStepConfig::WorldDayNight;

// Big step 1 is a chain of five: a plain step, one saved when stage 101 is passed, one saved at once, one that a
// break skips, and the last. Big step 2 replays from 21 when play broke at 22. Big step 3 is over when built. Big
// step 4 leads to a sub-step that the table lacks.
constexpr char kBigSteps[] = R"(ID,startCondition,startParam,endCondition,endParam,honjinNight,closeFunction,closeTips
1,nil,nil,0,0,1,13,guide_road_first
2,nil,nil,0,0,2,13|14,guide_store_later|guide_ready
3,nil,nil,5,0,0,nil,nil
4,nil,nil,0,0,0,nil,nil)";

// A nextID of -1 ends a chain. Sub-steps with the parameter ready wait for that name to be
// announced, while 41 answers only to broken, so a test can reach big step 4 without the others
// getting in the way.
constexpr char kSubSteps[] = R"(ID,nextID,belongBigStep,triggerType,triggerParam,opType,saveCondition,saveParam
11,12,1,8,ready,0,0,0
12,13,1,8,ready,1,2,101
13,14,1,8,ready,3,0,0
14,15,1,8,ready,2,0,0
15,-1,1,8,ready,1,0,0
21,22,2,8,ready,16,0,0
22,23,2,8,ready,9,0,0
23,-1,2,7,nil,1,3,0
31,-1,3,5,nil,0,0,0
41,49,4,8,broken,0,0,0)";

class Guide : public testing::Test {
 protected:
  Guide() {
    // The rows have to be provided before the tables are rebuilt, and both come before any login.
    test::ProvideRows("GuideBigStep", kBigSteps);
    test::ProvideRows("GuideConfig", kSubSteps);
    GuideBigStepConfig::InitOrReset(true);
    GuideConfig::InitOrReset(true);
  }

  void LogIn(std::vector<Game::IntPairWrap> progress) {
    snapshot.TutorialData = std::move(progress);
    test::LogInAs(snapshot);
  }

  static int Current(int bigStepID) {
    const GuideConfig* conf = GuideManager::CurrentGuideConf();
    // Gives 0 both when nothing is shown and when the shown sub-step belongs to another big step;
    // no sub-step has that id.
    return conf && conf->BigStepConfig->ID == bigStepID ? conf->ID : 0;
  }

  static void Announce(const std::string& name) { GuideManager::RaiseTrigger(InitOver, name); }

  static void Save(GuideEnums::SaveCondition condition, int param) {
    WorldEvent::Dispatcher(EventConfig::GUIDE_SAVE_EVENT, Any(GuideManager::GuideSaveEvent{condition, param}));
  }

  Game::PlayerWrap snapshot = test::SampleSnapshot("newcomer");
};

TEST_F(Guide, ANewPlayerStartsEveryBigStepAndTheOneOverWhenBuiltWaitsForASave) {
  LogIn({});
  EXPECT_FALSE(GuideManager::IsGuideOver());
  EXPECT_FALSE(GuideManager::IsBigStepOver(1));
  EXPECT_TRUE(GuideManager::IsBigStepOver(3));
  // The lowest id answers for day and night; the first in map order, which is the last row, for the locks.
  EXPECT_EQ(GuideManager::WorldDayNight(), DayNight::ForceDay);
  std::string tip;
  EXPECT_TRUE(GuideManager::IsTempLock(13, tip));
  EXPECT_EQ(tip, "The store opens once you have set out on the road.");
  EXPECT_FALSE(GuideManager::IsTempLock(99, tip));
  EXPECT_FALSE(PlayerResources::Instance()->IsFunctionOpen(14, false, false));
  // With the last argument true the function reads as open although the guide still locks it.
  EXPECT_TRUE(PlayerResources::Instance()->IsFunctionOpen(14, false, true));
}

TEST_F(Guide, TheLowestBigStepThatCanShowIsShownAndOneCancelWithdrawsANameAnnouncedTwice) {
  LogIn({});
  // No sub-step waits for this name, so nothing is shown, yet the manager remembers it until it is
  // cancelled.
  Announce("elsewhere");
  EXPECT_EQ(GuideManager::CurrentGuideConf(), nullptr);
  Announce("ready");
  Announce("ready");
  EXPECT_EQ(Current(1), 11);
  // Names are held once however often they are announced, so a single cancel is enough.
  GuideManager::RaiseTriggerCancel("ready");
  EXPECT_FALSE(GuideManager::HasTrigger("ready"));
  EXPECT_TRUE(GuideManager::HasTrigger("elsewhere"));
  // The places below the guide take theirs back through the store's port.
  engine::Global<PlayerPorts>().raiseTutorialTriggerCancel("elsewhere");
  EXPECT_FALSE(GuideManager::HasTrigger("elsewhere"));
}

TEST_F(Guide, AClickPassesASavingSubStepOnlyOnceItsStageIsPassed) {
  LogIn({});
  Announce("ready");
  GuideManager::StepNextGuide(false);
  EXPECT_EQ(Current(1), 12);
  // Sub-step 12 is saved by stage 101, which is not passed yet, so the click is without effect.
  GuideManager::StepNextGuide(false);
  EXPECT_EQ(Current(1), 12);
  // Recording the stage raises its save event, which moves the big step on; the next trigger shows the sub-step.
  PlayerResources::Instance()->RefreshStage({.StageID = 101});
  Announce("ready");
  EXPECT_EQ(Current(1), 13);
}

TEST_F(Guide, ResumingSkipsWhatABreakSkipsAndReplaysFromTheNearestStop) {
  // Big step 1 resumes at 15, as 14 is skipped after a break. Big step 2 goes back from 22 to 21.
  // Key 7 has no row in the table and must not disturb the others.
  LogIn({{.Key = 1, .Value = 13}, {.Key = 2, .Value = 22}, {.Key = 7, .Value = 71}});
  Announce("ready");
  EXPECT_EQ(Current(1), 15);
  GuideManager::StepNextGuide(false);  // the end of big step 1
  EXPECT_TRUE(GuideManager::IsBigStepOver(1));
  Announce("ready");
  EXPECT_EQ(Current(2), 21);
  GuideManager::StepNextGuide(false);
  Announce("ready");
  EXPECT_EQ(Current(2), 22);
}

TEST_F(Guide, ABigStepBuiltAtASubStepWhereABreakReplaysStartsFromTheStopWithoutReplaying) {
  LogIn({});
  // Built without the manager, the big step also starts at 21, but it does not count as a replay.
  const GuideBigStep built(2, 22);
  EXPECT_EQ(built.CurrentGuideID(), 21);
  EXPECT_FALSE(built.IsReplayStatus);
}

TEST_F(Guide, AManualSubStepIgnoresSaveEventsAndTheLastBigStepEndsTheGuide) {
  // The saved 15 ends its chain and the saved 41 leads to a missing sub-step, so big steps 1 and 4
  // are over from the start and big step 2 is the one shown.
  LogIn({{.Key = 1, .Value = 15}, {.Key = 2, .Value = 22}, {.Key = 4, .Value = 41}});
  Save(Stage, 0);  // ends the big step that was over when built
  EXPECT_TRUE(GuideManager::IsBigStepOver(3));
  Announce("ready");
  GuideManager::StepNextGuide(false);
  GuideManager::StepNextGuide(false);
  ASSERT_EQ(Current(2), 23);
  // Sub-step 23 is saved by hand only, so the event passes it by and the click below is what ends
  // it, and the whole guide with it.
  Save(ProtocolID, 0);
  EXPECT_EQ(Current(2), 23);
  EXPECT_FALSE(GuideManager::IsGuideOver());
  GuideManager::StepNextGuide(false);
  EXPECT_TRUE(GuideManager::IsGuideOver());
  std::string tip;
  EXPECT_FALSE(GuideManager::IsTempLock(13, tip));
}

TEST_F(Guide, AdvancingOntoASubStepThatTheTableLacksEndsTheBigStep) {
  LogIn({});
  Announce("broken");
  ASSERT_EQ(Current(4), 41);
  // The next id is 49, for which there is no row. Only this big step ends; the others still keep
  // the guide going.
  GuideManager::StepNextGuide(false);
  EXPECT_TRUE(GuideManager::IsBigStepOver(4));
  EXPECT_FALSE(GuideManager::IsGuideOver());
}

TEST_F(Guide, APushForAnUnknownBigStepChangesNothingAndANewLoginForgetsTheShownSubStep) {
  LogIn({});
  Announce("ready");
  // The table has no big step 9, so the push is dropped and the shown sub-step stays.
  GuideManager::OnServerNtf({.Key = 9, .Value = 91});
  EXPECT_EQ(Current(1), 11);
  LogIn({});
  EXPECT_EQ(GuideManager::CurrentGuideConf(), nullptr);
}

TEST_F(Guide, EachLoginAppendsThePanelListsThatScriptsReadAndExtend) {
  LogIn({});
  LogIn({});
  VordaLua::DoString("guide = vorda.GuideManager");
  // Two logins give 6 and 26 names, 3 and 13 for each. Lua counts from 1, so index 4 is the first
  // name of the second batch.
  const std::vector<Any> counts = VordaLua::DoString(
      "return #guide._mutexPanels, #guide._ignorePanels, guide._mutexPanels[4], guide._triggerNow.param");
  EXPECT_EQ(counts.at(0).As<int64_t>(), 6);
  EXPECT_EQ(counts.at(1).As<int64_t>(), 26);
  EXPECT_EQ(counts.at(2).As<std::string>(), "UnlockPanel");
  EXPECT_EQ(counts.at(3).As<std::string>(), "");
  EXPECT_EQ(VordaLua::DoString("return vorda.GuideManager.IsIgnorePanel('ShopPanel')").at(0).As<bool>(), false);
  // The script adds a name at the end and assigns the list back, after which IsIgnorePanel finds
  // it.
  VordaLua::DoString("local names = guide._ignorePanels names[#names + 1] = 'ShopPanel' guide._ignorePanels = names");
  EXPECT_EQ(VordaLua::DoString("return vorda.GuideManager.IsIgnorePanel('ShopPanel')").at(0).As<bool>(), true);
}

TEST_F(Guide, ScriptsReadEachConditionAndLockedFunctionByItsParts) {
  // The cells are split at the bar, and the nth function goes with the nth tip. Index 2 in Lua is
  // at(1) in C++, so 13|14 gives 14 here. The end conditions 0 and 5 of big steps 2 and 3 read as
  // SubStepOver and StageID.
  const std::vector<Any> parts = VordaLua::DoString(
      "local step = vorda.GuideBigStepConfig._():GetData(2) "
      "return step.CloseFunctions[2].first, step.CloseFunctions[2].second, step.EndCondition[1].first, "
      "step.EndCondition[1].second, vorda.GuideBigStepConfig._():GetData(3).EndCondition[1].first");
  EXPECT_EQ(parts.at(0).As<int>(), 14);
  EXPECT_EQ(parts.at(1).As<std::string>(), GuideBigStepConfig::_()->GetData(2)->CloseFunctions.at(1).second);
  EXPECT_EQ(parts.at(2).As<int>(), static_cast<int>(GuideEnums::EndCondition::SubStepOver));
  EXPECT_EQ(parts.at(3).As<std::string>(), "0");
  EXPECT_EQ(parts.at(4).As<int>(), static_cast<int>(GuideEnums::EndCondition::StageID));
}

}  // namespace
}  // namespace vorda
