// Sign-ins, tasks, achievements and activities.
#pragma once

#include <vector>

#include "net/records/activity_records.h"
#include "net/session/request.h"

namespace vorda {

class DailyCheckinProtocol
    : public Request<ServerCSCmdsCodes::REQ_LONG_SIGNIN, kKeepsAfterFailure, const Game::LongSigninData&> {
 public:
  static void SendRPC(Action<const Game::LongSigninData&> callback);
  static void DailyCheckinCallback(const Game::LongSigninData& data);
};

class WeeklyProtocol : public Request<ServerCSCmdsCodes::CHECKIN_RECEIVE> {
 public:
  static void SendRPC(Action<> callback, int dayID);
};

class DailyTaskProtocol : public Request<ServerCSCmdsCodes::FINISH_DAILY_TASK> {
 public:
  static void SendRPC(Action<> callback, int taskID);
};

class HeroTaskProtocol : public Request<ServerCSCmdsCodes::HEROTASK_AWARD> {
 public:
  static void SendRPC(Action<> callback, int taskID);
};

class AchievementProtocol : public Request<ServerCSCmdsCodes::GET_ACHIEVEMENT_AWARD> {
 public:
  static void SendRPC(Action<> callback, int achievementID);
};

class NewbieAcceptProtocol : public Request<ServerCSCmdsCodes::ACCEPT_NEWBIE_TASK> {
 public:
  static void SendRPC(Action<> callback, int taskID);
};

class NewbieFinishProtocol : public Request<ServerCSCmdsCodes::FINISH_NEWBIE_TASK> {
 public:
  static void SendRPC(Action<> callback, int taskID);
};

class NewbieAwardProtocol : public Request<ServerCSCmdsCodes::GET_NEWBIE_TASK_AWARD> {
 public:
  static void SendRPC(Action<> callback, int awardID);
};

class ActivitySignProtocol : public Request<ServerCSCmdsCodes::OPERATION_SIGN> {
 public:
  static void SendRPC(Action<> callback, int opID);
};

class ActivitySignRemedyProtocol : public Request<ServerCSCmdsCodes::OPERATION_REMEDY_SIGN> {
 public:
  static void SendRPC(Action<> callback, int opID);
};

class ActivityTaskProtocol : public Request<ServerCSCmdsCodes::OPTASK_REWARD> {
 public:
  static void SendRPC(Action<> callback, int taskID);
};

class ActivityProtocol
    : public Request<ServerCSCmdsCodes::ACTIVITY_RECEIVE, kUnlockedByResult, const Game::ActivityReceiveData&> {
 public:
  static void SendRPC(Action<const Game::ActivityReceiveData&> callback);
  static void Response(const Game::ActivityReceiveData& data);
};

class ActivityTaleSelectProtocol : public Request<ServerCSCmdsCodes::ACTIVITY_SELECT_AWARD,
                                                  kSavesGuide | kUnlockedByResult, const Game::ActivityRewardResult&> {
 public:
  static void SendRPC(Action<const Game::ActivityRewardResult&> callback, const std::vector<int>& ids);
  static void Response(const Game::ActivityRewardResult& data);

 protected:
  void OnFailure(Command& cmd, ErrCode ec) override;
};

}  // namespace vorda
