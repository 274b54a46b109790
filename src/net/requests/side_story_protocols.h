// The side-story slots.
#pragma once

#include <optional>

#include "net/records/side_story_records.h"
#include "net/session/request.h"

namespace vorda {

class HonjinGaidenUnlockProtocol
    : public Request<ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK, kNoLock | kNamesError | kKeepsCallback, bool> {
 public:
  static void StartUnlock(int pos, Action<bool> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

/// The callback receives the request back, or nothing when it was refused.
class HonjinGaidenStartProtocol
    : public Request<ServerCSCmdsCodes::HONJIN_GAIDEN_START, kNoLock | kNamesError | kKeepsCallback,
                     const std::optional<Game::GaidenStartReq>&> {
 public:
  static void StartGaiden(const Game::GaidenStartReq& request,
                          Action<const std::optional<Game::GaidenStartReq>&> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

class HonjinGaidenAwardProtocol
    : public Request<ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD, kNoLock | kNamesError | kKeepsCallback> {
 public:
  /// Collects a finished job.
  static void StartAward(int pos, Action<> callback);
  /// Finishes a running job at once, with an item.
  static void StartAward(const Game::GaidenAwardReq& request, Action<> callback);

 protected:
  void OnSuccess(Command& cmd) override;
};

class HonjinGaidenGiveupProtocol : public Request<ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

/// The callback runs at the acknowledgement or when the reward popup closes, whichever is first.
class HonjinGaidenClickSDAwardProtocol
    : public Request<ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void StartAwardOnClickSDAgent(int pos, Action<> callback);
  static void GaidenTriggerAwardAck(const Game::GaidenTriggerAwardData& data);
};

class HonjinGaidenProtocol : public Request<ServerCSCmdsCodes::HONJINGAIDEN_AWARDREQ, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

}  // namespace vorda
