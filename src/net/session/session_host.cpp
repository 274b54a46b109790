/*
 * Holds the host that the session talks to and gives its methods their default behaviour. The
 * screen methods do nothing, while localisation, script protocols and player data go to the game's
 * own classes.
 */
#include "net/session/session_host.h"

#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "player/player_resources.h"
#include "script/lua_protocol_handler.h"

namespace vorda {
namespace {

struct Installed {
  std::shared_ptr<SessionHost> host = std::make_shared<SessionHost>();
};

}  // namespace

SessionHost::~SessionHost() = default;

// The reference is borrowed: Install replaces the shared_ptr behind it, which may destroy the old
// host, so fetch it anew after an Install.
SessionHost& SessionHost::Current() { return *engine::Global<Installed>().host; }

void SessionHost::Install(std::shared_ptr<SessionHost> host) { engine::Global<Installed>().host = std::move(host); }

std::string SessionHost::Localize(const std::string& key) { return ToI18n(key); }

void SessionHost::ShowToast(const std::string& text) {}

void SessionHost::ShowFloatingTip(const std::string& text) {}

// The action is dropped without being run, so the leave step that ShowReturnLoginUIMsg passes does
// not happen under this host.
void SessionHost::ShowNetworkDialog(const std::string& text, Action<> onClose) {}

Handle<engine::Object> SessionHost::OpenBusyView() { return nullptr; }

void SessionHost::BlockAtOnce() {}

void SessionHost::CloseBusyView() {}

bool SessionHost::IsGuideShowing() { return false; }

bool SessionHost::IsInBattle() { return false; }

std::unique_ptr<IScriptProtocols> SessionHost::CreateScriptProtocols() {
  auto handler = std::make_unique<LuaProtocolHandler>();
  handler->Init();
  return handler;
}

void SessionHost::LoadPlayer(const Game::PlayerWrap& player) { PlayerResources::Instance()->Init(player); }

void SessionHost::SetHasLogin(bool hasLogin) { PlayerResources::Instance()->SetHasLogin(hasLogin); }

void SessionHost::ReturnToLogin() {}

}  // namespace vorda
