#pragma once

#include <utility>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "net/session/kx_protocol.h"
#include "net/transport/request_codes.h"

namespace vorda {

/// The usual request: it takes the send lock, blocks the screen, and keeps the latest caller's callback. Any
/// acknowledgement releases the lock; a failure is toasted and drops the callback.
///
/// `Results` are what the callback receives. With none, a successful acknowledgement runs it. Otherwise they come in a
/// push ahead of the acknowledgement, whose handler passes them to `Complete`. A class overrides what differs:
///
///     class CardInheritProtocol : public Request<ServerCSCmdsCodes::CARD_INHERIT> {
///      public:
///       static void SendRPC(Action<> callback, const Game::CardInheritReq& data);  // Send(callback, data);
///     };
///
/// Source files that send include "net/transport/pack_util.h", which turns a number or a record into an Argument.
template <int16_t Code, class... Results>
class Request : public KXProtocol {
 public:
  int16_t GetProType() const override { return Code; }

  void Process(Command& cmd, ErrCode ec) override {
    Unlock();
    if (ec == ErrCode::SUCCESS) {
      OnSuccess();
    } else {
      OnFailure(ec);
    }
  }

 protected:
  /// False when the lock refused it; the callback is then not kept.
  static bool Send(Action<Results...> callback, const Argument& arg, SendOptions options = {}) {
    if (options.lock && !TrySend(Code)) return false;
    StoredCallback() = std::move(callback);
    Transmit(Code, arg, options.busy);
    return true;
  }

  /// Runs the callback once. It is taken out first, so it may send the request again.
  static void Complete(Results... results) { std::exchange(StoredCallback(), nullptr)(results...); }

  static Action<Results...>& StoredCallback() { return engine::Global<Slot>().callback; }

  virtual void OnSuccess() {
    if constexpr (sizeof...(Results) == 0) Complete();
  }

  virtual void OnFailure(ErrCode ec) {
    ShowPlainError(ec);
    StoredCallback() = nullptr;
  }

 private:
  struct Slot {
    Action<Results...> callback;
  };
};

}  // namespace vorda
