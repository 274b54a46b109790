// The spa, its shower gel, and the dojo.
#pragma once

#include <optional>

#include "net/records/spa_records.h"
#include "net/session/request.h"

namespace vorda {

/// Starts or finishes a heroine's bath.
class HonjinProtocol : public Request<ServerCSCmdsCodes::Hang_OP, kNoLock | kNamesError> {
 public:
  static void SendRPC(const Game::HangOPReq& request);

 protected:
  void OnSuccess(Command& cmd) override;
};

/// Leaves early. The callback receives what she gained; nothing when it was refused.
class SpaOutProtocol : public Request<ServerCSCmdsCodes::HANGTRYFINISH, kNoLock | kNamesError | kKeepsCallback,
                                      const std::optional<Game::HangTryData>&> {
 public:
  static void SendRPC(Action<const std::optional<Game::HangTryData>&> callback, int heroID);
  static void RPCCallBack(const Game::HangTryData& data);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class SpaLuckEventProtocol : public Request<ServerCSCmdsCodes::HANG_LUCKYEVENT_AWARD, kNoLock | kNamesError> {
 public:
  static void SendRPC(int heroID);
  static void HangLuckyAwardDataAck(const Game::HangLuckyAwardData& data);
};

class UseSpaMilkProtocol : public Request<ServerCSCmdsCodes::HANG_MILK_USE, kBlocksAtOnce | kNamesError> {
 public:
  static void SendRPC(Action<> callback, int itemId, int heroid);
};

class BathrobeBuyProtocol : public Request<ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, kUnlocksLast | kSavesGuide> {
 public:
  static void SendRPC(Action<> callback, int heroID);
};

class ShowerGelUseProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::HANG_DOVE_USE> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::HangDoveItem& item);
};

class ShowerGelRewardProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::HANG_DOVE_OUTPUT_GET> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback);
};

class DojoStartProtocol : public Request<ServerCSCmdsCodes::DojoStart, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

class DojoFinishProtocol : public Request<ServerCSCmdsCodes::DojoFinish, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

}  // namespace vorda
