// Friends. Every list arrives in a push; the first three are asked for after each login.
#pragma once

#include <string>

#include "net/records/profile_records.h"
#include "net/records/social_records.h"
#include "net/session/request.h"

namespace vorda {

// The callback gets the list by const reference, so one that needs the list after it returns has
// to copy it.
class FriendListProtocol
    : public Request<FriendListProtocol, ServerCSCmdsCodes::FRIEND_LIST, kUsual, const Game::FriendListData&> {
 public:
  static void SendRPC(Action<const Game::FriendListData&> callback);
  // Kept apart from SendRPC because the list comes later, in a push; it runs whichever callback is
  // stored by then.
  static void FriendListCallback(const Game::FriendListData& list);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Its record type differs from that of the friend list, so neither list can be completed with the
// other's data by mistake.
class InvitedFriendListProtocol : public Request<InvitedFriendListProtocol, ServerCSCmdsCodes::FRIEND_INVITED_LIST,
                                                 kUsual, const Game::FriendInvitedListData&> {
 public:
  static void SendRPC(Action<const Game::FriendInvitedListData&> callback);
  static void InviteFriendCallback(const Game::FriendInvitedListData& list);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Like the two above it takes no arguments, so it can be sent before anything else about friends
// is known.
class FriendPlatformListProtocol : public Request<FriendPlatformListProtocol, ServerCSCmdsCodes::FRIEND_PLATFORM_LIST,
                                                  kUsual, const Game::FriendPlatformListData&> {
 public:
  static void SendRPC(Action<const Game::FriendPlatformListData&> callback);
  static void FriendPlatformListCallback(const Game::FriendPlatformListData& list);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Works as the login lists do, but is not one of the three asked for after each login, so a screen
// has to send it itself.
class RecommendFriendListProtocol
    : public Request<RecommendFriendListProtocol, ServerCSCmdsCodes::FRIEND_RECOMMEND_LIST, kUsual,
                     const Game::FriendRecommendListData&> {
 public:
  static void SendRPC(Action<const Game::FriendRecommendListData&> callback);
  static void RecommendFriendCallback(const Game::FriendRecommendListData& list);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Brings back a single player and not a list.
class FindFriendProtocol
    : public Request<FindFriendProtocol, ServerCSCmdsCodes::FIND_PLAYER, kUsual, const Game::PlayerBaseInfoData&> {
 public:
  // Takes the callback first and the key second, whereas the changes further down take the
  // callback last.
  static void SendRPC(Action<const Game::PlayerBaseInfoData&> callback, const std::string& key);
  static void FindFriendCallback(const Game::PlayerBaseInfoData& player);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Carries PlayerInfoData where the search carries PlayerBaseInfoData, so the two callbacks are not
// interchangeable.
class ShowFriendProtocol
    : public Request<ShowFriendProtocol, ServerCSCmdsCodes::SHOW_PLAYER, kUsual, const Game::PlayerInfoData&> {
 public:
  static void SendRPC(Action<const Game::PlayerInfoData&> callback, int64_t uuid);
  static void ShowFriendCallback(const Game::PlayerInfoData& data);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Has no callback field, since its only sender passes nullptr.
class IgnoreFriendAppliedProtocol
    : public Request<IgnoreFriendAppliedProtocol, ServerCSCmdsCodes::FRIEND_INVITED_NOT_ALLOWED> {
 public:
  // Both settings go through this one call: true and false are sent alike, as the value of the
  // body.
  static void SendRPC(bool refusesAll);
};

// The friends' screen changes its lists once the server has taken a change, so that a refused or lost one leaves them
// as they were; a caller that keeps no list passes no callback.

class AddFriendProtocol : public Request<AddFriendProtocol, ServerCSCmdsCodes::FRIEND_INVITE> {
 public:
  static void SendRPC(const Game::InviteFriendData& invitation, Action<> callback = {});

 protected:
  // Overridden for the toast alone; a refused invitation does not come here and so shows none.
  void OnSuccess(Command& cmd) override;
};

// Declares no field for its callback, though SendRPC takes one, so storing it is left to the base.
class AcceptAppliedProtocol : public Request<AcceptAppliedProtocol, ServerCSCmdsCodes::FRIEND_INVITE_ACCEPT> {
 public:
  static void SendRPC(int64_t uid, Action<> callback = {});
};

// The counterpart of accepting: the same id under another code, so only the class chosen decides
// the answer given.
class RejectAppliedProtocol : public Request<RejectAppliedProtocol, ServerCSCmdsCodes::FRIEND_INVITE_REFUSE> {
 public:
  static void SendRPC(int64_t uid, Action<> callback = {});
};

// Removes one friend by id; several are removed by the class below, which takes a list.
class RemoveFriendProtocol : public Request<RemoveFriendProtocol, ServerCSCmdsCodes::FRIEND_REMOVE> {
 public:
  static void SendRPC(int64_t uid, Action<> callback = {});
};

// With kKeepsAfterFailure a refused removal leaves its callback stored, where a later success of
// this code can still run it. The callback should therefore not rely on belonging to the latest
// attempt.
class MultiRemoveFriendProtocol
    : public Request<MultiRemoveFriendProtocol, ServerCSCmdsCodes::FRIEND_REMOVE_ALL, kKeepsAfterFailure> {
 public:
  // Unlike the single removal it has no default callback, so a caller has to pass one, even if it
  // is empty.
  static void SendRPC(const Game::FriendUIDList& friends, Action<> callback);

  static inline Callback _callback;
  // Gives the field its common name; the field itself is _callback here.
  static constexpr auto& kCallbackField = _callback;
};

// The screen's busy blocker closes with any answer to a gift, a refusal too.

class SentFriendGiftProtocol
    : public Request<SentFriendGiftProtocol, ServerCSCmdsCodes::FRIEND_GIFT_SEND, kClosesBlocker | kKeepsAfterFailure> {
 public:
  // The id is that of the friend who gets the gift. The callback may outlive a refusal, so what it
  // captures has to stay valid until a later success.
  static void SendRPC(int64_t uid, Action<> callback);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// Separate from sending, with its own code and its own slot, so a gift being sent and one being
// received do not overwrite each other's callback.
class ReceiveFriendGiftProtocol : public Request<ReceiveFriendGiftProtocol, ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE,
                                                 kClosesBlocker | kKeepsAfterFailure> {
 public:
  static void SendRPC(int64_t uid, Action<> callback);

  static inline Callback callback;
  static constexpr auto& kCallbackField = callback;
};

// One request for all friends. Its slot is not shared with the single gift, so a callback left by
// a refused single gift is not run by this one.
class SentAllGiftProtocol : public Request<SentAllGiftProtocol, ServerCSCmdsCodes::FRIEND_GIFT_SEND_ALL,
                                           kClosesBlocker | kKeepsAfterFailure> {
 public:
  static void SendRPC(Action<> callback);

  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

// Carries the same two flags as the other three gift requests; a change to how gifts treat a
// refusal has to be made in all four.
class ReceiveAllGiftProtocol : public Request<ReceiveAllGiftProtocol, ServerCSCmdsCodes::FRIEND_GIFT_RECEIVE_ALL,
                                              kClosesBlocker | kKeepsAfterFailure> {
 public:
  static void SendRPC(Action<> callback);

  static inline Callback _callback;
  static constexpr auto& kCallbackField = _callback;
};

}  // namespace vorda
