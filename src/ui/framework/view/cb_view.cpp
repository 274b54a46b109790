/*
 * Carries a view from attachment to disposal. Attaching copies the panel, root and camera from the
 * container, lists the view there, binds its fields, runs its ready hook and then sizes the
 * container's touch blocker. Disposal runs the other way: the view's hook, its children from last
 * to first, then its source, which is destroyed or kept as the panel's cache type tells.
 * Activation, placement and the repeating hooks all act on the source in between.
 */
#include "ui/framework/view/cb_view.h"

#include <algorithm>
#include <ranges>
#include <stdexcept>

#include "core/objects/activation.h"
#include "engine/object/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/render/screen.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/field_binding.h"
#include "ui/framework/view/ugui_remove_events.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

struct Anchors {
  Vector2 min, max;
};

// Gives the lower left and upper right anchors as fractions of the parent, with y growing upwards.
// Equal anchors make a point, as (1, 1) twice for the upper right corner; `Left` runs from (0, 0)
// to (0, 1), the whole left edge.
Anchors AnchorsOf(UIPositionDefine preset) {
  using enum UIPositionDefine;
  switch (preset) {
    case Center: return {{0.5f, 0.5f}, {0.5f, 0.5f}};
    case CenterLeft: return {{0, 0.5f}, {0, 0.5f}};
    case Top: return {{0, 1}, {0, 1}};
    case TopLeft: return {{0.5f, 1}, {0.5f, 1}};
    case TopRight: return {{1, 1}, {1, 1}};
    case Bottom: return {{0.5f, 0}, {0.5f, 0}};
    case BottomLeft: return {{0, 0}, {0, 0}};
    case CenterRight:
    case BottomRight: return {{1, 0}, {1, 0}};
    case Left: return {{0, 0}, {0, 1}};
    case Middle: return {{0.5f, 0}, {0.5f, 1}};
    case Right: return {{1, 0}, {1, 1}};
    case TopStretch: return {{0, 1}, {1, 1}};
    case BottomStretch: return {{0, 0}, {1, 0}};
    case MiddleStretch: return {{0, 0.5f}, {1, 0.5f}};
    case CenterStretch: return {{0, 0}, {1, 1}};
  }
  throw std::invalid_argument("Unknown anchoring preset");
}

}  // namespace

CBView::CBView(std::string controlName, bool isAuto) : _name(std::move(controlName)), _isAutoActive(isAuto) {}

CBView::~CBView() = default;

const std::string& CBView::Name() const {
  if (_name.empty() && namedAfterClass) _name = std::string(engine::InstanceOf(*this).type->Name());
  return _name;
}

void CBView::SetSource(Handle<GameObject> object) { source = object; }

Handle<RectTransform> CBView::GetRectTransform() const { return source ? RectTransform::Of(source) : nullptr; }

void CBView::SetName(std::string value) {
  // From here on an empty name stays empty instead of turning into the class name.
  namedAfterClass = false;
  _name = std::move(value);
  if (source) source->SetName(_name);
}

std::string CBView::FullName() {
  if (_fullName.empty()) UpdateFullName();
  return _fullName;
}

// Walks from the source's parent up to the root, putting each name in front. For a view `c` on an
// object under `b` under `a`, the path grows from "b" to "a.b" and the full name is "a.b.c". The
// view needs its source here.
void CBView::UpdateFullName() {
  _pathName.clear();
  bool met = false;
  for (Handle<GameObject> above = source->Parent(); above && above != _root; above = above->Parent()) {
    _pathName = met ? above->Name() + "." + _pathName : above->Name();
    met = true;
  }
  _fullName = met ? _pathName + "." + Name() : Name();
}

Handle<CBView> CBView::AddView(Owned<CBView> view, Handle<GameObject> object) {
  // Owned before it is attached, so the view is kept alive while its fields are bound and its hook
  // runs.
  const Handle<CBView> child = ownViews.emplace_back(std::move(view));
  if (child->Name().empty()) child->_name = object->Name();
  child->SetSource(object);
  child->AddToPanel(this);
  return child;
}

void CBView::AddToPanel(Handle<CBView> container) {
  // These are copied before the fields are bound, as a child view attached during binding copies
  // them from this view in turn.
  _parrent = container;
  _root = container->_root;
  _uiCamera = container->_uiCamera;
  _panel = container->_panel;
  container->AddControl(this);
  FieldBinding::CustomCBView(this);
  Ready();
  // Comes after `Ready`, so that a call of `MarkFullScreen` in `OnReady` still counts.
  FitScreenBlocker();
}

void CBView::FitScreenBlocker() {
  const Handle<GameObject> container = _parrent ? _parrent->source : nullptr;
  if (!container) return;
  Handle<BoxCollider> blocker = container->GetComponent<BoxCollider>();
  if (blocker) _isFullScreen = true;
  if (!_isFullScreen) return;
  // A view that counted itself full-screen as it became ready gives its container the blocker that it lacked.
  if (!blocker) blocker = container->AddComponent<BoxCollider>();
  // A collider that the container already had is resized as well.
  blocker->size = Vector3(Screen::Size(), 1);
}

void CBView::RemoveFromPanel() {
  // Kept in a local, as `_parrent` is cleared before the last step. `_panel` has to stay set until
  // `Dispose` is done, because `ReleaseSource` reads it.
  const Handle<CBView> container = _parrent;
  container->RemoveControl(this);
  Dispose();
  _panel = nullptr;
  _parrent = nullptr;
  // May destroy this very view if the container owns it, so no member can be used after this.
  std::erase_if(container->ownViews, [](const Owned<CBView>& view) { return view->IsDead(); });
}

void CBView::AddControl(Handle<CBView> control) {
  // A panel is its own parent, so a view handed to itself is passed over and not listed as its own
  // child.
  if (control == this) return;
  if (std::ranges::find(_controls, control) != _controls.end()) {
    throw std::logic_error(_name + "======the panel has caontain this control ===" + control->_name);
  }
  _controls.push_back(control);
}

void CBView::RemoveControl(Handle<CBView> control) { std::erase(_controls, control); }

Handle<CBView> CBView::GetControl(std::string_view controlName) {
  if (controlName == _name) return this;
  // A child that was disposed of directly stays listed, but its handle tests false, so that is
  // checked before its name is read.
  const auto found =
      std::ranges::find_if(_controls, [&](Handle<CBView> control) { return control && control->_name == controlName; });
  return found == _controls.end() ? nullptr : *found;
}

void CBView::Ready() { OnReady(); }

void CBView::Dispose() {
  // The flag is set before the hook runs, so a hook that calls `Dispose` again returns here at
  // once.
  if (std::exchange(_isDisposed, true)) return;
  OnDispose();
  // The children are listed until all have gone, so that each can still find its siblings. A child that takes
  // another away from the list in the meantime does not stop the others from going.
  const std::vector<Handle<CBView>> children = _controls;
  for (const Handle<CBView>& child : children | std::views::reverse) {
    if (child) child->Dispose();
  }
  _controls.clear();
  ownViews.clear();
  ReleaseSource();
  source = nullptr;
  // Last, because handles to this view test false from then on, and the hook and the children may
  // still use them.
  MarkDead();
}

void CBView::ReleaseSource() {
  if (!source) return;
  // A view without a panel, or in a panel whose source is not cached, simply takes its object with
  // it.
  if (!_panel || _panel->CacheType() != UICacheType::RemovePanelClassButCacheUISource) return engine::Destroy(source);

  // The panel's whole tree is kept for its next opening, so a child's object can at most be hidden.
  if (_panel == this) {
    for (const auto control : source->GetComponentsInChildren<UGUIRemoveEvents>(true)) control->ResetEvents();
    // The cache keeps one object per name. One that it turns away would stay where it is, a closed panel still
    // showing, so it goes.
    if (!CBGameUIManager::Instance()->CacheUISource(_name, source)) engine::Destroy(source);
  } else if (!_panel->IsDisposed()) {
    SetVisible(false);
  }
}

void CBView::SetActive(bool active) {
  // The initial -1 equals neither 0 nor 1, so the first call goes through whichever way it
  // switches.
  if (_isActive == static_cast<int>(active)) return;
  active ? Active() : UnActive();
}

void CBView::Active() {
  // Done even when the view is active already, which shows a source that `SetVisible` had hidden.
  // `SetActive(true)` returns early in that case.
  SetVisible(true);
  // The state changes before the hook runs, so a hook that calls `Active` again does not run
  // itself a second time.
  if (std::exchange(_isActive, 1) != 1) onActive();
}

void CBView::UnActive() {
  SetVisible(false);
  if (std::exchange(_isActive, 0) != 0) onUnActive();
}

void CBView::CallActive() {
  SetVisible(true);
  onActive();
}

void CBView::CallUnActive() {
  SetVisible(false);
  onUnActive();
}

void CBView::SetVisible(bool visible) { ExtentionNorra::SafeSetActive(source, visible); }

void CBView::SetUIPosition(UIPositionDefine preset) {
  _UIPosition = preset;
  const Anchors anchors = AnchorsOf(preset);
  const Handle<RectTransform> rect = GetRectTransform();
  rect->SetAnchors(anchors.min, anchors.max);
  // With no extra size and no offset the rectangle equals the anchors' span: `CenterStretch` fills
  // the parent, while `Center`, whose anchors meet in one point, leaves it without any size.
  rect->SetSizeDelta(Vector2(0));
  rect->SetAnchoredPosition(Vector2(0));
}

Vector2 CBView::Position() const { return GetRectTransform()->AnchoredPosition(); }

void CBView::SetPosition(Vector2 position) { GetRectTransform()->SetAnchoredPosition(position); }

Vector2 CBView::Scale() const { return Vector2(source->GetTransform()->LocalScale()); }

void CBView::SetScale(Vector2 scale) { source->GetTransform()->SetLocalScale({scale, 0}); }

void CBView::Rotation(int degrees) { source->GetTransform()->SetLocalEulerAngles({0, 0, degrees}); }

void CBView::SetActiveUpdate(bool on) {
  SwitchRelay(_isActiveUpdate, on, &UpdateHandle::UpdateDelegete, &CBView::onUpdate);
}

void CBView::SetActiveLateUpdate(bool on) {
  SwitchRelay(_isActiveLateUpdate, on, &UpdateHandle::LateUpdateDelegete, &CBView::onLateUpdate);
}

void CBView::SetActiveFixedUpdate(bool on) {
  SwitchRelay(_isActiveFixedUpdate, on, &UpdateHandle::FixedUpdateDelegete, &CBView::onFixedUpdate);
}

void CBView::SwitchRelay(bool& isOn, bool on, Action<> UpdateHandle::*slot, void (CBView::*hook)()) {
  if (!on) {
    // Disables the relay for all three hooks but leaves the other switches set. With update and
    // late update on, clearing update stops both; setting late update again then does nothing, as
    // its switch is still on, whereas setting update enables the relay for both.
    if (source) ExtentionNorra::_Disable(source->GetComponent<UpdateHandle>());
  } else if (!isOn) {
    UpdateHandle& relay = *source->GetOrAddComponent<UpdateHandle>();
    relay.SetEnabled(true);
    // The source outlives the view until the end of the frame.
    relay.*slot = Bind(this, [this, hook] {
      if (!_isDisposed) (this->*hook)();
    });
  }
  isOn = on;
}

void CBView::OnRefresh() {}
void CBView::SetVarible(const std::string&, const Any&) {}
void CBView::OnReady() {}
void CBView::onActive() {}
void CBView::onUnActive() {}
void CBView::OnDispose() {}
void CBView::onUpdate() {}
void CBView::onLateUpdate() {}
void CBView::onFixedUpdate() {}

namespace ExtentionGame {

void _Active(Handle<CBView> view) { _SetActive(view, true); }

void _Deactive(Handle<CBView> view) { _SetActive(view, false); }

void _SetActive(Handle<CBView> view, bool isActive) {
  // A disposed view is passed over like a null one, as its handle tests false.
  if (view) view->SetVisible(isActive);
}

}  // namespace ExtentionGame
}  // namespace vorda
