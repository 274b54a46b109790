/*
 * Asks a question and passes the answer to one of three callbacks. Show opens the dialog and Fill
 * stores the callbacks; each button then runs its own and ends in ClearAndClose, while a hide
 * without a button falls to OnHide, which answers no.
 */
#include "story/panels/dialog_panel_story.h"

#include "design/framework/locale/to_i18n.h"
#include "story/panels/memories_panel.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

void DialogPanelStory::Show(const std::string& text, Action<> onOk, Action<> onCancel, Action<> onBack) {
  const Handle<DialogPanelStory> dialog = CBGameUIManager::Instance()->Open<DialogPanelStory>();
  // If the dialog can't be opened, none of the callbacks runs.
  if (dialog) dialog->Fill(text, onOk, onCancel, onBack);
}

void DialogPanelStory::Fill(const std::string& text, Action<> ok, Action<> cancel, Action<> back) {
  txtContent->SetText(text);
  onOk = ok;
  onCancel = cancel;
  onBack = back;
  // A story replayed from the memories may also be left.
  const bool isMemories = static_cast<bool>(MemoriesPanel::currentCProcess);
  // In a replay the canvas with the way back takes the place of the plain yes and no buttons; the
  // two sets are never switched on together.
  backCanvas->GetGameObject()->SetActive(isMemories);
  btnOk->Source()->SetActive(!isMemories);
  btnCancel->Source()->SetActive(!isMemories);
  tips->GetGameObject()->SetActive(isMemories && MemoriesPanel::hasReward);
  tips->SetText(ExtentionNorra::ToI18n("StoryReward-Tips"));
}

void DialogPanelStory::OnReady() {
  CBBridgePanelBase::OnReady();
  btnCancel->AddClickEvent(Bind(this, &DialogPanelStory::Cancel));
  // Both pairs of yes and no buttons share their handlers, so the answer is the same whichever
  // pair is showing.
  btnCancel1->AddClickEvent(Bind(this, &DialogPanelStory::Cancel));
  btnOk->AddClickEvent(Bind(this, &DialogPanelStory::OKAction));
  btnOk1->AddClickEvent(Bind(this, &DialogPanelStory::OKAction));
  btnBack->AddClickEvent(Bind(this, &DialogPanelStory::GoBack));
}

void DialogPanelStory::OKAction() {
  // A local copy keeps the callback whole while it runs, even if it refills this dialog or clears
  // the member.
  const Action<> call = onOk;
  call();
  ClearAndClose();
}

void DialogPanelStory::Cancel() {
  const Action<> call = onCancel;
  call();
  ClearAndClose();
}

void DialogPanelStory::GoBack() {
  const Action<> call = onBack;
  call();
  ClearAndClose();
}

void DialogPanelStory::ClearAndClose() {
  // Both are emptied before Close, because hiding runs whatever onCancel still holds: a yes would
  // otherwise be followed by a no.
  onOk = nullptr;
  onCancel = nullptr;
  Close();
}

void DialogPanelStory::OnHide() {
  CBBridgePanelBase::OnHide();
  // Taken out of the member before the call, so that hiding again, even from within the callback,
  // can't give the same answer twice.
  const Action<> cancel = std::exchange(onCancel, nullptr);
  cancel();
}

int DialogPanelStory::GetLayout() const { return 2500; }

}  // namespace vorda
