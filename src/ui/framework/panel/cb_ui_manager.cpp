#include "ui/framework/panel/cb_ui_manager.h"

#include <algorithm>
#include <stdexcept>
#include <tuple>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/c_game_object_tool.h"
#include "engine/object/global.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/panel/panel_animation.h"
#include "ui/framework/panel/panel_tables.h"
#include "ui/framework/ports.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

constexpr char kHubPanel[] = "HonJinPanel";

template <class T>
bool Contains(const std::vector<T>& list, const T& value) {
  return std::ranges::find(list, value) != list.end();
}

/// Panels without a base canvas come after the sorted ones, and only among themselves by name: comparing by name as
/// soon as either lacks a canvas orders no set of panels consistently, and a sort over such a comparison may lose or
/// repeat panels.
auto SortKey(const ICBPanel& panel, int direction) {
  const bool isSorted = panel.baseCanvas && panel.Source();
  return std::tuple(!isSorted, direction * panel.baseCanvasSortingOrder(), isSorted ? panel.Source()->InstanceId() : 0,
                    std::string_view(panel.Name()));
}

Handle<PanelAnimation> AnimationOf(Handle<ICBPanel> panel) {
  return panel->Source() ? panel->Source()->GetComponent<PanelAnimation>() : nullptr;
}

bool IsParkedOnClose(UICacheType type) {
  return type == UICacheType::RemoveWhenSceneChange || type == UICacheType::RemoveWhenBackToLogin;
}

/// As it closes, while its tree is still whole: the device frees the copies of its pictures that the next frame does
/// not draw, where it would keep them for a while in case the panel were only covered.
void LetGoOfPictures(Handle<ICBPanel> panel) {
  if (panel->Source()) engine::Graphics::LetGoOfPicturesOf(*panel->Source());
}

}  // namespace

CBUIManager::CBUIManager()
    : needCachePanel(PanelTables::CacheTypes()),
      fullSreenPanel(PanelTables::FullScreenPanels()),
      protectedClosePanel(PanelTables::ProtectedPanels()),
      uiLayer(engine::Layers::Index("UI")),
      ignorLyaer(engine::Layers::Index(kIgnoreLayer)) {}

Handle<ICBPanel> CBUIManager::Adopt(Owned<ICBPanel> panel, int poolID) {
  const Handle<ICBPanel> adopted = ownPanels.emplace_back(std::move(panel));
  try {
    adopted->AddToManager(this, poolID);
  } catch (...) {
    // A panel that could not be made ready is not left registered: the manager makes a panel only for a name that is
    // not, so every later opening of the name would take this one, with no object, in place of failing again. It is
    // not disposed of, since its hooks could not count on a panel that never became ready.
    engine::DestroyNow(adopted->Source());
    Unregister(*adopted);
    throw;
  }
  return adopted;
}

void CBUIManager::AddPanel(Handle<ICBPanel> panel) {
  if (HasPanel(panel->PanelName())) throw std::logic_error("There is already a panel named " + panel->PanelName());
  _uiMap[panel->PanelName()] = panel;
}

void CBUIManager::Unregister(ICBPanel& panel) {
  RemovePanelFromCache(&panel);
  const auto entry = _uiMap.find(panel.PanelName());
  if (entry != _uiMap.end() && entry->second == &panel) _uiMap.erase(entry);
  std::erase_if(ownPanels, [&](const Owned<ICBPanel>& owned) { return owned.get() == &panel || owned->IsDead(); });
}

void CBUIManager::Destroy(Handle<ICBPanel> panel) {
  panel->RemoveFromWindow();
  Unregister(*panel);
}

void CBUIManager::Clear() { _uiMap.clear(); }

Handle<ICBPanel> CBUIManager::Find(const std::string& panelName) const {
  const auto found = _uiMap.find(panelName);
  return found == _uiMap.end() ? nullptr : found->second;
}

CBUIManager::Panels CBUIManager::AllPanels() const {
  Panels panels;
  for (const auto& [name, panel] : _uiMap) {
    if (panel) panels.push_back(panel);
  }
  return panels;
}

bool CBUIManager::HasPanel(const std::string& key) const { return static_cast<bool>(Find(key)); }

Handle<ICBPanel> CBUIManager::GetPanel(const std::string& panelName, bool wichCache) {
  const Handle<ICBPanel> panel = Find(panelName);
  if (!IsPanelInCache(panel)) return panel;
  if (!wichCache) return nullptr;
  RemovePanelFromCache(panel);
  if (const Handle<PanelAnimation> animation = AnimationOf(panel)) animation->BeginOpen();
  return panel;
}

CBUIManager::Panels CBUIManager::GetActivePanels() const {
  Panels panels = AllPanels();
  std::erase_if(panels, [](Handle<ICBPanel> panel) { return !panel->IsActive(); });
  return panels;
}

CBUIManager::Panels CBUIManager::ActiveFullScreenPanels() const {
  Panels panels = GetActivePanels();
  std::erase_if(panels,
                [&](Handle<ICBPanel> panel) { return !panel->baseCanvas || !Contains(fullSreenPanel, panel->Name()); });
  return panels;
}

bool CBUIManager::HasFullScreenPanel() const { return !ActiveFullScreenPanels().empty(); }

Handle<ICBPanel> CBUIManager::OpenPanel(const std::string& uiName, bool closeSameLayer, bool /*islockBelow*/,
                                        const std::string& parentPanelName) {
  const Handle<ICBPanel> panel = Find(uiName);
  if (!panel) return nullptr;
  panel->parentPanleName = parentPanelName;
  panel->Show();
  if (closeSameLayer && !panel->IsSubPanel()) {
    const int layout = panel->Layout();
    CloseLowestFirst([&](ICBPanel& other) { return other.Layout() == layout && other.PanelName() != uiName; }, false);
  }
  WorldEvent::Dispatcher(EventConfig::OPEN_PANEL_EVENT, Any(uiName));
  return panel;
}

void CBUIManager::EnablePanel(const std::string& uiName) {
  // A parked panel leaves its cache list as it is shown: left in it, the panel would be on screen while lookups hide
  // it and every close passes over it, so that nothing could close it again.
  if (const Handle<ICBPanel> panel = GetPanel(uiName, true)) panel->Show();
}

void CBUIManager::DisablePanel(const std::string& uiName) {
  if (const Handle<ICBPanel> panel = Find(uiName)) panel->Hide();
}

void CBUIManager::AddControlToPanel(Handle<ICBControl> control, const std::string& uiName) {
  if (const Handle<ICBPanel> panel = Find(uiName)) control->AddToPanel(panel);
}

void CBUIManager::BeforeRemoveLayerUI(int layer, const std::string& panelName) {
  for (const Handle<ICBPanel> panel : AllPanels()) {
    if (!panel || panel->IsSubPanel() || panel->PanelName() == panelName) continue;
    if (panel->Layout() == layer && panel->Remove()) panel->BeRemoveFromWindow();
  }
}

void CBUIManager::ClosePanel(const std::string& uiName, bool realClose) { ClosePanel(Find(uiName), realClose); }

void CBUIManager::ClosePanel(Handle<ICBPanel> panel, bool realClose) { Close(panel, realClose, true); }

void CBUIManager::Close(Handle<ICBPanel> panel, bool realClose, bool forGood) {
  if (!panel || panel->CloseProtect() || IsPanelInCache(panel)) return;
  const Handle<PanelAnimation> animation = AnimationOf(panel);
  if (animation && !animation->ignorBackAnimation) {
    return animation->Close(Bind(this, [=, this] { FinishClose(panel, realClose, forGood); }));
  }
  // Closed without it, the animation would still count the panel shown: parked and shown again, the panel would not
  // pop up and stay at the nothing that parking scaled it to.
  if (animation) animation->Stop();
  FinishClose(panel, realClose, forGood);
}

void CBUIManager::ClosePanelAction(Handle<ICBPanel> panel, bool realClose) { FinishClose(panel, realClose, true); }

void CBUIManager::FinishClose(Handle<ICBPanel> panel, bool realClose, bool forGood) {
  const bool parks = !realClose && IsParkedOnClose(panel->CacheType());
  if (parks) AddCachePanel(panel);
  if (forGood) LetGoOfPictures(panel);
  panel->Hide();
  if (!parks) Destroy(panel);
  WorldEvent::Dispatcher(EventConfig::CLOSE_PANEL_EVENT, Any(panel->PanelName()));
}

void CBUIManager::CloseLowestFirst(const Func<bool(ICBPanel&)>& isToClose, bool forGood) {
  Panels panels = AllPanels();
  std::ranges::stable_sort(panels, sortPanel);
  for (const Handle<ICBPanel> panel : panels) {
    if (!panel->IsSubPanel() && isToClose(*panel)) Close(panel, true, forGood);
  }
}

void CBUIManager::ClosePanels(const std::string& ingorPanelName, bool closeConstPanel) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  CloseLowestFirst(
      [&](ICBPanel& panel) {
        return panel.Name() != ingorPanelName && (closeConstPanel || !manager->IsConstSortingOrderPanel(panel.Name()));
      },
      true);
}

void CBUIManager::CloseAllPanel() {
  ClearCachePanel();
  Panels panels = AllPanels();
  std::ranges::reverse(panels);
  for (const Handle<ICBPanel> panel : panels) {
    if (!panel || !panel->Remove()) continue;
    LetGoOfPictures(panel);
    Destroy(panel);
  }
}

void CBUIManager::CloseAllPanelButPanel(const std::vector<std::string>& names) {
  Panels panels = AllPanels();
  std::ranges::reverse(panels);
  for (const Handle<ICBPanel> panel : panels) {
    if (!panel || panel->CloseProtect()) continue;
    if (Contains(names, panel->Name()) || Contains(protectedClosePanel, panel->Name())) continue;
    LetGoOfPictures(panel);
    panel->Hide();
    if (panel->Remove()) Destroy(panel);
  }
}

void CBUIManager::ClearPanelWhenChangeScene() { ClearCache(*GetPanelsFromCache(UICacheType::RemoveWhenSceneChange)); }

bool CBUIManager::IsPanelInCache(Handle<ICBPanel> panel) const {
  const auto list = panel ? _uiDicCache.find(panel->CacheType()) : _uiDicCache.end();
  return list != _uiDicCache.end() && Contains(list->second, panel);
}

std::optional<CBUIManager::Panels> CBUIManager::GetPanelsFromCache(UICacheType type) const {
  if (type == UICacheType::RemoveWhenClose) return std::nullopt;
  return _uiDicCache.contains(type) ? _uiDicCache.at(type) : Panels();
}

void CBUIManager::AddCachePanel(Handle<ICBPanel> panel) {
  ClearCache(GetPanelsFromCache(panel->CacheType()).value_or(Panels()), cachePanelNum);
  AddPanelToCache(panel);
}

void CBUIManager::AddPanelToCache(Handle<ICBPanel> panel) {
  if (panel->CacheType() == UICacheType::RemoveWhenClose) return;
  _uiDicCache[panel->CacheType()].push_back(panel);
  panel->isCached = true;
}

void CBUIManager::RemovePanelFromCache(Handle<ICBPanel> panel) {
  for (auto& [type, parked] : _uiDicCache) std::erase(parked, panel);
}

bool CBUIManager::ClearCache(const Panels& list, int count) {
  // A copy: destroying a panel takes it out of its cache list, which may be the one given.
  const Panels parked = list;
  const int excess = static_cast<int>(parked.size()) - std::max(count, 0);
  for (int i = 0; i < excess; ++i) {
    if (parked[i]) {
      parked[i]->isCached = false;
      Destroy(parked[i]);
    }
    RemovePanelFromCache(parked[i]);
  }
  return excess > 0;
}

void CBUIManager::ClearCachePanel() { _uiDicCache.clear(); }

void CBUIManager::MarkTopPanelLayer(const std::string& openPanelName) {
  Panels panels = ActiveFullScreenPanels();
  std::ranges::stable_sort(panels, sortPanel2);
  if (!panels.empty()) Uncover(panels.front(), openPanelName);
  for (std::size_t i = 1; i < panels.size(); ++i) {
    // The hooks of the panel on top may have closed this one.
    const Handle<GameObject> covered = panels[i] ? panels[i]->Source() : nullptr;
    if (covered && covered->Layer() != ignorLyaer) CGameObjectTool::SetGOWholeLayer(covered, ignorLyaer);
  }

  const Handle<GameObject> rig = engine::Global<UiFrameworkPorts>().homeCameraRig();
  if (!rig) return;
  if (panels.empty() && openPanelName != kHubPanel) RefreshHub();
  SwitchHomeCameras(rig, HasFullScreenPanel());  // The hooks may have opened or closed one.
}

void CBUIManager::Uncover(Handle<ICBPanel> panel, const std::string& openPanelName) {
  const Handle<GameObject> object = panel->Source();
  if (object->Layer() == uiLayer) return;
  CGameObjectTool::SetGOWholeLayer(object, uiLayer);
  if (panel->Name() != openPanelName) panel->BackShow();
  engine::Global<UiFrameworkPorts>().refreshClipMasks(object);
}

void CBUIManager::RefreshHub() {
  const Handle<CBLuaPanel> hub = Find(kHubPanel).As<CBLuaPanel>();
  if (hub && hub->IsActive()) hub->ExcAction("OnRefresh");
}

void CBUIManager::SwitchHomeCameras(Handle<GameObject> rig, bool isCovered) {
  for (const Handle<Camera> camera : rig->GetComponentsInChildren<Camera>()) {
    const std::uint32_t ownMask = cameraMask.try_emplace(camera->Name(), camera->cullingMask).first->second;
    // Not even the layer that panels are hidden on: the interface stands in the world, so a camera that drew that
    // layer would draw the covered and parked panels, the pool's widgets and the home base's hidden marks.
    camera->cullingMask = isCovered ? 0u : ownMask;
  }
}

bool CBUIManager::sortPanel(Handle<ICBPanel> a, Handle<ICBPanel> b) { return SortKey(*a, 1) < SortKey(*b, 1); }

bool CBUIManager::sortPanel2(Handle<ICBPanel> a, Handle<ICBPanel> b) { return SortKey(*a, -1) < SortKey(*b, -1); }

}  // namespace vorda
