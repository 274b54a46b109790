// A heroine's care, relations and growth.
#pragma once

#include <string>

#include "net/records/card_records.h"
#include "net/records/hero_records.h"
#include "net/session/request.h"

namespace vorda {

/// The callback receives how she liked it.
class FeedHeroProtocol
    : public Request<FeedHeroProtocol, ServerCSCmdsCodes::FEED_HERO, kNamesError | kUnlockedByResult, int> {
 public:
  static void SendRPC(Action<int> callback, int HeroID, int FoodUID);
  static void Receive(int status);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// `onRefused` runs instead of the callback when the server refuses the claim, after its error has been shown, or at
/// once when the claim cannot be sent.
class PokeProtocol
    : public Request<PokeProtocol, ServerCSCmdsCodes::POKE_REWARD, kUnlockedByResult, const Game::PokeResultData&> {
 public:
  static constexpr int16_t codes = ServerCSCmdsCodes::POKE_REWARD;

  static void SendRPC(int heroID, Action<const Game::PokeResultData&> callback, Action<> onRefused = {});
  static void Receive(const Game::PokeResultData& data);

 private:
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;

 private:
  /// The `onRefused` of the claim under way. Content does not see it: the claim keeps no such field of its own.
  UNREFLECTED static inline Action<> refusedCallback;
};

class HeroFollowProtocol : public Request<HeroFollowProtocol, ServerCSCmdsCodes::HERO_FOLLOW_OP, kSilent> {};

/// The follow list sends it.
class HeroExchangeFollowProtocol
    : public Request<HeroExchangeFollowProtocol, ServerCSCmdsCodes::HERO_FOLLOW_EXCHANGE, kSilent | kSavesGuide> {};

/// The callback receives the name of the error, or the empty text.
class HeroRelationRewardProtocol
    : public Request<HeroRelationRewardProtocol, ServerCSCmdsCodes::HERO_RELATION_REWARD, kSilent, const std::string&> {
 public:
  static void SendRPC(Action<const std::string&> callback, const Game::HeroRelationRewardReq& req);

 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// A failed cleaning keeps its callback, for the next success of the code, whoever sends it.
class HeroEventProtocol
    : public Request<HeroEventProtocol, ServerCSCmdsCodes::HERO_ACTION, kNoLock | kNamesError | kKeepsAfterFailure> {
 public:
  static void SendRPCHeroEventClenHair(const Game::HeroEventWrap& eventWrap, Action<> callback);

  static inline Callback m_Callback;
  static constexpr auto& kCallbackField = m_Callback;
};

class ChangeSkinProtocol : public Request<ChangeSkinProtocol, ServerCSCmdsCodes::SHOWCARD_CHANGE, kKeepsCallback> {
 public:
  static void SendRPC(Action<> callback, const Game::ShowCardChangeReq& req);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

class GuardAwardProtocol : public Request<GuardAwardProtocol, ServerCSCmdsCodes::GUARD_AWARD, kNoLock | kSilent> {
 public:
  static void Send();
};

class GuardChangeProtocol : public Request<GuardChangeProtocol, ServerCSCmdsCodes::GUARD_CHANGE, kNoLock | kSilent> {
 public:
  static void Send(int heroID);
};

/// Studies a node of her growth road.
class WarriorProtocol : public Request<WarriorProtocol, ServerCSCmdsCodes::GET_WARRIOR_ROAD, kKeepsCallback> {
 public:
  /// False when the request did not go out.
  static bool SendRPC(Action<> callback, const Game::GetWarriorRoadReq& warriorRoad);

 protected:
  void OnSuccess(Command& cmd) override;

 public:
  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

/// The growth road reports an entry as read.
class WarriorReadProtocol : public Request<WarriorReadProtocol, ServerCSCmdsCodes::HEROINFO_READ, kSilent> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

/// The growth road reports a voice line as heard.
class DialogReportProtocol : public Request<DialogReportProtocol, ServerCSCmdsCodes::DIALOG_REPORT, kSilent> {
 protected:
  void OnSuccess(Command& cmd) override;
  void OnFailure(Command& cmd, ErrCode ec) override;
};

}  // namespace vorda
