#include "net/commands/client_cmds.h"
#include "net/requests/friend_protocols.h"

namespace vorda {

void ClientCmds::FriendListNtf(Command& cmd, const Game::FriendListData& data) {
  FriendListProtocol::FriendListCallback(data);
}

void ClientCmds::FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) {
  InvitedFriendListProtocol::InviteFriendCallback(data);
}

void ClientCmds::FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) {
  FriendPlatformListProtocol::FriendPlatformListCallback(data);
}

}  // namespace vorda
