// The incidents of the home base. Those without a sender are sent by its managers.
#pragma once

#include "net/records/home_records.h"
#include "net/session/request.h"

namespace vorda {

class HonjinLockProtocol : public Request<ServerCSCmdsCodes::HONJINID_LOCK, kNamesError> {};

class HonjinUnLockProtocol : public Request<ServerCSCmdsCodes::HONJINID_UNLOCK, kNamesError> {};

/// The same request under a second name. The registry keeps the first class of a code, so acknowledgements go to
/// HonjinUnLockProtocol.
class HonjinUnlockProtocol : public Request<ServerCSCmdsCodes::HONJINID_UNLOCK, kNamesError> {};

class HonjinReadFinishProtocol : public Request<ServerCSCmdsCodes::READHONJIN_FINISHED, kNamesError> {};

class InviteSBProtocol : public Request<ServerCSCmdsCodes::TASK_INVITE, kNamesError> {};

class InviteHeroProtocol : public Request<ServerCSCmdsCodes::TASK_INVITE_HERO, kNamesError | kSavesGuide> {};

class HonjinDelegateProtocol : public Request<ServerCSCmdsCodes::HONJINDELEGATION_OP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class HUNJIN_TASK_OPProtocol : public Request<ServerCSCmdsCodes::HUNJIN_TASK_OP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

class HUNJIN_TASK_AWARDProtocol : public Request<ServerCSCmdsCodes::HUNJIN_TASK_AWARD, kNamesError | kSavesGuide> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

/// The callback runs at the acknowledgement or when the reward popup closes, whichever is first.
class HonjinClickSDAwardProtocol
    : public Request<ServerCSCmdsCodes::HONJIN_TRIGGER_EVENTAWARD, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void StartAwardOnClickSDAgent(int honjinid, Action<> callback);
  static void HonjinTriggerAwardAck(const Game::HonjinTriggerAwardResult& data);
};

class HouseBGChangeProtocol
    : public Request<ServerCSCmdsCodes::HOUSE_BACKGROUND_CHANGE, kNoLock | kSilent | kKeepsAfterFailure> {
 public:
  static void Send(int id, Action<> callback);
};

/// Invites a heroine to a date.
class ShakeStrangerPanelProtocol : public Request<ServerCSCmdsCodes::HONJIN_TRYST, kBlocksAtOnce | kNamesError, int> {
 public:
  static void SendRPC(Action<int> callback, int heroID);
  static void YaoYueCallback(int trystID);

 protected:
  void OnSuccess(Command& cmd) override;
};

class TanukiCervtProtocol : public Request<ServerCSCmdsCodes::TANUKI_CONVERT, kNoLock | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, int count);
};

}  // namespace vorda
