#pragma once

#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

/// The question of the story panel's skip button: yes, no and, while a story replayed from the memories runs, back.
/// Closing it in any other way, by its template's close mark or the back key, counts as no.
class DialogPanelStory : public CBBridgePanelBase {
 public:
  static void Show(const std::string& text, Action<> onOk, Action<> onCancel, Action<> onBack);

  void OKAction();
  void ClearAndClose();

  BIND Handle<engine::Text> txtContent;
  BIND Handle<CBBridgeButton> btnCancel;
  BIND Handle<CBBridgeButton> btnOk;
  BIND Handle<CBBridgeButton> btnBack;
  BIND Handle<CBBridgeButton> btnCancel1;
  BIND Handle<CBBridgeButton> btnOk1;
  BIND Handle<engine::Text> tips;
  BIND Handle<engine::RectTransform> backCanvas;

 protected:
  void OnReady() override;
  void OnHide() override;
  int GetLayout() const override;

 private:
  void Fill(const std::string& text, Action<> ok, Action<> cancel, Action<> back);
  void Cancel();
  void GoBack();

  Action<> onCancel;
  Action<> onOk;
  Action<> onBack;
};

}  // namespace vorda
