// A second question before something that cannot be taken back.
#pragma once

#include <string>

#include "ui/dialogs/dialog_reply.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
}

namespace vorda {

class CBBridgeButton;

/// A question in the first line and, when there is one, a warning in the second. OK runs the action and closes;
/// Cancel only closes.
class ConfirmAgainPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(Action<> onOk, const std::string& txt1, const std::string& txt2);

  BIND Handle<engine::Text> txt1;
  BIND Handle<engine::Text> txt2;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<> onOk;
  DialogReply reply;
};

}  // namespace vorda
