#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>

#include "net/records/result_codes.h"

namespace vorda {

class Argument;
class Command;

/// The base of the request classes. Each has one instance, kept under its request code, which hears the
/// acknowledgements of that code whoever sent the request. The session registers every class that is declared, once.
/// Most classes derive through `Request`.
class KXProtocol {
 public:
  /// Seconds of real time after which a send lock lapses.
  static constexpr float LOCK_TIME = 3;

  virtual ~KXProtocol();

  virtual int16_t GetProType() const;
  /// Hears an acknowledgement. The base shows the error, if there is one, and does not unlock.
  virtual void Process(Command& cmd, ErrCode ec);
  /// Hears that an acknowledgement came with ERR_FORBID, which `Process` is never told of.
  virtual void OnWithheld();

  void Lock();
  void Unlock();
  /// Lets a lapsed lock go.
  bool IsLock() const;

  /// The registry: the one instance of each request class, by its request code.
  static std::unordered_map<int16_t, std::unique_ptr<KXProtocol>> _RegistProtocol;
  /// False, changing nothing, when the code already has an instance.
  static bool RegistProtocol(std::unique_ptr<KXProtocol> protocol);
  /// Registers an instance of each request class, from the reflection tables.
  static void RegistEachRequestClass();
  /// Null for a code without a class.
  static KXProtocol* GetProtocol(int16_t code);
  /// Takes the code's send lock; false when it is held. A code without a class is never locked.
  static bool TrySend(int16_t code);
  static void UnlockProtocol();

 protected:
  /// Hands a request to the session, whatever the lock says.
  static void Transmit(int16_t code, const Argument& arg, bool busy);

  /// The text whose key is the code's name, or the name when that text is empty.
  static std::string ErrorText(ErrCode ec);
  /// Toasts the text whose key is the code's name. They differ when that text is empty: the first shows the name.
  static void ShowError(ErrCode ec);
  static void ShowPlainError(ErrCode ec);

 private:
  /// The real time at which the lock was last taken.
  double lastSendTime = 0;
  mutable bool isLock = false;
};

}  // namespace vorda
