/*
 * Runs the touch blocker of a server wait and the message box of the network session. The
 * blocker's two ways in, activation and return from the cache, both go through Begin, which notes
 * the time; onUpdate measures against it, and both ways out stop the rotation in End. The message
 * box takes the blocker down once it is filled.
 */
#include "ui/dialogs/network_panels.h"

#include "engine/object/time.h"
#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/effects/decorations.h"

namespace vorda {
namespace {

/// A wait shorter than this shows no spinner.
constexpr double kSpinnerDelay = 0.5;

}  // namespace

// PlayerNetWorkBusying

int PlayerNetWorkBusying::GetLayout() const { return 13000; }

bool PlayerNetWorkBusying::IgnoreLayerCount() const { return true; }

bool PlayerNetWorkBusying::Remove() const { return false; }

void PlayerNetWorkBusying::OnReady() {
  m_rotation = btnBlank->GetComponent<UIRotation>();
  SetActiveUpdate(true);
}

void PlayerNetWorkBusying::onActive() {
  CBBridgePanelBase::onActive();
  Begin();
}

void PlayerNetWorkBusying::onUnActive() {
  CBBridgePanelBase::onUnActive();
  End();
}

void PlayerNetWorkBusying::OnShowFromCache() {
  CBBridgePanelBase::OnShowFromCache();
  Begin();
}

void PlayerNetWorkBusying::OnHideFromCache() {
  CBBridgePanelBase::OnHideFromCache();
  End();
}

void PlayerNetWorkBusying::Begin() {
  btnBlank->GetGameObject()->SetActive(false);
  during = Time::RealNow();
  open = false;
  if (m_rotation) m_rotation->SetEnabled(true);
}

void PlayerNetWorkBusying::End() {
  if (m_rotation) m_rotation->SetEnabled(false);
}

void PlayerNetWorkBusying::onUpdate() {
  CBBridgePanelBase::onUpdate();
  // Strictly over the delay: begun at 10.0, the spinner is still hidden at 10.5 and shows at the
  // first update after it. The flag makes this happen once per showing.
  if (!open && Time::RealNow() - during > kSpinnerDelay) SetOpen(true);
}

void PlayerNetWorkBusying::SetOpen(bool isOpen) {
  open = isOpen;
  // False clears the flag but hides nothing; hiding the spinner is Begin's work.
  if (isOpen) btnBlank->GetGameObject()->SetActive(true);
}

void PlayerNetWorkBusying::Show(bool isOpen) {
  // The window opens before SetOpen, because a Begin run by the opening would clear the flag and
  // hide the spinner again.
  if (const auto blocker = CBGameUIManager::Instance()->OpenWindow<PlayerNetWorkBusying>(false))
    blocker->SetOpen(isOpen);
}

void PlayerNetWorkBusying::Hide() {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  // Looks the panel up instead of opening it, so hiding without a wait in progress does nothing.
  const auto blocker = manager->GetPanel<PlayerNetWorkBusying>();
  if (blocker && blocker->HasShow()) manager->CloseWindow<PlayerNetWorkBusying>();
}

// PlayerNetWorkPanel

int PlayerNetWorkPanel::GetLayout() const { return 1000; }

bool PlayerNetWorkPanel::IgnoreLayerCount() const { return true; }

void PlayerNetWorkPanel::OnReady() {
  btnOk->AddClickEvent(Bind(this, [this] { Answer(onOk); }));
  btnCancel->AddClickEvent(Bind(this, [this] { Answer(onCancel); }));
  // The background swallows its taps.
  btnBlank->AddClickEvent(Bind(this, [] {}));
}

void PlayerNetWorkPanel::Answer(Action<>& action) {
  // Emptied before the call, so an action runs at most once per show.
  const Action<> taken = std::exchange(action, nullptr);
  if (taken) taken();
  Close();
}

void PlayerNetWorkPanel::Show(const std::string& msg, Action<> onOk, Action<> onCancel) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  const auto dialog = manager->Open<PlayerNetWorkPanel>();
  if (!dialog) return;
  dialog->onOk = std::move(onOk);
  dialog->onCancel = std::move(onCancel);
  dialog->txtContent->SetText(msg);
  // The blocker catches every touch, so it must go before the buttons can be used. It stays if the
  // box did not open.
  PlayerNetWorkBusying::Hide();
}

}  // namespace vorda
