// Going into the home base, out of it and back, and where the camera looks on return.
#include "home/hub/hon_jin_god.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "design/interface/guide_events.h"
#include "design/interface/open_function_config.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/io/file.h"
#include "engine/io/folders.h"
#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/widgets/button.h"
#include "features/dojo/dojo1_panel.h"
#include "features/dojo/dojo_mgr.h"
#include "features/guide/guide_manager.h"
#include "features/spa/spa_mgr.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_manager.h"
#include "home/main_city/main_city.h"
#include "home/ports.h"
#include "home/scene/architecture_cfg_list.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/scenes/switch_scene_helper.h"

namespace vorda {
namespace {

// A zone whose scene is missing, one without its manager, and one behind a locked function, beside the sample
// courtyard, shrine and dojo. The dojo is listed under the courtyard, to show that its way out leads into the shrine
// whichever zone it is listed under.
constexpr char kZones[] =
    "KN,S,S,S,S,S,N,S,N,N,N,F,F,F,N,S\n"
    "id,name,lockdes,dayscenename,nightscenename,resname,functionid,icon,sort,isShow,parentzoneid,camerapos,"
    "centerscale,maxscale,isopen,Title\n"
    "1,honjin,,HonJin_DZG_Day,HonJin_DZG_Night,,-1,,1,1,0,4,1,0.8,1,t\n"
    "3,threegods,,HonJin_SSK_Day,HonJin_SSK_Night,,-1,,2,1,0,0,1,0.8,1,t\n"
    "4,yard,,lantern_road,lantern_road,,-1,,2,1,0,0,1,0.8,1,t\n"
    "11,blacksmith,,HonJin_blacksmith_Day,HonJin_blacksmith_Night,,19,,5,1,0,0,1,1,1,t\n"
    "13,kitchen,,HonJin_Nowhere_Day,HonJin_Nowhere_Night,,-1,,3,1,0,2,0.9,0.7,1,t\n"
    "14,dojo,,HonJin_Dojo_Day,HonJin_Dojo_Night,,-1,,4,1,1,2,0.9,0.7,1,t\n";

class HomeHub : public testing::Test {
 protected:
  // The zone table goes in before LoadInstance, so that the hub starts with these rows. The god
  // field is declared further down but is initialised before this body runs, so it can be used
  // here.
  HomeHub() {
    test::StartUi();
    test::ProvideTable("HonjinZone", kZones);
    god->LoadInstance();
  }

  /// Asks for the location and lets its entry run to the end.
  void Go(HonJinTopology where) {
    // A failed ASSERT leaves just this helper, not the test that called it. One second is enough
    // for a direct entry; ways that pass through the curtain first, such as a door, are given two.
    ASSERT_TRUE(god->GotoHonJin(where));
    test::StepSeconds(1);
    ASSERT_FALSE(god->IsLoadingHonjin());
  }

  static float LookingAt() { return HonJinManager::_->_LookAt->Position().x; }

  Handle<HonJinGod> god = HonJinGod::Instance();
};

TEST(HomeRecords, ACopiedContextIsIndependentAndNoneCopiesAsAway) {
  // Copying from null yields a fresh record with the topology away and position 0, so the result
  // can be used without a null check.
  const auto none = HonJinGod::ArchContext::CopyFrom(nullptr);
  EXPECT_EQ(none->_hjt, HonJinTopology::away);
  EXPECT_EQ(none->_LookAtPos, 0);

  const auto dojo = std::make_shared<HonJinGod::ArchContext>(HonJinTopology::dojo, 12.5f);
  const auto copy = HonJinGod::ArchContext::CopyFrom(dojo);
  copy->_LookAtPos = 3;
  EXPECT_EQ(dojo->_LookAtPos, 12.5f);
  EXPECT_EQ(copy->_hjt, HonJinTopology::dojo);
}

TEST_F(HomeHub, EachFrameStepsTheRouteWorldThatScriptsMayTakeOver) {
  // The hotfix swaps the class's Update for a Lua function that counts its calls. Three frames
  // must give exactly 3, so the world is stepped once a frame and through a call that scripts can
  // replace.
  VordaLua::DoString("wowSteps = 0; hotfix(vorda.WoW, 'Update', function() wowSteps = wowSteps + 1 end)");
  test::StepFrames(3);
  // Passing nil gives the method back. The patch sits on the class, not on this test, so without
  // this line it would go on replacing Update afterwards.
  VordaLua::DoString("hotfix(vorda.WoW, 'Update', nil)");
  EXPECT_EQ(VordaLua::DoString("return wowSteps").at(0).As<int64_t>(), 3);
}

TEST_F(HomeHub, EnteringLoadsTheSceneOpensItsWindowAndFinishesTheEntry) {
  bool over = false;
  ASSERT_TRUE(god->GotoHonJin(HonJinTopology::honjin, nullptr, [&] { over = true; }));
  EXPECT_TRUE(god->IsLoadingHonjin());
  // The refused request leaves the running entry alone: a second later the location is honjin, not
  // dojo.
  EXPECT_FALSE(god->GotoHonJin(HonJinTopology::dojo)) << "a request during loading is refused";
  test::StepSeconds(1);

  EXPECT_EQ(god->_HonJinTopology(), HonJinTopology::honjin);
  EXPECT_TRUE(god->IsHJ(engine::Scenes::Active()->Name()));
  EXPECT_FALSE(god->IsLoadingHonjin());
  EXPECT_TRUE(over);
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
  // These come from row 1 of the zone table: its id is 1, its centerscale 1 and its maxscale 0.8.
  EXPECT_EQ(god->lastScene, 1);
  EXPECT_EQ(god->CurZoneMinScale(), Vector2(1, 0.8f));
}

TEST_F(HomeHub, RequestsThatCannotBeMetAreRefusedAndLeaveNothingLoading) {
  EXPECT_FALSE(god->GotoHonJin(HonJinTopology::away));
  EXPECT_FALSE(god->GotoHonJin(HonJinTopology::spa)) << "no zone row";
  EXPECT_FALSE(god->IsLoadingHonjin());
  // Going back needs a home scene loaded earlier; without one the call does nothing and does not
  // raise the loading flag.
  god->BackLastHonjin();
  EXPECT_FALSE(god->IsLoadingHonjin()) << "no home scene was loaded yet";

  // honjin has a row and is not locked, so the refusal that follows comes from the hub being torn
  // down.
  god->Destroy();
  EXPECT_FALSE(god->GotoHonJin(HonJinTopology::honjin)) << "not initialised";
}

TEST_F(HomeHub, ASceneOrAReconnectMakesTheSpaAndTheDojoAndPuttingThemAwayMakesNeither) {
  // Clearing first gives a known start with neither place built, so whatever exists afterwards was
  // made by the step just before the check.
  god->Clear();
  EXPECT_FALSE(SpaMgr::HasInstance());
  EXPECT_FALSE(DojoMgr::HasInstance());

  // The two places differ here: the dojo is built whether or not it was there, the spa just when
  // it was.
  god->Reconnect();
  EXPECT_FALSE(SpaMgr::HasInstance()) << "a reconnect builds the spa again only where it is there";
  EXPECT_TRUE(DojoMgr::HasInstance());

  Go(HonJinTopology::honjin);
  EXPECT_TRUE(SpaMgr::HasInstance());
}

TEST_F(HomeHub, AReconnectPutsThePlacesAwayBeforeItBuildsThemAgain) {
  HomePorts& ports = engine::Global<HomePorts>();
  // The ports are global, so they are copied here and put back before the check. The recorders
  // write into a local vector and must not outlive this test.
  const HomePorts kept = ports;
  std::vector<std::string> calls;
  // The spa has to report itself as loaded, or the reconnect would not build it again and its last
  // call would be missing.
  ports.spa.isLoaded = [] { return true; };
  ports.spa.unload = [&calls] { calls.push_back("spa away"); };
  ports.spa.load = [&calls](HonJinTopology) { calls.push_back("spa"); };
  ports.dojo.unload = [&calls] { calls.push_back("dojo away"); };
  ports.dojo.load = [&calls](HonJinTopology) { calls.push_back("dojo"); };
  god->Reconnect();
  ports = kept;
  // Both places go away before either is built again, and in both halves the dojo comes before the
  // spa.
  EXPECT_THAT(calls, testing::ElementsAre("dojo away", "spa away", "dojo", "spa"));
}

TEST_F(HomeHub, PuttingTheHubAwayUnloadsTheDojoBeforeTheSpa) {
  HomePorts& ports = engine::Global<HomePorts>();
  const HomePorts kept = ports;
  std::vector<std::string> calls;
  // Both places report themselves as loaded, so there is something to unload, and the recorded
  // calls show the order in which the hub does it.
  ports.spa.isLoaded = [] { return true; };
  ports.dojo.isLoaded = [] { return true; };
  ports.spa.unload = [&calls] { calls.push_back("spa away"); };
  ports.dojo.unload = [&calls] { calls.push_back("dojo away"); };
  god->Clear();
  ports = kept;
  EXPECT_THAT(calls, testing::ElementsAre("dojo away", "spa away"));
}

TEST_F(HomeHub, TheTutorialHearsOfAnEntryAndALeavingOnlyWhileItRuns) {
  std::vector<std::string> heard;
  // Makes a handler that writes its kind and the trigger's param into one shared list, so that
  // enterings and leavings can be told apart. Triggers of other types, and events whose body is no
  // trigger, are passed over.
  const auto listen = [&heard](std::string kind) {
    return [&heard, kind](const CBEvent& event) {
      const auto trigger = event.Body.As<GuideTrigger>();
      if (trigger && trigger->triggerType == GuideEnums::TriggerType::InitOver) heard.push_back(kind + trigger->param);
    };
  };
  WorldEvent::RegisterEvent(EventConfig::GUIDE_TRIGGER_EVENT, listen("enter "));
  WorldEvent::RegisterEvent(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, listen("leave "));
  Go(HonJinTopology::honjin);
  EXPECT_THAT(heard, testing::IsEmpty()) << "no tutorial runs";

  // This starts a tutorial. From here the move from honjin to dojo has to be heard twice: as a
  // leaving of the old place and as an entry into the new one.
  GuideManager::Init({}, false);
  ASSERT_FALSE(GuideManager::IsGuideOver());
  Go(HonJinTopology::dojo);
  // Contains leaves room for other triggers and does not fix the order of the two.
  EXPECT_THAT(heard, testing::Contains("leave honjin"));
  EXPECT_THAT(heard, testing::Contains("enter dojo"));
}

TEST_F(HomeHub, ALockedZoneShowsTheLockTipAndLoadsNothing) {
  // The reset locks the functions again. Row 11, the blacksmith, depends on function 19, while the
  // courtyard's row has -1 there and stays open, which is why the last line can still go in.
  PlayerResources::Instance()->ResetOpenfunction();
  EXPECT_FALSE(god->GotoHonJin(HonJinTopology::blacksmith));
  EXPECT_FALSE(god->IsLoadingHonjin());
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed()) << "no transition";
  // The tip is looked for after a frame has passed, not straight after the refusal.
  test::StepFrames();
  const Handle<TipsToolPanel> tip = CBGameUIManager::Instance()->GetPanel<TipsToolPanel>();
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->message->Text(), OpenFunctionConfig::_()->GetData(19)->LockTips());
  // A refusal must not leave anything behind that blocks the next trip.
  Go(HonJinTopology::honjin);
}

TEST_F(HomeHub, TheAsyncEntryHandsOutOneHandleThatIsDoneWhenTheEntryEnds) {
  AsyncHonjinGodRequest& first = god->GotoHonjinAsyc(HonJinTopology::honjin);
  // The flag has to be read before the next request: both calls return a reference to the same
  // object, so the refusal below overwrites IsSuccess for whoever holds the first reference too.
  EXPECT_TRUE(first.IsSuccess);
  AsyncHonjinGodRequest& second = god->GotoHonjinAsyc(HonJinTopology::dojo);
  EXPECT_EQ(&first, &second);
  EXPECT_FALSE(second.IsSuccess) << "refused during loading";
  EXPECT_FALSE(first.IsDone);
  // The refused request does not touch the entry under way, so the shared handle still becomes
  // done when that entry ends, at honjin.
  ASSERT_TRUE(test::StepUntil([&] { return first.IsDone; }));
  EXPECT_FALSE(god->IsLoadingHonjin());
  EXPECT_EQ(god->_HonJinTopology(), HonJinTopology::honjin);
}

TEST_F(HomeHub, TheEntryOpensTheLockedBackPanelInsteadOfTheWindowAndAJumpOverIt) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  god->SetLockPanel("SampleShelfPanel");
  Go(HonJinTopology::honjin);
  EXPECT_TRUE(ui->GetPanel("SampleShelfPanel"));
  EXPECT_FALSE(ui->GetPanel("HonJinPanel"));
  // The entry leaves no value at all here, which differs from the empty name that the tests
  // further down find after UnlockBattleBack.
  EXPECT_EQ(god->LockPanelName(), std::nullopt) << "the lock is spent";

  ui->CloseWindow("SampleShelfPanel");
  ASSERT_TRUE(god->GotoHonJin(HonJinTopology::honjin, nullptr, nullptr, true));
  // The name is set after the request has been accepted, while the entry is running, and is still
  // picked up because it is read as the transition ends.
  god->SetJumpName("SampleShelfPanel");
  // Half a second falls before the end of the transition, and the further 1.5 seconds go past it,
  // so the two checks stand on either side of that end.
  test::StepSeconds(0.5);
  EXPECT_FALSE(ui->GetPanel("SampleShelfPanel")) << "not before the transition ends";
  test::StepSeconds(1.5);
  EXPECT_TRUE(ui->GetPanel("SampleShelfPanel"));
  EXPECT_EQ(god->jumpPanelName, "");
}

// The panel that a battle's result left, such as the incidents' list that the player chose there, opens once as the
// way back ends.
TEST_F(HomeHub, TheWayBackEndsByOpeningWhatTheResultLeft) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The name is static and set before the trip, so it has to survive the scene load. It is emptied
  // once used, or a later entry would open the same panel again.
  MainCity::willOpenWindowName = "SampleShelfPanel";
  ASSERT_TRUE(god->GotoHonJin(HonJinTopology::honjin));
  test::StepFrames(3);
  EXPECT_FALSE(ui->GetPanel("SampleShelfPanel")) << "not before the transition ends";
  test::StepSeconds(1);
  EXPECT_TRUE(ui->GetPanel("SampleShelfPanel"));
  EXPECT_EQ(MainCity::willOpenWindowName, "") << "once";
}

// The jump's panel, and the locked back panel where the way back from a battle is refused, are forgotten once they
// have opened: what opens with them still finds their names.
TEST_F(HomeHub, TheJumpAndTheLockedBackPanelAreForgottenOnceOpen) {
  std::vector<std::string> heldAtOpening;
  // Notes both names at the moment a panel opens, the jump before the bar and the lock after it. A
  // name cleared before the opening would be recorded as empty, and a lock without a value reads
  // as (none).
  const EventCallBack seeOpening = [&](const CBEvent&) {
    heldAtOpening.push_back(god->jumpPanelName + "|" + god->LockPanelName().value_or("(none)"));
  };
  WorldEvent::RegisterEvent(EventConfig::OPEN_PANEL_EVENT, seeOpening);
  god->SetJumpName("SampleShelfPanel");
  god->FinishOpenPanel();
  // Closed again so that the battle's way back has to open the same panel anew and raise a second
  // event.
  CBGameUIManager::Instance()->CloseWindow("SampleShelfPanel");
  god->SetLockPanelName("SampleShelfPanel");
  // With the loading flag up a trip is refused, which drives BattleBack to open the locked panel
  // instead of travelling. The flag is set by hand, so it is also taken down by hand.
  god->SetIsLoadingHonjin(true);
  god->BattleBack(god->GetCfg());
  god->SetIsLoadingHonjin(false);
  // The handler refers to a list local to this test and must not stay registered after it.
  WorldEvent::UnRegisterEvent(EventConfig::OPEN_PANEL_EVENT, seeOpening);

  // At the first opening the jump is still named and no lock is set; at the second the jump has
  // been forgotten and the lock is still named.
  EXPECT_THAT(heldAtOpening, testing::ElementsAre("SampleShelfPanel|", "|SampleShelfPanel"));
  EXPECT_EQ(god->jumpPanelName, "");
  EXPECT_EQ(god->LockPanelName(), "");
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("SampleShelfPanel"));
}

TEST_F(HomeHub, ASceneWithoutItsManagerEndsTheEntryInsteadOfHoldingTravel) {
  // The yard's scene, lantern_road, loads but holds no manager to finish the entry. If the loading
  // flag stayed up, later trips would be refused as requests made during loading.
  ASSERT_TRUE(god->GotoHonJin(HonJinTopology::yard));
  test::StepSeconds(1);
  EXPECT_FALSE(god->IsLoadingHonjin());
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
  Go(HonJinTopology::honjin);
}

TEST_F(HomeHub, AnEntryStoppedBeforeItsEndLeavesNothingLoading) {
  ASSERT_TRUE(god->GotoHonJin(HonJinTopology::honjin));
  // One frame is enough for the scene's manager to exist, but not for the entry to finish; the
  // assertion below makes sure of that before Leave is called.
  test::StepFrames(1);
  ASSERT_TRUE(god->IsLoadingHonjin()) << "the entry is under way";
  HonJinManager::_->Leave();
  EXPECT_FALSE(god->IsLoadingHonjin());
  // Leave drops the loading flag at once, while the transition is given time to end by itself.
  test::StepSeconds(1);
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed()) << "the transition ends";
  Go(HonJinTopology::dojo);
}

TEST_F(HomeHub, GoingBackRestoresWhereTheCameraLookedClampedToTheScene) {
  Go(HonJinTopology::honjin);
  const Vector2 bounds = HonJinManager::_->v2Horizon;
  EXPECT_LT(bounds.x, bounds.y);
  // Row 1 has a camerapos of 4, but the fresh context holds 0 and is the one used, moved to the
  // nearer bound if 0 lies outside the panorama.
  EXPECT_EQ(LookingAt(), std::clamp(0.0f, bounds.x, bounds.y)) << "the saved context wins over the zone's first view";

  // 5.5 is neither the 0 of a fresh context nor the 4 of the zone's row, so finding it again after
  // the return shows that it came from the saved context.
  HonJinManager::_->LookAt(5.5f, 0);
  UtilScene::LoadScene("MainCity");
  // Loading a scene outside the home base makes the current place away, while the place to go back
  // to and the last view are kept apart from it.
  EXPECT_EQ(god->_HonJinTopology(), HonJinTopology::away);
  EXPECT_EQ(god->_HonjinBack(), HonJinTopology::honjin);
  EXPECT_EQ(god->GetCfg()->_last->_LookAtPos, 5.5f);

  ASSERT_TRUE(god->BackHonjin());
  test::StepSeconds(1);
  EXPECT_EQ(god->_HonJinTopology(), HonJinTopology::honjin);
  EXPECT_EQ(LookingAt(), 5.5f);

  HonJinManager::_->LookAt(1000, 0);
  EXPECT_EQ(LookingAt(), HonJinManager::_->v2Horizon.y) << "kept inside the panorama";
}

TEST_F(HomeHub, EachLoadStartsANewTripRecordAndKeepsTheLastOne) {
  Go(HonJinTopology::honjin);
  // The number is just a mark: it has to move with the old record into _LastCFG, while the new
  // record starts at -1. The second trip goes to the same place and still gets a new record.
  god->GetCfg()->_StageID = 7;
  Go(HonJinTopology::honjin);
  ASSERT_TRUE(god->_LastCFG);
  EXPECT_EQ(god->_LastCFG->_StageID, 7);
  EXPECT_EQ(god->GetCfg()->_StageID, -1);
  EXPECT_EQ(god->GetCfg(), god->_CurrentCFG);
}

TEST_F(HomeHub, TheLockedBackPanelIsForgottenByAnEmptyLock) {
  // Both ways of setting an empty lock leave an empty name, not a missing value.
  god->SetLockPanel("");
  EXPECT_EQ(god->LockPanelName(), "");
  god->SetLockPanel("SampleShelfPanel");
  god->LockBattleBack("");
  EXPECT_EQ(god->LockPanelName(), "");
}

TEST_F(HomeHub, ScriptsReadNoWindowAwayOrInTheYardAndNoLockOnceTheArrivalClearedIt) {
  // Runs a chunk and reads its first result as a bool; a result of another type counts as false,
  // so it cannot pass a check by accident.
  const auto answer = [](const char* chunk) { return VordaLua::DoString(chunk).at(0).As<bool>().value_or(false); };
  // This sets the place without loading its scene, which is enough because the window name depends
  // on the topology.
  god->Set_HonJinTopology(HonJinTopology::spa);
  EXPECT_TRUE(answer("return vorda.HonJinGod.Instance():GetCurrentHonjinWindowName() == 'SpaPanel'"));
  for (const HonJinTopology topology : {HonJinTopology::away, HonJinTopology::yard}) {
    god->Set_HonJinTopology(topology);
    EXPECT_TRUE(answer("return vorda.HonJinGod.Instance():GetCurrentHonjinWindowName() == nil"));
  }

  // An empty string is true in a Lua condition and nil is not, so scripts can see the difference
  // between the two kinds of no lock: ClearLockPanel leaves nil, UnlockBattleBack an empty name.
  EXPECT_TRUE(answer("return vorda.HonJinGod.Instance():LockPanelName() == ''")) << "nothing locked yet";
  god->SetLockPanel("SampleShelfPanel");
  god->ClearLockPanel();
  EXPECT_TRUE(answer("return vorda.HonJinGod.Instance():LockPanelName() == nil"));
  god->SetLockPanel("SampleShelfPanel");
  god->UnlockBattleBack();
  EXPECT_TRUE(answer("return vorda.HonJinGod.Instance():LockPanelName() == ''")) << "a battle's lock spent is empty";
}

TEST_F(HomeHub, TheHiddenLayerIsClearedFromTheStoredMaskModulo32) {
  Go(HonJinTopology::honjin);
  const Handle<engine::Camera> camera =
      HonJinManager::_->_CameraController->GetGameObject()->GetComponent<engine::Camera>();
  ASSERT_TRUE(camera);
  // The mask is made unsigned so that its top bit, 31, can be cleared with plain bit operations.
  const auto stored = static_cast<std::uint32_t>(god->_LM);
  EXPECT_EQ(camera->cullingMask.bits, stored & ~(1u << 31)) << "the entry hides the unnamed layer";
  god->HCRestoreAndNotLook("Default");
  // Bit 31 is back as stored while bit 0, the Default layer, is cleared: each change starts from
  // the stored mask, not from what the camera has at the moment, so hidden layers do not add up.
  EXPECT_EQ(camera->cullingMask.bits, stored & ~1u);
  god->HCRestore();
  EXPECT_EQ(camera->cullingMask.bits, stored);
  god->Exec();
  EXPECT_EQ(camera->cullingMask.bits, stored & ~(1u << 31)) << "no layer name clears bit 31";
}

TEST_F(HomeHub, ADoorLeadsToItsLocationAndAFailedLoadDoesNotHoldTravel) {
  Go(HonJinTopology::threegods);
  // The clicked object's name decides where to go, and this one names no door.
  HonJinManager::_->onClickHeri(engine::Scenes::FindObject("HonJinManager"));
  EXPECT_FALSE(god->IsLoadingHonjin()) << "not a door";

  HonJinManager::_->onClickHeri(engine::Scenes::FindObject("dojoenter"));
  test::StepSeconds(2);  // The zone loads once the curtain covers the screen, and then its entry runs.
  EXPECT_EQ(god->CurHonJinScene(), HonJinTopology::dojo);
  EXPECT_FALSE(god->IsLoadingHonjin());

  // The dojo's row gives the courtyard, 1, as its parent, yet closing the window leads to the
  // shrine, so the way out does not follow that column.
  const Handle<Dojo1Panel> window = CBGameUIManager::Instance()->OpenWindow<Dojo1Panel>();
  test::StepFrames();
  test::TapOn(window->closeButton->GetButton());
  test::StepSeconds(2);
  EXPECT_EQ(god->CurHonJinScene(), HonJinTopology::threegods) << "out of the dojo into the shrine, not the courtyard";
  EXPECT_FALSE(god->IsLoadingHonjin());

  Go(HonJinTopology::honjin);
  // The missing scene logs an error, and it has to be announced before the click that causes it.
  test::ExpectError("HonJin_Nowhere");
  HonJinManager::_->onClickHeri(engine::Scenes::FindObject("kitchenenter"));
  test::StepSeconds(0.5);
  // lastScene is already 13 although the scene never loaded, so it records the zone that was asked
  // for and not an arrival.
  EXPECT_EQ(god->lastScene, 13);
  EXPECT_FALSE(god->IsLoadingHonjin());
  test::StepSeconds(1);
  Go(HonJinTopology::honjin);
}

TEST_F(HomeHub, ThePanoramaIsMeasuredAndDrawnIntoOnePictureCutAtItsEdge) {
  Go(HonJinTopology::honjin);
  const Handle<HonJinManager> manager = HonJinManager::_;
  // The record is found without regard to case. False means that there is nothing to refresh.
  EXPECT_FALSE(manager->IsRefreshArchitectureCfg("honjin_dzg_night")) << "the record matches the view";
  test::ExpectError("ArchitectureCfg = null in HonJin_Nowhere");
  // A scene without a record also answers false, so the result alone does not tell it from a
  // matching record; the logged error does.
  EXPECT_FALSE(manager->IsRefreshArchitectureCfg("HonJin_Nowhere"));

  const Handle<engine::Camera> camera = manager->_CameraController->GameCamera();
  // Changing the size makes the view differ from the record, so the call below reports a refresh
  // and stores the new measures. The height is twice the size, 4, and the width is 4 × 1334 / 750,
  // about 7.11.
  camera->orthographicSize = 2;
  EXPECT_TRUE(manager->IsRefreshArchitectureCfg("HonJin_DZG_Day"));
  const ArchitectureCfg* record = ArchitectureCfgList::_()->Get("HonJin_DZG_Day");
  EXPECT_FLOAT_EQ(record->scene_orph_height, 4);
  EXPECT_FLOAT_EQ(record->scene_orph_width, 400.0f / 750 * 1334 / 100);

  // Views 711 wide, from 0 to 16.24: the eighth one would end past the 5000 pixels, and is cut there.
  manager->Export("HonJin_DZG_Day");
  // The file goes to a folder beside the persistent one, and the scene's name is put in lower case
  // after BG_.
  const std::string file = engine::Folders::Persistent() + "/../ConfigData/Xlsm/TiledMap/BG_honjin_dzg_day.png";
  ASSERT_TRUE(engine::File::Exists(file));
  // Wider than a texture may be, so its header is read by hand: the size follows the signature and the chunk head.
  const auto png = engine::File::ReadAllBytes(file);
  ASSERT_GT(png.size(), 24u);
  // A PNG stores its numbers with the highest byte first. The signature takes 8 bytes and the
  // chunk's length and type 4 each, so the width starts at byte 16 and the height at 20, which is
  // why 24 bytes must be there.
  const auto word = [&](int at) { return png[at] << 24 | png[at + 1] << 16 | png[at + 2] << 8 | png[at + 3]; };
  // Seven views of 711 pixels reach 4977, so the eighth would end at 5688 and is cut at 5000.
  EXPECT_EQ(word(16), 5000);
  EXPECT_EQ(word(20), 400);
}

TEST_F(HomeHub, StoryCameraQuitRestoresOnlyWhatEnterSaved) {
  EXPECT_FALSE(HonJinApi::Quit());
  EXPECT_EQ(HonJinApi::errorcode, "_isStage == false");
  // Entering succeeds even before a home scene exists. The Quit further down then has no saved
  // camera state to restore, and must leave the size of the camera that has appeared since as it
  // is.
  EXPECT_TRUE(HonJinApi::Enter()) << "with no manager, nothing is saved";
  Go(HonJinTopology::honjin);
  const Handle<engine::Camera> camera = HonJinManager::_->_CameraController->GameCamera();
  ASSERT_TRUE(camera);
  const float size = camera->orthographicSize;
  EXPECT_TRUE(HonJinApi::Quit());
  EXPECT_EQ(camera->orthographicSize, size);

  EXPECT_TRUE(HonJinApi::Enter());
  // Entering hides layer 0 from the camera, and quitting shows it again.
  EXPECT_FALSE(camera->cullingMask.Has(0));
  HonJinApi::SetLookAt(Vector2(3, 4));
  EXPECT_TRUE(HonJinApi::Quit());
  EXPECT_TRUE(camera->cullingMask.Has(0));
  // Quitting does not take back where the camera was told to look, so the 3 set during the story
  // stays.
  EXPECT_EQ(HonJinManager::_->_LookAt->Position().x, 3);
}

TEST_F(HomeHub, ScriptsReadWhatAStoryEntrySavedOfTheCamera) {
  Go(HonJinTopology::honjin);
  const Handle<engine::Camera> camera = HonJinManager::_->_CameraController->GameCamera();
  ASSERT_TRUE(camera);
  ASSERT_TRUE(HonJinApi::Enter());
  const std::vector<Any> saved = VordaLua::DoString("return vorda.HonJinApi._isStage, vorda.HonJinApi._defaultSize");
  ASSERT_EQ(saved.size(), 2u);
  EXPECT_EQ(saved[0].As<bool>(), true);
  // The number comes back from Lua as a double and is narrowed to compare with the camera's float.
  // The fallback of -1 cannot match a real size, so a missing value fails the check.
  EXPECT_FLOAT_EQ(static_cast<float>(saved[1].As<double>().value_or(-1)), camera->orthographicSize);
  ASSERT_TRUE(HonJinApi::Quit());
  // The first Quit ended the stage, so a second one without a new Enter is refused, and scripts
  // can read the reason from errorcode.
  EXPECT_FALSE(HonJinApi::Quit());
  EXPECT_EQ(VordaLua::DoString("return vorda.HonJinApi.errorcode").at(0).As<std::string>(), "_isStage == false");
}

}  // namespace
}  // namespace vorda
