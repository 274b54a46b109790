/*
 * Keeps one handler object for each request code, a send lock on each of them, and the toasts that
 * show errors. `RegistEachRequestClass` has to run first: until the map is filled, `GetProtocol`
 * finds nothing and `TrySend` lets every code through without a lock.
 */
#include "net/session/kx_protocol.h"

#include <unordered_map>

#include "core/text/text.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/object/time.h"
#include "net/session/player_net_work.h"
#include "net/session/session_host.h"

namespace vorda {
KXProtocol::~KXProtocol() = default;

int16_t KXProtocol::GetProType() const { return 0; }

void KXProtocol::Process(Command& cmd, ErrCode ec) {
  if (ec != ErrCode::SUCCESS) ShowError(ec);
}

void KXProtocol::OnWithheld() {}

void KXProtocol::Lock() {
  isLock = true;
  lastSendTime = Time::RealNow();
}

void KXProtocol::Unlock() { isLock = false; }

bool KXProtocol::IsLock() const {
  // A lock lapses only when someone asks. Taken at 10.0, it still holds at 13.0, since the
  // comparison is strict, and is let go by the first call after that.
  if (isLock && Time::RealNow() > lastSendTime + LOCK_TIME) isLock = false;
  return isLock;
}

std::unordered_map<int16_t, std::unique_ptr<KXProtocol>> KXProtocol::_RegistProtocol =
    engine::FirstValue<_RegistProtocol>();

bool KXProtocol::RegistProtocol(std::unique_ptr<KXProtocol> protocol) {
  // Read before the move: in one call with `std::move(protocol)`, the pointer could already be
  // empty.
  const int16_t code = protocol->GetProType();
  // For a code already present, `try_emplace` leaves the map alone, and the newcomer is destroyed
  // with the parameter.
  return _RegistProtocol.try_emplace(code, std::move(protocol)).second;
}

void KXProtocol::RegistEachRequestClass() {
  const engine::Class& base = engine::ClassOf<KXProtocol>();
  for (const engine::Class* type : engine::AllClasses()) {
    // The base itself is skipped, as it would take up code 0, and so are classes that reflection
    // can't construct.
    if (type != &base && type->IsA(base) && type->construct) {
      RegistProtocol(std::unique_ptr<KXProtocol>(type->New().As<KXProtocol>()));
    }
  }
}

KXProtocol* KXProtocol::GetProtocol(int16_t code) {
  const auto found = _RegistProtocol.find(code);
  return found == _RegistProtocol.end() ? nullptr : found->second.get();
}

bool KXProtocol::TrySend(int16_t code) {
  KXProtocol* protocol = GetProtocol(code);
  if (!protocol) return true;
  if (protocol->IsLock()) return false;
  // A true result means that the lock is now taken, so a second call within `LOCK_TIME` gets false
  // unless something unlocks it.
  protocol->Lock();
  return true;
}

void KXProtocol::UnlockProtocol() {
  for (const auto& [code, protocol] : _RegistProtocol) protocol->Unlock();
}

void KXProtocol::Transmit(int16_t code, const Argument& arg, bool busy) {
  PlayerNetWork::Instance()->SendRPC(code, arg, busy);
}

std::string KXProtocol::ErrorText(ErrCode ec) {
  const std::string name = engine::EnumName(ec);
  const std::string text = SessionHost::Current().Localize(name);
  return ExtentionBase::IsEmpty(text) ? name : text;
}

void KXProtocol::ShowError(ErrCode ec) { SessionHost::Current().ShowToast(ErrorText(ec)); }

void KXProtocol::ShowPlainError(ErrCode ec) {
  SessionHost& host = SessionHost::Current();
  // Without the fallback of `ErrorText`, an empty text gives an empty toast.
  host.ShowToast(host.Localize(engine::EnumName(ec)));
}

}  // namespace vorda
