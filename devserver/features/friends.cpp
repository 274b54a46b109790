#include "devserver/handler.h"
#include "net/records/social_records.h"

namespace vorda::devserver {
namespace {

using namespace ServerCSCmdsCodes;

void ListFriends(Context& context) { context.Push<&IClientCmds::FriendListNtf>(Game::FriendListData{}); }

void ListApplications(Context& context) {
  context.Push<&IClientCmds::FriendInvitedListNtf>(Game::FriendInvitedListData{});
}

void ListPlatformFriends(Context& context) {
  context.Push<&IClientCmds::FriendPlatformListNtf>(Game::FriendPlatformListData{});
}

const Registration kFriends({
    .requests = {{FRIEND_LIST, ListFriends},
                 {FRIEND_INVITED_LIST, ListApplications},
                 {FRIEND_PLATFORM_LIST, ListPlatformFriends}},
});

}  // namespace
}  // namespace vorda::devserver
