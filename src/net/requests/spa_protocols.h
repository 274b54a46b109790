// The spa, its shower gel, and the dojo.
#pragma once

#include <optional>

#include "net/records/spa_records.h"
#include "net/session/request.h"

namespace vorda {

/// Starts or finishes a heroine's bath.
class HonjinProtocol : public Request<HonjinProtocol, ServerCSCmdsCodes::Hang_OP, kNoLock | kNamesError> {
 public:
  static void SendRPC(const Game::HangOPReq& request);

  /// The operation sent last.
  static inline Game::HangOPReq m_Req = engine::FirstValue<m_Req>();

 protected:
  // `m_Req` is one slot for the whole class: after operation A and then B it holds B, even while
  // the acknowledgement of A is being handled.
  void OnSuccess(Command& cmd) override;
};

/// Leaves early. The callback receives what she gained; nothing when it was refused.
class SpaOutProtocol : public Request<SpaOutProtocol, ServerCSCmdsCodes::HANGTRYFINISH,
                                      kNoLock | kNamesError | kKeepsCallback, const std::optional<Game::HangTryData>&> {
 public:
  // An empty optional is what tells a refusal from a gain of nothing, so the callback has to test
  // it before reading.
  static void SendRPC(Action<const std::optional<Game::HangTryData>&> callback, int heroID);
  // Static, so the push needs no instance. It brings the gains before the acknowledgement, hence
  // `_HangTryData` to hold them in between.
  static void RPCCallBack(const Game::HangTryData& data);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callBack;
  // A reference, so this is `callBack` itself and not a copy. It has to stay below that member, as
  // its initializer can only name what is already declared.
  static constexpr auto& kCallbackField = callBack;
  /// What she gained, from the push ahead of the acknowledgement.
  static inline std::optional<Game::HangTryData> _HangTryData = engine::FirstValue<_HangTryData>();
};

// No callback here: the award comes in through `HangLuckyAwardDataAck`, apart from the send.
class SpaLuckEventProtocol
    : public Request<SpaLuckEventProtocol, ServerCSCmdsCodes::HANG_LUCKYEVENT_AWARD, kNoLock | kNamesError> {
 public:
  static void SendRPC(int heroID);
  static void HangLuckyAwardDataAck(const Game::HangLuckyAwardData& data);
};

class UseSpaMilkProtocol
    : public Request<UseSpaMilkProtocol, ServerCSCmdsCodes::HANG_MILK_USE, kBlocksAtOnce | kNamesError> {
 public:
  // Both ids are plain ints, so swapped arguments still compile: the item goes first, the hero
  // second.
  static void SendRPC(Action<> callback, int itemId, int heroid);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class BathrobeBuyProtocol
    : public Request<BathrobeBuyProtocol, ServerCSCmdsCodes::HERO_BATHROBE_UNLOCK, kUnlocksLast | kSavesGuide> {
 public:
  static void SendRPC(Action<> callback, int heroID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class ShowerGelUseProtocol : public AcknowledgedRequest<ShowerGelUseProtocol, ServerCSCmdsCodes::HANG_DOVE_USE> {
 public:
  // Unlike the callbacks above, this one is given the `Command` and its `ErrCode`, so the caller
  // has to tell success from failure itself.
  static void SendRPC(Action<Command&, ErrCode> callback, const Game::HangDoveItem& item);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class ShowerGelRewardProtocol
    : public AcknowledgedRequest<ShowerGelRewardProtocol, ServerCSCmdsCodes::HANG_DOVE_OUTPUT_GET> {
 public:
  static void SendRPC(Action<Command&, ErrCode> callback);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Declares neither a sender nor a callback; its work is done in `OnSuccess`, when the
// acknowledgement arrives.
class DojoStartProtocol : public Request<DojoStartProtocol, ServerCSCmdsCodes::DojoStart, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

class DojoFinishProtocol : public Request<DojoFinishProtocol, ServerCSCmdsCodes::DojoFinish, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

}  // namespace vorda
