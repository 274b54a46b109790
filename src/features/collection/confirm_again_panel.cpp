#include "features/collection/confirm_again_panel.h"

#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// With the common dialogs, so that it leaves the screen that asks open beneath it.
constexpr int kLayout = 2500;
/// The first line sits lower when it stands alone.
constexpr float kAloneY = 60;
constexpr float kWithWarningY = 88;

}  // namespace

void ConfirmAgainPanel::Show(Action<> onOk, const std::string& txt1, const std::string& txt2) {
  const Handle<ConfirmAgainPanel> dialog = CBGameUIManager::Instance()->OpenWindow<ConfirmAgainPanel>();
  if (!dialog) return;
  dialog->reply.Renew();
  dialog->onOk = std::move(onOk);
  dialog->txt1->SetText(txt1);
  dialog->txt2->SetText(txt2);
  const Handle<Transform> line = dialog->txt1->GetTransform();
  Vector3 position = line->LocalPosition();
  position.y = txt2.empty() ? kAloneY : kWithWarningY;
  line->SetLocalPosition(position);
}

int ConfirmAgainPanel::GetLayout() const { return kLayout; }

void ConfirmAgainPanel::OnReady() {
  btnCancel->AddClickEvent(Bind(this, &ConfirmAgainPanel::Close));
  btnOk->AddClickEvent(Bind(this, [this] { reply.Run(*this, onOk); }));
}

}  // namespace vorda
