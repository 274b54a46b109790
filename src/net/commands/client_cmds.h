#pragma once

#include "net/commands/i_client_cmds.h"

namespace vorda {

class SimpleRPC;

/// The game's handlers of pushed commands, defined in one source file per topic. They are thin: each hands its
/// payload to the store, the manager or the request that owns it.
class ClientCmds : public IClientCmds {
 public:
  /// `rpc` is the channel that carries the commands, and outlives this.
  explicit ClientCmds(SimpleRPC& rpc);

  // session_commands.cpp
  void HeartBeat(Command& cmd, int64_t ServerTime) override;
  void SessionKeyAck(Command& cmd, int64_t serverykey) override;
  void LoginSuccess(Command& cmd, const Game::PlayerWrap& player) override;
  void LoginFailed(Command& cmd, int16_t errorCode, const std::string& errMsg) override;
  void LoginFinishNtf(Command& cmd) override;
  void KickOffLineNtf(Command& cmd, int16_t reason) override;
  void ClientOperateAck(Command& cmd, int16_t OpID, int16_t SeqID, int32_t Ret) override;

  // friend_commands.cpp
  void FriendListNtf(Command& cmd, const Game::FriendListData& data) override;
  void FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) override;
  void FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) override;

 private:
  SimpleRPC& rpc;
};

}  // namespace vorda
