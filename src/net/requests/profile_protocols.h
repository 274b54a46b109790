// What other players see of the player.
#pragma once

#include <string>

#include "net/session/request.h"

namespace vorda {

class PlayerRenameProtocol : public Request<ServerCSCmdsCodes::RENAME, kNoLock | kKeepsAfterFailure> {
 public:
  static void Send(const std::string& name, Action<> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void Report(ErrCode ec) const override;
};

class IconChangeProtocol : public Request<ServerCSCmdsCodes::ICON_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int iconID);

 protected:
  void OnSuccess(Command& cmd) override;
};

class IconBorderChangeProtocol : public Request<ServerCSCmdsCodes::ICONBORDER_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int borderID);

 protected:
  void OnSuccess(Command& cmd) override;
};

class ChangeSignProtocol : public Request<ServerCSCmdsCodes::USER_SIGN_CHANGE, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const std::string& sign);
};

}  // namespace vorda
