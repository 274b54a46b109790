/*
 * Sends changes of the player's name, icon, icon border and sign, and announces the first three to
 * the rest of the client once they succeed.
 */
#include "net/requests/profile_protocols.h"

#include "core/events/world_event.h"
#include "engine/object/enum_names.h"
#include "net/ports.h"
#include "net/session/session_host.h"
#include "net/transport/pack_util.h"

namespace vorda {

void PlayerRenameProtocol::Send(const std::string& name, Action<> callback) { Request::Send(callback, name); }

void PlayerRenameProtocol::OnSuccess(Command& cmd) {
  // The port hears of the rename before the callback runs; the icon handlers complete first and
  // dispatch their event afterwards.
  engine::Global<NetPorts>().onRenamed();
  Complete();
}

void PlayerRenameProtocol::Report(ErrCode ec) const {
  // An error whose enum name has no localized text is not shown.
  if (!SessionHost::Current().Localize(engine::EnumName(ec)).empty()) ShowPlainError(ec);
}

void IconChangeProtocol::SendRPC(Action<> callback, int iconID) { Send(callback, iconID); }

void IconChangeProtocol::OnSuccess(Command& cmd) {
  Complete();
  WorldEvent::Dispatcher(EventConfig::HEADER_ICON_CHANGED);
}

void IconBorderChangeProtocol::SendRPC(Action<> callback, int borderID) { Send(callback, borderID); }

void IconBorderChangeProtocol::OnSuccess(Command& cmd) {
  Complete();
  WorldEvent::Dispatcher(EventConfig::HEADER_BORDER_CHANGED);
}

void ChangeSignProtocol::SendRPC(Action<> callback, const std::string& sign) { Send(callback, sign); }

}  // namespace vorda
