/*
 * Opens, closes, disables and restores panels by name, leaving the panels themselves to the
 * registry `ui`. An opening passes the lock check, finds or makes the panel, has the registry show
 * it and then settles what is on top. Changes to the shown set end in OnPanelsChanged, and where
 * covered panels are culled, CheckTopPanel comes after it. Beside the registry it remembers where
 * panels were opened from and which was disabled last, both for Back, and which ones HideAllUI put
 * away.
 */
#include "ui/framework/panel/cb_game_ui_manager.h"

#include <algorithm>
#include <stdexcept>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "ui/framework/ports.h"
#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/framework/scripted/view_script.h"

namespace vorda {
namespace {

const UiFrameworkPorts& Ports() { return engine::Global<UiFrameworkPorts>(); }

Owned<ICBPanel> MakePanel(const std::string& key) {
  const std::string file = ViewScript::PathOf(key);
  // The script is tried first, so it wins over a compiled class of the same name.
  if (const LuaTable table = VordaLua::Load(file)) return MakeOwned<CBLuaPanel>(file, table);
  if (Owned<ICBPanel> compiled = engine::CreateByName<ICBPanel>(key)) return compiled;
  // This passes up through GenarateUI and OpenWindow. By then callbackBeforeOpen has run, but
  // nothing has been registered under the key.
  throw std::invalid_argument("There is neither a script nor a panel class named " + key);
}

}  // namespace

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, bool closeSameLayer, bool isLockBelow,
                                             const Action<>& callbackBeforeOpen, bool, int poolID,
                                             const std::string& parentPanelName) {
  // Checked before anything else, so a refused opening neither runs the callback nor makes a
  // panel.
  if (Ports().isPanelLocked(key)) return nullptr;
  callbackBeforeOpen();
  // Registers the panel under its key, because OpenPanel is given only the name.
  GenarateUI(key, poolID);
  const Handle<ICBPanel> panel = ui->OpenPanel(key, closeSameLayer, isLockBelow, parentPanelName);
  OnPanelsChanged();
  if (IsIgnoredAtTop(key)) return panel;
  Ports().checkActivityShow(key);
  Ports().checkRedPoint(key);
  // Opening a sub-panel culls nothing.
  if (panel && !panel->IsSubPanel()) CheckTopPanel(key);
  return panel;
}

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, int poolID) {
  return OpenWindow(key, true, poolID);
}

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, bool closeSameLayer, int poolID) {
  return OpenWindow(key, closeSameLayer, true, nullptr, false, poolID);
}

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, const Action<>& callbackBeforeOpen, int poolID) {
  return OpenWindow(key, true, true, callbackBeforeOpen, false, poolID);
}

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, Handle<ICBPanel> sourcePanel, bool closeSameLayer,
                                             bool isLockBelow) {
  // The source's name is read first: this very opening may close it.
  const bool isGiven = sourcePanel.Id() != engine::ObjectId() && !sourcePanel.IsFreed();
  // Stays empty without a live source, in which case the entry that Back reads is left as it was.
  const std::string source = isGiven ? sourcePanel->Name() : "";
  const Handle<ICBPanel> panel = OpenWindow(key, closeSameLayer, isLockBelow, nullptr);
  if (panel) panel->SetPrePanel(sourcePanel);
  // Also when the opening gave nothing.
  if (isGiven) _openPanelDic[key] = source;
  return panel;
}

Handle<ICBPanel> CBGameUIManager::OpenWindow(const std::string& key, const std::string& sourcePanel,
                                             bool closeSameLayer, bool isLockBelow,
                                             const Action<>& callbackBeforeOpen) {
  const Handle<ICBPanel> panel = OpenWindow(key, closeSameLayer, isLockBelow, callbackBeforeOpen);
  // Unlike the overload above, a failed opening leaves the earlier source of this key in place.
  if (!panel) return nullptr;
  panel->SetPrePanelName(sourcePanel);
  _openPanelDic[key] = sourcePanel;
  return panel;
}

void CBGameUIManager::OpenLuaWindow(const std::string& key, bool closeSameLayer, const std::string& setupFunc,
                                    const Any& data, int) {
  // The setup function runs after the panel has been opened. For a compiled panel the cast gives
  // nothing and the call is skipped.
  if (const auto panel = OpenWindow(key, closeSameLayer).As<CBLuaPanel>()) panel->ExcAction(setupFunc, {data});
}

Handle<ICBPanel> CBGameUIManager::GenarateUI(const std::string& key, int poolID) {
  // Asking with the cache takes a parked panel back into use, where a plain lookup would miss it.
  if (ui->HasPanel(key)) return ui->GetPanel(key, true);
  Owned<ICBPanel> panel = MakePanel(key);
  panel->SetName(key);
  // The contains test must come first, as `at` throws for a name that is not listed.
  if (CBUIManager::openUICache && ui->needCachePanel.contains(key)) panel->SetCacheType(ui->needCachePanel.at(key));
  return ui->Adopt(std::move(panel), poolID);
}

Handle<ICBPanel> CBGameUIManager::GetPanel(const std::string& key, bool wichCache) {
  return ui->GetPanel(key, wichCache);
}

Handle<CBLuaPanel> CBGameUIManager::GetLuaPanel(const std::string& key) { return GetPanel(key).As<CBLuaPanel>(); }

std::vector<Handle<ICBPanel>> CBGameUIManager::GetActivePanels() const { return ui->GetActivePanels(); }

bool CBGameUIManager::HaveFullScreenPanel() const { return ui->HasFullScreenPanel(); }

void CBGameUIManager::CheckTopPanel(const std::string& key) { ui->MarkTopPanelLayer(key); }

void CBGameUIManager::OnPanelClose(const CBEvent&) { OnPanelsChanged(); }

void CBGameUIManager::OnPanelsChanged() {
  // Goes first because RefreshTopPanel runs the top panel's Refresh and may announce a new one;
  // code run from there finds the raycasters already updated.
  UpdateRaycasters();
  RefreshTopPanel();
}

bool CBGameUIManager::IsIgnoredAtTop(const std::string& panelName) const {
  return panelName.empty() || ignorTopPanel.contains(panelName);
}

void CBGameUIManager::CloseWindow(const std::string& key, bool realClose) {
  const Handle<ICBPanel> panel = GetPanel(key);
  // A parked panel is not found either, so closing it again does nothing.
  if (!panel) return;
  ui->ClosePanel(panel, realClose);
  OnPanelsChanged();
  if (IsIgnoredAtTop(key) || panel->IsSubPanel()) return;
  // Scripts hear of the closing before the culling, and not at all for sub-panels or ignored
  // names.
  if (const Handle<LuaEnvManager> scripts = LuaEnvManager::_) scripts->closePanelLuaFunc.Call(key);
  CheckTopPanel();
}

void CBGameUIManager::ClosePanels(const std::string& ingorPanelName, bool closeConstPanel) {
  ui->ClosePanels(ingorPanelName, closeConstPanel);
  OnPanelsChanged();
  CheckTopPanel();
}

void CBGameUIManager::ClearUI() {
  ui->CloseAllPanel();
  OnPanelsChanged();
}

void CBGameUIManager::ClearUIButPanel(const std::vector<std::string>& names) {
  ui->CloseAllPanelButPanel(names);
  OnPanelsChanged();
}

void CBGameUIManager::ClearChangeSceneUI() {
  ui->ClearPanelWhenChangeScene();
  OnPanelsChanged();
}

// If "Shop" was opened from "Bag", Back("Shop") gives "Bag". The entry is kept, and reopening
// "Bag" here records no source for it, so Back("Bag") can still go one step further.
Handle<ICBPanel> CBGameUIManager::Back(const std::string& key) {
  const std::string target = _openPanelDic.contains(key) ? _openPanelDic.at(key) : "";
  if (target.empty()) return nullptr;
  const bool isLocked = target == _lastLockPanelName;
  if (!GetPanel(target)) {
    // The panel has gone, so its name must not go on counting as the one last disabled.
    if (isLocked) CleanLockPanel();
    OpenWindow(target, true, true, nullptr, true);
  } else if (isLocked) {
    UnlockAndEnablePanel(target);
  }
  // Looked up afresh, since the opening may have been refused; the result is then null.
  return GetPanel(target);
}

void CBGameUIManager::DisableWindow(const std::string& panelName) {
  ui->DisablePanel(panelName);
  // There is room for one name: after disabling A and then B, Back shows B again but returns A as
  // it stands. Enabling a panel empties it.
  _lastLockPanelName = panelName;
  OnPanelsChanged();
  if (!IsIgnoredAtTop(panelName)) CheckTopPanel();
}

void CBGameUIManager::EnableWindow(const std::string& panelName) {
  CleanLockPanel();
  ui->EnablePanel(panelName);
  OnPanelsChanged();
  if (!IsIgnoredAtTop(panelName)) CheckTopPanel();
}

void CBGameUIManager::LockAndDisablePanel(const std::string& panelName) {
  if (const Handle<ICBPanel> panel = GetPanel(panelName)) panel->SetCloseProtect(true);
  DisableWindow(panelName);
}

void CBGameUIManager::UnlockAndEnablePanel(const std::string& panelName) { EnableWindow(panelName); }

void CBGameUIManager::CleanLockPanel() { _lastLockPanelName.clear(); }

void CBGameUIManager::HideAllUI(std::optional<std::vector<Handle<ICBPanel>>> list) {
  _hideAllUI = true;
  // An empty list still counts as given: nothing is hidden and nothing will be restored.
  if (list) {
    _hideUI = *std::move(list);
    return;
  }
  std::vector<Handle<ICBPanel>> panels = GetActivePanels();
  for (const Handle<ICBPanel> panel : panels) {
    if (panel->Name() == "StoryPanel") continue;
    panel->SetCloseProtect(true);
    DisableWindow(panel->Name());
  }
  // RestoreAllUI enables in this order, so orders 30, 10, 20 come back as 10, 20, 30 with the
  // topmost last. Equal orders keep their places.
  std::ranges::stable_sort(panels, {}, [](Handle<ICBPanel> panel) { return panel->baseCanvasSortingOrder(); });
  _hideUI = std::move(panels);
}

void CBGameUIManager::ProtocolCallback(int lotteryType, const Game::LotteryDataList& itemList) {
  Ports().showDrawResult(lotteryType, itemList);
}

void CBGameUIManager::RestoreAllUI() {
  _hideAllUI = false;
  // The list is emptied before the loop, so a second call restores nothing, and code run by
  // EnableWindow can fill _hideUI without disturbing the loop.
  for (const Handle<ICBPanel> panel : std::exchange(_hideUI, {})) {
    // A panel may have been destroyed while it was hidden.
    if (!panel) continue;
    panel->SetCloseProtect(false);
    EnableWindow(panel->Name());
  }
}

}  // namespace vorda
