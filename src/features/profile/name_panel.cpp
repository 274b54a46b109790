#include "features/profile/name_panel.h"

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/text.h"
#include "design/block_words_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/profile/name_config.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/input_field.h"
#include "net/requests/profile_protocols.h"
#include "platform/sdk/sdk_base.h"
#include "platform/sdk/sdk_manager.h"
#include "player/player_resources.h"
#include "story/prologue/head_story_2part_manager.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/entry_bridges.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Draws after the first one before a name that the word filter refuses is given anyway.
constexpr int kRedraws = 5;
constexpr float kCloseDelay = 0.5f;

}  // namespace

std::string NamePanel::GetValidRandomName() {
  std::string name = NameConfig::GetRandomName();
  for (int draw = 0; draw < kRedraws && !BlockWordsConfig::IsValid(name); ++draw) name = NameConfig::GetRandomName();
  return name;
}

void NamePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnRandom->AddClickEvent(Bind(this, &NamePanel::OnRandom));
  btnOK->AddClickEvent(Bind(this, &NamePanel::OnSend));
  if (const std::string& offered = HeadStory2PartManager::Nickname3rdParty; !offered.empty()) {
    inputName->SetValue(offered);
  } else if (const Handle<engine::Text> hint = inputName->Source()->GetComponent<engine::InputField>()->Placeholder()) {
    // A prompt, not a name: it shows while the field is empty, and typing replaces it.
    hint->SetText(ExtentionNorra::ToI18n("name_please_input"));
  }
  WorldEvent::RegisterEvent(EventConfig::RENAME_EVENT, Bind(this, &NamePanel::OnServerNameOK));
}

void NamePanel::OnHide() {
  WorldEvent::UnRegisterEvent(EventConfig::RENAME_EVENT, Bind(this, &NamePanel::OnServerNameOK));
  CBBridgePanelBase::OnHide();
}

void NamePanel::OnDispose() {
  WorldEvent::UnRegisterEvent(EventConfig::RENAME_EVENT, Bind(this, &NamePanel::OnServerNameOK));
  CBBridgePanelBase::OnDispose();
}

void NamePanel::OnRandom() { inputName->SetValue(GetValidRandomName()); }

void NamePanel::OnSend() {
  const std::string typed = inputName->Value();
  const int measure = NameConfig::Measure(TrimWhiteSpace(typed));
  if (measure == 0) {
    TipsToolPanel::Show(ExtentionNorra::ToI18n("name_too_short"), -1);
  } else if (measure > NameConfig::kMaxNameLength) {
    TipsToolPanel::Show(ExtentionNorra::ToI18n("name_too_long"), -1);
  } else {
    // The server decides whether the name may be used, and refuses it with a reason that is shown.
    PlayerRenameProtocol::Send(typed, {});
  }
}

void NamePanel::OnServerNameOK(const CBEvent& e) {
  nameframe->SetActive(false);
  CBGameUIManager::Instance()->StartRoutine(ShowCoroutine());
  const PlayerResources& player = *PlayerResources::Instance();
  if (const Handle<SDKManager> sdk = SDKManager::Instance()) {
    sdk->Bridge().CreateRole(std::to_string(player.PlayerId()), player.PlayerName());
  }
}

Routine NamePanel::ShowCoroutine() {
  // The routine runs on the UI manager, which outlives the panel; the handle tells whether the panel is still there.
  const Handle<NamePanel> self(this);
  if (const Action<> close = std::exchange(self->OnClose, nullptr)) close();
  co_await engine::Seconds(kCloseDelay);
  if (self) self->Close();
}

}  // namespace vorda
