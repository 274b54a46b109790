// What the places where the modes are played reach above them.
#include <algorithm>

#include "app/wiring.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/ports.h"
#include "battle/stage/stage_loading.h"
#include "core/time/coroutine_mgr.h"
#include "design/home/task_configs.h"
#include "features/collection/card_window/grow_road_detail_panel.h"
#include "features/collection/hero_list_panel.h"
#include "features/dispatch/princess_daily_panel.h"
#include "features/dojo/dojo_mgr.h"
#include "features/incident_tasks/see_sb_accept_panel.h"
#include "features/incident_tasks/see_sb_panel.h"
#include "features/outing/olla_panel.h"
#include "features/portrait/ports.h"
#include "features/profile/name_panel.h"
#include "features/spa/spa_mgr.h"
#include "features/stage/fail_guide_panel.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/ports.h"
#include "startup/login/main_loading_panel.h"
#include "story/panels/story_panel.h"
#include "story/ports.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {

// Fills four global tables of callbacks with lambdas that forward to the home, story, spa, dojo
// and battle classes, so code that knows only a port table can reach them. WirePlacePorts, at the
// end, fetches each table and hands it to its Wire function; WireHome passes nested tables on to
// WireSpa and WireDojo. No port lambda captures anything: each finds its manager or panel when it
// is called, so wiring can run before those objects exist and a replaced instance is picked up.
// Hooks that return bool mostly tell the caller whether the target was there.
void WirePortrait(PortraitPorts& ports) {
  ports.hasHome = [] { return static_cast<bool>(HonJinManager::_); };
  ports.isHomeActive = [] {
    // The handle is read once, so the test and the call concern the same home. A home that exists
    // but is disabled gives false here while hasHome still gives true.
    const Handle<HonJinManager> home = HonJinManager::_;
    return home && home->IsActiveAndEnabled();
  };
  ports.blockHomeDrag = [](bool block) {
    // With no home the request is dropped; it is not kept for a home that loads later.
    if (HonJinGod::HasInstance()) HonJinGod::Instance()->SetOtherBlockDrag(block);
  };
  ports.pauseHome = [](Action<bool> onBlurred) {
    // onBlurred is handed on only when there is a home. With none it is dropped uncalled, so a
    // caller that waits for it must ask hasHome first.
    if (const Handle<HonJinManager> home = HonJinManager::_) home->Stop(std::move(onBlurred), true);
  };
  ports.resumeHome = [] {
    if (const Handle<HonJinManager> home = HonJinManager::_) home->Run();
  };
  ports.endHomeInteraction = [] {
    if (HonJinGod::HasInstance()) HonJinGod::Instance()->EndRun();
  };
}

void WireStory(StoryPorts& ports) {
  // The callback is attached after the window opens, and only if it did. A false result tells the
  // caller that onClose will not come, so it has to carry on by itself.
  ports.askName = [](Action<> onClose) {
    const Handle<NamePanel> naming = CBGameUIManager::Instance()->OpenWindow<NamePanel>();
    if (naming) naming->OnClose = std::move(onClose);
    return static_cast<bool>(naming);
  };
  ports.askTaskQuestion = [](const TaskConfig& task, Action<> answered) {
    const Handle<SeeSbAcceptPanel> question = CBGameUIManager::Instance()->OpenWindow<SeeSbAcceptPanel>();
    // Both callbacks of Init get the same action, so the caller learns that the question was
    // answered but not which of the two ran.
    if (question) question->Init(task, answered, answered);
    return static_cast<bool>(question);
  };
  ports.showMainLoading = [] { MainLoadingPanel::Show(); };
}

void WireHomeStories(HomePorts& ports) {
  ports.isStoryPlaying = [] { return CStoryModel::IsPlayingStory(); };
  ports.playStory = [](Game::StoryClass storyClass, const std::string& story, CProcess::ProcessDelegete onComplete,
                       CProcess::ProcessDelegete onClose, Any userData) {
    const Handle<CProcess> process = CStoryModel::Instance()->CreateAVGStory(storyClass, story, onComplete, onClose);
    // User data is attached once CreateAVGStory has returned, so it is not yet there for anything
    // that runs during creation. It can be read back through storyUserData.
    if (process) process->UserData = std::move(userData);
    return static_cast<bool>(process);
  };
  // The variant by ID attaches no user data; a caller that needs some has to name the story by
  // string.
  ports.playStoryByID = [](Game::StoryClass storyClass, int storyID, CProcess::ProcessDelegete onComplete,
                           CProcess::ProcessDelegete onClose) {
    return static_cast<bool>(CStoryModel::Instance()->CreateAVGStory(storyClass, storyID, onComplete, onClose));
  };
  ports.playLivingStory = [](Game::StoryClass storyClass, int storyID, CProcess::ProcessDelegete onComplete,
                             CProcess::ProcessDelegete onClose) {
    return static_cast<bool>(CStoryModel::Instance()->CreateLivingStory(storyClass, storyID, onComplete, onClose));
  };
  ports.playLivingStoryNamed = [](Game::StoryClass storyClass, const std::string& story,
                                  CProcess::ProcessDelegete onComplete, CProcess::ProcessDelegete onClose,
                                  Any userData) {
    const Handle<CProcess> process = CStoryModel::Instance()->CreateLivingStory(storyClass, story, onComplete, onClose);
    if (process) process->UserData = std::move(userData);
    return static_cast<bool>(process);
  };
  // A null process gives an empty Any, so callers test the content and not the handle.
  ports.storyUserData = [](Handle<CProcess> story) { return story ? story->UserData : Any(); };
  ports.reportStory = [](Handle<CProcess> story) { story->SendRPC(false, nullptr); };
}

// Looks the board up without opening it, and gives null when there is no UI manager or no such
// panel. The hooks that refresh the board, close its choosers or show its tips go through here, so
// they do nothing while it is not up.
Handle<PrincessDailyPanel> ShownDispatchBoard() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  return ui ? ui->GetPanel<PrincessDailyPanel>() : nullptr;
}

// Only isLoaded asks HasInstance; the other hooks go straight to Instance(), so callers should ask
// isLoaded before using a place that may not be there.
void WireSpa(SpaPlacePorts& spa) {
  spa.isLoaded = [] { return SpaMgr::HasInstance(); };
  spa.load = [](HonJinTopology zone) { SpaMgr::Instance()->OnLevelLoaded(zone); };
  spa.unload = [] { SpaMgr::Instance()->Unload(); };
  spa.enableBoards = [](bool enabled) { SpaMgr::Instance()->EnableSpa(enabled); };
  spa.tapChibi = [](int slot) { return SpaMgr::Instance()->EnterPainting(slot); };
  spa.holdsHeroine = [](int heroID, std::string& hint) { return SpaMgr::Instance()->IsRepeatHeroid(heroID, hint); };
  spa.enter = [] { SpaMgr::Instance()->SpaMEnter(); };
  spa.leave = [] { SpaMgr::Instance()->SpaMLeave(); };
  spa.leaveHome = [] { SpaMgr::Instance()->HonjinMLeave(); };
  spa.refreshBoards = [] { SpaMgr::Instance()->RefreshSPABB(); };
  spa.isRecoveringMilk = [] { return SpaMgr::Instance()->IsEnterSpaMilk(); };
  spa.showMilkRecovery = [](int slot) { SpaMgr::Instance()->ShowSpaMilkRecovery(slot); };
  spa.hostsHeroine = [](int heroID) {
    return std::ranges::any_of(SpaMgr::Instance()->dicPosHand, [heroID](const auto& entry) {
      // The heroID > 0 test keeps an unset ID from matching a slot that also holds 0: asking for 0
      // gives false even if some entry has HeroID 0. Entries with a null value are passed over.
      return heroID > 0 && entry.second && entry.second->_hd.HeroID == heroID;
    });
  };
  spa.wantsPlayer = [] { return SpaMgr::Instance()->IsNeedFinishSpa(); };
}

// Sets the same six hooks that WireSpa begins with, in the same order, on DojoMgr. A change to the
// signature of one of them has to be made in both functions.
void WireDojo(HomePlacePorts& dojo) {
  dojo.isLoaded = [] { return DojoMgr::HasInstance(); };
  dojo.load = [](HonJinTopology zone) { DojoMgr::Instance()->OnLevelLoaded(zone); };
  dojo.unload = [] { DojoMgr::Instance()->Unload(); };
  dojo.enableBoards = [](bool enabled) { DojoMgr::Instance()->EnableBB(enabled); };
  dojo.tapChibi = [](int slot) { return DojoMgr::Instance()->EnterPainting(slot); };
  dojo.holdsHeroine = [](int heroID, std::string& hint) { return DojoMgr::Instance()->IsRepeatHeroid(heroID, hint); };
}

void WireHome(HomePorts& ports) {
  WireSpa(ports.spa);
  WireDojo(ports.dojo);
  ports.showDefeatGuide = [] { FailGuidePanel::ShowAfterDefeat(); };
  ports.showOutingBubble = [](const std::string& chibi, const std::string& bubble) {
    if (const Handle<OllaPanel> outing = CBGameUIManager::Instance()->GetPanel<OllaPanel>()) {
      outing->SetBubble(chibi, bubble);
    }
  };
  ports.openDispatchBoard = [] {
    // Opening by name returns the base panel handle, so the result is cast. If the open fails or
    // yields another type, the cast is empty and the refresh is skipped.
    const Handle<ICBPanel> opened = CBGameUIManager::Instance()->OpenWindow("PrincessDailyPanel");
    if (const Handle<PrincessDailyPanel> board = opened.As<PrincessDailyPanel>()) board->RefreshData();
  };
  ports.refreshDispatchBoard = [] {
    if (const Handle<PrincessDailyPanel> board = ShownDispatchBoard()) board->RefreshData();
  };
  // ShowClaim is a static coroutine run by CoroutineMgr, so this hook, unlike its neighbours, does
  // not need the board to be found first.
  ports.showDispatchClaim = [] { CoroutineMgr::Instance()->MyStartCoroutine(PrincessDailyPanel::ShowClaim()); };
  ports.closeDispatchChoosers = [] {
    if (const Handle<PrincessDailyPanel> board = ShownDispatchBoard()) board->CloseChoosers();
  };
  ports.showDispatchStarted = [] {
    if (const Handle<PrincessDailyPanel> board = ShownDispatchBoard()) board->ShowStartTip();
  };
  ports.showDispatchActivityGain = [](int gain) {
    if (const Handle<PrincessDailyPanel> board = ShownDispatchBoard()) board->ShowActiveAdd(gain);
  };
  ports.showTask = [](Handle<ICBPanel> panel, int taskID) {
    // A panel of another type casts to null and the call is ignored, so callers may pass whichever
    // panel they hold.
    if (const Handle<SeeSbPanel> tasks = panel.As<SeeSbPanel>()) tasks->ShowTask(taskID);
  };
  ports.refreshTaskItems = [] {
    if (const Handle<SeeSbPanel> tasks = CBGameUIManager::Instance()->GetPanel<SeeSbPanel>()) tasks->ShowItemData();
  };
  // There is a single static slot: setting a new start action replaces the one that was waiting.
  // It can be set before any lineup panel is open.
  ports.startOnLineupFormed = [](Action<> start) { LineupPanel::OnFormateReady = std::move(start); };
  ports.setBattleStage = [](const StageConfig* stage) { StageLoading::Instance()->StageConfig = stage; };
  // Enter receives only the delay. The stage travels through the StageConfig field, so
  // setBattleStage has to be called first.
  ports.enterBattle = [](float delay) { StageLoading::Instance()->Enter(delay); };
  WireHomeStories(ports);
}

void WireBattle(BattlePorts& ports) {
  ports.pickLineupCard = [](std::shared_ptr<Card> held, int slot, bool assist) {
    // The window is opened by name and takes no arguments, so the choice travels in these statics,
    // which must be set before OpenWindow. All four are written each time, so nothing from an
    // earlier pick remains.
    HeroListPanel::selectCard = std::move(held);
    HeroListPanel::selectPos = slot;
    HeroListPanel::isSelectAssist = assist;
    HeroListPanel::isLineup = true;
    CBGameUIManager::Instance()->OpenWindow("HeroListPanel");
  };
  ports.openCardWindow = [](Handle<CBBridgePanelBase> source, std::shared_ptr<Card> card, int tab, Action<> onClose) {
    const Handle<GrowRoadDetailPanel> detail =
        CBGameUIManager::Instance()->OpenWindow("GrowRoadDetailPanel", source, true, true).As<GrowRoadDetailPanel>();
    if (!detail) return;
    // The list holds just this card, hence index 0. Fresh goes before ShowProperty so that the tab
    // is chosen on a panel that already has its card.
    detail->Fresh({std::move(card)}, 0, std::move(onClose));
    detail->ShowProperty(tab);
  };
  ports.isHeadStoryInBattle = [] {
    const Handle<StoryPanel> story = CBGameUIManager::Instance()->GetPanel<StoryPanel>();
    // Each link may be absent: no story panel, or a panel with no main process, ends in false.
    // Only a head story that has already entered battle gives true.
    const Handle<CProcess> process = story ? story->CurrentMainProcess() : nullptr;
    return process && process->HasEnteredBattle() && process->IsHeadStory();
  };
}

}  // namespace

// Has to run before the ports are called, as this is where their members get targets. The four
// tables are independent, so their order is free, and running it twice just assigns the same hooks
// again.
void WirePlacePorts() {
  WireBattle(engine::Global<BattlePorts>());
  WirePortrait(engine::Global<PortraitPorts>());
  WireHome(engine::Global<HomePorts>());
  WireStory(engine::Global<StoryPorts>());
}

}  // namespace vorda
