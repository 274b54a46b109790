// The incidents of the home base. Those without a sender are sent by its managers.
#pragma once

#include "net/records/home_records.h"
#include "net/session/request.h"

namespace vorda {

// The base takes all that sets one request apart as template arguments: the class itself, its
// command code and its flags. A request with no callback or handlers of its own therefore needs no
// body.
class HonjinLockProtocol : public Request<HonjinLockProtocol, ServerCSCmdsCodes::HONJINID_LOCK, kNamesError> {};

class HonjinUnLockProtocol : public Request<HonjinUnLockProtocol, ServerCSCmdsCodes::HONJINID_UNLOCK, kNamesError> {};

/// The same request under a second name. The registry keeps the first class of a code, so acknowledgements go to
/// HonjinUnLockProtocol.
class HonjinUnlockProtocol : public Request<HonjinUnlockProtocol, ServerCSCmdsCodes::HONJINID_UNLOCK, kNamesError> {};

class HonjinReadFinishProtocol
    : public Request<HonjinReadFinishProtocol, ServerCSCmdsCodes::READHONJIN_FINISHED, kNamesError> {};

class InviteSBProtocol : public Request<InviteSBProtocol, ServerCSCmdsCodes::TASK_INVITE, kNamesError> {};

class InviteHeroProtocol
    : public Request<InviteHeroProtocol, ServerCSCmdsCodes::TASK_INVITE_HERO, kNamesError | kSavesGuide> {};

// Declares no callback field, so its reaction to an answer lies in the two handlers. Each replaces
// the base's handler of the same name, and what the base would do happens only if the override
// calls it.
class HonjinDelegateProtocol
    : public Request<HonjinDelegateProtocol, ServerCSCmdsCodes::HONJINDELEGATION_OP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

// Overrides the success side alone; a refusal gets the base's handling.
class HUNJIN_TASK_OPProtocol : public Request<HUNJIN_TASK_OPProtocol, ServerCSCmdsCodes::HUNJIN_TASK_OP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

class HUNJIN_TASK_AWARDProtocol
    : public Request<HUNJIN_TASK_AWARDProtocol, ServerCSCmdsCodes::HUNJIN_TASK_AWARD, kNamesError | kSavesGuide> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

/// The callback runs at the acknowledgement or when the reward popup closes, whichever is first.
class HonjinClickSDAwardProtocol
    : public Request<HonjinClickSDAwardProtocol, ServerCSCmdsCodes::HONJIN_TRIGGER_EVENTAWARD,
                     kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  // The class has one callback slot, not one per honjinid, so two clicks in flight share it.
  static void StartAwardOnClickSDAgent(int honjinid, Action<> callback);
  static void HonjinTriggerAwardAck(const Game::HonjinTriggerAwardResult& data);

  static inline Callback m_callback;
  // Gives the base one name under which to find the callback, since the field itself is called
  // something else from class to class. It has to stand below the field, because a static member's
  // initializer in the class sees only names declared above it.
  static constexpr auto& kCallbackField = m_callback;
};

class HouseBGChangeProtocol : public Request<HouseBGChangeProtocol, ServerCSCmdsCodes::HOUSE_BACKGROUND_CHANGE,
                                             kNoLock | kSilent | kKeepsAfterFailure> {
 public:
  static void Send(int id, Action<> callback);

  static inline Callback OnCallback;
  static constexpr auto& kCallbackField = OnCallback;
};

/// Invites a heroine to a date.
class ShakeStrangerPanelProtocol
    : public Request<ShakeStrangerPanelProtocol, ServerCSCmdsCodes::HONJIN_TRYST, kBlocksAtOnce | kNamesError, int> {
 public:
  // The int that ends the base's argument list is the callback's parameter, so it and the
  // Action<int> here have to change together.
  static void SendRPC(Action<int> callback, int heroID);
  static void YaoYueCallback(int trystID);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class TanukiCervtProtocol
    : public Request<TanukiCervtProtocol, ServerCSCmdsCodes::TANUKI_CONVERT, kNoLock | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int count);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

}  // namespace vorda
