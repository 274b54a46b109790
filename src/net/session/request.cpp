/*
 * Turns the trait bits of a request class into what happens around its send and its answer. A send
 * passes TryLock and then TryTransmit. The answer comes back through Process, or through
 * OnWithheld, which leaves the lock alone.
 */
#include "net/session/request.h"

#include "net/session/player_net_work.h"
#include "net/session/session_host.h"
#include "player/ports.h"

namespace vorda {

RequestBase::RequestBase(int16_t code, unsigned traits) : code(code), traits(traits) {}

int16_t RequestBase::GetProType() const { return code; }

void RequestBase::Process(Command& cmd, ErrCode ec) {
  // A failure unlocks whatever the traits say; kUnlockedByResult holds back only the unlock after
  // a success.
  const bool unlocks = ec != ErrCode::SUCCESS || !(traits & kUnlockedByResult);
  if (unlocks && !(traits & kUnlocksLast)) Unlock();
  if (ec == ErrCode::SUCCESS) {
    OnSuccess(cmd);
    if (traits & kSavesGuide) SaveGuide(code);
  } else {
    Report(ec);
    OnFailure(cmd, ec);
  }
  if (unlocks && (traits & kUnlocksLast)) Unlock();
  if (traits & kClosesBlocker) SessionHost::Current().CloseBusyView();
}

void RequestBase::OnWithheld() {
  if (traits & kClosesBlocker) SessionHost::Current().CloseBusyView();
}

bool RequestBase::TryLock(int16_t code, unsigned traits) {
  // The constant is two bits, so the whole mask is compared: a plain & would also match a class
  // with kClosesBlocker alone.
  if ((traits & kBlocksAtOnce) == kBlocksAtOnce) SessionHost::Current().BlockAtOnce();
  return (traits & kNoLock) || TrySend(code);
}

bool RequestBase::TryTransmit(int16_t code, unsigned traits, const Argument& arg) {
  if (!PlayerNetWork::Instance()->Accepts(code)) return false;
  Transmit(code, arg, !(traits & kInBackground));
  return true;
}

void RequestBase::SaveGuide(int16_t code) {
  engine::Global<PlayerPorts>().raiseTutorialSave(GuideEnums::SaveCondition::ProtocolID, code);
}

void RequestBase::Report(ErrCode ec) const {
  if (traits & kSilent) return;
  traits& kNamesError ? ShowError(ec) : ShowPlainError(ec);
}

}  // namespace vorda
