/*
 * Shows small questions and runs the action that goes with the player's answer. A static Show
 * opens the dialog, renews its reply and stores the caller's actions; the button handlers, wired
 * in OnReady, pick up the stored action at the click. So a dialog that is already open can be
 * shown again with other actions. DecomposeDialog2 may skip the question, going by a time saved in
 * the player preferences.
 */
#include "ui/dialogs/choice_dialogs.h"

#include "core/text/text.h"
#include "core/time/util_time.h"
#include "core/util/preferences.h"
#include "core/util/values.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kDialogLayout = 2500;
constexpr int kQuestionLayout = 1000;

template <class T>
Handle<T> OpenDialog() {
  return CBGameUIManager::Instance()->Open<T>();
}

/// Whether the tag was ticked on the calendar day of the server's clock.
bool WasTickedToday(const std::string& confirmTag) {
  // Text that does not parse counts as 0, the same as a removed tick.
  const int64_t ticked = TryParse<int64_t>(UtilNorra::ReadPlayerPrefs<std::string>(confirmTag)).value_or(0);
  const DateTime day = UtilGame::ConvertIntDateTime(static_cast<double>(ticked));
  const DateTime now = PlayerResources::Instance()->Now();
  // Compares dates and not a span of 24 hours: a tick at 23:59 has lapsed at 00:01, one at 00:05
  // holds until midnight.
  return day.Year() == now.Year() && day.Month() == now.Month() && day.Day() == now.Day();
}

}  // namespace

// DecomposeDialog2

int DecomposeDialog2::GetLayout() const { return 101; }

void DecomposeDialog2::OnReady() {
  btnOk->AddClickEvent(Bind(this, [this] { reply.Run(*this, onOk); }));
  btnCancel->AddClickEvent(Bind(this, [this] { reply.Run(*this, onCancel); }));
  Tips->onValueChanged.Add(Bind(this, &DecomposeDialog2::OnTipsChanged));
}

void DecomposeDialog2::OnTipsChanged(bool isOn) {
  // Saved at the moment of the change, so the tick counts even if the player then cancels. It is
  // written as text because WasTickedToday reads text.
  const std::string ticked = isOn ? std::to_string(PlayerResources::Instance()->UpdateServerTime()) : "0";
  UtilNorra::WritePlayerPrefs(TipsTag, ticked);
}

bool DecomposeDialog2::Show(Action<> onOk, Action<> onCancel, const std::string& txt, bool confirm,
                            const std::string& confirmTag) {
  // Without `confirm` the dialog opens whatever is saved under the tag.
  if (confirm && WasTickedToday(confirmTag)) {
    if (onOk) onOk();
    return false;
  }
  const Handle<DecomposeDialog2> dialog = OpenDialog<DecomposeDialog2>();
  dialog->reply.Renew();
  // Replaced even by an empty action, unlike the cancel action below.
  dialog->onOk = std::move(onOk);
  // An open dialog shown again without a Cancel of its own keeps the one it has.
  if (onCancel) dialog->onCancel = std::move(onCancel);
  if (ExtentionBase::NotEmpty(txt)) {
    dialog->_txt_DecomposeDialog2->SetText(txt);
    // Each show with a text of its own trades the two buttons' places.
    const Handle<RectTransform> ok = dialog->btnOk->GetRectTransform();
    const Handle<RectTransform> cancel = dialog->btnCancel->GetRectTransform();
    // Kept first, because the next line overwrites it.
    const Vector2 okPlace = ok->AnchoredPosition();
    ok->SetAnchoredPosition(cancel->AnchoredPosition());
    cancel->SetAnchoredPosition(okPlace);
  }
  // As in the confirm dialog: a tick left from the show before belongs to the tag before.
  dialog->Tips->SetIsOnWithoutNotify(false);
  dialog->Tips->GetGameObject()->SetActive(confirm);
  // Changed only after the silent reset above. A reset that notified would reach OnTipsChanged
  // with the old tag and write 0 over its tick.
  dialog->TipsTag = confirmTag;
  return true;
}

// DialogSelectPanel

int DialogSelectPanel::GetLayout() const { return kDialogLayout; }

void DialogSelectPanel::OnReady() {
  btnLeft->AddClickEvent(Bind(this, [this] { reply.Run(*this, OnLeftCB); }));
  btnRight->AddClickEvent(Bind(this, [this] { reply.Run(*this, OnRightCB); }));
  // Goes past the reply, so neither action runs.
  btnBlank->AddClickEvent(Bind(this, &DialogSelectPanel::Close));
}

// Sets the actions only; the texts stay as the dialog has them.
void DialogSelectPanel::ShowDefault(Action<> cbLeft, Action<> cbRight) {
  const Handle<DialogSelectPanel> dialog = OpenDialog<DialogSelectPanel>();
  dialog->reply.Renew();
  dialog->OnLeftCB = std::move(cbLeft);
  dialog->OnRightCB = std::move(cbRight);
}

void DialogSelectPanel::Show(const std::string& title, const std::string& content, const std::string& leftName,
                             const std::string& rightName, Action<> cbLeft, Action<> cbRight) {
  ShowDefault(std::move(cbLeft), std::move(cbRight));
  // ShowDefault returns nothing, so the dialog it opened is fetched again by its type.
  const Handle<DialogSelectPanel> dialog = CBGameUIManager::Instance()->GetPanel<DialogSelectPanel>();
  dialog->txtTitle->SetText(title);
  dialog->txtContent->SetText(content);
  dialog->txtLeftName->SetText(leftName);
  dialog->txtRightName->SetText(rightName);
}

// DialogTogglePanel

int DialogTogglePanel::GetLayout() const { return kDialogLayout; }

void DialogTogglePanel::OnReady() {
  btnOk->AddClickEvent(Bind(this, [this] { reply.Run(*this, onOk); }));
  btnCancel->AddClickEvent(Bind(this, [this] { reply.Run(*this, onCancel); }));
  tglTips->onValueChanged.Add(Bind(this, [this](bool isOn) {
    // Tested at each change, since Show sets the state while no action is stored.
    if (onChange) onChange(isOn);
  }));
}

// The answers carry no state of the toggle. A caller that needs it starts from its own `isOn` and
// follows `onChange`.
void DialogTogglePanel::Show(const std::string& content, const std::string& tips, bool isOn, Action<bool> onChange,
                             Action<> onOk, Action<> onCancel) {
  const Handle<DialogTogglePanel> dialog = OpenDialog<DialogTogglePanel>();
  dialog->reply.Renew();
  dialog->txtContent->SetText(content);
  dialog->txtTips->SetText(tips);
  dialog->onOk = std::move(onOk);
  dialog->onCancel = std::move(onCancel);
  // The caller hears the player's changes, not the one that sets the state it asked for. An open dialog shown again
  // hands the toggle to the new caller alone: the one before has had its answer.
  dialog->onChange = nullptr;
  dialog->tglTips->SetIsOn(isOn);
  dialog->onChange = std::move(onChange);
}

// TwoChoiceDialog

int TwoChoiceDialog::GetLayout() const { return kQuestionLayout; }

// Serves the derived dialogs too; they add only texts.
void TwoChoiceDialog::OnReady() {
  btnLeft->AddClickEvent(Bind(this, [this] { reply.Run(*this, callbackLeft); }));
  btnRight->AddClickEvent(Bind(this, [this] { reply.Run(*this, callbackRight); }));
}

// Both actions are replaced, even by empty ones, so none from an earlier show remains.
void TwoChoiceDialog::Ask(Action<> left, Action<> right) {
  reply.Renew();
  callbackLeft = std::move(left);
  callbackRight = std::move(right);
}

// DialogDownload

void DialogDownload::Show(uint32_t size, Action<> leftCallback, Action<> rightCallback) {
  const Handle<DialogDownload> dialog = OpenDialog<DialogDownload>();
  dialog->Ask(std::move(leftCallback), std::move(rightCallback));
  // The size is in bytes and ends at 4294967295, just under 4 GiB; a larger count would wrap on
  // its way into uint32_t.
  dialog->txtSize->SetText(UtilGame::ParseToMKB(size));
}

// DialogDynamic

void DialogDynamic::Show(const std::string& text, const std::string& leftText, Action<> leftCallback,
                         const std::string& rightText, Action<> rightCallback) {
  const Handle<DialogDynamic> dialog = OpenDialog<DialogDynamic>();
  dialog->Ask(std::move(leftCallback), std::move(rightCallback));
  dialog->txtContent->SetText(text);
  dialog->txtLeft->SetText(leftText);
  dialog->txtRight->SetText(rightText);
}

}  // namespace vorda
