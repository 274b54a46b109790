// The home-location cache, the heroines' walks between locations and the incident chibis of the zone on screen.
#include <gmock/gmock.h>

#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_loading.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/global_design_config.h"
#include "design/home/hon_jin_config.h"
#include "design/home/task_configs.h"
#include "design/stages/stage_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/global.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/panel/painting_panel.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/task_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/incident_mgr.h"
#include "home/incidents/red_alert.h"
#include "home/ports.h"
#include "home/screens/honjin_dele_panel.h"
#include "home/screens/honjin_task_panel.h"
#include "home/walk/mahatten.h"
#include "home/walk/path_finding.h"
#include "home/walk/wow.h"
#include "net/session_fixture.h"
#include "net/transport/request_codes.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "support/warnings.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using Game::HonjinTaskState;

// Akari has a task (103) and a stroll (101) in the courtyard, a seat in the garden (102), a side-story event (311) and
// a running man (109); so has Mio (303, 301, 309), with a seat (304) at a post that no walk reaches, and Yuna a seat in
// the garden (202). A trader (990) and a delegation target (930) stand for themselves, and so does the newbie tanuki
// (99998).
constexpr char kLocations[] =
    "HonjinID,HID,EventType,EventID,HonjinArea,HonjinPost,SDID,SDEventID,RunMapHonjinID,SDBubble\n"
    "101,1,3,,1,101,1,2,109,\n"
    "102,1,2,,2,201,1,3,109,\n"
    "103,1,1,101,1,101,1,1,109,\n"
    "109,1,13,,1,101,1,2,0,\n"
    "301,3,3,,1,103,3,2,309,\n"
    "303,3,1,301,1,103,3,1,309,\n"
    "304,3,2,,1,999,3,3,309,\n"
    "309,3,13,,1,103,3,2,0,\n"
    "202,2,2,,2,201,2,3,209,\n"
    "311,1,11,,1,103,1,1,0,\n"
    "930,-3,8,,1,104,3,1,0,\n"
    "990,0,2000,,1,105,5,1,0,\n"
    "99998,0,99998,,1,106,1,1,0,\n";

// The area defaults to 1, the courtyard. It is not looked up from the location's row, so a garden
// location such as 102 or 202 must be given area 2 by the caller.
Game::HonjinDate At(int id, HonjinTaskState state = HonjinTaskState::HonjinTaskState_None, int area = 1) {
  return {.HonjinID = id, .HonjinState = static_cast<int16_t>(state), .HonjinArea = area};
}

// The area follows from the last two digits, which fits the rows above: 102 % 100 is 2, so it gets
// area 2, while 301 % 100 is 1 and gets area 1. Order and duplicates are kept, as some tests
// depend on both.
std::shared_ptr<Game::HonjinDateList> ListOf(std::vector<int> ids) {
  auto list = std::make_shared<Game::HonjinDateList>();
  for (const int id : ids)
    list->Honjins.push_back(At(id, HonjinTaskState::HonjinTaskState_None, id % 100 == 2 ? 2 : 1));
  return list;
}

// Progress and goal are lists with one entry each. The defaults describe an unfinished task, 0 of
// 1; passing 1, 1 describes one whose goal is met.
Game::HonjinTaskData Task(int id, HonjinTaskState state, int done = 0, int goal = 1) {
  return {.TaskID = id, .TaskState = state, .TaskProcessData = {done}, .TaskFinishData = {goal}};
}

// Works on the one RedAlert instance that the code under test uses as well. The cache member is
// initialised before the constructor body runs, so the instance is fetched before the UI starts
// and the location rows are provided.
class HomeLocations : public testing::Test {
 protected:
  HomeLocations() {
    test::StartUi();
    test::ProvideRows("Honjin", kLocations);
  }

  // The key is the heroine's number, or the location's own ID when no heroine owns it. A missing
  // owner throws from at(), so reading a cell also proves that it exists. The reference is good
  // only while the cache keeps that cell.
  static HHMapCell& CellOf(int owner) { return *RedAlert::_().dicherohonjin.at(owner); }
  // Applies a full snapshot at once, unlike HonjinDataNtf, which leaves its list waiting. The
  // third argument of HonJinData is the task list. The vector dies when this returns, so the cache
  // cannot keep a pointer to it.
  static void Place(std::vector<Game::HonjinDate> places) { RedAlert::_().HonJinData(&places, nullptr, nullptr); }

  RedAlert& cache = RedAlert::_();
};

// HonjinDataNtf only stores a list and HonjinDataReal applies it and empties the slot. Heroine 1
// appears in the first list alone, so her missing cell shows that the second list replaced the
// first instead of being merged into it.
TEST_F(HomeLocations, OnlyTheLastFullListIsAppliedAndItPlacesEachOwnerWhereItSays) {
  cache.HonjinDataNtf(ListOf({103}));
  cache.HonjinDataNtf(ListOf({301}));
  EXPECT_TRUE(cache.dicherohonjin.empty()) << "a full list waits for the next load";
  cache.HonjinDataReal();
  EXPECT_FALSE(cache.dicherohonjin.contains(1)) << "the first list was replaced";
  EXPECT_EQ(CellOf(3).GetOldHonjinId(), 301);
  EXPECT_FALSE(cache.cacheHonjinDateList);

  // A heroine already placed walks to her first listed location; one the list leaves out leaves the map.
  Place({At(103), At(301)});
  // Heroine 1 stands at 103 and is listed twice, at 101 and then 102, so 101 becomes her goal.
  // Heroine 3 is not listed: her cell stays in the map, or CellOf would throw, but its location
  // becomes -1.
  cache.HonjinDataNtf(ListOf({101, 102}));
  cache.HonjinDataReal();
  EXPECT_TRUE(CellOf(1).IsRunMap());
  EXPECT_EQ(CellOf(1).GetNewHonjinId(), 101);
  EXPECT_EQ(CellOf(3).GetOldHonjinId(), -1);
}

// The duplicate 301 shows which record a removal takes. The list 301, 101, 301 grows to 301, 101,
// 301, 102 with the change, and removing the last 301 leaves 301, 101, 102. Heroine 1 stays at 103
// meanwhile, since nothing has been applied.
TEST_F(HomeLocations, PushesWhileAListWaitsOnlyEditIt) {
  Place({At(103)});
  cache.HonjinDataNtf(ListOf({301, 101, 301}));
  cache.HonjinChangeNtf(std::make_shared<Game::HonjinDate>(At(102, HonjinTaskState::HonjinTaskState_None, 2)));
  EXPECT_EQ(CellOf(1).GetOldHonjinId(), 103) << "no map cell changes";
  cache.RemoveHonJin(301);
  std::vector<int> pending;
  for (const Game::HonjinDate& place : cache.cacheHonjinDateList->Honjins) pending.push_back(place.HonjinID);
  EXPECT_EQ(pending, (std::vector{301, 101, 102})) << "the last record of the location goes; the change is added";
}

// Row 930 has the owner number -3, yet its cell is keyed by the location ID 930. ID 4242 has no
// row, so it adds no cell and the map ends with one entry.
TEST_F(HomeLocations, AnOwnerWithoutAHeroineKeepsACellOfItsOwnAndUnknownIdsAreSkipped) {
  Place({At(930), At(4242)});
  EXPECT_FALSE(CellOf(930).IsHero);
  EXPECT_EQ(CellOf(930).heroinstance, 930);
  EXPECT_EQ(cache.dicherohonjin.size(), 1);
  // Starts at a value other than 0, so the check below proves that a failed lookup overwrites the
  // caller's variable.
  int owner = 7;
  EXPECT_FALSE(cache.GetHonjinHero(4242, owner));
  EXPECT_EQ(owner, 0);
  EXPECT_EQ(cache.errmsg, "HonJinConfig No ID: 4242");
}

// The finish time travels in the location record and is copied to the player's resources. The two
// events counted are one for the trader's arrival and one for its removal.
TEST_F(HomeLocations, TheWalkingTraderSetsItsFinishTimeAndClearsItWhenItGoes) {
  int feet = 0;
  WorldEvent::RegisterEvent(EventConfig::UPDATE_FEET, [&](const CBEvent&) { ++feet; });
  auto trader = At(990);
  trader.HonjinFinishTime = 1234;
  Place({trader});
  EXPECT_EQ(PlayerResources::Instance()->WalkShopFinishTime, 1234);
  cache.RemoveHonJin(990);
  EXPECT_EQ(PlayerResources::Instance()->WalkShopFinishTime, 0);
  EXPECT_EQ(feet, 2);
}

// Task IDs and location IDs are separate numbers that overlap here. GetTask(303) reads EventID 301
// from the row of location 303 and finds task 301. GetTask(101) finds nothing although task 101
// exists, because location 101 has an empty EventID.
TEST_F(HomeLocations, TasksAreKeptByIdAndFoundByTheirLocation) {
  const std::vector<Game::HonjinTaskData> tasks = {Task(101, HonjinTaskState::HonjinTaskState_Received),
                                                   Task(301, HonjinTaskState::HonjinTaskState_None)};
  cache.HonJinData(nullptr, nullptr, &tasks);
  cache.IncidentRemoveNtf(777);
  cache.IncidentFinishNtf(101);
  EXPECT_EQ(cache.dicTaskData.size(), 2) << "removing an unknown task or a finish push changes nothing";
  // Without an argument GetTask leaves out tasks nobody has taken yet: of the two held, only 101
  // is in the received state.
  ASSERT_THAT(cache.GetTask(), testing::SizeIs(1));
  EXPECT_EQ(cache.GetTask().front()->TaskID, 101);
  ASSERT_TRUE(cache.GetTask(303));
  EXPECT_EQ(cache.GetTask(303)->TaskID, 301);
  EXPECT_FALSE(cache.GetTask(101)) << "a location without a task";
  cache.IncidentRemoveNtf(301);
  EXPECT_FALSE(cache.dicTaskData.contains(301));
}

TEST_F(HomeLocations, TheLoginKeepsAListThatCameBeforeIt) {
  cache.HonjinDataNtf(ListOf({101}));
  // The snapshot puts her at 103 at once while the earlier list keeps waiting. Applying that list
  // then counts as a move from 103 to 101, hence the walk; with no place to leave, it would be a
  // first placement.
  Place({At(103)});
  ASSERT_TRUE(cache.cacheHonjinDateList);
  cache.HonjinDataReal();
  EXPECT_TRUE(CellOf(1).IsRunMap()) << "the list is applied over the snapshot";
}

// Shared pointers compare by address, so this holds only if the cache keeps the pushed object
// itself and not a copy.
TEST_F(HomeLocations, AnActivityChangeIsKeptEvenWhenItAsksForNoRefresh) {
  const auto change = std::make_shared<Game::ActivityChange>(Game::ActivityChange{10, 3, true, 103});
  cache.ActivityChangeNtf(change);
  EXPECT_EQ(cache._ActivityChange, change);
}

// The value -1 means that no lock is held. Were 5 recorded although nothing was sent, the next
// Lock(5) would pass for a repeat and be skipped.
TEST_F(HomeLocations, ALockThatCouldNotBeSentIsAskedForAgain) {
  cache.Lock(5);
  EXPECT_EQ(cache._listLocks, -1) << "offline, nothing went out";
  cache.Unlock();
}

TEST_F(HomeLocations, ACellThatAScriptKeptIsGoneOnceTheNextFullListDropsIt) {
  Place({At(103)});
  // The script stores the cell in a global, so its reference outlives the call and is still there
  // when the cell is dropped. The index 1 is the heroine's number, not a position.
  VordaLua::DoString("kept = vorda.RedAlert._self.dicherohonjin[1]; assert(kept:GetOldHonjinId() == 103)");
  // An empty snapshot removes the cells altogether, unlike a waiting list that leaves a heroine
  // out. The script's next access then has to raise a Lua error instead of reading a dead object.
  Place({});
  EXPECT_THAT([] { VordaLua::DoString("return kept:GetOldHonjinId()"); },
              testing::ThrowsMessage<LuaError>(testing::HasSubstr("This HHMapCell has been destroyed")));
}

// After Clear the fixture's cache reference no longer names the current instance, so the checks
// below ask RedAlert::_() anew.
TEST_F(HomeLocations, ScriptsFindTheCacheOnItsClassUntilItIsDropped) {
  const auto self = [] { return VordaLua::DoString("return vorda.RedAlert._self")[0]; };
  EXPECT_EQ(self().As<RedAlert*>().value_or(nullptr), &cache);
  RedAlert::Clear();
  EXPECT_FALSE(self().As<RedAlert*>().value_or(nullptr)) << "back at the login, there is none";
  // This call creates the new instance. It has to come before the next check, because the order in
  // which the two arguments there are evaluated is not fixed and the script's side could otherwise
  // be read first.
  EXPECT_NE(&RedAlert::_(), nullptr);
  EXPECT_EQ(self().As<RedAlert*>().value_or(nullptr), &RedAlert::_()) << "the next use makes a new one";
}

using HomeLocks = SessionTest;

// The seven Lock calls send 5, 7, 9 and 5. The second 5 is a repeat, the 5 right after 9 is
// refused, and the last one goes out because a refused lock is not recorded as held.
TEST_F(HomeLocks, ALocationIsHeldOnceUntilAnotherIsAndALockRefusedIsAskedForAgain) {
  LogIn();
  RedAlert& cache = RedAlert::_();
  cache.Unlock();
  // The second after each call gives the server time to answer, as a lock that still awaits its
  // answer makes the next one fail.
  for (const int id : {5, 5, 7}) {
    cache.Lock(id);
    RunFor(1);
  }
  cache.Lock(9);
  cache.Lock(5);  // Refused: the lock of 9 awaits its answer.
  RunFor(1);
  cache.Lock(5);
  RunFor(1);
  // Both calls send an unlock for 5, so unlocking does not clear the recorded lock. Moving from
  // one location to another sends no unlock at all, or 7 and 9 would appear in the list as well.
  cache.Unlock();
  RunFor(1);
  cache.Unlock();
  RunFor(1);
  const auto ids = [&](int16_t code) {
    std::vector<int> sent;
    for (Message& message : MessagesOf(code)) sent.push_back(message.payload.GetInt());
    return sent;
  };
  EXPECT_THAT(ids(ServerCSCmdsCodes::HONJINID_LOCK), testing::ElementsAre(5, 7, 9, 5));
  EXPECT_THAT(ids(ServerCSCmdsCodes::HONJINID_UNLOCK), testing::ElementsAre(5, 5)) << "the last lock stays";
}

TEST_F(HomeLocks, WhileTheConnectionIsDownOnlyTheFirstLockWaitsForTheNextLoginAndTheSecondIsAskedForAgain) {
  LogIn();
  RedAlert& cache = RedAlert::_();
  cache.Unlock();
  ExpectLoss();
  // Listening stops before the connections are dropped, so the client cannot reconnect in between
  // and both locks are asked for while it is offline.
  server->SetListening(false);
  server->DropConnections();
  RunFor(1);
  cache.Lock(5);
  cache.Lock(7);  // The login sends the waiting requests again one of a code at a time: this one would be dropped.
  // The second lock is not recorded. If it were, the Lock(7) after the login would look like a
  // repeat and the server would never hear of it.
  EXPECT_EQ(cache._listLocks, 5);
  server->SetListening(true);
  ASSERT_TRUE(RunUntil([&] { return !MessagesOf(ServerCSCmdsCodes::HONJINID_LOCK).empty(); }));
  // Lets the answer to the resent lock of 5 arrive; until then the lock of 7 would be refused
  // again.
  RunFor(1);
  cache.Lock(7);
  RunFor(1);
  std::vector<int> sent;
  for (Message& message : MessagesOf(ServerCSCmdsCodes::HONJINID_LOCK)) sent.push_back(message.payload.GetInt());
  EXPECT_THAT(sent, testing::ElementsAre(5, 7));
}

// The interval is a countdown that a pass sets back to 0.5 seconds, which makes two passes a
// second. After 0.2 seconds the second call finds it still running, so the value stays below 0.5.
TEST_F(HomeLocations, TravelPassesRunOnTheFirstFrameAndThenTwiceASecond) {
  cache.UpdateHHMapCell();
  EXPECT_FLOAT_EQ(cache._intervalUpdate, 0.5f);
  test::StepSeconds(0.2);
  cache.UpdateHHMapCell();
  EXPECT_LT(cache._intervalUpdate, 0.5f);
}

// Follows one cell through its states: standing at 103, walking from 103 to 101 with a further
// location waiting, then standing at 311 once the walk is broken off. The waiting location does
// not redirect the walk under way.
TEST_F(HomeLocations, AHeroineStandsWalksAndIsStoppedBySideStoryEvents) {
  Place({At(103)});
  HHMapCell& akari = CellOf(1);
  EXPECT_EQ(akari.GetOldHonjinId(), 103);
  EXPECT_FALSE(akari.IsRunMap());
  cache.HHHonJin(std::make_shared<Game::HonjinDate>(At(103)));
  EXPECT_FALSE(akari.IsRunMap()) << "the same location again";

  cache.HHHonJin(std::make_shared<Game::HonjinDate>(At(101)));
  EXPECT_TRUE(akari.IsRunMap());
  EXPECT_EQ(akari.GetNewHonjinId(), 101);
  // The running man's location comes from the RunMapHonjinID column of her rows, which is 109 for
  // heroine 1.
  EXPECT_EQ(akari.GetRunmapHonjinId(), 109);
  cache.HHHonJin(std::make_shared<Game::HonjinDate>(At(102, HonjinTaskState::HonjinTaskState_None, 2)));
  EXPECT_EQ(akari.GetNewHonjinId(), 101) << "a third location waits";
  std::shared_ptr<HHEventCell> kept;
  EXPECT_TRUE(akari.TryGetValue(102, kept));

  // Location 311 has event type 11, and this type does not wait behind a walk as 102 did. It
  // becomes her location at once, and the end time and route length return to -1, the values for
  // no walk.
  cache.HHHonJin(std::make_shared<Game::HonjinDate>(At(311)));
  EXPECT_FALSE(akari.IsRunMap()) << "a side-story event breaks the walk";
  EXPECT_EQ(akari.GetOldHonjinId(), 311);
  EXPECT_EQ(akari.EndTime(), -1);
  EXPECT_EQ(akari.TotalRoute(), -1);
}

TEST_F(HomeLocations, AWalkWhoseClockNeverStartedEndsAtTheNextPass) {
  Place({At(103)});
  cache.HHHonJin(std::make_shared<Game::HonjinDate>(At(101)));
  ASSERT_TRUE(CellOf(1).IsRunMap());
  // Puts the countdown below zero so that the next call runs a pass at once instead of waiting for
  // the interval to elapse.
  cache._intervalUpdate = -1;
  cache.UpdateHHMapCell();
  EXPECT_FALSE(CellOf(1).IsRunMap());
  EXPECT_EQ(CellOf(1).GetOldHonjinId(), 101);
  EXPECT_TRUE(CellOf(1).DicSection().empty());
}

/// The same, in the courtyard, where the walk grids are loaded and the incidents come on screen.
class Courtyard : public HomeLocations {
 protected:
  // The places are set before the hub enters the courtyard, so the entry has incidents to show.
  // Location 202 lies in the garden and is there to be left out. The steps at the end give the
  // entry time to finish before a test looks for chibis.
  Courtyard() {
    god->LoadInstance();
    Place({At(103), At(303), At(202, HonjinTaskState::HonjinTaskState_None, 2), At(930), At(990)});
    EXPECT_TRUE(god->GotoHonJin(HonJinTopology::honjin));
    test::StepSeconds(1);
  }

  // The result comes back through an out parameter and the call's own return value is ignored. A
  // location with no chibi gives an empty handle, which the tests read as false.
  Handle<SDAgent> ChibiAt(int id) const {
    Handle<SDAgent> chibi;
    incidents->GetHonJinPos(id, chibi);
    return chibi;
  }

  // Gives an empty string when there is no mark, but the chibi itself must exist, since the handle
  // is followed without a check. Tests compare the end of the name because the state is told
  // there: 01_once on offer, 02_once taken, 03_once ready to finish.
  static std::string MarkOf(const Handle<SDAgent>& chibi) {
    const Handle<GameObject> mark = chibi->_TaskAgent->Marker();
    return mark ? mark->Name() : "";
  }

  Handle<HonJinGod> god = HonJinGod::Instance();
  Handle<IncidentMgr> incidents = IncidentMgr::Instance();
};

TEST_F(Courtyard, AMarkOrHeadEffectWithoutItsTemplateIsAFaultThatIsRaised) {
  const Handle<SDAgent> chibi = ChibiAt(103);
  ASSERT_TRUE(chibi && chibi->_HJEvent);
  // PlayOneShot takes the name of the mark's template from this field, while SetEffect gets its
  // name as an argument, so each way of naming a missing template is tried.
  chibi->_HJEvent->comma = "no/such/mark";
  EXPECT_THROW(chibi->_TaskAgent->PlayOneShot(), std::logic_error);
  EXPECT_THROW(chibi->_TaskAgent->SetEffect("no/such/effect", 0, 0), std::logic_error);
}

// Five locations are placed and four are shown. HHEventCellAdd returns false in two different
// cases: 103 already has its chibi, and 202 belongs to another zone.
TEST_F(Courtyard, TheEntryWaitsForOneNamedChibiPerLiveLocationOfTheZone) {
  EXPECT_FALSE(god->IsLoadingHonjin());
  std::vector<int> shown;
  for (const auto& [id, chibi] : incidents->dicSDAgent) shown.push_back(id);
  EXPECT_THAT(shown, testing::UnorderedElementsAre(103, 303, 930, 990)) << "the garden's location is not on screen";
  EXPECT_EQ(ChibiAt(103)->GetGameObject()->Name(), "103");
  EXPECT_FALSE(incidents->HHEventCellAdd(cache.GetHHEventCell(103))) << "one chibi per location";
  EXPECT_FALSE(incidents->HHEventCellAdd(cache.GetHHEventCell(202)));
}

TEST_F(Courtyard, MarksFollowTheStateOfTheLocation) {
  EXPECT_THAT(MarkOf(ChibiAt(103)), testing::EndsWith("01_once")) << "a task on offer";
  EXPECT_EQ(MarkOf(ChibiAt(930)), "") << "a delegation target without a heroine shows nothing until it is taken";

  // A change that names the location she already stands at starts no walk; it only updates the
  // state and with it the mark.
  cache.HonjinChangeNtf(std::make_shared<Game::HonjinDate>(At(103, HonjinTaskState::HonjinTaskState_Received)));
  EXPECT_THAT(MarkOf(ChibiAt(103)), testing::EndsWith("02_once"));
  cache.HonjinChangeNtf(std::make_shared<Game::HonjinDate>(At(103, HonjinTaskState::HonjinTaskState_Finish)));
  EXPECT_EQ(MarkOf(ChibiAt(103)), "");
  EXPECT_TRUE(ChibiAt(103)->_HJEvent->EventID.empty()) << "no longer a task chibi";
}

// An event is due when its trigger time is set and not later than the server's time, and its event
// ID is not 0. So kNow itself counts, kNow + 60 does not yet, and 0 means no trigger. Location 311
// needs none of this, as its event type is enough.
TEST_F(Courtyard, ASideStoryOrAnEventThatIsDueHasAMarkOfItsOwn) {
  constexpr int64_t kNow = 1'700'000'000;
  PlayerResources::Instance()->SetSeverTime(kNow);
  struct Case {
    int location;
    int64_t triggerTime;
    int eventid;
    bool ownMark;
  };
  const Case cases[] = {
      {103, 0, 7, false}, {103, kNow, 7, true}, {103, kNow, 0, false}, {103, kNow + 60, 7, false}, {311, 0, 0, true}};
  for (const auto& [location, triggerTime, eventid, ownMark] : cases) {
    HHEventCell cell;
    cell.hjc = HonJinConfig::_()->GetData(location);
    cell.hjd = std::make_shared<Game::HonjinDate>(At(location));
    cell.hjd->HonjinEventTriggerTime = triggerTime;
    cell.hjd->HonjinEventID = eventid;
    EXPECT_EQ(incidents->IsExistHud(cell), ownMark) << location << " " << triggerTime << " " << eventid;
  }
}

// Heroine 1 stands at 103 while the push names 101. The removal goes from the row of 101 to its
// owner and takes the chibi at her current place.
TEST_F(Courtyard, ARemovalTakesTheOwnersCurrentChibiAndLeavingTakesThemAll) {
  cache.RemoveHonJin(101);
  EXPECT_FALSE(ChibiAt(103)) << "whichever of her locations the push names";
  const Handle<SDAgent> mio = ChibiAt(303);
  ASSERT_TRUE(god->dicPosBB.contains(mio));
  // Destroys the chibi behind the manager's back and steps a frame so that this takes effect. The
  // billboard map is keyed by the chibi, so leaving must still find the entry of one that is gone.
  engine::Destroy(mio->GetGameObject());
  test::StepFrames();
  incidents->HonjinMLeave();
  EXPECT_TRUE(incidents->dicSDAgent.empty());
  EXPECT_FALSE(god->dicPosBB.contains(mio)) << "a chibi already gone takes her billboard along too";
  EXPECT_TRUE(incidents->HonjinMEnter(HonJinTopology::away).IsDone) << "entering nowhere is done at once";
  EXPECT_TRUE(incidents->HonjinMEnter(HonJinTopology::honjin).IsDone)
      << "the unload before the zone's load ends the wait: the hub does not wait for the load";
}

// The push moves heroine 3 from 303 to 301. During the walk her chibi is the one of location 309,
// and on arrival it gives way to the one of 301, so none of the three are on screen together.
TEST_F(Courtyard, AMoveInTheZoneSendsARunningManAlongTheRoute) {
  cache.HonjinChangeNtf(std::make_shared<Game::HonjinDate>(At(301)));
  HHMapCell& mio = CellOf(3);
  ASSERT_TRUE(mio.IsRunMap());
  ASSERT_TRUE(ChibiAt(309)) << "she sets out at once";
  EXPECT_FALSE(ChibiAt(303));
  const LostTempleSection& section = mio.DicSection().at(HonJinTopology::honjin);
  // Set once the route has been handed to a running man. It is the reason GetPath returns false
  // below, which keeps a second one from setting out on the same section.
  EXPECT_TRUE(section.isread);
  EXPECT_GT(section.distance, 0);
  // The walking time grows with the distance and shrinks with the speed: a distance of 10 at speed
  // 1 takes 10 * 32 / 100 / 1 = 3.2 seconds.
  EXPECT_FLOAT_EQ(section.endtime, static_cast<float>(section.distance) * 32 / 100 / 1) << "her event's speed is 1";
  EXPECT_FLOAT_EQ(mio.EndTime(), section.endtime);
  Vector3 start, end;
  EXPECT_FALSE(mio.GetPath(HonJinTopology::honjin, start, end)) << "one running man per section";

  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(ChibiAt(301)); }, 60)) << "she arrives and strolls";
  EXPECT_FALSE(ChibiAt(309));
  EXPECT_FALSE(mio.IsRunMap());
}

TEST_F(Courtyard, AMoveThatNoRouteReachesIsWalkedWithoutAWord) {
  // Created before the push, so that a warning raised while the route is sought would be caught.
  const test::WarningLog warnings;
  // Location 304 is at post 999. The cell still counts as walking although its map of sections is
  // empty, so code that reads the sections must cope with finding none.
  cache.HonjinChangeNtf(std::make_shared<Game::HonjinDate>(At(304)));
  EXPECT_TRUE(CellOf(3).IsRunMap());
  EXPECT_TRUE(CellOf(3).DicSection().empty());
  EXPECT_THAT(warnings.messages, testing::IsEmpty());
}

// The cell first gets sections of its own, and the walk maps are dropped after that. The old
// sections have to be discarded even when no new route can be found, or the cell would describe a
// walk that is over.
TEST_F(Courtyard, AMoveWhileTheWalkMapsAreGoneLeavesNoSections) {
  HHMapCell walk;
  walk.PointToSecion({{HonJinTopology::honjin, 101}, {HonJinTopology::honjin, 103}});
  ASSERT_FALSE(walk.DicSection().empty());
  WoW::Clear();
  walk.HonjinBetween(101, 103);
  EXPECT_TRUE(walk.DicSection().empty()) << "no route, and none of the sections of the walk before";
}

// A lone point gives a section with a start but no end, and post -1 stands in for the end. The
// expected length is worked out here between grid cells, as both positions go through WorldToCell
// first.
TEST_F(Courtyard, ASectionWithoutAnEndIsMeasuredToTheGridsPlaceForNoPostAndAChibiThatStandsStillTakesNoTime) {
  Handle<Mahatten> grid;
  ASSERT_TRUE(WoW::GetMahatten("honjin", grid));
  const GridPlacement& placement = grid->Placement();
  const float expected =
      TiledExtension::Distance(TiledExtension::WorldToCell(grid->GetWayPointPos(103), placement),
                               TiledExtension::WorldToCell(grid->GetWayPointPos(-1), placement), placement);
  // A length of 0 would make the comparisons below pass even if nothing had been measured.
  ASSERT_GT(expected, 0);
  HHMapCell walk;
  walk.PointToSecion({{HonJinTopology::honjin, 103}});
  EXPECT_DOUBLE_EQ(walk.DicSection().at(HonJinTopology::honjin).distance, expected);
  EXPECT_DOUBLE_EQ(walk.TotalRoute(), expected);

  walk.PointToSecion({{HonJinTopology::honjin, 101}, {HonJinTopology::honjin, 103}});
  ASSERT_GT(walk.TotalRoute(), 0);
  // The walking time is divided by the speed, so a speed of 0 would give an endless walk if it
  // were not treated apart. The end time is then 0, which differs from the -1 of a cell that is
  // not walking.
  walk.RunMapStart(0);
  EXPECT_EQ(walk.EndTime(), 0) << "she gets there at once, not never";
}

// Item 10 is the favour: its count of 21 goes to AddFavor and it leaves the list. Item 15 is left
// out as well, so of three items only item 2 is listed. The second push has no item 10 and resets
// the gain to 0 instead of keeping 21.
TEST_F(Courtyard, AnAwardPushShowsOnlyItsOwnFavour) {
  incidents->OnTaskAward({{{.ItemID = 10, .Count = 21}, {.ItemID = 2, .Count = 300}, {.ItemID = 15, .Count = 3}}});
  EXPECT_EQ(incidents->AddFavor(), 21);
  ASSERT_THAT(incidents->Listitems().ItemDatas, testing::SizeIs(1));
  EXPECT_EQ(incidents->Listitems().ItemDatas[0].ItemID, 2);
  incidents->OnTaskAward({{{.ItemID = 2, .Count = 300}}});
  EXPECT_EQ(incidents->AddFavor(), 0);
}

// The favour gain is the one set when the reward popup closes.
TEST_F(Courtyard, TheFavourGainIsReadWhenTheRewardPopupCloses) {
  incidents->OnTaskAward({{{.ItemID = 10, .Count = 21}, {.ItemID = 2, .Count = 300}}});
  incidents->RequestTASK_AWARD(101, nullptr, Game::TaskAwardType::TaskAwardType_None);
  incidents->HUNJIN_TASK_AWARD(true);
  test::StepSeconds(0.6);
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<RewardPanel> popup = ui->GetPanel<RewardPanel>();
  ASSERT_TRUE(popup);
  // Changes the gain from 21 to 0 while the popup is open. Had the popup taken the value when it
  // opened, closing it would still bring up the painting panel.
  incidents->SetAddFavor(0);
  test::TapOn(popup->btnOk->GetButton());
  test::StepFrames(2);
  EXPECT_FALSE(ui->GetPanel<RewardPanel>());
  EXPECT_FALSE(ui->GetPanel<PaintingPanel>()) << "no gain when it closes";
}

// Each request is stored when it is made and dropped when its answer comes. A failed award answer
// drops it too, so a refusal does not leave an old request behind.
TEST_F(Courtyard, TaskRequestsAreKeptUntilTheirAnswers) {
  const std::vector<Game::HonjinTaskData> tasks = {Task(101, HonjinTaskState::HonjinTaskState_Received)};
  cache.HonJinData(nullptr, nullptr, &tasks);
  EXPECT_FALSE(incidents->TaskGet(101, 103)) << "a task already taken is not offered again";
  incidents->RequestTASK_AWARD(101, nullptr, Game::TaskAwardType::TaskAwardType_None);
  ASSERT_TRUE(incidents->_HonjinTaskAwardData);
  EXPECT_EQ(incidents->_HonjinTaskAwardData->AwardID, 0) << "a task without an award row claims none";
  incidents->HUNJIN_TASK_AWARD(false);
  EXPECT_FALSE(incidents->_HonjinTaskAwardData);
  incidents->GiveUp(101);
  ASSERT_TRUE(incidents->_HonjinTaskOpReq);
  incidents->HUNJIN_TASK_OP();
  EXPECT_FALSE(incidents->_HonjinTaskOpReq);
}

TEST_F(Courtyard, AGetStoryStartedWithoutATapOffersTheTaskItWasStartedFor) {
  const std::vector<Game::HonjinTaskData> tasks = {Task(101, HonjinTaskState::HonjinTaskState_None)};
  cache.HonJinData(nullptr, nullptr, &tasks);
  // The first argument is the task and the second the location it is offered at. The same call
  // failed in the test before because that task was already taken; here it is still open.
  ASSERT_TRUE(incidents->TaskGet(101, 103));
  EXPECT_EQ(CStoryModel::Instance()->CurLivingStoryId(), TaskConfig::_()->GetData(101)->GetXmlId)
      << "her story plays in the home base";
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<StoryPanel> story = ui->GetPanel<StoryPanel>();
  ASSERT_TRUE(story && story->CurrentMainProcess());
  incidents->_TaskID = -1;  // As a later request leaves it.
  story->CurrentMainProcess()->FinishProcess();
  test::StepFrames(2);
  const Handle<HonjinTaskPanel> offer = ui->GetPanel<HonjinTaskPanel>();
  ASSERT_TRUE(offer) << "the story itself names its task";
  ASSERT_TRUE(offer->config);
  EXPECT_EQ(offer->config->TaskID, 101);
}

TEST_F(Courtyard, ATappedGetStoryCarriesItsTaskToItsEnd) {
  // Her location 103 names task 101 in its EventID column, and this number travels with the story
  // as its user data. Clearing the task in hand before the story ends proves that the offer comes
  // from there.
  const Handle<SDAgent> akari = ChibiAt(103);
  akari->_isneedplayacg = false;
  god->PostMsg(akari);
  test::StepSeconds(1);
  const Handle<StoryPanel> story = CBGameUIManager::Instance()->GetPanel<StoryPanel>();
  ASSERT_TRUE(story && story->CurrentMainProcess());
  EXPECT_EQ(story->CurrentMainProcess()->UserData.As<int>(), 101);
  incidents->_TaskID = -1;
  story->CurrentMainProcess()->FinishProcess();
  test::StepFrames(2);
  const Handle<HonjinTaskPanel> offer = CBGameUIManager::Instance()->GetPanel<HonjinTaskPanel>();
  ASSERT_TRUE(offer && offer->config);
  EXPECT_EQ(offer->config->TaskID, 101) << "the story's own task, not the one in hand";
}

// The end of her story offers the task it was for, as the panel finds it; no number is turned away first.
TEST_F(Courtyard, TheEndOfAGetStoryOffersItsTaskAsThePanelFindsIt) {
  incidents->_TaskID = -1;
  // With no story process to read and -1 as the task in hand, the panel still opens, and its
  // config is null because no row matches. Code in the panel must therefore expect a missing
  // config.
  incidents->TaskGetCompleteCallback(nullptr);
  test::StepFrames(2);
  const Handle<HonjinTaskPanel> offer = CBGameUIManager::Instance()->GetPanel<HonjinTaskPanel>();
  ASSERT_TRUE(offer);
  EXPECT_FALSE(offer->config);
}

// Only the topology differs between the two rounds, so it alone decides the window to return to.
// Each list is closed and a frame stepped before the next round, so that the second check does not
// see the first panel.
TEST_F(Courtyard, TheTaskListGoesBackToTheWindowOfThePlaceItWasShownIn) {
  const std::vector<Game::HonjinTaskData> tasks = {Task(101, HonjinTaskState::HonjinTaskState_Received, 1, 1)};
  cache.HonJinData(nullptr, nullptr, &tasks);
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  for (const auto& [topology, window] :
       {std::pair{HonJinTopology::honjin, "HonJinPanel"}, {HonJinTopology::yard, ""}}) {
    god->Set_HonJinTopology(topology);
    incidents->LotteryAward(101, 0);
    const Handle<ICBPanel> list = ui->GetPanel("SeeSbPanel");
    ASSERT_TRUE(list);
    EXPECT_EQ(list->PrePanelName(), window) << "a place without a window leaves the list to find its own way back";
    list->Close();
    test::StepFrames(1);
  }
}

TEST_F(Courtyard, ADeliveryNamesTheTaskOfItsLocationEvenWithoutTheTasksRow) {
  // Points the location at a task that is in the cache but has no row of its own. The delivery has
  // to take the number from the location, as a lookup in the task table would find nothing.
  HonJinConfig::_()->GetData(103)->EventID = "777";
  const std::vector<Game::HonjinTaskData> tasks = {Task(777, HonjinTaskState::HonjinTaskState_Received, 1, 1)};
  cache.HonJinData(nullptr, nullptr, &tasks);
  EXPECT_TRUE(incidents->SDAgentSeeSB(103, "no_such_story"));
  EXPECT_EQ(incidents->_TaskID, 777);
}

TEST_F(Courtyard, ADelegationsStoryShowsItsRequestWhenItEnds) {
  test::ProvideRows("HonjinDelegation", "ID,paintingid\n930,0\n");
  // Borrows the story of task 101, one known to play, for the delegation. A delegation's story
  // carries the chibi as its user data, where a task's story carries the task number, so each end
  // handler must read its own type.
  HonJinConfig::_()->GetData(930)->avg = TaskConfig::_()->GetData(101)->GetXmlId;
  ASSERT_TRUE(incidents->ClickDelegate(ChibiAt(930)));
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  EXPECT_FALSE(ui->GetPanel("HonjinDelePanel")) << "not while the story plays";
  const Handle<StoryPanel> story = ui->GetPanel<StoryPanel>();
  ASSERT_TRUE(story && story->CurrentMainProcess());
  EXPECT_EQ(story->CurrentMainProcess()->UserData.As<Handle<SDAgent>>().value_or(nullptr), ChibiAt(930))
      << "the story carries the chibi it was told for";
  story->CurrentMainProcess()->FinishProcess();
  test::StepFrames(2);
  const Handle<HonjinDelePanel> request = ui->GetPanel<HonjinDelePanel>();
  ASSERT_TRUE(request) << "the story knows whose request it told";
  EXPECT_EQ(request->_Deleid, 930);
}

TEST_F(Courtyard, ATasksBattleHandsItsStageToTheBattleAndWaitsForTheLineup) {
  TaskConfig& task = *TaskConfig::_()->GetData(101);
  task.GetXmlIdStageID = 101;
  // This is a static field, so it is emptied first; otherwise a callback left from before could
  // satisfy the last check.
  LineupPanel::OnFormateReady = nullptr;
  incidents->ReadyBattle(task, "SeeSbPanel");
  test::StepFrames(2);
  EXPECT_EQ(StageLoading::Instance()->StageConfig, StageConfig::_()->GetData(101));
  const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->GetPanel<LineupPanel>();
  ASSERT_TRUE(lineup);
  EXPECT_EQ(lineup->PrePanelName(), "SeeSbPanel");
  EXPECT_TRUE(LineupPanel::OnFormateReady) << "the lineup starts the battle once the team is formed";
}

// A tap or a delivery holds the chibi's scene while a story plays, and the end of the story
// normally lets it go on. When no story can be made that end never comes, so the failing path must
// restart her behaviour tree itself.
TEST_F(Courtyard, AStoryThatCannotBeMadeLeavesTheSceneRunning) {
  TaskConfig::_()->GetData(101)->GetXmlId = "no_such_story";
  const Handle<SDAgent> akari = ChibiAt(103);
  akari->_isneedplayacg = false;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  god->PostMsg(akari);
  test::StepSeconds(1);
  EXPECT_FALSE(ui->GetPanel("StoryPanel"));
  EXPECT_FALSE(ui->GetPanel("HonjinTaskPanel")) << "nothing to offer";
  EXPECT_TRUE(akari->GetMainBT()->IsRunning()) << "the tap's scene resumes";

  incidents->SubmitTask(101, "no_such_story", Game::TaskAwardType::TaskAwardType_None);
  test::StepSeconds(1);
  EXPECT_FALSE(ui->GetPanel("StoryPanel"));
  EXPECT_TRUE(akari->GetMainBT()->IsRunning()) << "so does the delivery's";
}

TEST_F(Courtyard, ASideStoryAwardWithoutARowIsStillMarkedAndAnUnknownPlaceHasNoAward) {
  const Handle<GaidenCenter> center = GaidenCenter::Instance();
  EXPECT_FALSE(center->IsHonjinAward(424242)) << "a location the cache does not hold";
  Game::HonjinGaidenList push;
  // Award 424242 has no row, so there is no icon to look up. The mark depends on the pushed state
  // of location 103 and must appear all the same.
  push.Gaidens.push_back({.Pos = 1, .HonjinID = 103, .GaidenID = 1, .State = 1, .EventState = true, .AwardID = 424242});
  center->UpdateData(push);
  const Handle<SDAgent> akari = ChibiAt(103);
  EXPECT_THAT(MarkOf(akari), testing::EndsWith("neizhi_aixin")) << "the award is offered, with no icon to draw";
}

// The constant names the story that must be passed first, and 0 asks for none. It is changed
// between two Reload calls, so the condition has to be read again each time.
TEST_F(Courtyard, TheTanukiComesOnceItsStoryIsPassedAndShowsItsStateOnlyWhenAsked) {
  test::LoadConstants("LimaoGongfengOpen,10011");
  incidents->Reload();
  test::StepSeconds(0.2);
  EXPECT_FALSE(incidents->Newbie()) << "the gate story is not passed";
  test::LoadConstants("LimaoGongfengOpen,0");
  incidents->Reload();
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(incidents->Newbie()); }));
  const Handle<SDAgent> tanuki = incidents->Newbie();
  EXPECT_EQ(tanuki->GetGameObject()->Name(), "limao");
  EXPECT_FALSE(incidents->dicSDAgent.contains(99998)) << "kept apart from the incidents";

  // Showing a state takes two calls: the first stores it and NewbieUpdateState draws it. A caller
  // that leaves out the second keeps the old mark on screen.
  incidents->RefreshNewbieTaskState(Game::NewbieTaskState::NewbieTaskState_CanFinish);
  EXPECT_EQ(MarkOf(tanuki), "") << "stored, not shown yet";
  incidents->NewbieUpdateState();
  EXPECT_THAT(MarkOf(tanuki), testing::EndsWith("03_once"));
  EXPECT_EQ(tanuki->_HJEvent->commaoffset, "0|130");
  incidents->RefreshNewbieTaskState(Game::NewbieTaskState::NewbieTaskState_None);
  incidents->NewbieUpdateState();
  EXPECT_EQ(MarkOf(tanuki), "");
}

TEST_F(Courtyard, TheSideStoryScreenOpensOnItsOwnWithoutAWindowToGoBackTo) {
  // The false result does not mean that nothing happened: the board opens even so.
  EXPECT_FALSE(incidents->ClickGaiden(101));
  const Handle<CBBridgePanelBase> board =
      CBGameUIManager::Instance()->GetPanel("PrincessDailyPanel").As<CBBridgePanelBase>();
  ASSERT_TRUE(board);
  EXPECT_EQ(board->PrePanelName(), "");
}

TEST_F(Courtyard, AnActivityGainThatFliesShowsOnTheScreensOpenAsItSetsOut) {
  GameObject::Create(HonJinGod::uieffect_huoyuedu_feixing, god->GetTransform());
  std::vector<int> gains;
  engine::Global<HomePorts>().showDispatchActivityGain = [&gains](int gain) { gains.push_back(gain); };
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  cache._ActivityChange = std::make_shared<Game::ActivityChange>(Game::ActivityChange{.ChangeValue = 5, .Flag = true});

  ASSERT_FALSE(ui->GetPanel("PrincessDailyPanel"));
  // The screens that will show the gain are chosen as it sets out, so opening the board during the
  // flight adds nothing. The second call works from the same stored change, which the first one
  // did not use up, and reports 5 once.
  incidents->ActivityShow(0);
  ASSERT_TRUE(ui->OpenWindow("PrincessDailyPanel")) << "opened while the gain flies";
  test::StepSeconds(2);
  EXPECT_THAT(gains, testing::IsEmpty()) << "the board was not open as the gain set out";

  incidents->ActivityShow(0);
  test::StepSeconds(2);
  EXPECT_THAT(gains, testing::ElementsAre(5));
}

}  // namespace
}  // namespace vorda
