/*
 * Connects help buttons to rows of the help table and shows a row's translated text in a scrolling
 * panel. Both a tap and ShowHelp end in HelpInfoPanel::Show, which opens the panel, sets the text
 * and keeps the callback until OnClose runs it.
 */
#include "ui/help/help_info.h"

#include "design/framework/locale/to_i18n.h"
#include "design/interface/panel_configs.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/scroll_view.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Room below the text at the end of the scroll.
constexpr float kTextMargin = 20;

}  // namespace

// HelpInfoManager

HelpInfoManager& HelpInfoManager::Instance() { return engine::Global<HelpInfoManager>(); }

void HelpInfoManager::Regist(Handle<CBBridgeButton> _btn) {
  // The handle is tested and the name read at tap time, so the row follows the button's name at
  // that moment.
  _btn->GetButton()->onClick.Add([button = _btn] {
    if (!button) return;
    if (const HelpInfoConfig* row = HelpInfoConfig::_()->GetData(button->FullName())) {
      HelpInfoPanel::Show(ToI18n(row->content), nullptr);
    }
  });
}

void HelpInfoManager::UnRegist(Handle<CBBridgeButton>) {}

// HelpInfoPanel

int HelpInfoPanel::GetLayout() const { return 5000; }

void HelpInfoPanel::OnReady() {
  btnBlank->AddClickEvent(Bind(this, &HelpInfoPanel::OnClose));
  Button->AddClickEvent(Bind(this, &HelpInfoPanel::OnClose));
}

void HelpInfoPanel::OnClose() {
  // The callbacks are taken out before they run, so a nested OnClose finds none left to repeat.
  const engine::Signal<> onClose = std::exchange(m_onCloseAction, {});
  onClose();
  Close();
}

void HelpInfoPanel::Show(const std::string& text, Action<> closedCallback) {
  const auto panel = CBGameUIManager::Instance()->Open<HelpInfoPanel>();
  if (!panel) return;
  panel->ToolText(text);
  panel->m_onCloseAction.Clear();
  if (closedCallback) panel->m_onCloseAction.Add(std::move(closedCallback));
}

void HelpInfoPanel::ShowHelp(const std::string& key, Action<> closedCallback) {
  if (const HelpInfoConfig* row = HelpInfoConfig::_()->GetData(key))
    Show(ToI18n(row->content), std::move(closedCallback));
}

void HelpInfoPanel::ToolText(const std::string& msg) {
  txtContent->SetText(msg);
  const Handle<RectTransform> content = scroll->content;
  // Only the height changes, and it depends on the text set above: a preferred height of 480 gives
  // 500.
  content->SetSizeDelta({content->SizeDelta().x, txtContent->PreferredHeight() + kTextMargin});
}

}  // namespace vorda
