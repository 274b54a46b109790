// The common confirm dialog, and the one that also shows a purchase's before and after.
#pragma once

#include <optional>
#include <string>
#include <utility>

#include "ui/dialogs/dialog_reply.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Asks the player to confirm. Ticking "Tips" under a skip key skips it, running OK at once, for the rest of the day.
class DialogPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(const std::string& text, Action<> onOk, Action<> onCancel);
  /// A caption that is absent and has no action hides its button; an empty one keeps the template's caption.
  static void Show(const std::string& text, const std::optional<std::string>& okText,
                   const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                   const std::string& skipKey);
  void ToolText(const std::string& msg);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<engine::Toggle> Tips;

 protected:
  template <class T>
  static void ShowSkippable(const std::string& text, const std::optional<std::string>& okText,
                            const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                            const std::string& skipKey);
  /// Keeps the actions, which replace those of an earlier show.
  void Keep(Action<> ok, Action<> cancel);
  /// Both buttons where the template has them, with its captions.
  void ShowTemplateButtons();
  int GetLayout() const override;
  void OnReady() override;

  Action<> onCancel;
  Action<> onOk;
  /// The key of the day on which the player asked not to be asked again.
  std::string TipsTag;

 private:
  void Answer(bool isOk);
  void OnTipsChanged(bool isOn);
  void SetButtons(const std::optional<std::string>& okText, const std::optional<std::string>& cancelText);
  DialogReply reply;
  /// Where the template puts the OK and the Cancel button.
  Vector2 authoredX{0};
  /// The captions that the template gives the OK and the Cancel button.
  std::pair<std::string, std::string> authoredCaptions;
};

/// The confirm dialog of a purchase, with what the player holds before and after it.
class ReconfirmPanel : public DialogPanel {
 public:
  using DialogPanel::DialogPanel;

  static void Show(const std::string& text1, const std::string& text2, const std::string& text3, Action<> onOk,
                   Action<> onCancel, bool bTips);
  static void Show(const std::string& text, const std::optional<std::string>& okText,
                   const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                   const std::string& skipKey);

  BIND Handle<engine::Text> txtBeforeBuy;
  BIND Handle<engine::Text> txtAfterBuy;
  BIND_INACTIVE Handle<GameObject> txtTips;
};

}  // namespace vorda
