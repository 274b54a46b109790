// The smaller dialogs: one that is asked once a day, two choices, an option, a download and free captions.
#pragma once

#include <cstdint>
#include <string>

#include "ui/dialogs/dialog_reply.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class Text;
class Toggle;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Asks before something is taken apart. Ticked, it is not asked again on the same calendar day, under its tag.
class DecomposeDialog2 : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// False when the player has said not to ask again today, and `onOk` has run at once. A text of its own trades the
  /// places of the OK and the Cancel button; without one, the dialog's text and places stay as they are.
  static bool Show(Action<> onOk, Action<> onCancel, const std::string& txt, bool confirm,
                   const std::string& confirmTag);

  BIND Handle<engine::Text> _txt_DecomposeDialog2;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<engine::Toggle> Tips;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void OnTipsChanged(bool isOn);

  Action<> onCancel;
  Action<> onOk;
  std::string TipsTag;
  DialogReply reply;
};

/// Two choices under a title. The background closes it without either.
class DialogSelectPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void ShowDefault(Action<> cbLeft, Action<> cbRight);
  static void Show(const std::string& title, const std::string& content, const std::string& leftName,
                   const std::string& rightName, Action<> cbLeft, Action<> cbRight);

  BIND_PATH("dialog/_txt_select_title") Handle<engine::Text> txtTitle;
  BIND Handle<engine::Text> txtContent;
  BIND_PATH("dialog/btnLeft/_txt_cancel") Handle<engine::Text> txtLeftName;
  BIND_PATH("dialog/btnRight/_txt_ok") Handle<engine::Text> txtRightName;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> btnLeft;
  BIND Handle<CBBridgeButton> btnRight;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<> OnLeftCB;
  Action<> OnRightCB;
  DialogReply reply;
};

/// A confirm dialog with an option whose every change the caller hears.
class DialogTogglePanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  static void Show(const std::string& content, const std::string& tips, bool isOn, Action<bool> onChange, Action<> onOk,
                   Action<> onCancel);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<engine::Toggle> tglTips;
  BIND Handle<engine::Text> txtTips;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnOk;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  Action<> onCancel;
  Action<> onOk;
  Action<bool> onChange;
  DialogReply reply;
};

/// A question with two answers, each of which runs the action that came with the show and closes.
class TwoChoiceDialog : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  BIND Handle<CBBridgeButton> btnLeft;
  BIND Handle<CBBridgeButton> btnRight;

 protected:
  int GetLayout() const override;
  void OnReady() override;
  /// A new show, with the actions of its two answers.
  void Ask(Action<> left, Action<> right);

 private:
  Action<> callbackLeft;
  Action<> callbackRight;
  DialogReply reply;
};

/// Asks whether to download so many bytes.
class DialogDownload : public TwoChoiceDialog {
 public:
  using TwoChoiceDialog::TwoChoiceDialog;

  static void Show(uint32_t size, Action<> leftCallback, Action<> rightCallback);

  BIND Handle<engine::Text> txtSize;
};

/// A question whose two answers the caller names.
class DialogDynamic : public TwoChoiceDialog {
 public:
  using TwoChoiceDialog::TwoChoiceDialog;

  static void Show(const std::string& text, const std::string& leftText, Action<> leftCallback,
                   const std::string& rightText, Action<> rightCallback);

  BIND Handle<engine::Text> txtContent;
  BIND_PATH("dialog/btnLeft/_label") Handle<engine::Text> txtLeft;
  BIND_PATH("dialog/btnRight/_label") Handle<engine::Text> txtRight;
};

}  // namespace vorda
