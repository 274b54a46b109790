/*
 * Sends the player's claims for sign-ins, tasks and activities, and passes results that arrive
 * separately on to the callbacks. Each `SendRPC` hands its callback and one body to the inherited
 * `Send`. Three classes also have a static entry point for a result, which ends in `Complete` or
 * `CompleteAndUnlock`.
 */
#include "net/requests/task_protocols.h"

#include "net/records/story_records.h"
#include "net/transport/pack_util.h"

namespace vorda {

// The caller has nothing to choose here, so the body is a constant 0.
void DailyCheckinProtocol::SendRPC(Action<const Game::LongSigninData&> callback) { Send(callback, 0); }

void DailyCheckinProtocol::DailyCheckinCallback(const Game::LongSigninData& data) { Complete(data); }

void WeeklyProtocol::SendRPC(Action<> callback, int dayID) { Send(callback, dayID); }

void DailyTaskProtocol::SendRPC(Action<> callback, int taskID) { Send(callback, taskID); }

void HeroTaskProtocol::SendRPC(Action<> callback, int taskID) { Send(callback, taskID); }

void AchievementProtocol::SendRPC(Action<> callback, int achievementID) { Send(callback, achievementID); }

void NewbieAcceptProtocol::SendRPC(Action<> callback, int taskID) { Send(callback, taskID); }

void NewbieFinishProtocol::SendRPC(Action<> callback, int taskID) { Send(callback, taskID); }

void NewbieAwardProtocol::SendRPC(Action<> callback, int awardID) { Send(callback, awardID); }

void ActivitySignProtocol::SendRPC(Action<> callback, int opID) { Send(callback, opID); }

void ActivitySignRemedyProtocol::SendRPC(Action<> callback, int opID) { Send(callback, opID); }

void ActivityTaskProtocol::SendRPC(Action<> callback, int taskID) { Send(callback, taskID); }

void ActivityProtocol::SendRPC(Action<const Game::ActivityReceiveData&> callback) { Send(callback, {}); }

// `CompleteAndUnlock`, not `Complete`, goes with the `kUnlockedByResult` flag of the class; change
// the two together.
void ActivityProtocol::Response(const Game::ActivityReceiveData& data) { CompleteAndUnlock(data); }

void ActivityTaleSelectProtocol::SendRPC(Action<const Game::ActivityRewardResult&> callback,
                                         const std::vector<int>& ids) {
  // The ids go out as given: an empty vector makes a request with no stories in it.
  Send(callback, Game::TaleStoryList{.StoryID = ids});
}

void ActivityTaleSelectProtocol::Response(const Game::ActivityRewardResult& data) { CompleteAndUnlock(data); }

void ActivityTaleSelectProtocol::OnFailure(Command& cmd, ErrCode ec) {
  // The base deals with the error first; then the guide is saved under this request's own code.
  Request::OnFailure(cmd, ec);
  SaveGuide(GetProType());
}

}  // namespace vorda
