// The friend pushes: answers to the list, search and profile requests, and the notices that keep the store's lists
// current.
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/text/format.h"
#include "design/global_design_config.h"
#include "net/commands/client_cmds.h"
#include "net/ports.h"
#include "net/requests/friend_protocols.h"
#include "net/session/session_host.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

Handle<PlayerResources> Store() { return PlayerResources::Instance(); }

// Writes through the reference into the store's own list. A uid that is not in the list changes
// nothing.
void SetLogoutTime(int64_t uid, int64_t logoutTime) {
  for (Game::PlayerBaseInfoData& friendInfo : Store()->_FriendList) {
    if (friendInfo.UID == uid) friendInfo.LastLogoutTime = logoutTime;
  }
}

/// The text's one argument is a number of coins.
void ShowGiftCoins(const std::string& key, int coins) {
  // The key is localized first and the number is then put into the translated text. The gift view
  // is refreshed after the tip, through a port that takes no data.
  SessionHost& host = SessionHost::Current();
  host.ShowFloatingTip(Format(host.Localize(key), coins));
  engine::Global<NetPorts>().refreshFriendGifts();
}

}  // namespace

// The answers to list, search and profile requests go to the callback of the request class, not
// straight to the store as the add, remove and sync notices below do.
void ClientCmds::FriendListNtf(Command& cmd, const Game::FriendListData& data) {
  FriendListProtocol::FriendListCallback(data);
}

void ClientCmds::FriendInvitedListNtf(Command& cmd, const Game::FriendInvitedListData& data) {
  InvitedFriendListProtocol::InviteFriendCallback(data);
}

void ClientCmds::FriendPlatformListNtf(Command& cmd, const Game::FriendPlatformListData& data) {
  FriendPlatformListProtocol::FriendPlatformListCallback(data);
}

void ClientCmds::FriendRecommendListNtf(Command& cmd, const Game::FriendRecommendListData& data) {
  RecommendFriendListProtocol::RecommendFriendCallback(data);
}

void ClientCmds::FindPlayerNtf(Command& cmd, const Game::PlayerBaseInfoData& data) {
  FindFriendProtocol::FindFriendCallback(data);
}

void ClientCmds::ShowPlayerNtf(Command& cmd, const Game::PlayerInfoData& data) {
  ShowFriendProtocol::ShowFriendCallback(data);
}

void ClientCmds::FriendAddNtf(Command& cmd, const Game::FriendData& data) { Store()->FriendListAdd(data); }

// Removal needs only the uid, whereas adding a friend takes the whole record.
void ClientCmds::FriendRemoveNtf(Command& cmd, int64_t friend_uid) { Store()->FriendListDelete(friend_uid); }

// Takes the same record type as FindPlayerNtf, but updates the friend list rather than answering a
// search.
void ClientCmds::FriendSyncNtf(Command& cmd, const Game::PlayerBaseInfoData& data) { Store()->FriendListSync(data); }

void ClientCmds::FriendInvitedAddNtf(Command& cmd, const Game::FriendInvitedData& data) {
  Store()->AppliedFriendListAdd(data);
}

// The uid is that of the player who sent the invitation; it concerns the list of applications, not
// the friend list.
void ClientCmds::FriendInvitedRemoveNtf(Command& cmd, int64_t invite_uid) {
  Store()->AppliedFriendListDelete(invite_uid);
}

// 0 is online.
void ClientCmds::FriendOnlineNtf(Command& cmd, int64_t friend_uid) { SetLogoutTime(friend_uid, 0); }

// The push carries no time, so the store's current server time is taken as the moment of logout.
// The value must not be 0, which would read as online.
void ClientCmds::FriendOfflineNtf(Command& cmd, int64_t friend_uid) {
  SetLogoutTime(friend_uid, Store()->CurServerTime());
}

void ClientCmds::FriendGiftNtf(Command& cmd, const Game::FriendGiftData& data) { Store()->UpdateFriendGiftList(data); }

// The count replaces the stored one. The event carries no payload, so the store has to be written
// before it is dispatched for listeners to read the new count.
void ClientCmds::FriendGiftCntNtf(Command& cmd, int32_t cnt) {
  Store()->ReceivedFriendPoint = cnt;
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

// The push counts friends while the text tells coins, hence the product: with a FriendshipGift of
// 10, three friends would show 30.
void ClientCmds::FriendReceiveAllResultNtf(Command& cmd, int32_t FriendNum) {
  ShowGiftCoins("ReceiveFriendCoin", FriendNum * GlobalDesignConfig::FriendshipGift);
}

void ClientCmds::FriendSendAllResultNtf(Command& cmd, int32_t FriendNum) {
  ShowGiftCoins("SendFriendCoinAll", FriendNum);
}

}  // namespace vorda
