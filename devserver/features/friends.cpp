// Friends. The other players are the stand-in's own: a small town of them, who never play, but send a gift now and then
// and apply to a new player.
#include <fmt/core.h>

#include <algorithm>
#include <optional>

#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "net/records/constants.h"
#include "net/records/social_records.h"

namespace vorda::devserver {
namespace {

using namespace ServerCSCmdsCodes;
using Game::PlayerBaseInfoData;

// Answers a player's requests about friends, applications and gifts from a fixed table of
// residents and from the lists kept in her account. Requests that change something check first
// through Require, then alter the account, then push what the client must know. Stored entries
// hold a resident's plain record, and the time she was last seen is worked out afresh when a
// friend list, recommendation, search or card is sent. The count of gifts received is shared by
// single and collective receiving, login and the beat, and is read through one function that
// starts it again on a new day.
constexpr int64_t kFirstResident = 900001;

/// A player of the town, with what her card shows.
struct Townsfolk {
  // Its LastLogoutTime is left unset in the table; AsSeenNow fills it in on a copy.
  PlayerBaseInfoData info;
  // This and the rank go out only when her card is shown; the lists carry info alone.
  int32_t guard;
  int32_t highestRank;
};

/// Their ids stand far above those that accounts are given.
std::vector<Townsfolk> Town() {
  // Order and ids both matter here. Welcome picks residents by position (0, 1 and 4), and
  // AsSeenNow turns an id's distance from kFirstResident into hours away, so a new resident
  // belongs at the end with the next id.
  return {
      {{.UID = 900001, .UserName = "Hazel", .Level = 24, .IconID = 2, .IconBorder = 1, .Sign = "Tea at dusk?"}, 2, 3},
      {{.UID = 900002, .UserName = "Bramble", .Level = 18, .IconID = 3, .Sign = "Lanterns forever."}, 3, 0},
      {{.UID = 900003,
        .UserName = "Juniper",
        .Level = 31,
        .IconID = 5,
        .IconBorder = 1,
        .Sign = "Red lanterns, every one of them."},
       5,
       2},
      {{.UID = 900004, .UserName = "Pip", .Level = 9, .IconID = 6, .Sign = "New in town!"}, 6, 1},
      {{.UID = 900005, .UserName = "Sorrel", .Level = 15, .IconID = 7, .Sign = "Say hi."}, 7, 0},
      {{.UID = 900006, .UserName = "Tansy", .Level = 12, .IconID = 1, .Sign = "Looking for friends."}, 44, 0},
  };
}

// Returns a copy, because the table is built anew for each call and a pointer into it would
// dangle. An id outside the town gives nullopt.
std::optional<Townsfolk> Resident(int64_t uid) {
  for (const Townsfolk& one : Town()) {
    if (one.info.UID == uid) return one;
  }
  return std::nullopt;
}

/// Each resident has been away for another while, and the first is in town.
PlayerBaseInfoData AsSeenNow(const Townsfolk& resident) {
  PlayerBaseInfoData info = resident.info;
  // Five hours, in seconds, for each step past the first id: 900003 is two steps on, so 2 * 5 * 60
  // * 60 = 36000, or ten hours ago. The first resident gets 0, which is sent as it is and not as a
  // time.
  const int64_t away = (info.UID - kFirstResident) * 5 * 60 * 60;
  info.LastLogoutTime = away == 0 ? 0 : Now() - away;
  return info;
}

// The pointer leads into the account's own vector, so changes through it are kept; it must not be
// held across an addition to or removal from that list. Null means that she is no friend.
Game::FriendData* FriendOf(Account& account, int64_t uid) {
  auto& friends = account.friends.Friends;
  const auto found =
      std::ranges::find(friends, uid, [](const Game::FriendData& one) { return one.PlayerBaseInfo.UID; });
  return found == friends.end() ? nullptr : &*found;
}

// Covers friends and those who have applied to the player, but not those to whom the player has
// applied; such a resident is still recommended.
bool IsKnown(const Account& account, int64_t uid) {
  const auto same = [uid](const auto& entry) { return entry.PlayerBaseInfo.UID == uid; };
  return std::ranges::any_of(account.friends.Friends, same) ||
         std::ranges::any_of(account.applications.FriendInviteds, same);
}

/// A new player has two friends, one of whom has sent her a gift, and an application from a third.
void Welcome(Account& account) {
  const std::vector<Townsfolk> town = Town();
  // The gift waiting from the first friend lets a new account try receiving at once. The records
  // are stored without a logout time, which Friends supplies when the list is sent.
  account.friends.Friends = {{.PlayerBaseInfo = town[0].info, .GiftReceive = true}, {.PlayerBaseInfo = town[1].info}};
  account.applications.FriendInviteds = {{.PlayerBaseInfo = town[4].info, .Message = "Shall we share the road?"}};
}

// Works on a copy, so the refreshed times never reach the account. An entry whose id is not in the
// town goes out as it was stored.
Game::FriendListData Friends(const Account& account) {
  Game::FriendListData list = account.friends;
  for (Game::FriendData& entry : list.Friends) {
    if (const std::optional<Townsfolk> resident = Resident(entry.PlayerBaseInfo.UID))
      entry.PlayerBaseInfo = AsSeenNow(*resident);
  }
  return list;
}

/// Players who are no one, with ids above the town's.
void AddCrowd(Game::FriendListData& list, int count) {
  // The ids run on from here: a count of 2 adds 1000001 as "Passer-by 1" and 1000002 as "Passer-by
  // 2". A count of 0 adds nobody.
  constexpr int64_t kFirstOfTheCrowd = 1'000'001;
  for (int64_t i = 0; i < count; ++i) {
    list.Friends.push_back({.PlayerBaseInfo = {.UID = kFirstOfTheCrowd + i,
                                               .UserName = fmt::format("Passer-by {}", i + 1),
                                               .Level = 1,
                                               .IconID = 1,
                                               .Sign = "Just passing through."}});
  }
}

void ListFriends(Context& context) {
  Game::FriendListData list = Friends(context.account);
  // The crowd joins only the list being sent, not the account, so FriendOf does not find its
  // members and requests to remove them or exchange gifts with them are refused.
  AddCrowd(list, context.crowdedFriends);
  context.Push<&IClientCmds::FriendListNtf>(list);
}

void ListApplications(Context& context) {
  context.Push<&IClientCmds::FriendInvitedListNtf>(context.account.applications);
}

void ListPlatformFriends(Context& context) {
  context.Push<&IClientCmds::FriendPlatformListNtf>(Game::FriendPlatformListData{});
}

void Recommend(Context& context) {
  Game::FriendRecommendListData list;
  for (const Townsfolk& resident : Town()) {
    // For a newly welcomed player this leaves 900003, 900004 and 900006, since two of the others
    // are friends and one has applied.
    if (!IsKnown(context.account, resident.info.UID)) list.FriendRecommends.push_back({AsSeenNow(resident)});
  }
  context.Push<&IClientCmds::FriendRecommendListNtf>(list);
}

/// By id; a player who is not found comes back empty.
void Find(Context& context, const std::string& key) {
  PlayerBaseInfoData found;
  for (const Townsfolk& resident : Town()) {
    // The key is compared as text with the whole id, so a name, a part of an id or one with
    // leading zeros finds nobody.
    if (std::to_string(resident.info.UID) == key) found = AsSeenNow(resident);
  }
  context.Push<&IClientCmds::FindPlayerNtf>(found);
}

void Show(Context& context, int64_t uid) {
  const std::optional<Townsfolk> resident = Resident(uid);
  Require(resident.has_value(), ErrCode::ERR_INPUT_INVALID);
  const PlayerBaseInfoData info = AsSeenNow(*resident);
  // The totals are derived from the level, with whole-number division: at level 9 she shows 18
  // cards, 9 distinct, 63 PvE, 27 PvP, 4 events and 3 invites.
  context.Push<&IClientCmds::ShowPlayerNtf>(Game::PlayerInfoData{.UID = info.UID,
                                                                 .UserName = info.UserName,
                                                                 .Level = info.Level,
                                                                 .IconID = info.IconID,
                                                                 .IconBorder = info.IconBorder,
                                                                 .Sign = info.Sign,
                                                                 .LastLogoutTime = info.LastLogoutTime,
                                                                 .GuardID = resident->guard,
                                                                 .HighestRank = resident->highestRank,
                                                                 .TotalCard = info.Level * 2,
                                                                 .DistinctCard = info.Level,
                                                                 .TotalPve = info.Level * 7,
                                                                 .TotalPvp = info.Level * 3,
                                                                 .TotalEvent = info.Level / 2,
                                                                 .TotalInvite = info.Level / 3});
}

void RefuseAll(Context& context, bool refuses) { context.account.refusesApplications = refuses; }

/// The town is slow to answer: an application is kept, and nobody answers it.
void Apply(Context& context, const Game::InviteFriendData& invitation) {
  Require(Resident(invitation.UID) && !IsKnown(context.account, invitation.UID), ErrCode::ERR_INPUT_INVALID);
  Require(std::ssize(context.account.friends.Friends) < GlobalDesignConfig::FriendNumMax(), ErrCode::ERR_INPUT_INVALID);
  // Applying again to the same resident passes the checks but leaves a single entry.
  if (!Contains(context.account.applied, invitation.UID)) context.account.applied.push_back(invitation.UID);
}

// Shared by Accept and Refuse: takes the application out of the account, tells the client that it
// is gone, and hands it back. An id with no application waiting is refused.
Game::FriendInvitedData TakeApplication(Context& context, int64_t uid) {
  auto& waiting = context.account.applications.FriendInviteds;
  const auto found = std::ranges::find(waiting, uid, [](const auto& one) { return one.PlayerBaseInfo.UID; });
  Require(found != waiting.end(), ErrCode::ERR_INPUT_INVALID);
  // Copied before the erase, which invalidates the iterator.
  Game::FriendInvitedData application = *found;
  waiting.erase(found);
  context.Push<&IClientCmds::FriendInvitedRemoveNtf>(uid);
  return application;
}

void Accept(Context& context, int64_t uid) {
  // The room is checked before the application is taken, so that a full friend list does not use
  // it up.
  Require(std::ssize(context.account.friends.Friends) < GlobalDesignConfig::FriendNumMax(), ErrCode::ERR_INPUT_INVALID);
  const Game::FriendInvitedData application = TakeApplication(context, uid);
  const Game::FriendData added{.PlayerBaseInfo = application.PlayerBaseInfo};
  context.account.friends.Friends.push_back(added);
  context.Push<&IClientCmds::FriendAddNtf>(added);
}

void Refuse(Context& context, int64_t uid) { TakeApplication(context, uid); }

void RemoveOne(Context& context, int64_t uid) {
  // erase_if would pass over an unknown id in silence, so the check comes first and no removal is
  // announced for someone who was no friend.
  Require(FriendOf(context.account, uid) != nullptr, ErrCode::ERR_INPUT_INVALID);
  std::erase_if(context.account.friends.Friends, [uid](const auto& one) { return one.PlayerBaseInfo.UID == uid; });
  context.Push<&IClientCmds::FriendRemoveNtf>(uid);
}

void Remove(Context& context, int64_t uid) { RemoveOne(context, uid); }

void RemoveAll(Context& context, const Game::FriendUIDList& list) {
  Require(!list.FriendUID.empty(), ErrCode::ERR_INPUT_INVALID);
  // Each id must still be a friend when its turn comes, so one that is named twice is refused the
  // second time.
  for (const int64_t uid : list.FriendUID) RemoveOne(context, uid);
}

void TellGift(Context& context, const Game::FriendData& entry) {
  context.Push<&IClientCmds::FriendGiftNtf>(Game::FriendGiftData{
      .UID = entry.PlayerBaseInfo.UID, .GiftReceive = entry.GiftReceive, .GiftSend = entry.GiftSend});
}

/// The count of the day's gifts starts again each day.
int32_t& GiftsReceivedToday(Account& account) {
  // The reset happens on reading, so a caller must come through here and not read the field
  // directly if it needs today's count. The reference returned is to the account's field, and
  // raising it is what stores the new count.
  const int64_t today = GameDayOf(Now());
  if (account.friendGiftDay != today) {
    account.friendGiftDay = today;
    account.friendGiftsReceived = 0;
  }
  return account.friendGiftsReceived;
}

// False means that a gift to this friend is already marked as sent; nothing is changed or pushed
// then.
bool SendTo(Context& context, Game::FriendData& entry) {
  if (entry.GiftSend) return false;
  entry.GiftSend = true;
  TellGift(context, entry);
  return true;
}

bool ReceiveFrom(Context& context, Game::FriendData& entry) {
  int32_t& received = GiftsReceivedToday(context.account);
  // At the day's limit the gift is left waiting, with its flag still set, so it can be received
  // once the count has started again.
  if (!entry.GiftReceive || received >= GlobalDesignConfig::FriendGiftReceiveLimit) return false;
  entry.GiftReceive = false;
  ++received;
  TellGift(context, entry);
  return true;
}

/// The day's count of gifts received, up to whose limit the client lets the player collect them.
void TellGiftsReceived(Context& context) {
  context.Push<&IClientCmds::FriendGiftCntNtf>(GiftsReceivedToday(context.account));
}

void GiveCoins(Context& context, int gifts) {
  // The coins are given for all gifts together: three gifts give three times FriendshipGift in one
  // call, and the new count is told once after it.
  GiveQuietly(context,
              {{.ItemID = Game::GOODS_ID::GOODS_ID_FRIENDSHIP, .Count = gifts * GlobalDesignConfig::FriendshipGift}});
  TellGiftsReceived(context);
}

void SendGift(Context& context, int64_t uid) {
  Game::FriendData* entry = FriendOf(context.account, uid);
  Require(entry && SendTo(context, *entry), ErrCode::ERR_INPUT_INVALID);
}

void ReceiveGift(Context& context, int64_t uid) {
  Game::FriendData* entry = FriendOf(context.account, uid);
  Require(entry && ReceiveFrom(context, *entry), ErrCode::ERR_INPUT_INVALID);
  GiveCoins(context, 1);
}

void SendAll(Context& context) {
  int sent = 0;
  // Friends who already have their gift are passed over and not counted; the request is refused
  // only if nobody was left to send to.
  for (Game::FriendData& entry : context.account.friends.Friends) sent += SendTo(context, entry) ? 1 : 0;
  Require(sent > 0, ErrCode::ERR_INPUT_INVALID);
  context.Push<&IClientCmds::FriendSendAllResultNtf>(sent);
}

void ReceiveAll(Context& context) {
  int received = 0;
  // Once the limit is reached the remaining friends return false, so with room for two more and
  // five gifts waiting, the first two in list order are taken and three stay.
  for (Game::FriendData& entry : context.account.friends.Friends) received += ReceiveFrom(context, entry) ? 1 : 0;
  Require(received > 0, ErrCode::ERR_INPUT_INVALID);
  GiveCoins(context, received);
  context.Push<&IClientCmds::FriendReceiveAllResultNtf>(received);
}

/// Each login's snapshot tells whether she refuses applications, as she chose in an earlier session, and the day's
/// count of gifts received follows it.
void AtLogin(Context& context) {
  context.Player().FriendInvitedNotAllowed = context.account.refusesApplications;
  TellGiftsReceived(context);
}

/// A player in the game as the day turns learns that its gifts may come in again.
void TurnTheDayInGame(Context& context) {
  // Read straight from the field before GiftsReceivedToday can reset it; afterwards a count
  // cleared just now would look the same as one that was 0 all along.
  const bool counted = context.account.friendGiftsReceived > 0;
  // With 3 received yesterday, the first beat of the new day resets the count to 0 and tells the
  // client; on the next beat counted is false, so it is told once. On the same day the count stays
  // 3 and nothing is sent.
  if (counted && GiftsReceivedToday(context.account) == 0) TellGiftsReceived(context);
}

// Login pushes the gift count but not the lists; those go out when the client asks for them by
// their codes.
const Registration kFriends({
    .requests = {{FRIEND_LIST, ListFriends},
                 {FRIEND_INVITED_LIST, ListApplications},
                 {FRIEND_PLATFORM_LIST, ListPlatformFriends},
                 {FRIEND_RECOMMEND_LIST, Recommend},
                 {FIND_PLAYER, Find},
                 {SHOW_PLAYER, Show},
                 {FRIEND_INVITED_NOT_ALLOWED, RefuseAll},
                 {FRIEND_INVITE, Apply},
                 {FRIEND_INVITE_ACCEPT, Accept},
                 {FRIEND_INVITE_REFUSE, Refuse},
                 {FRIEND_REMOVE, Remove},
                 {FRIEND_REMOVE_ALL, RemoveAll},
                 {FRIEND_GIFT_SEND, SendGift},
                 {FRIEND_GIFT_RECEIVE, ReceiveGift},
                 {FRIEND_GIFT_SEND_ALL, SendAll},
                 {FRIEND_GIFT_RECEIVE_ALL, ReceiveAll}},
    .onCreate = Welcome,
    .onLogin = AtLogin,
    .onBeat = TurnTheDayInGame,
});

}  // namespace
}  // namespace vorda::devserver
