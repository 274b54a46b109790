// The help texts of the screens: buttons that open them, and the panel that shows them.
#pragma once

#include <string>

#include "engine/object/signal.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace engine {
class ScrollView;
class Text;
}  // namespace engine

namespace vorda {

class CBBridgeButton;

/// Gives help buttons their texts, by the buttons' full names in the help table.
class HelpInfoManager : public engine::Object {
 public:
  static HelpInfoManager& Instance();

  /// A tap opens the help whose key is the button's full name; without one it does nothing.
  void Regist(Handle<CBBridgeButton> _btn);
  /// A registered button keeps its help for as long as it lives.
  void UnRegist(Handle<CBBridgeButton> _btn);
};

/// A help text that scrolls.
class HelpInfoPanel : public CBBridgePanelBase {
 public:
  using CBBridgePanelBase::CBBridgePanelBase;

  /// `closedCallback` replaces the earlier ones, and runs when a button closes the panel.
  static void Show(const std::string& text, Action<> closedCallback);
  /// Shows the help of that key, if the table has one.
  static void ShowHelp(const std::string& key, Action<> closedCallback);
  void ToolText(const std::string& msg);

  BIND Handle<engine::Text> txtContent;
  BIND Handle<engine::ScrollView> scroll;
  BIND Handle<CBBridgeButton> btnBlank;
  BIND Handle<CBBridgeButton> Button;
  engine::Signal<> m_onCloseAction;

 protected:
  int GetLayout() const override;
  void OnReady() override;

 private:
  void OnClose();
};

}  // namespace vorda
