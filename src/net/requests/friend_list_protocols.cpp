/*
 * Asks for three lists, each with an empty body, and passes every list on when it comes. SendRPC
 * hands the callback to the base, and the class's second method later completes it with the list
 * that arrived.
 */
#include "net/requests/friend_list_protocols.h"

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

}  // namespace vorda
