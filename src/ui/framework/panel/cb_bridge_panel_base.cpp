/*
 * Carries a panel from registration in AddToManager, through its shows and hides, to disposal in
 * RemoveFromWindow. Show picks between a plain, an unlocking and a parked path, Hide between a
 * plain and a parked one. UpdateOrder picks a base order and shifts the panel's canvases to it,
 * and MoveCanvas carries the effect renderers along. Navigation goes through the manager by panel
 * name.
 */
#include "ui/framework/panel/cb_bridge_panel_base.h"

#include <cmath>
#include <stdexcept>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/objects/c_game_object_tool.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/pool/obj_pool.h"
#include "ui/framework/ports.h"

namespace vorda {

CBBridgePanelBase::CBBridgePanelBase() { namedAfterClass = true; }

CBBridgePanelBase::CBBridgePanelBase(std::string panelName, bool isAuto) : CBView(std::move(panelName), isAuto) {}

namespace {

using engine::Canvas;

CBGameUIManager& Manager() { return *CBGameUIManager::Instance(); }

const UiFrameworkPorts& Ports() { return engine::Global<UiFrameworkPorts>(); }

}  // namespace

int CBBridgePanelBase::Layout() const { return GetLayout(); }

int CBBridgePanelBase::GetLayout() const { return 1; }

bool CBBridgePanelBase::Remove() const { return true; }

bool CBBridgePanelBase::IgnoreLayerCount() const { return false; }

void CBBridgePanelBase::Close() { Manager().CloseWindow(PanelName()); }

Handle<ICBPanel> CBBridgePanelBase::Back() {
  Close();
  // The stored name wins. The handle is asked only when there is no name and its panel still
  // exists.
  const std::string target = _prePanelName.empty() && _prePanel ? _prePanel->PanelName() : _prePanelName;
  const Handle<ICBPanel> reopened = target.empty() ? nullptr : Manager().OpenWindow(target, true, true, nullptr, true);
  _prePanel = nullptr;
  // With no target, or one that does not open, the manager looks for a panel to go back to.
  return reopened ? reopened : Manager().Back(Name());
}

Handle<ICBPanel> CBBridgePanelBase::GotoPanel(const std::string& panelName, bool closeThisPanel, bool disableSameLayer,
                                              bool isLockBelow) {
  const Handle<ICBPanel> opened =
      Manager().OpenWindow(panelName, Handle<ICBPanel>(this), disableSameLayer, isLockBelow);
  // Checked before the close, so a failed opening does not make this call close the current panel.
  if (!opened) return nullptr;
  if (closeThisPanel) Close();
  return opened;
}

void CBBridgePanelBase::SetPrePanel(Handle<ICBPanel> previous) {
  // The name is kept beside the handle because Back can reopen a panel by name after the old one
  // is destroyed.
  _prePanel = previous;
  // A source that closed as this panel opened is still read, until the frame ends, so that going back finds it.
  if (previous.Id() != engine::ObjectId() && !previous.IsFreed()) _prePanelName = previous->PanelName();
}

void CBBridgePanelBase::SetPrePanelName(const std::string& previous) {
  _prePanelName = previous;
  if (!previous.empty()) _prePanel = Manager().GetPanel(previous);
}

void CBBridgePanelBase::AddSubPanel(Handle<ICBPanel> subPanel) {
  childPanelList.push_back(subPanel);
  subPanel->fatherPanel = this;
  subPanel->GetRectTransform()->SetParent(GetRectTransform());
  subPanel->GetRectTransform()->SetAsLastSibling();
  subPanel->SetIsSubPanel(true);
}

void CBBridgePanelBase::UpdateOrder() {
  if (!baseCanvas) {
    baseCanvas = source->GetOrAddComponent<Canvas>();
    source->GetOrAddComponent<engine::GraphicRaycaster>();
  }
  const int baseOrder = ChooseBaseOrder();
  // Canvases move by one shared shift, counted from their authored orders. With a base authored at
  // 5, a child at 8 and a new base order of 300, the shift is 295 and the child lands on 303.
  // Sorting again to 500 gives 503, as the authored orders do not change.
  const int shift = baseOrder - AuthoredOrder(baseCanvas);
  for (const Handle<Canvas> canvas : source->GetComponentsInChildren<Canvas>(true)) {
    MoveCanvas(canvas, AuthoredOrder(canvas) + shift);
  }
  source->GetTransform()->SetSiblingIndex(baseOrder);
}

int CBBridgePanelBase::ChooseBaseOrder() const {
  // A constant order overrides both the host and the stacking below.
  if (const std::optional<int> constant = Manager().ConstSortingOrder(PanelName())) return *constant;
  const Handle<ICBPanel> host = Manager().GetPanel(parentPanleName);
  const int below = host ? host->baseCanvasSortingOrder() : Manager().GetMaxSortingOrder(PanelName());
  // Gives the next multiple of RenderIncrease strictly above `below`: 250 gives 300, and 300 gives
  // 400. The floor on a double matters for negative orders: -50 gives 0, where integer division
  // would round towards zero and give 100.
  return (static_cast<int>(std::floor(static_cast<double>(below) / RenderIncrease)) + 1) * RenderIncrease;
}

int CBBridgePanelBase::AuthoredOrder(Handle<Canvas> canvas) {
  // Only the first call for a canvas stores its order; later calls return that number even after
  // the canvas has moved. So it has to be called before the canvas's first move.
  return cacheSortingOrder.try_emplace(canvas, canvas->sortingOrder).first->second;
}

void CBBridgePanelBase::MoveCanvas(Handle<Canvas> canvas, int order) {
  // Entries whose renderer is gone have to go before the loop below uses the rest.
  std::erase_if(renderDic, [](const auto& entry) { return !entry.first; });
  // A tab view is a panel inside its window, whose sorting moves the tab's canvases too without the tab's effects: they
  // move by the change since they were last placed, not since the window's move, or they would sink under the tab.
  if (const auto placed = effectCanvasOrder.find(canvas); placed != effectCanvasOrder.end()) {
    for (const auto& [renderer, followed] : renderDic) {
      // If the canvas was last placed at 303 and now goes to 503, a renderer at 305 goes to 505
      // and stays 2 above it.
      if (followed == canvas) renderer->sortingOrder += order - placed->second;
    }
    placed->second = order;
  }
  canvas->SetOverrideSorting(true);
  canvas->SetSortingOrder(order);
}

int CBBridgePanelBase::baseCanvasSortingOrder() const { return baseCanvas ? baseCanvas->SortingOrder() : 0; }

// True once a canvas's authored order has been noted, so effects can be attached only after the
// canvas has been sorted.
bool CBBridgePanelBase::HasCanvas(Handle<Canvas> canvas) const { return cacheSortingOrder.contains(canvas); }

void CBBridgePanelBase::UpdateOrderByEffect(Handle<Canvas> canvas, int maxOrder,
                                            const std::vector<Handle<engine::Renderer>>& renderers) {
  if (!HasCanvas(canvas)) throw std::logic_error("That canvas is not one of " + Name());
  renderMaxOrder = maxOrder;
  for (const Handle<engine::Renderer> renderer : renderers) renderDic[renderer] = canvas;
  effectCanvasOrder[canvas] = canvas->SortingOrder();
}

void CBBridgePanelBase::UpdateOrderNewCanvas(Handle<Canvas> canvas, int offSet) {
  if (!canvas) return;
  if (!HasCanvas(baseCanvas)) throw std::logic_error(Name() + " has not been sorted yet");
  // With a base authored at 5 and now at 300, a canvas authored at 8 and an offset of 10 lands on
  // 10 + 300 + 8 - 5 = 313. Its authored order is noted before the new one is set.
  canvas->SetSortingOrder(offSet + baseCanvas->sortingOrder + AuthoredOrder(canvas) - AuthoredOrder(baseCanvas));
}

void CBBridgePanelBase::AddToManager(Handle<CBUIManager> manager, int poolID) {
  if (_curMnager) return;
  // Settled first, because the object is fetched by this name below.
  if (Name().empty()) _name = engine::InstanceOf(*this).type->Name();
  manager->AddPanel(this);
  _curMnager = manager;
  _root = Manager().Root();
  _uiCamera = Manager().UICamera();
  _width = CBGameUIManager::UI_Width();
  _height = CBGameUIManager::UI_Height();
  _panel = this;

  source = Manager().GetUISource(_name, poolID);
  source->SetActive(true);
  source->SetName(_name);
  InsertUnder(_root);
  AddToPanel(this);
  // Getting ready may already have led to the panel's disposal, and then there is nothing left to
  // place.
  if (!IsDisposed()) SetUIPosition(UIPositionDefine::CenterStretch);
}

void CBBridgePanelBase::InsertUnder(Handle<GameObject> container) {
  CGameObjectTool::InsertGamejectToParent(source, container, Layout());
}

void CBBridgePanelBase::Active() {
  // Skipped for a panel that is already active, or whose `_panel` is another one.
  if (_isActive != 1 && _panel == this) UpdateOrder();
  CBView::Active();
}

bool CBBridgePanelBase::CloseProtect() const { return closeProtect; }

void CBBridgePanelBase::SetCloseProtect(bool value) { closeProtect = value; }

void CBBridgePanelBase::Show() {
  // A repeated Show ends here, so the hooks and the port run once per showing.
  if (std::exchange(_isShow, true)) return;
  if (CloseProtect()) {
    // Lifted before Active and OnUnlock run, so both already find the panel unprotected.
    SetCloseProtect(false);
    Active();
    OnUnlock();
  } else if (isCached) {
    ShowFromCache();
  } else {
    Active();
    OnShow();
  }
  Ports().openFunctionStart(PanelName());
}

void CBBridgePanelBase::ShowFromCache() {
  InsertUnder(_root);
  SetVisible(true);  // It may have been hidden before it was parked.
  // Other panels may have opened while this one was parked, so its old order may no longer put it
  // on top.
  _panel->UpdateOrder();
  // Set directly, without CBView::Active, since parking left the object active.
  _isActive = 1;
  OnShowFromCache();
  // Cleared last, so OnShowFromCache still sees it set.
  isCached = false;
}

void CBBridgePanelBase::Hide() {
  if (!std::exchange(_isShow, false)) return;
  // Whoever parks the panel sets the flag before calling Hide; this class only reads and clears
  // it.
  if (isCached) {
    HideToCache();
  } else {
    UnActive();
    OnHide();
  }
  Ports().openFunctionEnd(PanelName());
}

void CBBridgePanelBase::HideToCache() {
  InsertUnder(Manager().HideRoot());
  _isActive = 0;
  OnHideFromCache();
}

// Runs OnShow and the port on each call, even if the panel is showing, and leaves the sorting and
// `_isActive` alone.
void CBBridgePanelBase::CacheShow() {
  _isShow = true;
  InsertUnder(_root);
  SetVisible(true);
  OnShow();
  Ports().openFunctionStart(PanelName());
}

void CBBridgePanelBase::CacheHide() {
  _isShow = false;
  source->GetTransform()->SetParent(Manager().Pool()->GetTransform());
  source->GetTransform()->SetLocalPosition(Vector3(0));
  OnHide();
  Ports().openFunctionEnd(PanelName());
}

void CBBridgePanelBase::Refresh() { OnRefresh(); }

void CBBridgePanelBase::BeRemoveFromWindow() { OnBeRemoveFromWindow(); }

void CBBridgePanelBase::RemoveFromWindow() {
  // Comes before Dispose, while the panel's object is still there to search for pooled widgets.
  if (const Handle<ObjPool> pool = Manager().GetObjPool(); source && pool) pool->ReleasePoolObj(source);
  if (!_curMnager) return;
  Dispose();
  _curMnager = nullptr;
}

void CBBridgePanelBase::BackShow() { WorldEvent::Dispatcher(EventConfig::OPEN_PANEL_EVENT, Any(Name())); }

void CBBridgePanelBase::OnAnimatorEvent(const std::string&) {}
void CBBridgePanelBase::OnShow() {}
void CBBridgePanelBase::OnHide() {}
void CBBridgePanelBase::OnUnlock() {}
void CBBridgePanelBase::OnShowFromCache() {}
void CBBridgePanelBase::OnHideFromCache() {}
void CBBridgePanelBase::OnBeRemoveFromWindow() {}

}  // namespace vorda
