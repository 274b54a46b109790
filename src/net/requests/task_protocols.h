// Sign-ins, tasks, achievements and activities.
#pragma once

#include <vector>

#include "net/records/activity_records.h"
#include "net/session/request.h"

namespace vorda {

// The template arguments are the class itself, its request code, its flags and what the callback
// receives. The last one has to agree with the `Action` that `SendRPC` takes.
class DailyCheckinProtocol : public Request<DailyCheckinProtocol, ServerCSCmdsCodes::REQ_LONG_SIGNIN,
                                            kKeepsAfterFailure, const Game::LongSigninData&> {
 public:
  static void SendRPC(Action<const Game::LongSigninData&> callback);
  // The data is passed on by reference, so a callback that needs it later should keep a copy.
  static void DailyCheckinCallback(const Game::LongSigninData& data);

  // Static, so there is one slot for the class and not one for each request sent.
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// With the flags and the result type left out, the defaults of `Request` apply and the callback
// takes no arguments. The classes from here to `ActivityTaskProtocol` share this shape and differ
// in their code and in what their one int means.
class WeeklyProtocol : public Request<WeeklyProtocol, ServerCSCmdsCodes::CHECKIN_RECEIVE> {
 public:
  static void SendRPC(Action<> callback, int dayID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class DailyTaskProtocol : public Request<DailyTaskProtocol, ServerCSCmdsCodes::FINISH_DAILY_TASK> {
 public:
  // A send lock belongs to the request code, not to the task: while it is held for task 1,
  // `KXProtocol::TrySend` refuses task 2 as well.
  static void SendRPC(Action<> callback, int taskID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class HeroTaskProtocol : public Request<HeroTaskProtocol, ServerCSCmdsCodes::HEROTASK_AWARD> {
 public:
  static void SendRPC(Action<> callback, int taskID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class AchievementProtocol : public Request<AchievementProtocol, ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD> {
 public:
  static void SendRPC(Action<> callback, int achievementID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Accepting, finishing and claiming the award are three request codes, so each has its own class,
// registry entry and callback slot.
class NewbieAcceptProtocol : public Request<NewbieAcceptProtocol, ServerCSCmdsCodes::ACCEPT_NEWBIE_TASK> {
 public:
  static void SendRPC(Action<> callback, int taskID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class NewbieFinishProtocol : public Request<NewbieFinishProtocol, ServerCSCmdsCodes::FINISH_NEWBIE_TASK> {
 public:
  static void SendRPC(Action<> callback, int taskID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class NewbieAwardProtocol : public Request<NewbieAwardProtocol, ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD> {
 public:
  // Takes an award id where the two classes above take a task id. Both are ints, so the compiler
  // won't notice a mix-up.
  static void SendRPC(Action<> callback, int awardID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class ActivitySignProtocol : public Request<ActivitySignProtocol, ServerCSCmdsCodes::OPERATION_SIGN> {
 public:
  static void SendRPC(Action<> callback, int opID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Takes the same `opID` as `ActivitySignProtocol`; only the request code tells the server that
// this is the remedy.
class ActivitySignRemedyProtocol
    : public Request<ActivitySignRemedyProtocol, ServerCSCmdsCodes::OPERATION_REMEDY_SIGN> {
 public:
  static void SendRPC(Action<> callback, int opID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class ActivityTaskProtocol : public Request<ActivityTaskProtocol, ServerCSCmdsCodes::OPTASK_REWARD> {
 public:
  static void SendRPC(Action<> callback, int taskID);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// `kUnlockedByResult` has its counterpart in `Response`, which ends in `CompleteAndUnlock`;
// `DailyCheckinProtocol`, without the flag, ends in `Complete`.
class ActivityProtocol : public Request<ActivityProtocol, ServerCSCmdsCodes::ACTIVITY_RECEIVE, kUnlockedByResult,
                                        const Game::ActivityReceiveData&> {
 public:
  static void SendRPC(Action<const Game::ActivityReceiveData&> callback);
  static void Response(const Game::ActivityReceiveData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// The flags are bits joined with `|`, so their order doesn't matter and one can be dropped without
// touching the other.
class ActivityTaleSelectProtocol : public Request<ActivityTaleSelectProtocol, ServerCSCmdsCodes::ACTIVITY_SELECT_AWARD,
                                                  kSavesGuide | kUnlockedByResult, const Game::ActivityRewardResult&> {
 public:
  static void SendRPC(Action<const Game::ActivityRewardResult&> callback, const std::vector<int>& ids);
  static void Response(const Game::ActivityRewardResult& data);

 protected:
  // Overridden to save the guide on failure too, after the handling that the base gives.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

}  // namespace vorda
