#include "home/hub/hon_jin_god.h"

#include "assets/asset_bundle_manager.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/scene/util_scene.h"
#include "core/time/coroutine_mgr.h"
#include "design/home/hon_jin_zone_config.h"
#include "design/interface/guide_events.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/global.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/hub/hon_jin_cache.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_manager.h"
#include "home/hub/where_togo.h"
#include "home/incidents/incident_mgr.h"
#include "home/main_city/main_city.h"
#include "home/ports.h"
#include "home/scene/map_parallax.h"
#include "home/walk/wow.h"
#include "platform/services/stat_log_manager.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/scenes/black_fade_panels.h"
#include "ui/scenes/switch_scene_helper.h"

namespace vorda {

void HonJinGod::OnAwake() { KeepAcrossSceneLoads(); }
namespace {

constexpr HonJinTopology kTopologies[] = {
    HonJinTopology::honjin,     HonJinTopology::honjin2, HonJinTopology::threegods, HonJinTopology::yard,
    HonJinTopology::blacksmith, HonJinTopology::spa,     HonJinTopology::kitchen,   HonJinTopology::dojo,
};

HonJinZoneConfig* Zones() { return HonJinZoneConfig::_(); }

/// The panel that a battle's result left for the way back. The arena that the battle was fought from has come back
/// already as the way back's own window, and stays as it is: opened again, it would close the shop or whatever else
/// the player opened over it in the moment before the way back ended.
void OpenWhatTheResultLeft() {
  if (MainCity::willOpenWindowName.empty()) return;
  const Handle<ICBPanel> left = CBGameUIManager::Instance()->GetPanel(MainCity::willOpenWindowName);
  if (left && left->IsActive()) return MainCity::willOpenWindowName.clear();
  MainCity::OpenWillOpenWindow();
}

/// The camera of the scene's manager, when a scene with one is shown.
Handle<engine::Camera> HomeCamera() {
  const Handle<HonJinManager> manager = HonJinManager::_;
  if (!manager || !manager->_CameraController) return nullptr;
  return manager->_CameraController->GameCamera();
}

void SetFollowSmoothing(float smoothness) {
  const Handle<HonJinManager> manager = HonJinManager::_;
  if (manager && manager->_CameraController) manager->_CameraController->horizontalSmoothness = smoothness;
}

/// Tells the tutorial, while it runs, that this scene's entry has ended or that the scene is being left.
void TellGuide(const char* event, HonJinTopology topology) {
  if (engine::Global<PlayerPorts>().isTutorialOver()) return;
  const GuideTrigger trigger(GuideEnums::TriggerType::InitOver, std::string(engine::EnumName(topology)));
  WorldEvent::Dispatcher(event, Any(trigger));
}

/// Whoever holds this when it goes, finished or stopped, leaves no entry under way. An entry stopped early, by a scene
/// left before it finished, would otherwise keep the hub loading, and every later trip into the home base refused.
class EntryGuard {
 public:
  explicit EntryGuard(Handle<HonJinGod> god) : god(god) {}
  EntryGuard(const EntryGuard&) = delete;
  EntryGuard& operator=(const EntryGuard&) = delete;
  ~EntryGuard() {
    if (god && god->IsLoadingHonjin()) {
      god->SetIsLoadingHonjin(false);
      SwitchSceneHelper::SetWaitFlag(false);
    }
  }

 private:
  Handle<HonJinGod> god;
};

}  // namespace

HonJinGod::ArchContext::ArchContext(HonJinTopology topology, float lookAtPos)
    : _hjt(topology), _LookAtPos(lookAtPos), _time(static_cast<float>(engine::Time::RealNow())) {}

HonJinGod::Context HonJinGod::ArchContext::CopyFrom(const Context& a) {
  if (!a) return std::make_shared<ArchContext>(HonJinTopology::away, 0.0f);
  return std::make_shared<ArchContext>(*a);
}

HonJinGod::HonJinGod() = default;
HonJinGod::~HonJinGod() = default;

bool HonJinGod::_is_opened = engine::FirstValue<_is_opened>(false);

// Going somewhere.

bool HonJinGod::GotoHonJin(HonJinTopology hjt, Context focus, Action<> loadOverCallback, bool showLoading) {
  if (!bInit || _isLoading || hjt == HonJinTopology::away) return false;
  const auto saved = dicTopoContext.find(hjt);
  if (saved == dicTopoContext.end()) return false;
  _ArchContext = focus ? std::move(focus) : saved->second;
  _honjinLoadOverCallback = std::move(loadOverCallback);
  std::string reason;
  return GotoHonJin(static_cast<int>(hjt), reason, showLoading);
}

bool HonJinGod::GotoHonJin(int id, std::string& errcode, bool showLoading) {
  _isLoading = true;
  const HonJinZoneConfig* zone = Zones()->GetItem(id, errmsg);
  if (!zone) {
    errcode = " HonJinZoneConfig = Null in " + std::to_string(id);
  } else if (PlayerResources::Instance()->IsFunctionLocked(zone->openFuncId, true)) {
    errcode = std::to_string(zone->openFuncId) + " is Lock";
  } else {
    const Action<> load = Bind(this, [this, zone] { LoadZone(zone); });
    const Action<> finish = Bind(this, &HonJinGod::FinishOpenPanel);
    if (showLoading) {
      BlackFadeInPanel::OpenWin("", load, finish);
    } else {
      SwitchSceneHelper::Open("", load, finish, true, nullptr);
    }
    return true;
  }
  _isLoading = false;
  return false;
}

void HonJinGod::LoadZone(const HonJinZoneConfig* zone) {
  StatLogManager::Honjin_Start(zone->id);
  if (const Handle<HonJinManager> manager = HonJinManager::_) manager->Leave();
  const bool night = PlayerResources::Instance()->isNight();
  const std::string& scene = night ? zone->nightscenename : zone->dayscenename;
  UtilScene::LoadScene(scene, engine::SceneMode::Single, true);
  lastScene = zone->id;
  // A scene that failed to load brings no manager to finish the entry.
  const Handle<engine::Scene> active = engine::Scenes::Active();
  if (!active || active->Name() != scene) AbandonEntry();
}

bool HonJinGod::SwitchScene(HonJinTopology hjt) { return GotoHonJin(hjt, nullptr, nullptr, true); }

AsyncHonjinGodRequest& HonJinGod::GotoHonjinAsyc(HonJinTopology hjt) {
  _AsyncHonjinGodRequest.IsDone = false;
  _AsyncHonjinGodRequest.IsSuccess = GotoHonJin(hjt);
  return _AsyncHonjinGodRequest;
}

bool HonJinGod::BackHonjin() {
  const auto saved = dicTopoContext.find(hjb);
  return GotoHonJin(hjb, saved == dicTopoContext.end() ? nullptr : saved->second);
}

void HonJinGod::BackLastHonjin() {
  if (lastScene == -1) return;
  std::string reason;
  GotoHonJin(lastScene, reason);
}

void HonJinGod::BattleBack(const std::shared_ptr<WhereGotoCfg>& cfg) {
  JumpTogo jump(cfg);
  NormalJT normal(jump);
  BattleJT battle(jump);
  normal.Modify();
  battle.Modify();
  jump.Modify();
  // The way home below replaces it with the saved context whenever it proceeds.
  _ArchContext = jump._ArchContext;
  if (!GotoHonJin(hjb)) BattleBackCallBack();
}

void HonJinGod::BattleBackCallBack() {
  if (const std::string locked = _lockPanelName.value_or(""); !locked.empty()) {
    CBGameUIManager::Instance()->OpenWindow(locked);
    _lockPanelName = "";
  }
  OpenWhatTheResultLeft();
  engine::Global<HomePorts>().showDefeatGuide();
}

void HonJinGod::SetJumpName(const std::string& name) { jumpPanelName = name; }

void HonJinGod::FinishOpenPanel() {
  if (!jumpPanelName.empty()) {
    CBGameUIManager::Instance()->OpenWindow(std::string(jumpPanelName), GetCurrentHonjinWindowName().value_or(""), true,
                                            true);
    jumpPanelName.clear();
  }
  // The way back from a battle ends here, or in the call back where it leads into no part of the home base: the panel
  // that its result screen left, and after a defeat the guide to growing stronger, open over the screen that it comes
  // back to. The start-up, which reads them too, lies on no way back: the incidents' list that the player chose on the
  // result screen would never open, and its name would stay behind to open at some later start. The arena comes back
  // as the locked panel, before this end.
  OpenWhatTheResultLeft();
  engine::Global<HomePorts>().showDefeatGuide();
}

bool HonJinGod::IsHJ(std::string_view scenename) const {
  std::string error;
  return Zones()->GetItemByName(scenename, error) != nullptr;
}

HonJinTopology HonJinGod::Get(std::string_view sceneName) {
  const HonJinZoneConfig* zone = Zones()->GetItemByLevel(sceneName, PlayerResources::Instance()->isNight(), errmsg);
  return zone ? HonJinTopology{zone->id} : HonJinTopology::away;
}

// Entering and leaving a scene.

void HonJinGod::OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode) {
  const HonJinTopology topology = scene ? Get(scene->Name()) : HonJinTopology::away;
  if (topology == HonJinTopology::away || topology == _hjTopology) {
    // A load that we asked for has brought no home scene, so no entry will clear the flag. Ours replace every scene:
    // one added beside them, such as the zones of an outing, is another's, and says nothing of the entry under way.
    if (_isLoading && topology == HonJinTopology::away && mode == engine::SceneMode::Single) AbandonEntry();
    return;
  }
  CfgAdd();
  _hjTopology = topology;
  const HonJinZoneConfig* zone = Zones()->GetItemByIndex(topology, errmsg);
  _CurZoneMinScale = Vector2(zone->centerscale, zone->maxscale);
  _hjTopology = HonJinTopology{zone->id};
  PaintingMgr::UpdateDialogSceneType(_hjTopology);
  const HomePorts& home = engine::Global<HomePorts>();
  home.spa.load(_hjTopology);
  home.dojo.load(_hjTopology);
  // The way back from a battle is covered until the home scene is there. Nothing else closes the loading screen that
  // the end of a stage opens: its fixed place in the drawing order keeps it open over the scene switch, and it would
  // cover the home base for good.
  CBGameUIManager::Instance()->CloseWindow("StageLoadingPanel");
  if (const Handle<HonJinManager> manager = HonJinManager::_) {
    manager->Enter();
  } else {
    // A scene without its manager starts no entry: the switch would wait for ever, and the hub refuse every trip.
    AbandonEntry();
  }
}

void HonJinGod::AbandonEntry() {
  if (!_isLoading) return;
  _isLoading = false;
  SwitchSceneHelper::SetWaitFlag(false);
}

void HonJinGod::SceneLoaded() { mp = MapParallax::_Share; }

Routine HonJinGod::HonjinMEnter() {
  const EntryGuard guard(this);
  OpenHonjinWindow();
  co_await engine::NextFrame();
  WoW::RealLoadMahatten(_hjTopology);
  co_await engine::NextFrame();
  const AsyncHonjinGodRequest& incidents = IncidentMgr::Instance()->HonjinMEnter(_hjTopology);
  co_await engine::NextFrame();
  while (!incidents.IsDone) co_await engine::NextFrame();
  SetFollowSmoothing(0);
  co_await engine::NextFrame();
  Restore();
  co_await engine::NextFrame();
  SetFollowSmoothing(0.15f);
  co_await engine::NextFrame();
  _isLoading = false;
  _AsyncHonjinGodRequest.IsDone = true;
  if (const Action<> callback = std::exchange(_honjinLoadOverCallback, nullptr)) callback();
  TellGuide(EventConfig::GUIDE_TRIGGER_EVENT, _hjTopology);
  HCStore();
  GreetOnArrival();
  engine::Global<HomePorts>().spa.enter();
}

/// The welcome back after an absence, or else the day's check-in once the tutorial has let the player go, when she
/// comes to the hub itself rather than to a screen over it. The check-in asks the server only while one is due, so
/// arriving again the same day greets with nothing. Both are due on arrival in the home base, and nothing else asks
/// for them there: without this the welcome never opened, and the check-in waited for a tap on the portrait.
void HonJinGod::GreetOnArrival() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  if (store->ShowHonjinWelcome()) return;
  const Handle<ICBPanel> top = CBGameUIManager::Instance()->TopPanel();
  const bool onHub = top && top->PanelName() == "HonJinPanel";
  if (onHub && engine::Global<PlayerPorts>().isTutorialOver() && !engine::Global<HomePorts>().isStoryPlaying()) {
    store->ShowDaily();
  }
}

void HonJinGod::EndRun() {
  HonJinApi::Quit();
  StatLogManager::HeroInteract_End();
}

void HonJinGod::OpenHonjinWindow() {
  const std::string locked = _lockPanelName.value_or("");
  const std::string panel = locked.empty() ? GetCurrentHonjinWindowName().value_or(locked) : locked;
  if (!locked.empty()) ClearLockPanel();
  SwitchSceneHelper::Open(panel, nullptr, nullptr, false, nullptr);
}

void HonJinGod::Restore() {
  if (!_ArchContext) return;
  if (_LastCFG && _LastCFG->feet) {
    IncidentMgr::Instance()->Modify(_ArchContext);
  }
  if (const Handle<HonJinManager> manager = HonJinManager::_) manager->LookAt(_ArchContext->_LookAtPos, 0);
  _ArchContext = nullptr;
}

void HonJinGod::RefreshArchContext() {
  if (_hjTopology == HonJinTopology::away) return;
  const Handle<HonJinManager> manager = HonJinManager::_;
  const float lookAt = manager && manager->_LookAt ? manager->_LookAt->Position().x : 0;
  const Context context = std::make_shared<ArchContext>(_hjTopology, lookAt);
  dicTopoContext[_hjTopology] = context;
  hjb = _hjTopology;
  GetCfg()->_last = ArchContext::CopyFrom(context);
}

void HonJinGod::HonjinMLeave() {
  TellGuide(EventConfig::GUIDE_TRIGGER_CANCEL_EVENT, _hjTopology);
  WoW::RealLoadMahatten(HonJinTopology::away);
  IncidentMgr::Instance()->HonjinMLeave();
  if (const SpaPlacePorts& spa = engine::Global<HomePorts>().spa; spa.isLoaded()) spa.leave();
  CloseHonjinWindow();
  _hjTopology = HonJinTopology::away;
}

// The window of the scene shown.

std::optional<std::string> HonJinGod::GetCurrentHonjinWindowName() const {
  switch (_hjTopology) {
    case HonJinTopology::honjin:
    case HonJinTopology::honjin2:
    case HonJinTopology::threegods: return "HonJinPanel";
    case HonJinTopology::blacksmith: return "BSPanel";
    case HonJinTopology::spa: return "SpaPanel";
    case HonJinTopology::kitchen: return "KitchenPanel";
    case HonJinTopology::dojo: return "DojoPanel";
    case HonJinTopology::away:
    case HonJinTopology::yard: return std::nullopt;
  }
  return std::nullopt;
}

Handle<CBBridgePanelBase> HonJinGod::GetCurrentHonjinWindow() const {
  const std::optional<std::string> name = GetCurrentHonjinWindowName();
  return name ? CBGameUIManager::Instance()->GetPanel(*name) : nullptr;
}

void HonJinGod::ReOpenHonJinWindow() {
  if (const std::optional<std::string> name = GetCurrentHonjinWindowName())
    CBGameUIManager::Instance()->OpenWindow(*name);
}

void HonJinGod::CloseHonjinWindow() {
  if (const std::optional<std::string> name = GetCurrentHonjinWindowName())
    CBGameUIManager::Instance()->CloseWindow(*name);
}

void HonJinGod::DiableHonjinWindow() {
  EnableBB(false);
  if (const std::optional<std::string> name = GetCurrentHonjinWindowName()) SetWindowScale(*name, false);
  if (_hjTopology == HonJinTopology::dojo) engine::Global<HomePorts>().dojo.enableBoards(false);
}

void HonJinGod::RevertHonjinWindow() {
  if (_hjTopology == HonJinTopology::dojo) engine::Global<HomePorts>().dojo.enableBoards(true);
  EnableBB(true);
  if (const std::optional<std::string> name = GetCurrentHonjinWindowName()) SetWindowScale(*name, true);
}

void HonJinGod::SetWindowScale(const std::string& panelname, bool show) {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!show) {
    ui->DisableWindow(panelname);
  } else if (ui->GetPanel(panelname)) {
    ui->EnableWindow(panelname);
  } else {
    ui->OpenWindow(panelname);
  }
}

// The screen to come back to after a battle.

void HonJinGod::SetLockPanel(const std::string& panelName) {
  if (!panelName.empty()) _lockPanelName = panelName;
}

void HonJinGod::ClearLockPanel() { _lockPanelName = std::nullopt; }

void HonJinGod::CloseLockPanel() {
  const std::string locked = _lockPanelName.value_or("");
  if (locked.empty()) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (const Handle<ICBPanel> panel = ui->GetPanel(locked); panel && panel->CloseProtect()) {
    panel->SetCloseProtect(false);
    ui->CloseWindow(locked);
  }
  _lockPanelName = "";
}

void HonJinGod::LockBattleBack(const std::string& panelName) {
  CloseLockPanel();
  if (panelName.empty()) return;
  _lockPanelName = panelName;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  if (!ui->GetPanel(panelName)) ui->OpenWindow(panelName, false);
  ui->LockAndDisablePanel(panelName);
}

void HonJinGod::UnlockBattleBack() {
  const std::string former = std::exchange(_lockPanelName, "").value_or("");
  CBGameUIManager::Instance()->UnlockAndEnablePanel(former);
}

// Trip records.

std::shared_ptr<WhereGotoCfg> HonJinGod::GetCfg() {
  std::shared_ptr<WhereGotoCfg>& cfg = dicCfg[Ref];
  if (!cfg) cfg = std::make_shared<WhereGotoCfg>();
  return cfg;
}

void HonJinGod::CfgAdd() {
  const auto last = dicCfg.find(Ref);
  _LastCFG = last == dicCfg.end() ? nullptr : last->second;
  Ref += 1;
  _CurrentCFG = GetCfg();
}

void HonJinGod::InitWhereTogo() { dicCfg.clear(); }

// Life cycle.

void HonJinGod::LoadInstance() {
  if (bInit) return;
  ContentInit();
  AddFlyEffects();
  InitWhereTogo();
  WoW::Create();
  WoW::Genesis(GetTransform());
  auto& loaded = engine::Scenes::OnLoaded();
  loaded.RemoveAll(Bind(this, &HonJinGod::OnSceneLoaded));
  loaded.Add(Bind(this, &HonJinGod::OnSceneLoaded));
  bInit = true;
  _IsGuideBlockDrag = false;
}

void HonJinGod::ContentInit() {
  dicTopoContext.clear();
  for (const HonJinTopology topology : kTopologies)
    dicTopoContext[topology] = std::make_shared<ArchContext>(topology, 0);
}

void HonJinGod::AddFlyEffects() {
  for (const std::string_view name : {uieffect_huoyuedu_feixing}) {
    if (GetGameObject()->FindChild(name)) continue;
    const Handle<GameObject> effect =
        AssetBundleManager::Instance()->InstantiatePrefab(fmt::format("Effect/Prefabe/{}", name), GetTransform());
    if (effect) effect->SetName(std::string(name));
  }
}

void HonJinGod::Reconnect() {
  const Handle<IncidentMgr> incidents = IncidentMgr::Instance();
  const HomePorts& home = engine::Global<HomePorts>();
  // The spa is built again only where it is there.
  const bool hasSpa = home.spa.isLoaded();
  incidents->Unload(true);
  home.dojo.unload();
  if (hasSpa) home.spa.unload();
  incidents->Load(_hjTopology);
  home.dojo.load(_hjTopology);
  if (hasSpa) home.spa.load(_hjTopology);
}

void HonJinGod::Clear() {
  if (IncidentMgr::HasInstance()) IncidentMgr::Instance()->Unload(true);
  const HomePorts& home = engine::Global<HomePorts>();
  if (home.dojo.isLoaded()) home.dojo.unload();
  if (home.spa.isLoaded()) home.spa.unload();
  HonJinCache::Unload();
}

void HonJinGod::UnloadPlaces() {
  const HomePorts& home = engine::Global<HomePorts>();
  if (home.spa.isLoaded()) home.spa.unload();
  if (home.dojo.isLoaded()) home.dojo.unload();
}

void HonJinGod::Destroy() {
  bInit = false;
  Clear();
}

// What the home camera leaves out.

void HonJinGod::HCStore() {
  if (const Handle<engine::Camera> camera = HomeCamera()) _LM = static_cast<int>(camera->cullingMask.bits);
  Exec();
}

void HonJinGod::Exec() {
  const int layer = _layernameNotLook.empty() ? -1 : engine::Layers::Index(_layernameNotLook);
  const unsigned bit = static_cast<unsigned>(layer) % 32;
  SetCullingMask(static_cast<int>(static_cast<unsigned>(_LM) & ~(1u << bit)));
}

void HonJinGod::HCRestore() {
  _layernameNotLook.clear();
  SetCullingMask(_LM);
}

void HonJinGod::HCRestoreAndNotLook(const std::string& layername) {
  HCRestore();
  if (layername.empty()) return;
  _layernameNotLook = layername;
  Exec();
}

void HonJinGod::HCRestoreAndLook(int /*layer*/) {}

void HonJinGod::SetCullingMask(int mask) {
  if (const Handle<engine::Camera> camera = HomeCamera()) camera->cullingMask = static_cast<std::uint32_t>(mask);
}

bool HonJinGod::IsBlockDrag() const { return _IsOpen || _IsGuideBlockDrag || _OtherBlockDrag; }

}  // namespace vorda
