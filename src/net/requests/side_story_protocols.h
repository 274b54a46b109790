// The side-story slots.
#pragma once

#include <optional>

#include "net/records/side_story_records.h"
#include "net/session/request.h"

namespace vorda {

// The bool that ends the base's argument list is the callback's parameter: true once the slot is
// unlocked, false when the server refused.
class HonjinGaidenUnlockProtocol
    : public Request<HonjinGaidenUnlockProtocol, ServerCSCmdsCodes::HONJINGAIDEN_POS_UNLOCK,
                     kNoLock | kNamesError | kKeepsCallback, bool> {
 public:
  static void StartUnlock(int pos, Action<bool> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback _CA;
  static constexpr auto& kCallbackField = _CA;
};

/// The callback receives the request back, or nothing when it was refused.
class HonjinGaidenStartProtocol
    : public Request<HonjinGaidenStartProtocol, ServerCSCmdsCodes::HONJIN_GAIDEN_START,
                     kNoLock | kNamesError | kKeepsCallback, const std::optional<Game::GaidenStartReq>&> {
 public:
  // The request is copied into _AddGsr because OnSuccess takes nothing from the command; that copy
  // is what the callback gets back.
  static void StartGaiden(const Game::GaidenStartReq& request,
                          Action<const std::optional<Game::GaidenStartReq>&> callback);

 protected:
  void OnSuccess(Command& cmd) override;
  // Passes an empty optional instead of _AddGsr, which still holds the refused request.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  // On success the optional is a temporary made from _AddGsr, so a callback that wants to keep the
  // request has to copy it.
  static inline Callback _CB;
  static constexpr auto& kCallbackField = _CB;
  /// The request sent last.
  static inline Game::GaidenStartReq _AddGsr = engine::FirstValue<_AddGsr>();
};

class HonjinGaidenAwardProtocol : public Request<HonjinGaidenAwardProtocol, ServerCSCmdsCodes::HONJIN_GAIDEN_AWARD,
                                                 kNoLock | kNamesError | kKeepsCallback> {
 public:
  /// Collects a finished job.
  static void StartAward(int pos, Action<> callback);
  /// Finishes a running job at once, with an item.
  static void StartAward(const Game::GaidenAwardReq& request, Action<> callback);

 protected:
  // Serves both forms of StartAward. They share the command code and the callback slot, so nothing
  // here tells a collected job from one finished early.
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback m_CallBack;
  static constexpr auto& kCallbackField = m_CallBack;
};

// Has no callback to wait on: success is told through a port, and a refusal gets the base's
// handling.
class HonjinGaidenGiveupProtocol
    : public Request<HonjinGaidenGiveupProtocol, ServerCSCmdsCodes::HONJIN_GAIDEN_GIVEUP, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
};

/// The callback runs at the acknowledgement or when the reward popup closes, whichever is first.
class HonjinGaidenClickSDAwardProtocol
    : public Request<HonjinGaidenClickSDAwardProtocol, ServerCSCmdsCodes::HONJIN_GAIDEN_TRIGGER_AWARD,
                     kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void StartAwardOnClickSDAgent(int pos, Action<> callback);
  // Handles the gain itself, apart from the acknowledgement, and shows the favor gained as well as
  // the items.
  static void GaidenTriggerAwardAck(const Game::GaidenTriggerAwardData& data);

  static inline Callback m_callback;
  static constexpr auto& kCallbackField = m_callback;
};

// Each answer becomes one port call, gaidenSelected on success and gaidenCancelled on a refusal,
// so both have to be connected.
class HonjinGaidenProtocol
    : public Request<HonjinGaidenProtocol, ServerCSCmdsCodes::HONJINGAIDEN_AWARDREQ, kNamesError> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

}  // namespace vorda
