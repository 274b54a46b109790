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

auto* FindPlayer(auto& players, int64_t uid) { return FindRecord(players, &PlayerBaseInfoData::UID, uid); }

/// False when the list lacked the player.
bool Remove(Players& players, int64_t uid) {
  return std::erase_if(players, [=](const PlayerBaseInfoData& player) { return player.UID == uid; }) > 0;
}

void Sort(Players& players) {
  std::ranges::stable_sort(players, [](auto& x, auto& y) { return PlayerResources::FriendListSort(x, y) < 0; });
}

PlayerBaseInfoData AsApplicant(const Game::FriendInvitedData& application) {
  PlayerBaseInfoData applicant = application.PlayerBaseInfo;
  applicant.Sign = application.Message;
  return applicant;
}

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
  FriendList.clear();
  FriendGiftList.clear();
  for (const Game::FriendData& entry : data.Friends) {
    FriendList.push_back(entry.PlayerBaseInfo);
    FriendGiftList.push_back({entry.PlayerBaseInfo.UID, entry.GiftReceive, entry.GiftSend});
  }
  Sort(FriendList);
}

void PlayerResources::UpdatePlatformFriendList(const Game::FriendPlatformListData& data) {
  PlatformFriendList.clear();
  for (const Game::FriendPlatformData& entry : data.FriendPlatforms) {
    PlatformFriendList.emplace_back(entry.PlayerBaseInfo).UserName += "(" + entry.NickName + ")";
    FriendGiftList.push_back({entry.PlayerBaseInfo.UID, entry.GiftReceive, entry.GiftSend});
  }
  Sort(PlatformFriendList);
}

void PlayerResources::UpdateAppliedFriendList(const Game::FriendInvitedListData& data) {
  AppliedFriendList.clear();
  std::ranges::transform(data.FriendInviteds, std::back_inserter(AppliedFriendList), AsApplicant);
}

void PlayerResources::UpdateRecommendFriendList(const Game::FriendRecommendListData& data) {
  RecommendFriendList.clear();
  for (const Game::FriendRecommendData& entry : data.FriendRecommends) {
    if (entry.PlayerBaseInfo.UID != _playerId) RecommendFriendList.push_back(entry.PlayerBaseInfo);
  }
}

// A player who is a friend and a platform friend has two entries.
void PlayerResources::UpdateFriendGiftList(const FriendGiftData& data) {
  for (FriendGiftData& gift : FriendGiftList) {
    if (gift.UID == data.UID) gift = data;
  }
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

void PlayerResources::AddFriendGiftList(const FriendGiftData& data) {
  if (!FindGiftData(data.UID)) FriendGiftList.push_back(data);
  WorldEvent::Dispatcher(EventConfig::UPDATE_EMAIL);
}

// A removed friend's entry could never be sent to or received from, and would keep the red dots lit.
void PlayerResources::DropGiftsOfStrangers() {
  const std::unordered_set<int64_t> friends = UidsOf(FriendList);
  const std::unordered_set<int64_t> platformFriends = UidsOf(PlatformFriendList);
  std::erase_if(FriendGiftList, [&](const FriendGiftData& gift) {
    return !friends.contains(gift.UID) && !platformFriends.contains(gift.UID);
  });
}

void PlayerResources::FriendListAdd(const Game::FriendData& data) {
  const int64_t uid = data.PlayerBaseInfo.UID;
  FriendList.push_back(data.PlayerBaseInfo);
  AddFriendGiftList({.UID = uid, .GiftReceive = data.GiftReceive, .GiftSend = data.GiftSend});
  Remove(RecommendFriendList, uid);
}

void PlayerResources::FriendListDelete(int64_t uid) {
  Remove(FriendList, uid);
  Sort(FriendList);
  DropGiftsOfStrangers();
}

void PlayerResources::RecommendFriendListDelete(int64_t uid) { Remove(RecommendFriendList, uid); }

void PlayerResources::AppliedFriendListDelete(int64_t uid) {
  if (Remove(AppliedFriendList, uid)) AnnounceApplications();
}

void PlayerResources::AppliedFriendListAdd(const Game::FriendInvitedData& data) {
  AppliedFriendList.push_back(AsApplicant(data));
  AnnounceApplications();
}

void PlayerResources::FriendListSync(const PlayerBaseInfoData& data) {
  if (PlayerBaseInfoData* known = FindPlayer(FriendList, data.UID)) *known = data;
  Sort(FriendList);
}

FriendGiftData* PlayerResources::FindGiftData(int64_t uid) {
  return FindRecord(FriendGiftList, &FriendGiftData::UID, uid);
}

PlayerBaseInfoData* PlayerResources::GetPlatformFriend(int64_t uid) { return FindPlayer(PlatformFriendList, uid); }

// Compared, not subtracted: a difference of ids cut to 32 bits would set some three players in a ring, which no sort
// can put in order.
int PlayerResources::FriendListSort(const PlayerBaseInfoData& x, const PlayerBaseInfoData& y) {
  return Compare(std::tie(y.Level, y.UID), std::tie(x.Level, x.UID));
}

bool PlayerResources::IsFriend(int64_t uid) const { return FindPlayer(FriendList, uid) != nullptr; }

bool PlayerResources::CanReceiveFriendPoint() const {
  return ReceivedFriendPoint < GlobalDesignConfig::FriendGiftReceiveLimit &&
         std::ranges::any_of(FriendGiftList, &FriendGiftData::GiftReceive);
}

bool PlayerResources::CanSendFriendPoint() const {
  return !std::ranges::all_of(FriendGiftList, &FriendGiftData::GiftSend);
}

}  // namespace vorda
