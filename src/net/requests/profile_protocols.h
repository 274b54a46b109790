// What other players see of the player.
#pragma once

#include <string>

#include "net/session/request.h"

namespace vorda {

// The one request here without kNamesError: its own Report decides whether a refusal is shown.
class PlayerRenameProtocol
    : public Request<PlayerRenameProtocol, ServerCSCmdsCodes::RENAME, kNoLock | kKeepsAfterFailure> {
 public:
  // Hides the base's Send, so the body has to write Request::Send to reach it. The callback comes
  // last here but first in the other senders.
  static void Send(const std::string& name, Action<> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void Report(ErrCode ec) const override;

 public:
  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

class IconChangeProtocol
    : public Request<IconChangeProtocol, ServerCSCmdsCodes::ICON_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int iconID);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class IconBorderChangeProtocol
    : public Request<IconBorderChangeProtocol, ServerCSCmdsCodes::ICONBORDER_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int borderID);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  // Has the same name as the field in IconChangeProtocol but is a separate slot, so an icon change
  // and a border change do not share a callback.
  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

// Declares no handlers, so the base deals with both outcomes.
class ChangeSignProtocol
    : public Request<ChangeSignProtocol, ServerCSCmdsCodes::USER_SIGN_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const std::string& sign);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

}  // namespace vorda
