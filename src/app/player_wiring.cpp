// What the store reaches above it.
#include "app/wiring.h"
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/team_prefs.h"
#include "design/home/sd_configs.h"
#include "engine/behaviour/behaviour_tree.h"
#include "features/activities/activity_panel.h"
#include "features/collection/hero_list_panel.h"
#include "features/dojo/dojo_mgr.h"
#include "features/growth/grow_road_mgr.h"
#include "features/guide/guide_manager.h"
#include "features/outing/olla_panel.h"
#include "features/social/daily_checkin_panel.h"
#include "features/spa/spa_mgr.h"
#include "home/chibi/motion_agent.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_nav_mesh_agent.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/gaiden/gaiden_center.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/screens/honjin_welcome_panel.h"
#include "net/requests/task_protocols.h"
#include "net/session/player_net_work.h"
#include "platform/services/apps_flyer_helper.h"
#include "platform/services/monitoring.h"
#include "player/card.h"
#include "player/ports.h"
#include "story/prologue/head_story_2part_manager.h"
#include "story/prologue/head_story_manager.h"
#include "story/runner/c_story_model.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Fills the global PlayerPorts table, through which the player's data layer starts tutorials,
// loads home places and teams, shows tips, drives outing chibis and sends requests without knowing
// the classes that do so. WirePlayerPorts fetches the table once and passes it, or its nested
// outing tables, to one Wire function per area. Where signatures match, a static function is
// assigned directly; elsewhere a lambda looks up the singleton at the time of the call or adapts
// the arguments. Values flow both ways: the store pushes loaded data out through some hooks and
// asks for state through others.
void WireTutorial(PlayerPorts& ports) {
  ports.startTutorial = &GuideManager::Init;
  ports.tutorialStepDone = &GuideManager::OnServerNtf;
  ports.setInitialTaskFinished = [](bool finished) { GuideManager::InitTaskFinish = finished; };
  ports.isTutorialOver = &GuideManager::IsGuideOver;
  ports.tutorialDayNight = &GuideManager::WorldDayNight;
  ports.tutorialLockTips = [](int funcID) -> std::optional<std::string> {
    // IsTempLock fills lockTips through a reference and returns whether the lock holds. Returning
    // an optional keeps a lock with an empty text apart from no lock at all.
    if (std::string lockTips; GuideManager::IsTempLock(funcID, lockTips)) return lockTips;
    return std::nullopt;
  };
  ports.raiseTutorialTrigger = [](GuideEnums::TriggerType type, const std::string& param) {
    GuideManager::RaiseTrigger(type, param);
  };
  ports.raiseTutorialTriggerCancel = &GuideManager::RaiseTriggerCancel;
  ports.raiseTutorialSave = &GuideManager::RaiseSave;
  ports.raiseStageSave = &GuideManager::RaiseStageSave;
}

void WireHome(PlayerPorts& ports) {
  // This is the hook to ask before shownHome, setHomeBack or the offline hooks, which use
  // Instance() without a test.
  ports.hasHome = &HonJinGod::HasInstance;
  ports.setHomeBack = [](HonJinTopology topology) { HonJinGod::Instance()->Set_HonjinBack(topology); };
  ports.shownHome = [] { return HonJinGod::Instance()->_HonJinTopology(); };
  ports.lastOfflineTime = [] { return HonJinGod::Instance()->_LastOfflineTime; };
  ports.setLastOffline = [](int64_t time, int64_t activity) {
    const Handle<HonJinGod> home = HonJinGod::Instance();
    home->_LastOfflineTime = time;
    home->_LastOfflineActive = activity;
  };
  // The flag is static, so it can be read and set with no home loaded, and it outlives any one
  // home instance.
  ports.isWelcomeDone = [] { return HonJinGod::_is_opened; };
  ports.setWelcomeDone = [](bool done) { HonJinGod::_is_opened = done; };
  ports.hasWelcome = [] { return HonJinGod::Instance()->IsShowWelCome(); };
  ports.openWelcome = [] { CBGameUIManager::Instance()->OpenWindow<HonjinWelcomePanel>(); };
  ports.openActivities = [](int operationID) {
    // Set before OpenWindow, so that the flag is already in place while the panel opens.
    ActivityPanel::IS_AUTO_TRIGGER = true;
    const Handle<ActivityPanel> screen = CBGameUIManager::Instance()->OpenWindow<ActivityPanel>();
    // An operationID of 0 means no particular activity: the screen opens where it would by itself.
    if (screen && operationID != 0) screen->JumpOpration(operationID);
  };
  // The panel's Show is passed along as the request's callback; this hook does not open the panel
  // itself.
  ports.checkInToday = [] { DailyCheckinProtocol::SendRPC(&DailyCheckinPanel::Show); };
  ports.isMainCity = &UtilGame::IsMainCity;
  ports.isHomeOutside = &UtilGame::IsHonjinOutside;
  ports.isPlayingStory = &CStoryModel::IsPlayingStory;
  // The head story has two parts with separate managers, and it counts as over only when both say
  // so.
  ports.isHeadStoryOver = [] { return HeadStoryManager::IsOver() && HeadStory2PartManager::IsOver(); };
  ports.refreshNewbieIncidents = [](Game::NewbieTaskState state) {
    IncidentMgr::Instance()->RefreshNewbieTaskState(state);
  };
  ports.loadGaidens = [](const std::vector<Game::HonjinGaiden>& gaidens,
                         const std::vector<Game::GaidenHistory>& history) {
    // The two calls pick different overloads by element type: current side stories first, then the
    // history.
    GaidenCenter::Instance()->UpdateDataTotal(gaidens);
    GaidenCenter::Instance()->UpdateDataTotal(history);
  };
  ports.loadSpa = [](const std::vector<Game::HangData>& slots) { SpaMgr::Instance()->CacheHangData(slots, false); };
  ports.loadSpaGel = [](const Game::HangDoveData& gel) { SpaMgr::Instance()->UpdateHangDoveItemList(gel); };
  ports.loadDojo = [](const std::vector<Game::DojoData>& slots) { DojoMgr::Instance()->CacheHangData(slots); };
}

void WireLineups(PlayerPorts& ports) {
  ports.loadTeams = [](const std::vector<Game::LineupData>& lineups) { TeamPrefs::_()->InitTeam(lineups); };
  ports.updateTeam = [](const Game::LineupData& lineup) { TeamPrefs::_()->UpdateTeam(lineup); };
  // Asks about the current team, while teamStateOf below takes any team by ID.
  ports.lineupStateOf = [](const Card& card) { return TeamPrefs::_()->curTeam()->StateOf(card); };
  ports.teamStateOf = [](int teamID, const Card& card) {
    const std::shared_ptr<TeamPrefs> team = TeamPrefs::_()->GetData(teamID);
    // An ID with no team gives 0, so the caller need not check the ID first.
    return team ? team->StateOf(card) : 0;
  };
  // Compares addresses, not IDs: a copy of the captain's card is not recognised, so callers must
  // pass the object that the team holds. A team with no captain gives false for every card.
  ports.isCaptain = [](const Card& card) { return TeamPrefs::_()->curTeam()->captain.get() == &card; };
  ports.isTowerLineup = [] { return LineupPanel::IsTokoyoTower; };
  ports.heroListLineupRank = &HeroListPanel::LineupRank;
  // The three growth hooks below share the name UpdateGRData and differ by argument: a whole list
  // of heroes, one hero, or one hero info entry.
  ports.loadGrowthRoads = [](const std::vector<Game::HeroData>& heroes) {
    GrowRoadMgr::Instance()->UpdateGRData(heroes);
  };
  ports.updateGrowthRoad = [](const Game::HeroData& hero) { GrowRoadMgr::Instance()->UpdateGRData(hero); };
  ports.unlockGrowthInfo = [](const Game::HeroInfoData& info) { GrowRoadMgr::Instance()->UpdateGRData(info); };
  ports.growthRoadOf = [](int heroID) { return GrowRoadMgr::Instance()->GetHeroData(heroID); };
}

void WireScreens(PlayerPorts& ports) {
  ports.showTip = &TipsToolPanel::Show;
  // The port carries only the text, so the panel's second argument is filled in here as null.
  // showCollectTip does the same.
  ports.showFloatingTip = [](const std::string& text) { PopTipsPanel::Show(text, nullptr); };
  ports.showCollectTip = [](int kind) { CollectTipsPanel::Show(kind, nullptr); };
  ports.showUnlock = &UnlockPanel::Show;
  // PreLevel is static, so the level can be set while no level-up panel is open.
  ports.setCelebratedLevel = [](int level) { PlayerLevelUpPanel::PreLevel = level; };
  ports.showLevelUps = [] { PlayerLevelUpPanel::TryShowLimited(); };
}

void WireOutingChibis(OutingChibiPorts& ports) {
  ports.newCacheChibi = [](const SDConfig& look, const std::string& ai, bool isStoryMode) {
    return HonJinCache::_().NewCacheSDAgent(look, ai, isStoryMode);
  };
  ports.setShadowLayer = [](Handle<SDAgent> chibi, const std::string& layer) { chibi->SetShadowLayer(layer); };
  // Prepares a chibi that already exists: navigation first, then motion and animation, then the
  // variables of its behaviour tree. The navigation agent and the tree may be missing, but the
  // animation controller must be there.
  ports.readyForOuting = [](Handle<SDAgent> chibi, const SDConfig& look, const SDEventConfig& motion) {
    if (const auto nav = chibi->GetComponent<SDNavMeshAgent>()) nav->IsEndAndStopPos = true;
    chibi->_MotionAgent = chibi->GetComponent<MotionAgent>();
    const Handle<SDSpineAnimationController> controller = chibi->AnimationController();
    controller->SetIdleWalk(motion.idle, look.walk);
    // The controller works with a hundredth of the configured speed and the tree with the full
    // value: for a look.speed of 200, EditorMoveSpeed becomes 2 while the tree's "speed" is 200.
    controller->EditorMoveSpeed = look.speed / 100;
    controller->Speed(motion.speed);
    const Handle<engine::BehaviourTree> tree = chibi->GetMainBT();
    // Without a tree only the variables are skipped; the animation settings above are already
    // made.
    if (!tree) return;
    // The four calls share one try, so the first variable that throws ends the rest. If "distance"
    // throws, "speed" stays set and the two animation names are not passed on.
    try {
      tree->SetVariable("speed", engine::Any(look.speed));
      tree->SetVariable("distance", engine::Any(0.05f));
      tree->SetVariable("idlename", engine::Any(motion.idle));
      tree->SetVariable("walkname", engine::Any(look.walk));
    } catch (const std::exception&) {
      // A tree that takes other values keeps its own.
    }
  };
  ports.play = [](Handle<SDAgent> chibi, const std::string& animation, int playCount, bool overToIdle) {
    // A chibi without this component ignores the request.
    if (const auto agent = chibi->GetComponent<SDOllaAgent>()) agent->Play(animation, playCount, overToIdle);
  };
  ports.setFlip = [](Handle<SDAgent> chibi, bool flip) { chibi->SetFlip(flip); };
  ports.homeHeroOf = [](Handle<SDAgent> chibi) -> std::optional<int> {
    // Both a null chibi and one with no home event give nullopt, which stays distinct from any
    // hero ID, 0 included.
    if (!chibi || !chibi->_HJEvent) return std::nullopt;
    return chibi->_HJEvent->HeroID;
  };
}

/// On the outing screen while it is open.
template <class... Args>
Action<Args...> OnOutingScreen(void (OllaPanel::*mark)(Args...)) {
  // The action keeps only the member pointer and looks for the screen at each call, so it stays
  // valid when the screen is closed and opened again. A call made while it is closed is dropped
  // and not replayed.
  return [mark](Args... args) {
    if (const Handle<OllaPanel> screen = CBGameUIManager::Instance()->GetPanel<OllaPanel>()) {
      ((*screen).*mark)(args...);
    }
  };
}

// The argument types are deduced from each OllaPanel method, so a changed signature there that no
// longer fits the port stops the build here.
void WireOutingMarks(OutingMarkPorts& ports) {
  ports.registHead = OnOutingScreen(&OllaPanel::RegistOllaHead);
  ports.registAvg = OnOutingScreen(&OllaPanel::RegistOllaAvg);
  ports.unregistHead = OnOutingScreen(&OllaPanel::UnregistOllaHead);
  ports.unregistFavor = OnOutingScreen(&OllaPanel::UnregistOllaFavor);
  ports.unregistAvg = OnOutingScreen(&OllaPanel::UnregistOllaAvg);
}

void WireSession(PlayerPorts& ports) {
  ports.accountPID = [] { return PlayerNetWork::Instance()->UserData().AccountPID(); };
  ports.platform = [] { return PlayerNetWork::Instance()->UserData()._platform; };
  // Takes the same code as send, so a caller can hold back a repeat while the first request still
  // waits for its answer.
  ports.isUnanswered = [](int16_t code) { return PlayerNetWork::Instance()->IsOpCodeUnAcked(code); };
  ports.send = [](int16_t code, const Argument& argument, bool blocksScreen) {
    PlayerNetWork::Instance()->SendRPC(code, argument, blocksScreen);
  };
  ports.attributeLogin = [](const std::string& account) {
    // The user ID goes first so that the login event is sent under this account.
    AppsFlyerHelper::Instance()->SetUserID(account);
    AppsFlyerHelper::Instance()->SendLogin();
  };
  ports.attributeLevelUp = [] { AppsFlyerHelper::Instance()->SendLevelUp(); };
  ports.setMonitoredUser = [](const std::string& user) { PardoInitMono::Instance()->SetUserId(user); };
}

}  // namespace

// Has to run before the store uses its ports. The two outing functions get nested tables of the
// same PlayerPorts object, so nothing further needs registering for them.
void WirePlayerPorts() {
  PlayerPorts& ports = engine::Global<PlayerPorts>();
  WireTutorial(ports);
  WireHome(ports);
  WireLineups(ports);
  WireScreens(ports);
  WireOutingChibis(ports.outingChibis);
  WireOutingMarks(ports.outingMarks);
  WireSession(ports);
}

}  // namespace vorda
