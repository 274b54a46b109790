// The road of a battle: stages, wanted tasks and the arena.
#pragma once

#include <vector>

#include "net/records/arena_records.h"
#include "net/records/stage_records.h"
#include "net/records/wanted_records.h"
#include "net/session/request.h"

namespace vorda {

/// Saves a team. A refusal is shown by its error; the team store attaches no answer.
class LineupProtocol : public AcknowledgedRequest<LineupProtocol, ServerCSCmdsCodes::TEAM_CARD_DATA,
                                                  kNoLock | kNamesError | kSavesGuide> {
 public:
  static void SendRPC(Action<Command&, ErrCode> answered, const Game::LineupData& data);
};

// Has no callback field, so the lock is taken with a null callback. Nothing tells the caller
// whether the report went out; if the lock is refused, the id is neither inserted into
// `NewFinishedHash` nor sent.
class BattlePlayProtocol : public Request<BattlePlayProtocol, ServerCSCmdsCodes::PLAYED_BATTLEID> {
 public:
  /// Clears the mark of a play mode or stage that is new to the player.
  static void SendRPC(int playID);
};

class StageStartProtocol : public Request<StageStartProtocol, ServerCSCmdsCodes::START_STAGE, kNoLock | kNamesError> {
 public:
  // Takes the stage from `NetPorts`, and returns without sending or keeping `callback` when none
  // is loading. `_FirstReward` is settled before the send, from whether the stage was passed: true
  // for a stage not yet passed, false for a replay. The snapshot of the player's data is taken
  // after the send.
  static void SendRPC(Action<> callback);

  static inline Callback callback;
  // A reference bound to the field itself, not a copy. It gives the field one common name, since
  // the classes spell theirs `callback`, `callBack` or `_callback`.
  static constexpr auto& kCallbackField = callback;
};

class StageEndProtocol
    : public Request<StageEndProtocol, ServerCSCmdsCodes::END_STAGE, kUnlocksLast | kKeepsAfterSuccess> {
 public:
  static void SendRPC(Action<> callback, const Game::StageEndData& data);

 protected:
  // Adds to the base handling: `Request::OnFailure` runs first, then the battle is left through
  // `NetPorts`.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

class ChapterStarAwardProtocol
    : public Request<ChapterStarAwardProtocol, ServerCSCmdsCodes::CHAPTER_STAR_AWARD, kNamesError | kKeepsCallback> {
 public:
  // Repeats the code given to `Request` above, so the two have to change together.
  static constexpr int16_t codes = ServerCSCmdsCodes::CHAPTER_STAR_AWARD;

  // Both numbers go out unchanged, `chapterID` as `ChapID` and `index` as `Pos`: an index of 2 is
  // sent as 2, with no shift between counting from 0 and from 1.
  static void SendRPC(Action<> callback, int chapterID, int index);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class WantedUpdateProtocol
    : public Request<WantedUpdateProtocol, ServerCSCmdsCodes::MUFU_REFRESH, kUnlocksLast | kKeepsAfterSuccess> {
 public:
  static void SendRPC(Action<> callback, const Game::MufuRefreshData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class WantedStartProtocol
    : public Request<WantedStartProtocol, ServerCSCmdsCodes::MUFU_STAGE_START, kUnlocksLast | kKeepsAfterSuccess> {
 public:
  // Takes the lock itself instead of calling `Send`, to know whether it was granted. If it was
  // refused, nothing is sent and the earlier snapshot stays; `StageStartProtocol` takes its
  // snapshot in either case.
  static void SendRPC(Action<> callback, const Game::MufuStartData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class WantedEndProtocol
    : public Request<WantedEndProtocol, ServerCSCmdsCodes::MUFU_STAGE_END, kUnlocksLast | kKeepsAfterSuccess> {
 public:
  static void SendRPC(Action<> callback, const Game::MufuEndData& data);

 protected:
  // Same order as in `StageEndProtocol`: the base handling, then leaving the battle.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class WantedGetGiftProtocol
    : public Request<WantedGetGiftProtocol, ServerCSCmdsCodes::MUFU_GET_GIFT, kUnlocksLast | kKeepsAfterSuccess> {
 public:
  static void SendRPC(Action<> callback, int mufuLevel);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class PVPRefreshProtocol
    : public Request<PVPRefreshProtocol, ServerCSCmdsCodes::PVP_REFRESH, kNoLock | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class PVPStartProtocol
    : public Request<PVPStartProtocol, ServerCSCmdsCodes::PVP_START, kNoLock | kNamesError | kKeepsCallback> {
 public:
  // The id stays 64 bits wide down to the send; holding it in an `int` on the way would cut values
  // above 2147483647.
  static void SendRPC(Action<> callback, int64_t targetID);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class PVPResultProtocol
    : public Request<PVPResultProtocol, ServerCSCmdsCodes::PVP_RESULT, kNoLock | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const Game::PvPEndReq& result);

 protected:
  // Replaces the base handling instead of adding to it: the battle is left, and neither `cmd` nor
  // `ec` is read.
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class PVPGetRewardProtocol : public Request<PVPGetRewardProtocol, ServerCSCmdsCodes::GET_PVPRANK_REWARD,
                                            kNoLock | kNamesError | kKeepsCallback> {
 public:
  static void SendRPC(int rankID, Action<> callback);

  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

class GetPVPRankProtocol
    : public Request<GetPVPRankProtocol, ServerCSCmdsCodes::GET_TOPRANK, kNoLock | kNamesError | kKeepsAfterFailure,
                     const std::vector<Game::PvPPlayerDataWrap>&, int> {
 public:
  static void SendRPC(Action<const std::vector<Game::PvPPlayerDataWrap>&, int> callback);
  // Brings in the ranking and the player's own rank, and passes both to the kept callback. The
  // list goes by reference, so a callback that needs it later has to copy it.
  static void GetResult(const std::vector<Game::PvPPlayerDataWrap>& result, int selfRank);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class GetPVPTargetProtocol : public Request<GetPVPTargetProtocol, ServerCSCmdsCodes::GET_PVP_TARGET,
                                            kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  /// Without `realSend`, it only waits for the next push of opponents.
  static void SendRPC(Action<> callback, bool realSend);
  // Runs the kept callback, whether it came with a real send or only with a wait.
  static void GetTargets();

 protected:
  // Is empty, so a successful answer does not run the callback by itself; that is left to
  // `GetTargets`.
  void OnSuccess(Command& cmd) override;

 public:
  // Room for one waiter: a call without `realSend` overwrites what is kept here, and the caller
  // replaced is not told.
  static inline Callback callBack;
  static constexpr auto& kCallbackField = callBack;
};

}  // namespace vorda
