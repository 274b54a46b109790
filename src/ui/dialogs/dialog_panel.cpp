/*
 * Shows confirm dialogs with OK and Cancel and, given a key, lets the player skip the question for
 * the rest of the day. OnReady notes the buttons' own captions and places, and each show goes back
 * to them before it changes the buttons. ShowSkippable is the path shared by both classes: it
 * looks for a saved skip, then opens the panel, keeps the actions and lays out the buttons by
 * them.
 */
#include "ui/dialogs/dialog_panel.h"

#include "core/text/text.h"
#include "core/time/date_time.h"
#include "core/util/preferences.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "player/player_resources.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kLayout = 2500;

int Today() { return ExtentionBase::_TotalDays(PlayerResources::Instance()->Now()); }

void PlaceX(Handle<CBBridgeButton> button, float x) {
  const Handle<RectTransform> rect = button->GetRectTransform();
  rect->SetAnchoredPosition({x, rect->AnchoredPosition().y});
}

}  // namespace

// DialogPanel

int DialogPanel::GetLayout() const { return kLayout; }

void DialogPanel::OnReady() {
  // Both numbers are horizontal places: x holds that of OK, y that of Cancel. They must be read
  // before a show moves the buttons.
  authoredX = {btnOk->GetRectTransform()->AnchoredPosition().x, btnCancel->GetRectTransform()->AnchoredPosition().x};
  authoredCaptions = {btnOk->text->GetText(), btnCancel->text->GetText()};
  btnOk->AddClickEvent(Bind(this, [this] { Answer(true); }));
  btnCancel->AddClickEvent(Bind(this, [this] { Answer(false); }));
  Tips->onValueChanged.Add(Bind(this, &DialogPanel::OnTipsChanged));
}

void DialogPanel::Keep(Action<> ok, Action<> cancel) {
  reply.Renew();
  onOk = std::move(ok);
  onCancel = std::move(cancel);
}

void DialogPanel::Answer(bool isOk) { reply.Run(*this, isOk ? onOk : onCancel); }

// Written at the change, whichever button follows. 0 lies below the current day, so the question
// returns.
void DialogPanel::OnTipsChanged(bool isOn) { UtilNorra::WritePlayerPrefs(TipsTag, isOn ? Today() : 0); }

void DialogPanel::ToolText(const std::string& msg) { txtContent->SetText(msg); }

void DialogPanel::ShowTemplateButtons() {
  btnOk->text->SetText(authoredCaptions.first);
  btnCancel->text->SetText(authoredCaptions.second);
  btnOk->SetActive(true);
  btnCancel->SetActive(true);
  PlaceX(btnOk, authoredX.x);
  PlaceX(btnCancel, authoredX.y);
}

void DialogPanel::SetButtons(const std::optional<std::string>& okText, const std::optional<std::string>& cancelText) {
  // An open dialog may have hidden a button, or given it a caption, for the show before.
  ShowTemplateButtons();
  // An empty caption keeps the dialog's own text and, unlike an absent one, the button.
  if (okText && ExtentionBase::NotEmpty(*okText)) btnOk->text->SetText(*okText);
  if (cancelText && ExtentionBase::NotEmpty(*cancelText)) btnCancel->text->SetText(*cancelText);
  // Only an absent caption with no action hides a button: one that merely closes is still wanted.
  if (!okText && !onOk) {
    btnOk->SetActive(false);
    PlaceX(btnCancel, 0);
  }
  if (!cancelText && !onCancel) {
    btnCancel->SetActive(false);
    // For example, a caption for OK, none for Cancel and no cancel action leave OK alone at x 0.
    PlaceX(btnOk, 0);
  }
}

template <class T>
void DialogPanel::ShowSkippable(const std::string& text, const std::optional<std::string>& okText,
                                const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                                const std::string& skipKey) {
  const bool canSkip = ExtentionBase::NotEmpty(skipKey);
  // If day 20000 is saved, the question is skipped on day 20000 and asked again on 20001. The >=
  // also skips if the clock goes back.
  if (canSkip && UtilNorra::ReadPlayerPrefs<int>(skipKey) >= Today()) {
    // A skip counts as OK; the cancel action is dropped.
    if (onOk) onOk();
    return;
  }
  const Handle<T> dialog = CBGameUIManager::Instance()->Open<T>();
  dialog->ToolText(text);
  // Must precede SetButtons, which decides from the kept actions whether a button is hidden.
  dialog->Keep(std::move(onOk), std::move(onCancel));
  dialog->SetButtons(okText, cancelText);
  dialog->TipsTag = skipKey;
  // An open dialog shown again may still have the toggle ticked for the key before, which recorded nothing under this
  // one: it would show a skip that will not happen.
  dialog->Tips->SetIsOnWithoutNotify(false);
  // Without a key there is nothing to save the tick under, so the toggle is hidden.
  dialog->Tips->GetGameObject()->SetActive(canSkip);
}

void DialogPanel::Show(const std::string& text, Action<> onOk, Action<> onCancel) {
  const Handle<DialogPanel> dialog = CBGameUIManager::Instance()->Open<DialogPanel>();
  dialog->ToolText(text);
  dialog->Keep(std::move(onOk), std::move(onCancel));
  // Both buttons stay, even when their action is empty, since this form takes no captions that
  // could be absent.
  dialog->ShowTemplateButtons();
  dialog->TipsTag.clear();
  dialog->Tips->GetGameObject()->SetActive(false);
}

void DialogPanel::Show(const std::string& text, const std::optional<std::string>& okText,
                       const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                       const std::string& skipKey) {
  ShowSkippable<DialogPanel>(text, okText, cancelText, std::move(onOk), std::move(onCancel), skipKey);
}

// ReconfirmPanel

void ReconfirmPanel::Show(const std::string& text1, const std::string& text2, const std::string& text3, Action<> onOk,
                          Action<> onCancel, bool bTips) {
  const Handle<ReconfirmPanel> dialog = CBGameUIManager::Instance()->Open<ReconfirmPanel>();
  dialog->ToolText(text1);
  dialog->txtBeforeBuy->SetText(text2);
  dialog->txtAfterBuy->SetText(text3);
  dialog->Keep(std::move(onOk), std::move(onCancel));
  dialog->ShowTemplateButtons();
  dialog->TipsTag.clear();
  dialog->Tips->GetGameObject()->SetActive(false);
  // txtTips is separate from the toggle: `bTips` does not bring back the skip hidden above.
  dialog->txtTips->SetActive(bTips);
}

// Sets only the main text; txtBeforeBuy, txtAfterBuy and txtTips stay as the panel has them.
void ReconfirmPanel::Show(const std::string& text, const std::optional<std::string>& okText,
                          const std::optional<std::string>& cancelText, Action<> onOk, Action<> onCancel,
                          const std::string& skipKey) {
  ShowSkippable<ReconfirmPanel>(text, okText, cancelText, std::move(onOk), std::move(onCancel), skipKey);
}

}  // namespace vorda
