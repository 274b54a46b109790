// Outings, and the exploration map.
#pragma once

#include "net/records/exploration_records.h"
#include "net/records/outing_records.h"
#include "net/session/request.h"

namespace vorda {

class OllaStartProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::OLLA_STAGE_START> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::OllaStageStartReq& request);
};

class OllaAreaSelectProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::OLLA_STAGE_AREA_SELECT> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::OllaAreaSelectReq& request);
};

class OllaRefreshProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::OLLA_STAGE_REFRESH> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, int stageID);
};

class OllaGiveupProtocol : public AcknowledgedRequest<ServerCSCmdsCodes::OLLA_STAGE_GIVEUP> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, int stageID);
};

class TokoyoGoProtocol : public Request<ServerCSCmdsCodes::TOKOYO_GO, kUnlockedByResult, const Game::TokoyoGoResp&> {
 public:
  /// `refused` runs when the step is not sent, or the server turns it down.
  static void SendRPC(Action<const Game::TokoyoGoResp&> callback, int level, bool isAuto, Action<> refused = nullptr);
  static void Response(const Game::TokoyoGoResp& response);

 protected:
  void OnFailure(Command& cmd, ErrCode ec) override;

 private:
  static Action<>& Refused();
};

class TokoyoRetreatProtocol
    : public Request<ServerCSCmdsCodes::TOKOYO_RETREAT, kUnlocksLast | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int level);
};

class TokoyoGetAwardProtocol : public Request<ServerCSCmdsCodes::TOKOYO_GETAWARD, kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int level, int star);
};

}  // namespace vorda
