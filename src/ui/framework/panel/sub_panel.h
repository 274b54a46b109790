// Parts of a screen that know the class of their host. An override of `OnReady` calls the base's first.
#pragma once

#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

/// A plain view inside its host.
template <class ParentPanel>
class CBSubPanel : public CBView {
 public:
  REFLECTED virtual void ShowHide(bool isShow) { isShow ? Show() : Hide(); }
  REFLECTED virtual void Show() { Active(); }
  REFLECTED virtual void Hide() { UnActive(); }

  /// Absent when the container is of another class.
  REFLECTED Handle<ParentPanel> parentPanel;

 protected:
  void OnReady() override {
    CBView::OnReady();
    parentPanel = Parent().template As<ParentPanel>();
  }
};

/// A panel that is bound as a field of its host, or opened by itself while the host is open.
///
/// `Show` and `Hide` here are for the host to call. They hide those of the base, which the manager goes on using.
template <class ParentPanel>
class SubPanel : public CBBridgePanelBase {
 public:
  REFLECTED virtual void ShowHide(bool show) { show ? Show() : Hide(); }
  REFLECTED virtual void Show() { Active(); }
  REFLECTED virtual void Hide() { UnActive(); }

  /// Absent when the host is neither the container nor open.
  REFLECTED Handle<ParentPanel> parentPanel;

 protected:
  void OnReady() override {
    CBBridgePanelBase::OnReady();
    parentPanel = Parent().template As<ParentPanel>();
    if (!parentPanel) parentPanel = CBGameUIManager::Instance()->GetPanel<ParentPanel>();
    SetIsSubPanel(true);
  }
};

}  // namespace vorda
