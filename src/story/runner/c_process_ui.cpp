#include <algorithm>
#include <set>
#include <utility>

#include "core/events/world_event.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/incident_mgr.h"
#include "home/main_city/main_city.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"
#include "story/script/story_item.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/panel/cb_ui_manager.h"

namespace vorda {
namespace {

/// The panels that a story closes where it hides the others. The story's own panel stays as it is.
const std::set<std::string, std::less<>> kClosedByStories{
    "StageLoadingPanel", "DialogPanelStory",     "BSPanel",         "SpaPanel",
    "SpaChoosePanel",    "KitchenPanel",         "DojoPanel",       "BlackFadeInPanel",
    "RewardPanel",       "PlayerNetWorkBusying", "PlayTokoyoSplash"};

bool IsKnownPlace(const std::string& backType) {
  return backType == StoryItem::BackMainCity || backType == StoryItem::BackHonjin ||
         backType == StoryItem::BackHonjin2 || backType == StoryItem::BackHonjin3;
}

/// Where the home base takes the player after a story: the main city's way is the courtyard.
HonJinTopology PlaceOf(const std::string& backType) {
  if (backType == StoryItem::BackHonjin2) return HonJinTopology::honjin2;
  if (backType == StoryItem::BackHonjin3) return HonJinTopology::threegods;
  return HonJinTopology::honjin;
}

}  // namespace

void CProcess::HideAllUI() {
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  _hideUI = ui->GetActivePanels();
  _hasHideList = true;
  const Handle<HonJinGod> home = HonJinGod::HasInstance() ? HonJinGod::Instance() : nullptr;
  const std::string homeWindow = home ? home->GetCurrentHonjinWindowName().value_or("") : "";
  std::ranges::stable_sort(_hideUI, std::greater{},
                           [](Handle<CBBridgePanelBase> panel) { return panel->baseCanvasSortingOrder(); });
  for (auto entry = _hideUI.rbegin(); entry != _hideUI.rend();) {
    const std::string name = (*entry)->PanelName();
    if (name == "StoryPanel" || kClosedByStories.contains(name)) {
      entry = std::make_reverse_iterator(_hideUI.erase(std::next(entry).base()));
      if (name == homeWindow) {
        _closedHomeWindow = name;
        _closedHomeZone = home->CurHonJinScene();
      }
      if (name != "StoryPanel") ui->CloseWindow(name, false);
    } else {
      ui->LockAndDisablePanel(name);
      ++entry;
    }
  }
}

void CProcess::RestoreAllUI() {
  if (!_hasHideList) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  // The screens given back sort among themselves, below the story that may still stand over them.
  std::vector<std::string>& passedOver = ui->Registry()->tmpIngorPanelList;
  passedOver = {"StoryPanel", "DialogPanelStory"};
  // The window of the home base that the story closed goes back first, under the screens that stood over it: a
  // chapter's story played in the dojo otherwise left the dojo with no screen and no way out.
  ReopenHomeWindow();
  for (auto entry = _hideUI.rbegin(); entry != _hideUI.rend(); ++entry) {
    if (!*entry) continue;
    const std::string name = (*entry)->PanelName();
    ui->UnlockAndEnablePanel(name);
    WorldEvent::Dispatcher(EventConfig::OPEN_PANEL_EVENT, Any(name));
  }
  passedOver.clear();
  _hideUI.clear();
  _hasHideList = false;
}

void CProcess::ReopenHomeWindow() {
  const std::string window = std::exchange(_closedHomeWindow, {});
  if (window.empty() || !HonJinGod::HasInstance()) return;
  const Handle<HonJinGod> home = HonJinGod::Instance();
  if (home->CurHonJinScene() != _closedHomeZone || home->GetCurrentHonjinWindow()) return;
  CBGameUIManager::Instance()->OpenWindow(window);
}

void CProcess::FinishRestoreAllUI() {
  RestoreAllUI();
  OnRestoreClose();
}

void CProcess::CloseAllUI() {
  _closedHomeWindow.clear();
  if (!_hasHideList) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  for (const Handle<CBBridgePanelBase> panel : _hideUI) {
    if (!panel) continue;
    panel->SetCloseProtect(false);
    ui->CloseWindow(panel->PanelName(), false);
  }
  _hideUI.clear();
  _hasHideList = false;
}

void CProcess::LockPanelBackHonjin(const std::string& panelName) {
  if (panelName.empty()) return;
  _lockPanel = panelName;
  HonJinGod::Instance()->SetLockPanel(panelName);
}

void CProcess::UnlockPanelBackHonjin() {
  if (_lockPanel.empty()) return;
  _lockPanel.clear();
  HonJinGod::Instance()->ClearLockPanel();
}

void CProcess::TryLoadHonjin() {
  if (!_isMainProcess) return;
  const std::string backType = _storyItem ? _storyItem->BackType : "";
  if (IsReviewMode || backType.empty()) {
    const bool staysHidden = !IsReviewMode && CBGameUIManager::Instance()->IsHideAllUI() &&
                             (!PlayerResources::Instance()->IsHeadStoryOver() || IsHeadStory() ||
                              (!_hasEnteredBattle && !HasChangedScene()));
    if (!staysHidden && !IsReviewMode && BackToLeftHomeBase()) return;
    UnlockPanelBackHonjin();
    if (!staysHidden) FinishRestoreAllUI();
    return;
  }
  // A place that the home base does not know, or a journey that it refuses, gives the screens back rather than
  // leaving the player before nothing.
  if (!IsKnownPlace(backType)) {
    UnlockPanelBackHonjin();
    FinishRestoreAllUI();
    return;
  }
  UnlockPanelBackHonjin();
  if (GotoHonJin(backType, _storyItem->HasHonjinUnlockEffect, Bind(this, [this] { OnRestoreClose(); }))) {
    CloseAllUI();
  } else {
    FinishRestoreAllUI();
  }
}

bool CProcess::BackToLeftHomeBase() {
  const Handle<HonJinGod> home = HonJinGod::Instance();
  const Handle<engine::Scene> active = engine::Scenes::Active();
  const bool homeSceneGone = home->IsHJ(PreScene) && !(active && home->IsHJ(active->Name()));
  if (!homeSceneGone) return false;
  // The battle's scenes replaced the home scene, and everything the hidden screens stood on went with it. The home
  // base comes back where the player left it and opens its window, or the screen that started the story when that
  // one is still its back target.
  if (!TravelHome(home->_HonjinBack(), Bind(this, [this] { OnRestoreClose(); }))) return false;
  _lockPanel.clear();
  return true;
}

bool CProcess::GotoHonJin(const std::string& backType, bool hasHonjinUnlockEffect, Action<> gotoCallback) {
  const bool toMainCity = backType == StoryItem::BackMainCity;
  UtilGame::SetIsMainCity(toMainCity);
  if (!IsKnownPlace(backType)) return false;
  const HonJinTopology topology = PlaceOf(backType);
  if (hasHonjinUnlockEffect && !toMainCity) PlayerResources::Instance()->SetUnsealHonjin(topology);
  return HonJinGod::Instance()->GotoHonJin(topology, nullptr, std::move(gotoCallback), false);
}

bool CProcess::TravelHome(HonJinTopology topology, Action<> arrived) {
  // Unlocked, the hidden screens are closed by the way there before the place opens its window (which may be one of
  // them), and are shown again when the home base refuses the way.
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  for (const Handle<CBBridgePanelBase> panel : _hideUI) {
    if (panel) ui->UnlockAndEnablePanel(panel->PanelName());
  }
  if (!HonJinGod::Instance()->GotoHonJin(topology, nullptr, std::move(arrived), false)) {
    RestoreAllUI();
    return false;
  }
  _hideUI.clear();
  _hasHideList = false;
  _closedHomeWindow.clear();
  return true;
}

void CProcess::PushHonjinGameObject(const std::string& newScene) {
  Clear();
  _loadedScene = newScene;
  if (_hasPushHonjinScene) return;
  MainCity::S_Hide();
  IncidentMgr::Instance()->Unload(false);
  HonJinGod::UnloadPlaces();
  honjinBackupRootObj = GameObject::Create(HonjinBackupRootName);
  for (const Handle<GameObject> root : engine::Scenes::FindObjectsWithTag(HonjinRootTag)) {
    if (MainCity::StaysUp(*root)) continue;
    root->SetActive(false);
    root->GetTransform()->SetParent(honjinBackupRootObj->GetTransform());
  }
  _hasPushHonjinScene = true;
}

void CProcess::PopHonjinGameObject(const std::string& unloadScene) {
  if (!unloadScene.empty() && unloadScene != _loadedScene) return;
  if (const Handle<engine::Scene> loaded = engine::Scenes::Find(_loadedScene); loaded && !_loadedScene.empty()) {
    engine::Scenes::Unload(loaded);
  }
  _loadedScene.clear();
  if (honjinBackupRootObj) {
    const Handle<Transform> holder = honjinBackupRootObj->GetTransform();
    while (holder->ChildCount() > 0) {
      const Handle<Transform> child = holder->Child(0);
      child->SetParent(nullptr);
      child->GetGameObject()->SetActive(true);
    }
    Destroy(honjinBackupRootObj);
    IncidentMgr::Instance()->Reload();
  }
  honjinBackupRootObj = nullptr;
  _hasPushHonjinScene = false;
}

}  // namespace vorda
