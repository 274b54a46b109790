#include <algorithm>

#include "engine/object/global.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/ports.h"

namespace vorda {
namespace {

using engine::Canvas;
using Panels = CBUIManager::Panels;

/// The first of those whose canvas is highest.
Handle<ICBPanel> Highest(const Panels& panels) {
  Handle<ICBPanel> highest;
  int highestOrder = 0;
  for (const Handle<ICBPanel> panel : panels) {
    const Handle<Canvas> canvas = panel->Source() ? panel->Source()->GetComponent<Canvas>() : nullptr;
    if (!canvas || (highest && canvas->SortingOrder() <= highestOrder)) continue;
    highest = panel;
    highestOrder = canvas->SortingOrder();
  }
  return highest;
}

/// The open panels that can be on top: a loading or fading cover never is.
Panels Stacked(Panels panels) {
  std::erase_if(panels, [](Handle<ICBPanel> panel) { return panel->IgnoreLayerCount(); });
  return panels;
}

/// Shifts all the orders alike so that the lowest becomes `floor`, and gives the highest.
template <class T>
int Rebase(const std::vector<Handle<T>>& drawables, int floor) {
  if (drawables.empty()) return floor;
  const auto [lowest, highest] = std::ranges::minmax(drawables, {}, [](Handle<T> one) { return one->sortingOrder; });
  const int shift = floor - lowest->sortingOrder;
  for (const Handle<T> drawable : drawables) drawable->sortingOrder += shift;
  return highest->sortingOrder;
}

}  // namespace

void CBGameUIManager::RefreshTopPanel() {
  const Panels panels = Stacked(GetActivePanels());
  // One without an object is being made just now, and its opening ends by coming here again.
  if (!std::ranges::all_of(panels, [](Handle<ICBPanel> panel) { return bool(panel->Source()); })) return;

  const Handle<ICBPanel> previous = std::exchange(_topPanel, Highest(panels));
  if (!_topPanel) return;
  _topPanel->Refresh();
  if (_topPanel && _topPanel != previous && _topPanel->IsActive()) {
    engine::Global<UiFrameworkPorts>().onNewTopPanel(_topPanel->PanelName());
  }
}

Handle<ICBPanel> CBGameUIManager::PanelUnder(Handle<ICBPanel> above) const {
  Panels panels = Stacked(GetActivePanels());
  std::erase(panels, above);
  return Highest(panels);
}

std::optional<int> CBGameUIManager::ConstSortingOrder(const std::string& panelName) const {
  const auto found = constPanelOrder.find(panelName);
  return found == constPanelOrder.end() ? std::nullopt : std::optional(found->second);
}

bool CBGameUIManager::IsConstSortingOrderPanel(const std::string& panelName) const {
  return constPanelOrder.contains(panelName);
}

void CBGameUIManager::SetConstSortingOrder(const std::string& panelName, int order) {
  constPanelOrder[panelName] = order;
}

void CBGameUIManager::RemoveConstSortingOrder(const std::string& panelName) { constPanelOrder.erase(panelName); }

int CBGameUIManager::GetMaxSortingOrder(const std::string& panelName) const {
  std::vector<std::string> ignored = ui->tmpIngorPanelList;
  ignored.push_back(panelName);
  const TopBySortingOrder top = GetTopPanelBySortingOrder(ignored);
  if (!top.canvas) return 0;
  int maxOrder = 0;
  for (const Handle<Canvas> canvas : top.canvas->GetComponentsInChildren<Canvas>()) {
    if (canvas->SortingOrder() > maxOrder) maxOrder = std::max(canvas->SortingOrder(), top.panel->renderMaxOrder);
  }
  return maxOrder;
}

CBGameUIManager::TopBySortingOrder CBGameUIManager::GetTopPanelBySortingOrder(
    const std::vector<std::string>& ignorPanelName) const {
  Panels panels = GetActivePanels();
  std::erase_if(panels, [&](Handle<ICBPanel> panel) {
    return ConstSortingOrder(panel->Name()).value_or(0) != 0 || std::ranges::count(ignorPanelName, panel->Name()) > 0;
  });
  // A panel still without an object, one being made just now, is passed over rather than ending the search: that would
  // answer none, and the panel opened meanwhile would take the lowest order, under every panel already open.
  const Handle<ICBPanel> top = Highest(panels);
  return {top ? top->Source()->GetComponent<Canvas>() : nullptr, top};
}

void CBGameUIManager::ResetUILayer(Handle<GameObject> object, int offset, bool) {
  if (const Handle<Canvas> outer = Canvas::Above(object ? object->Parent() : nullptr)) {
    Rebase(object->GetComponentsInChildren<Canvas>(true), outer->SortingOrder() + offset);
  }
}

void CBGameUIManager::ResetEffectLayer(Handle<GameObject> object, int offset, bool record) {
  const Handle<Canvas> canvas = Canvas::Above(object);
  if (!canvas) return;
  const auto renderers = object->GetComponentsInChildren<engine::Renderer>(true);
  const int maxOrder = Rebase(renderers, canvas->SortingOrder() + offset);
  if (!record) return;
  for (const Handle<ICBPanel> panel : GetActivePanels()) {
    if (panel->HasCanvas(canvas)) return panel->UpdateOrderByEffect(canvas, maxOrder, renderers);
  }
}

void CBGameUIManager::ResetPaintingLayer(Handle<GameObject> object, int offset) {
  if (const Handle<Canvas> canvas = Canvas::Above(object)) {
    engine::Global<UiFrameworkPorts>().changePaintingLayer(canvas->SortingOrder() + offset);
  }
}

}  // namespace vorda
