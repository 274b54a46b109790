#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/any.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "ui/framework/view/bind.h"

namespace engine {
class Camera;
}

namespace vorda {

class CBBridgePanelBase;
class UpdateHandle;

/// The anchoring presets of a view. Mind that `CenterRight` is the lower right corner, `Top` the upper left one and
/// `TopLeft` the middle of the top edge.
enum class UIPositionDefine {
  Center,
  CenterLeft,
  CenterRight,
  Top,
  TopLeft,
  TopRight,
  Bottom,
  BottomLeft,
  BottomRight,
  Left,
  Middle,
  Right,
  TopStretch,
  BottomStretch,
  MiddleStretch,
  CenterStretch,
};

/// A piece of screen logic: a panel, a control, a cell. It is no component, but stands for one object, its source.
///
/// Views form a tree under their panel. Attaching one binds its fields (see bind.h) and then runs `OnReady`. Disposing
/// of one disposes of its children and destroys its source; from then on its handles test false.
class CBView : public engine::Object {
 public:
  explicit CBView(std::string controlName = "", bool isAuto = true);
  CBView(const CBView&) = delete;
  ~CBView() override;

  Handle<GameObject> Source() const { return source; }
  void SetSource(Handle<GameObject> object);
  /// Absent when the source has a plain transform.
  Handle<RectTransform> GetRectTransform() const;

  /// A panel made with no name is named after its class, as it is first read.
  const std::string& Name() const;
  /// Renames the source too.
  void SetName(std::string value);
  /// The names from below the UI root down to this view, joined by dots, as they were when it was first asked for.
  std::string FullName();
  void UpdateFullName();

  // The tree.

  /// Makes a child view of a class on an object, named after it, and attaches it.
  template <std::derived_from<CBView> T>
  Handle<T> AddView(Handle<GameObject> object) {
    Owned<T> view = MakeOwned<T>();
    const Handle<T> handle = view;
    AddView(std::move(view), object);
    return handle;
  }
  /// The same for a view that the caller has made and prepared. It keeps its name if it has one.
  Handle<CBView> AddView(Owned<CBView> view, Handle<GameObject> object);
  /// Attaches a view that has its source. Unlike `AddView` this leaves it to the caller to keep the view alive.
  void AddToPanel(Handle<CBView> container);
  /// Detaches the view and disposes of it.
  void RemoveFromPanel();
  /// Lists a child, which is then disposed of with this view. Throws std::logic_error when it is listed already.
  void AddControl(Handle<CBView> control);
  void RemoveControl(Handle<CBView> control);
  /// This view or one of its direct children.
  Handle<CBView> GetControl(std::string_view controlName);
  const std::vector<Handle<CBView>>& GetAllControls() const { return _controls; }

  /// A panel is its own parent and its own panel.
  Handle<CBView> Parent() const { return _parrent; }
  Handle<CBBridgePanelBase> CurPanel() const { return _panel; }
  Handle<GameObject> Root() const { return _root; }
  Handle<engine::Camera> UiCamera() const { return _uiCamera; }
  /// The nearest view of that class above this one.
  template <class T>
  Handle<T> GetParent() const {
    for (Handle<CBView> view = _parrent; view; view = view->_parrent) {
      if (const Handle<T> found = view.As<T>()) return found;
      if (view->_parrent == view) break;
    }
    return nullptr;
  }

  void Ready();
  /// Only the first call does anything.
  void Dispose();
  bool IsDisposed() const { return _isDisposed; }

  // Activation. The hooks run once for each change, and a new view has no state to change from.

  /// True until the view is first deactivated.
  bool IsActive() const { return _isActive != 0; }
  void SetActive(bool active);
  virtual void Active();
  void UnActive();
  /// These two show or hide the source and run the hook, whatever the state is, and leave the state as it is.
  virtual void CallActive();
  virtual void CallUnActive();
  /// Shows or hides the source, and nothing more.
  void SetVisible(bool visible);

  // Placement.

  UIPositionDefine UIPosition() const { return _UIPosition; }
  /// The rectangle becomes exactly what the preset's anchors span.
  void SetUIPosition(UIPositionDefine preset);
  /// The anchored position.
  Vector2 Position() const;
  void SetPosition(Vector2 position);
  Vector2 Scale() const;
  void SetScale(Vector2 scale);
  void Rotation(int degrees);

  /// A panel is refreshed whenever it is found to be on top; any other view by its owner.
  virtual void OnRefresh();
  /// Takes a named parameter, which means whatever the class wants it to.
  virtual void SetVarible(const std::string& variable, const Any& value);

  // These two are for the view's owner; the framework does not read them.
  Any UserData;
  bool IsAutoActive() const { return _isAutoActive; }
  void SetIsAutoActive(bool value) { _isAutoActive = value; }

 protected:
  /// Once, when the view's fields are bound and its children are ready.
  virtual void OnReady();
  virtual void onActive();
  virtual void onUnActive();
  /// Once, while the children and the source are still there.
  virtual void OnDispose();

  /// Each of the three repeating hooks runs only after its switch is set, while the source is active. They share one
  /// relay, so clearing any switch stops all three, until one that is clear is set again.
  void SetActiveUpdate(bool on);
  void SetActiveLateUpdate(bool on);
  void SetActiveFixedUpdate(bool on);
  virtual void onUpdate();
  virtual void onLateUpdate();
  virtual void onFixedUpdate();
  /// Counts it as full-screen, as a box collider on its container does; called as it becomes ready, it gives the
  /// container a collider as large as the screen, which keeps touches from the world behind it.
  void MarkFullScreen() { _isFullScreen = true; }
  /// For a class that releases its view by other means than `Dispose`.
  void SetIsDisposed(bool value) { _isDisposed = value; }

 private:
  friend class CBBridgePanelBase;

  void FitScreenBlocker();
  void ReleaseSource();
  UNREFLECTED void SwitchRelay(bool& isOn, bool on, Action<> UpdateHandle::*slot, void (CBView::*hook)());

  Handle<GameObject> source;
  Handle<GameObject> _root;
  Handle<engine::Camera> _uiCamera;
  Handle<CBBridgePanelBase> _panel;
  Handle<CBView> _parrent;
  /// In the order of attaching.
  std::vector<Handle<CBView>> _controls;
  UNREFLECTED std::vector<Owned<CBView>> ownViews;
  mutable std::string _name;
  /// Whether an empty `_name` stands for the short name of the run-time class: until a name is given.
  UNREFLECTED bool namedAfterClass = false;
  /// The dotted names of the objects between the root and the view's object.
  std::string _pathName;
  std::string _fullName;
  /// -1 until it is first activated or deactivated, then 1 or 0.
  int _isActive = -1;
  UIPositionDefine _UIPosition = UIPositionDefine::Center;
  /// The container has a box collider, which keeps touches from the world behind it.
  bool _isFullScreen = false;
  bool _isAutoActive = true;
  bool _isDisposed = false;
  bool _isActiveUpdate = false;
  bool _isActiveLateUpdate = false;
  bool _isActiveFixedUpdate = false;
};

using ICBControl = CBView;

/// These show and hide a view's source behind its back: its state stays, and no hook runs.
namespace ExtentionGame {

void _Active(Handle<CBView> view);
void _Deactive(Handle<CBView> view);
void _SetActive(Handle<CBView> view, bool isActive);

}  // namespace ExtentionGame
}  // namespace vorda
