#pragma once

#include <map>
#include <string>
#include <vector>

#include "ui/framework/view/cb_model.h"
#include "ui/framework/view/cb_view.h"

namespace engine {
class Canvas;
class Renderer;
}  // namespace engine

namespace vorda {

class CBUIManager;

/// What closing does to a panel. A real close destroys one of any type.
enum class UICacheType {
  RemoveWhenClose,
  /// It is parked, and destroyed by the next scene load.
  RemoveWhenSceneChange,
  /// It is destroyed, but its object is kept for the next opening.
  RemovePanelClassButCacheUISource,
  /// It is parked until the player goes back to the login.
  RemoveWhenBackToLogin,
};

/// A screen or a dialog. Its name is also that of its class and of its template under "UIMain/Panels/".
///
/// CBGameUIManager makes it, and it then sees `OnReady` once, any number of shows and hides, and `OnDispose` once.
class CBBridgePanelBase : public CBView {
 public:
  /// The step between the sorting orders of panels.
  static constexpr int RenderIncrease = 100;

  /// Named after its class, or `panelName`.
  CBBridgePanelBase();
  explicit CBBridgePanelBase(std::string panelName, bool isAuto = true);

  /// A panel without a model of its own shares the one plain model.
  static Handle<CBModelBase> Model() { return CBM::Value<CBModelBase>(); }

  const std::string& PanelName() const { return Name(); }
  bool HasShow() const { return _isShow; }
  /// Opening a panel closes the others of its layout.
  int Layout() const;
  /// Whether closing all panels takes this one too.
  virtual bool Remove() const;
  /// Whether it never counts as the top panel.
  virtual bool IgnoreLayerCount() const;
  /// Whether its object has a box collider. Culling goes by the registry's list of names instead.
  bool IsFullScreen() const { return _isFullScreen; }
  Handle<CBUIManager> CurManager() const { return _curMnager; }
  /// The reference size of the UI.
  float Width() const { return _width; }
  float Height() const { return _height; }

  // Navigation. The panel may be dead when these return, but can be used until the end of the frame.

  void Close();
  /// Closes the panel, and gives the one that it was opened from, opened again.
  virtual Handle<CBBridgePanelBase> Back();
  /// Opens a panel whose `Back` leads here.
  Handle<CBBridgePanelBase> GotoPanel(const std::string& panelName, bool closeThisPanel = true,
                                      bool disableSameLayer = true, bool isLockBelow = true);
  template <class T>
  Handle<T> GotoPanel(bool closeThisPanel = true, bool disableSameLayer = true, bool isLockBelow = true) {
    const std::string panelName(engine::TypeName<T>());
    return GotoPanel(panelName, closeThisPanel, disableSameLayer, isLockBelow).template As<T>();
  }

  /// Each setter sets the other value too, unless it is given nothing.
  Handle<CBBridgePanelBase> PrePanel() const { return _prePanel; }
  void SetPrePanel(Handle<CBBridgePanelBase> previous);
  const std::string& PrePanelName() const { return _prePanelName; }
  void SetPrePanelName(const std::string& previous);

  /// Moves another panel's object into this one's, on top, and makes it a sub-panel.
  void AddSubPanel(Handle<CBBridgePanelBase> subPanel);

  // Sorting.

  /// Gives the base canvas its order. The other canvases keep their authored distance from it.
  void UpdateOrder();
  int baseCanvasSortingOrder() const;
  bool HasCanvas(Handle<engine::Canvas> canvas) const;
  /// From now on the renderers move with the canvas, which must be one of the panel's.
  void UpdateOrderByEffect(Handle<engine::Canvas> canvas, int maxOrder,
                           const std::vector<Handle<engine::Renderer>>& renderers);
  /// Sorts a canvas that joins a panel which has been sorted already.
  void UpdateOrderNewCanvas(Handle<engine::Canvas> canvas, int offSet);

  // The manager's side.

  /// Registers the panel, takes its object, binds it and makes it ready.
  void AddToManager(Handle<CBUIManager> manager, int poolID = -1);
  void Show();
  void Hide();
  /// A cheaper pair for scripts, which only moves the object to the manager's pool and back.
  void CacheShow();
  void CacheHide();
  void Refresh();
  void BeRemoveFromWindow();
  /// Hands back the pooled widgets, and disposes of the panel.
  void RemoveFromWindow();
  void Active() override;

  /// The full-screen panels that covered this one have gone. The default announces it as opened.
  virtual void BackShow();
  /// A clip of the panel has passed an event; see CBAnimatorBase.
  virtual void OnAnimatorEvent(const std::string& eventName);

  UICacheType CacheType() const { return cacheType; }
  void SetCacheType(UICacheType value) { cacheType = value; }
  /// A sub-panel neither closes the panels of its layout nor takes part in culling.
  bool IsSubPanel() const { return _subPanel; }
  void SetIsSubPanel(bool value) { _subPanel = value; }
  /// No close affects the panel until it has been shown again.
  virtual bool CloseProtect() const;
  virtual void SetCloseProtect(bool value);
  /// Set from being parked until being shown again.
  bool isCached = false;
  /// The panel that this one sorts directly above.
  std::string parentPanleName;
  /// Set by the first sorting.
  Handle<engine::Canvas> baseCanvas;
  /// The highest order of the effect that was placed last.
  int renderMaxOrder = 0;
  Handle<CBBridgePanelBase> fatherPanel;
  std::vector<Handle<CBBridgePanelBase>> childPanelList;

 protected:
  /// Sets a canvas's order, and moves the renderers that were set in order over it along with it.
  void MoveCanvas(Handle<engine::Canvas> canvas, int order);
  virtual int GetLayout() const;
  virtual void OnShow();
  virtual void OnHide();
  /// In place of `OnShow` for a panel that was hidden under protection.
  virtual void OnUnlock();
  /// In place of `OnShow` and `OnHide` for a panel that is parked. Its object stays active meanwhile.
  virtual void OnShowFromCache();
  virtual void OnHideFromCache();
  virtual void OnBeRemoveFromWindow();

  bool _isShow = false;

 private:
  void InsertUnder(Handle<GameObject> container);
  void ShowFromCache();
  void HideToCache();
  int ChooseBaseOrder() const;
  /// Notes the canvas's order when it is first seen.
  int AuthoredOrder(Handle<engine::Canvas> canvas);

  Handle<CBUIManager> _curMnager;
  Handle<CBBridgePanelBase> _prePanel;
  std::string _prePanelName;
  bool _subPanel = false;
  float _width = 0;
  float _height = 0;
  UICacheType cacheType = UICacheType::RemoveWhenClose;
  bool closeProtect = false;
  std::map<Handle<engine::Canvas>, int> cacheSortingOrder;
  std::map<Handle<engine::Renderer>, Handle<engine::Canvas>> renderDic;
  /// The order of each canvas of `renderDic` when this panel last placed its effects against it.
  UNREFLECTED std::map<Handle<engine::Canvas>, int> effectCanvasOrder;
};

using ICBPanel = CBBridgePanelBase;

/// A panel with a model of its own.
template <class modelType>
class CBModelPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  REFLECTED static Handle<modelType> Model() { return CBM::Value<modelType>(); }
};

}  // namespace vorda
