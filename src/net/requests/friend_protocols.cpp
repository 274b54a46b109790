/*
 * Sends the friend requests and completes the ones that bring data back. A list or a player comes
 * in through the class's own static method, which passes it to the callback given to SendRPC. The
 * changes, such as accepting, removing or giving, carry no result, so the base handles their
 * answers; only the invitation adds a toast.
 */
#include "net/requests/friend_protocols.h"

#include "net/session/session_host.h"
#include "net/transport/pack_util.h"

namespace vorda {

void FriendListProtocol::SendRPC(Action<const Game::FriendListData&> callback) { Send(callback, {}); }

void FriendListProtocol::FriendListCallback(const Game::FriendListData& list) { Complete(list); }

void InvitedFriendListProtocol::SendRPC(Action<const Game::FriendInvitedListData&> callback) { Send(callback, {}); }

void InvitedFriendListProtocol::InviteFriendCallback(const Game::FriendInvitedListData& list) { Complete(list); }

void FriendPlatformListProtocol::SendRPC(Action<const Game::FriendPlatformListData&> callback) { Send(callback, {}); }

void FriendPlatformListProtocol::FriendPlatformListCallback(const Game::FriendPlatformListData& list) {
  Complete(list);
}

void RecommendFriendListProtocol::SendRPC(Action<const Game::FriendRecommendListData&> callback) { Send(callback, {}); }

void RecommendFriendListProtocol::RecommendFriendCallback(const Game::FriendRecommendListData& list) { Complete(list); }

// The key goes out as it was given: it is not trimmed, and an empty one is not stopped here.
void FindFriendProtocol::SendRPC(Action<const Game::PlayerBaseInfoData&> callback, const std::string& key) {
  Send(callback, key);
}

void FindFriendProtocol::FindFriendCallback(const Game::PlayerBaseInfoData& player) { Complete(player); }

// Looks up by the numeric id, where the search above takes text, and gets the fuller
// PlayerInfoData back.
void ShowFriendProtocol::SendRPC(Action<const Game::PlayerInfoData&> callback, int64_t uuid) { Send(callback, uuid); }

void ShowFriendProtocol::ShowFriendCallback(const Game::PlayerInfoData& data) { Complete(data); }

// Passes no callback, so the caller is not told of the outcome. The flag is the whole body.
void IgnoreFriendAppliedProtocol::SendRPC(bool refusesAll) { Send(nullptr, refusesAll); }

void AddFriendProtocol::SendRPC(const Game::InviteFriendData& invitation, Action<> callback) {
  Send(callback, invitation);
}

void AddFriendProtocol::OnSuccess(Command& cmd) {
  SessionHost& host = SessionHost::Current();
  // The toast comes before the base's handling, so it is already up when a callback runs and shows
  // even if the caller gave none.
  host.ShowToast(host.Localize("FriendApplySuccess"));
  // The override has to hand on to the base, or the caller's callback would be left out.
  Request::OnSuccess(cmd);
}

void AcceptAppliedProtocol::SendRPC(int64_t uid, Action<> callback) { Send(callback, uid); }

void RejectAppliedProtocol::SendRPC(int64_t uid, Action<> callback) { Send(callback, uid); }

void RemoveFriendProtocol::SendRPC(int64_t uid, Action<> callback) { Send(callback, uid); }

// Takes the ids as one record and sends one request, so there is one answer for the whole group
// and none for each friend.
void MultiRemoveFriendProtocol::SendRPC(const Game::FriendUIDList& friends, Action<> callback) {
  Send(callback, friends);
}

void SentFriendGiftProtocol::SendRPC(int64_t uid, Action<> callback) { Send(callback, uid); }

void ReceiveFriendGiftProtocol::SendRPC(int64_t uid, Action<> callback) { Send(callback, uid); }

// No id is sent; the code alone stands for all friends.
void SentAllGiftProtocol::SendRPC(Action<> callback) { Send(callback, {}); }

void ReceiveAllGiftProtocol::SendRPC(Action<> callback) { Send(callback, {}); }

}  // namespace vorda
