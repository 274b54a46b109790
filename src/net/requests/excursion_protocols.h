// Outings, and the exploration map.
#pragma once

#include "net/records/exploration_records.h"
#include "net/records/outing_records.h"
#include "net/session/request.h"

namespace vorda {

// The callback takes the Command and an ErrCode instead of a parsed record, so it has to look at
// the code before it treats the answer as a success.
class OllaStartProtocol : public AcknowledgedRequest<OllaStartProtocol, ServerCSCmdsCodes::OLLA_STAGE_START> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::OllaStageStartReq& request);

  // Static, so the class has one slot for a callback, not one for each request.
  static inline Callback callback;
  // A reference to the field and not a copy: whoever reads through it sees the callback stored at
  // that moment.
  static constexpr auto& kCallbackField = callback;
};

class OllaAreaSelectProtocol
    : public AcknowledgedRequest<OllaAreaSelectProtocol, ServerCSCmdsCodes::OLLA_STAGE_AREA_SELECT> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::OllaAreaSelectReq& request);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// The stage id is the whole body of the request.
class OllaRefreshProtocol : public AcknowledgedRequest<OllaRefreshProtocol, ServerCSCmdsCodes::OLLA_STAGE_REFRESH> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, int stageID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class OllaGiveupProtocol : public AcknowledgedRequest<OllaGiveupProtocol, ServerCSCmdsCodes::OLLA_STAGE_GIVEUP> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback, int stageID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// kUnlockedByResult goes with Response, which runs the callback and releases the lock in one call.
class TokoyoGoProtocol
    : public Request<TokoyoGoProtocol, ServerCSCmdsCodes::TOKOYO_GO, kUnlockedByResult, const Game::TokoyoGoResp&> {
 public:
  /// `refused` runs when the step is not sent, or the server turns it down.
  static void SendRPC(Action<const Game::TokoyoGoResp&> callback, int level, bool isAuto, Action<> refused = nullptr);
  // The only method of this class that hands a result to the callback, so it has to be reached for
  // every step that succeeds.
  static void Response(const Game::TokoyoGoResp& response);

 protected:
  // Adds the refusal handler to the base's handling of a failure, and does not replace that
  // handling.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;

 private:
  /// The `refused` of the step under way. Content does not see it: the step keeps no such field of its own.
  UNREFLECTED static inline Action<> refusedCallback;
};

class TokoyoRetreatProtocol : public Request<TokoyoRetreatProtocol, ServerCSCmdsCodes::TOKOYO_RETREAT,
                                             kUnlocksLast | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int level);

  // Spelled callBack here and callback in the classes above; kCallbackField has the same name in
  // all of them and hides the difference.
  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class TokoyoGetAwardProtocol
    : public Request<TokoyoGetAwardProtocol, ServerCSCmdsCodes::TOKOYO_GETAWARD, kNamesError | kKeepsCallback> {
 public:
  // The order is level, then star; both are plain ints, so swapped arguments would compile and ask
  // for another award.
  static void SendRPC(Action<> callback, int level, int star);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

}  // namespace vorda
