// The three lists that are asked for after every login. Each arrives in a push.
#pragma once

#include "net/records/social_records.h"
#include "net/session/request.h"

namespace vorda {

// The base is named by code and result type alone, with no derived class among its arguments. Each
// of the three pairs differs, so each class gets a base of its own, with separate statics.
class FriendListProtocol : public Request<ServerCSCmdsCodes::FRIEND_LIST, const Game::FriendListData&> {
 public:
  static void SendRPC(Action<const Game::FriendListData&> callback);
  // To be called with the list once it has arrived; it does nothing but complete the callback.
  static void FriendListCallback(const Game::FriendListData& list);
};

class InvitedFriendListProtocol
    : public Request<ServerCSCmdsCodes::FRIEND_INVITED_LIST, const Game::FriendInvitedListData&> {
 public:
  static void SendRPC(Action<const Game::FriendInvitedListData&> callback);
  static void InviteFriendCallback(const Game::FriendInvitedListData& list);
};

// Its list has its own record type, so it cannot be passed to the friend list's callback.
class FriendPlatformListProtocol
    : public Request<ServerCSCmdsCodes::FRIEND_PLATFORM_LIST, const Game::FriendPlatformListData&> {
 public:
  static void SendRPC(Action<const Game::FriendPlatformListData&> callback);
  static void FriendPlatformListCallback(const Game::FriendPlatformListData& list);
};

}  // namespace vorda
