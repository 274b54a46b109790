/*
 * Keeps the lists of friends, platform friends, applicants and recommended players, with one gift
 * list that serves both kinds of friend. The list updates replace what was held, while the smaller
 * calls add, change or remove one player. The two friend lists are sorted as they are loaded, by
 * level and then by uid. Single changes to gifts or applications raise world events, whose
 * listeners can then read the lists.
 */
#include <unordered_set>

#include "core/events/world_event.h"
#include "core/util/ordering.h"
#include "core/util/queries.h"
#include "design/global_design_config.h"
#include "player/player_resources.h"

namespace vorda {
namespace {

using Game::FriendGiftData;
using Game::PlayerBaseInfoData;
using Players = std::vector<PlayerBaseInfoData>;

// The result points into the list, so adding to the list or erasing from it can leave the pointer
// dangling. Null means the player is not there.
auto* FindPlayer(auto& players, int64_t uid) { return FindRecord(players, &PlayerBaseInfoData::UID, uid); }

/// False when the list lacked the player.
bool Remove(Players& players, int64_t uid) {
  return std::erase_if(players, [=](const PlayerBaseInfoData& player) { return player.UID == uid; }) > 0;
}

// FriendListSort gives a three-way result; below 0 means that x goes first.
void Sort(Players& players) {
  std::ranges::stable_sort(players, [](auto& x, auto& y) { return PlayerResources::FriendListSort(x, y) < 0; });
}

// The application's message replaces the signature on the copy only, so the applicants' list can
// hold plain player records.
PlayerBaseInfoData AsApplicant(const Game::FriendInvitedData& application) {
  PlayerBaseInfoData applicant = application.PlayerBaseInfo;
  applicant.Sign = application.Message;
  return applicant;
}

// Built once for each clean-up, so that testing a gift entry does not walk a whole friend list.
std::unordered_set<int64_t> UidsOf(const Players& players) {
  std::unordered_set<int64_t> uids;
  for (const PlayerBaseInfoData& player : players) uids.insert(player.UID);
  return uids;
}

void AnnounceApplications() {
  WorldEvent::Dispatcher(EventConfig::UPDATE_FRIEND);
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

}  // namespace

// The friends' list comes first after each login, so it starts the gift list afresh.
void PlayerResources::UpdateFriendList(const Game::FriendListData& data) {
  _FriendList.clear();
  _FriendGiftList.clear();
  for (const Game::FriendData& entry : data.Friends) {
    _FriendList.push_back(entry.PlayerBaseInfo);
    _FriendGiftList.push_back({entry.PlayerBaseInfo.UID, entry.GiftReceive, entry.GiftSend});
  }
  Sort(_FriendList);
}

void PlayerResources::UpdatePlatformFriendList(const Game::FriendPlatformListData& data) {
  _PlatformFriendList.clear();
  for (const Game::FriendPlatformData& entry : data.FriendPlatforms) {
    // The name is changed on the stored copy, which emplace_back returns: "Ann" with the nickname
    // "Bo" becomes "Ann(Bo)".
    _PlatformFriendList.emplace_back(entry.PlayerBaseInfo).UserName += "(" + entry.NickName + ")";
    // Appended without clearing, because the friends' own entries are in this list already.
    _FriendGiftList.push_back({entry.PlayerBaseInfo.UID, entry.GiftReceive, entry.GiftSend});
  }
  Sort(_PlatformFriendList);
}

void PlayerResources::UpdateAppliedFriendList(const Game::FriendInvitedListData& data) {
  _AppliedFriendList.clear();
  std::ranges::transform(data.FriendInviteds, std::back_inserter(_AppliedFriendList), AsApplicant);
}

void PlayerResources::UpdateRecommendFriendList(const Game::FriendRecommendListData& data) {
  _RecommendFriendList.clear();
  for (const Game::FriendRecommendData& entry : data.FriendRecommends) {
    // The player is left out of her own recommendations.
    if (entry.PlayerBaseInfo.UID != _playerId) _RecommendFriendList.push_back(entry.PlayerBaseInfo);
  }
}

// A player who is a friend and a platform friend has two entries.
void PlayerResources::UpdateFriendGiftList(const FriendGiftData& data) {
  // The loop goes on after a match, so that both entries of such a player change alike. The event
  // goes out even when no entry matches.
  for (FriendGiftData& gift : _FriendGiftList) {
    if (gift.UID == data.UID) gift = data;
  }
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

// An entry that is already there is kept as it was, not overwritten.
void PlayerResources::AddFriendGiftList(const FriendGiftData& data) {
  if (!FindGiftData(data.UID)) _FriendGiftList.push_back(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

// A removed friend's entry could never be sent to or received from, and would keep the red dots lit.
void PlayerResources::DropGiftsOfStrangers() {
  const std::unordered_set<int64_t> friends = UidsOf(_FriendList);
  const std::unordered_set<int64_t> platformFriends = UidsOf(_PlatformFriendList);
  // Being in one of the two lists is enough: a deleted friend who is still a platform friend keeps
  // the gift entry.
  std::erase_if(_FriendGiftList, [&](const FriendGiftData& gift) {
    return !friends.contains(gift.UID) && !platformFriends.contains(gift.UID);
  });
}

void PlayerResources::FriendListAdd(const Game::FriendData& data) {
  const int64_t uid = data.PlayerBaseInfo.UID;
  _FriendList.push_back(data.PlayerBaseInfo);
  AddFriendGiftList({.UID = uid, .GiftReceive = data.GiftReceive, .GiftSend = data.GiftSend});
  // A player who has become a friend is no longer recommended.
  Remove(_RecommendFriendList, uid);
}

void PlayerResources::FriendListDelete(int64_t uid) {
  Remove(_FriendList, uid);
  Sort(_FriendList);
  // Has to follow the removal, since it looks up who is still in _FriendList.
  DropGiftsOfStrangers();
}

void PlayerResources::RecommendFriendListDelete(int64_t uid) { Remove(_RecommendFriendList, uid); }

void PlayerResources::AppliedFriendListDelete(int64_t uid) {
  // An uid that is not among the applicants raises no events.
  if (Remove(_AppliedFriendList, uid)) AnnounceApplications();
}

void PlayerResources::AppliedFriendListAdd(const Game::FriendInvitedData& data) {
  _AppliedFriendList.push_back(AsApplicant(data));
  AnnounceApplications();
}

void PlayerResources::FriendListSync(const PlayerBaseInfoData& data) {
  // Only a known friend is updated; a stranger's record is not added. The new record may carry
  // another level, hence the sort that follows.
  if (PlayerBaseInfoData* known = FindPlayer(_FriendList, data.UID)) *known = data;
  Sort(_FriendList);
}

FriendGiftData* PlayerResources::FindGiftData(int64_t uid) {
  return FindRecord(_FriendGiftList, &FriendGiftData::UID, uid);
}

PlayerBaseInfoData* PlayerResources::GetPlatformFriend(int64_t uid) { return FindPlayer(_PlatformFriendList, uid); }

// Compared, not subtracted: a difference of ids cut to 32 bits would set some three players in a ring, which no sort
// can put in order.
int PlayerResources::FriendListSort(const PlayerBaseInfoData& x, const PlayerBaseInfoData& y) {
  // With y on the left the order is descending. Level 30 as x against level 20 as y compares 20
  // with 30, gives a negative result and puts x first; at equal levels the higher UID goes first.
  return Compare(std::tie(y.Level, y.UID), std::tie(x.Level, x.UID));
}

// Platform friends do not count here.
bool PlayerResources::IsFriend(int64_t uid) const { return FindPlayer(_FriendList, uid) != nullptr; }

bool PlayerResources::CanReceiveFriendPoint() const {
  // Both must hold: today's or not, the count received is below the limit, and at least one entry
  // has a gift waiting.
  return ReceivedFriendPoint < GlobalDesignConfig::FriendGiftReceiveLimit &&
         std::ranges::any_of(_FriendGiftList, &FriendGiftData::GiftReceive);
}

bool PlayerResources::CanSendFriendPoint() const {
  // True when at least one entry is still unsent. With an empty list all_of is true, so a player
  // without friends has nothing to send.
  return !std::ranges::all_of(_FriendGiftList, &FriendGiftData::GiftSend);
}

// This and the other list getters hand out the stored list itself: edits through the reference
// take effect at once, with no sorting and no event.
Players& PlayerResources::FriendList() { return _FriendList; }

Players& PlayerResources::AppliedFriendList() { return _AppliedFriendList; }

Players& PlayerResources::RecommendFriendList() { return _RecommendFriendList; }

Players& PlayerResources::PlatformFriendList() { return _PlatformFriendList; }

// Taken as given: the list is not sorted, and the gift list is left alone.
void PlayerResources::SetPlatformFriendList(const Players& value) { _PlatformFriendList = value; }

std::vector<FriendGiftData>& PlayerResources::FriendGiftList() { return _FriendGiftList; }

void PlayerResources::SetFriendGiftList(const std::vector<FriendGiftData>& value) { _FriendGiftList = value; }

bool PlayerResources::FriendRejectApplied() const { return _FriendRejectApplied; }

void PlayerResources::SetFriendRejectApplied(bool value) { _FriendRejectApplied = value; }

}  // namespace vorda
