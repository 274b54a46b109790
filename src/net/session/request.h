#pragma once

#include <utility>

#include "engine/object/action.h"
#include "engine/object/global.h"
#include "engine/object/marks.h"
#include "net/session/kx_protocol.h"
#include "net/transport/request_codes.h"

namespace vorda {

/// How a request differs from the usual one, which takes the send lock, blocks the screen until it is acknowledged,
/// runs its callback once on success, and on failure toasts the code's text and drops the callback.
enum RequestTrait : unsigned {
  kUsual = 0,

  kNoLock = 1 << 0,
  /// The lock is still held while the callback runs, so the callback cannot send the request again.
  kUnlocksLast = 1 << 1,

  /// The screen stays usable.
  kInBackground = 1 << 2,
  /// The blocker is closed by every acknowledgement, whoever opened it.
  kClosesBlocker = 1 << 3,
  /// The blocker catches touches from the moment of the send, also one that the lock refuses, until an
  /// acknowledgement closes it: every acknowledgement does.
  kBlocksAtOnce = 1 << 4 | kClosesBlocker,

  /// A failure shows nothing.
  kSilent = 1 << 5,
  /// The toast shows the code's name when its text is empty.
  kNamesError = 1 << 6,

  /// The callback stays after it has run, for a later answer to the same code.
  kKeepsAfterSuccess = 1 << 7,
  kKeepsAfterFailure = 1 << 8,
  kKeepsCallback = kKeepsAfterSuccess | kKeepsAfterFailure,

  /// A success is a step that the tutorial can save its progress at.
  kSavesGuide = 1 << 9,
  /// The results come as a push, which frees the lock: an acknowledgement of success leaves it held until then, or
  /// until it runs out.
  kUnlockedByResult = 1 << 10,
};

/// The part of `Request` that does not depend on its callback's type.
class RequestBase : public KXProtocol {
 public:
  int16_t GetProType() const override;
  void Process(Command& cmd, ErrCode ec) override;
  void OnWithheld() override;

 protected:
  RequestBase(int16_t code, unsigned traits);

  /// Takes the code's send lock, unless the class goes without one; false when the lock is held. A class that blocks
  /// at once has opened its blocker by then.
  static bool TryLock(int16_t code, unsigned traits);
  /// False when the session refuses it: no connection, or an unanswered request of the same code.
  static bool TryTransmit(int16_t code, unsigned traits, const Argument& arg);
  /// Tells the tutorial, while it runs, that a request of this code has gone through.
  static void SaveGuide(int16_t code);

  virtual void OnSuccess(Command& cmd) = 0;
  virtual void OnFailure(Command& cmd, ErrCode ec) = 0;
  /// Shows the failure as the traits say.
  virtual void Report(ErrCode ec) const;

 private:
  // What the class is built with, where content does not see it: a request class shows only the fields it keeps.
  UNREFLECTED int16_t code;
  UNREFLECTED unsigned traits;
};

/// A request class is itself, its code, its traits, and what its callback receives:
///
///     class CardInheritProtocol : public Request<CardInheritProtocol, ServerCSCmdsCodes::CARD_INHERIT> {
///      public:
///       static void SendRPC(Action<> callback, const Game::CardInheritReq& data);  // Send(callback, data);
///
///       static inline Callback callback;
///       static constexpr auto& kCallbackField = callback;
///     };
///
/// The callback is kept in the class's own static field, which scripts reach by its name; `kCallbackField` tells this
/// template which field that is. A class without one keeps its callback where nothing else sees it. Either way
/// `ResetGlobals` empties it.
///
/// Without `Results`, a successful acknowledgement runs the callback. Otherwise they come in a push ahead of the
/// acknowledgement, whose handler passes them to `Complete`. The acknowledgement of a code always comes here, whoever
/// sent the request. Source files that send include "net/transport/pack_util.h", which turns a value into an
/// `Argument`.
template <class Self, int16_t Code, unsigned Traits = kUsual, class... Results>
class Request : public RequestBase {
 public:
  /// The type of the class's callback field.
  using Callback = Action<Results...>;

  Request() : Request(Code) {}

  static bool HasCallback() { return static_cast<bool>(StoredCallback()); }

 protected:
  /// For a class of another code that derives from this one, and keeps its callback in this one's field.
  explicit Request(int16_t code) : RequestBase(code, Traits) {
    // The registry makes one of each, so that a reset empties the field also when only a script has set it.
    StoredCallback();
  }

  static constexpr unsigned kTraits = Traits;

  /// False when nothing was sent or queued. A held lock keeps the callback of the request under way; past the lock,
  /// the new callback is kept even when the session refuses the request, and hears the answer to the earlier one.
  static bool Send(Action<Results...> callback, const Argument& arg) {
    return TakeLock(std::move(callback)) && Dispatch(arg);
  }

  /// The two halves of `Send`, for a sender that does something in between. False when the lock is held; the
  /// callback is then not kept.
  static bool TakeLock(Action<Results...> callback) {
    if (!TryLock(Code, Traits)) return false;
    StoredCallback() = std::move(callback);
    return true;
  }
  static bool Dispatch(const Argument& arg) { return TryTransmit(Code, Traits, arg); }

  /// The callback is taken out before it runs, so it may send the request again: emptied after it had run, the slot
  /// would lose the callback of that new request, and its answer would reach no one.
  static void Complete(Results... results) {
    const Action<Results...> callback = StoredCallback();
    if (!(Traits & kKeepsAfterSuccess)) StoredCallback() = nullptr;
    callback(results...);
  }

  /// For a push that brings the results ahead of the acknowledgement and frees the code's lock at once.
  static void CompleteAndUnlock(Results... results) {
    GetProtocol(Code)->Unlock();
    Complete(results...);
  }

  static Action<Results...>& StoredCallback() {
    if constexpr (requires { Self::kCallbackField; }) {
      engine::ForgetAtReset<Self::kCallbackField>();
      return Self::kCallbackField;
    } else {
      return engine::Global<Slot>().callback;
    }
  }

  void OnSuccess(Command& cmd) override {
    if constexpr (sizeof...(Results) == 0) Complete();
  }

  void OnFailure(Command& cmd, ErrCode ec) override {
    if (!(Traits & kKeepsAfterFailure)) StoredCallback() = nullptr;
  }

 private:
  struct Slot {
    Action<Results...> callback;
  };
};

/// A request whose callback hears the acknowledgement itself, good or bad.
template <class Self, int16_t Code, unsigned Traits = kNamesError>
class AcknowledgedRequest : public Request<Self, Code, Traits, Command&, ErrCode> {
 protected:
  void OnSuccess(Command& cmd) override { this->Complete(cmd, ErrCode::SUCCESS); }
  void OnFailure(Command& cmd, ErrCode ec) override { this->Complete(cmd, ec); }
};

}  // namespace vorda
