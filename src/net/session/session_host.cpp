#include "net/session/session_host.h"

#include "battle/stage/battle_state.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "engine/object/log.h"
#include "features/guide/guide_manager.h"
#include "player/player_resources.h"
#include "script/lua_protocol_handler.h"
#include "startup/login/main_loading_panel.h"
#include "ui/dialogs/network_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

struct Installed {
  std::shared_ptr<SessionHost> host = std::make_shared<SessionHost>();
};

/// A session can run without any screen, as the stand-in's tests run it.
bool HasUi() { return static_cast<bool>(CBGameUIManager::Instance()); }

}  // namespace

SessionHost::~SessionHost() = default;

SessionHost& SessionHost::Current() { return *engine::Global<Installed>().host; }

void SessionHost::Install(std::shared_ptr<SessionHost> host) { engine::Global<Installed>().host = std::move(host); }

std::string SessionHost::Localize(const std::string& key) { return ToI18n(key); }

void SessionHost::ShowToast(const std::string& text) {
  Log::Info("{}", text);
  if (HasUi()) TipsToolPanel::Show(text, -1);
}

void SessionHost::ShowFloatingTip(const std::string& text) {
  Log::Info("{}", text);
  if (HasUi()) PopTipsPanel::Show(text, nullptr);
}

void SessionHost::ShowNetworkDialog(const std::string& text, Action<> onClose) {
  Log::Info("{}", text);
  if (HasUi()) PlayerNetWorkPanel::Show(text, onClose, onClose);
}

Handle<engine::Object> SessionHost::OpenBusyView() {
  return HasUi() ? CBGameUIManager::Instance()->OpenWindow<PlayerNetWorkBusying>(false) : nullptr;
}

void SessionHost::BlockAtOnce() {
  if (HasUi()) PlayerNetWorkBusying::Show(true);
}

void SessionHost::CloseBusyView() {
  if (HasUi()) PlayerNetWorkBusying::Hide();
}

bool SessionHost::IsGuideShowing() { return GuideManager::IsShowing(); }

bool SessionHost::IsInBattle() { return BattleState::StateType() != BattleState::BattleStateType::None; }

std::unique_ptr<IScriptProtocols> SessionHost::CreateScriptProtocols() {
  auto handler = std::make_unique<LuaProtocolHandler>();
  handler->Init();
  return handler;
}

void SessionHost::LoadPlayer(const Game::PlayerWrap& player) { PlayerResources::Instance()->Init(player); }

void SessionHost::SetHasLogin(bool hasLogin) { PlayerResources::Instance()->HasLogin = hasLogin; }

void SessionHost::ReturnToLogin() { BackContext::BackToLogin(BackContext::BackContextType::FromNetWork); }

}  // namespace vorda
