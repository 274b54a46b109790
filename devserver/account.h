#pragma once

#include "net/records/activity_records.h"
#include "net/records/card_records.h"
#include "net/records/common_records.h"
#include "net/records/equip_records.h"
#include "net/records/food_records.h"
#include "net/records/gacha_records.h"
#include "net/records/hero_records.h"
#include "net/records/snapshot_records.h"
#include "net/records/social_records.h"
#include "net/records/task_records.h"
#include "net/records/wanted_records.h"

namespace vorda::devserver {

/// The answer of a request that changed the account, kept with it in the same write until the client says that it has
/// it. A client sends an unanswered request again after it logs in on a new connection, with a new number; one that
/// the server had already done is answered from here, as it was, and not done again.
struct KeptAnswer {
  int16_t code = 0;
  /// What followed the request's code and number, as it came.
  std::vector<uint8_t> request;
  /// The client that sent it, by the value that opens its key exchange: a client keeps it for every connection that
  /// it makes, and another client, or the same game started again, has another.
  int64_t client = 0;
  /// Its number on the connection that it was last answered on.
  int16_t seqID = 0;
  /// The bodies of the pushes that went before its acknowledgement, which acknowledged its success.
  std::vector<std::vector<uint8_t>> pushes;
};

/// Everything that is kept of one player. It is saved in the wire format, so it holds what a record can hold.
/// A feature whose state is not in the snapshot adds a field at the end, and older files still load.
struct Account {
  /// The stage battle started last, which its end report must match.
  struct Battle {
    int32_t stageID = 0;
    int32_t seed = 0;
    /// Battles started, which makes every seed another.
    int32_t count = 0;
  };

  Game::PlayerWrap player;
  /// Screenshots that the player has shared.
  int32_t shareCount = 0;
  Battle battle;
  /// When the next poke chance comes back; 0 while she holds all she may.
  int64_t pokeNextTime = 0;
  /// The running boosts, which the client learns of at each login.
  std::vector<Game::PotionData> potions;
  /// The activities' sign-ins, and the weekly check-in with the time of its last claim.
  std::vector<Game::OpSignData> signIns;
  Game::CheckinData weekly;
  int64_t weeklyClaimTime = 0;
  /// Gacha draws made, which make every draw another; and each history's latest draws.
  int32_t lotteryDraws = 0;
  std::vector<Game::LotteryRecordListData> lotteryHistories;
  /// The mailbox, newest last. Mails are never deleted here; they only expire.
  std::vector<Game::MailData> mails;
  /// When the player last checked in for the day; 0 before the first time.
  int64_t checkInTime = 0;
  /// The heroines' tasks claimed, which are not in the snapshot.
  std::vector<int32_t> heroTasksClaimed;
  /// The friends with the gifts between them, the applications waiting for the player, those that she has sent, and
  /// whether she refuses all of them. The other players are the stand-in's own.
  Game::FriendListData friends;
  Game::FriendInvitedListData applications;
  std::vector<int64_t> applied;
  bool refusesApplications = false;
  /// Friend gifts received today, and the day that counts them.
  int32_t friendGiftsReceived = 0;
  int64_t friendGiftDay = 0;
  /// The comment boards of the card series that the player has opened, as this player sees them, and the day whose
  /// posts `TodayCount` counts down.
  std::vector<Game::CardCommentList> commentBoards;
  int64_t commentDay = 0;
  /// The follow slots, one for each that the player's limit opens.
  std::vector<Game::FollowData> follows;
  /// The arena: the three opponents on offer, the one being fought, offers made so far (which make each new one
  /// another), whether a refreshed offer waits for the next heartbeat, and the season that the player was told of.
  std::vector<Game::PlayerWrap> arenaOffer;
  int64_t arenaTarget = 0;
  int32_t arenaOffers = 0;
  bool arenaOfferDue = false;
  int64_t arenaSeason = -1;
  /// The dojo's stays that ran their full length, which spread its great successes.
  int32_t dojoStays = 0;
  /// The player's latest cooking trials, newest last, and the records that she keeps as favourites.
  std::vector<Game::TryMakeFoodRecordData> tryRecords;
  std::vector<Game::TryMakeFoodRecordData> tryFavourites;
  /// By layer, the road that its team's crossroad has decided, as (layer, next way point).
  std::vector<Game::IntPairWrap> tokoyoRoads;
  /// The wanted task whose battle was started last, until it reports; and the refreshes made, which make each set
  /// another.
  Game::MufuStartData wantedTask;
  int32_t wantedRefreshes = 0;
  /// The outing started last, which the client marks; and the outings' steps and offers made, which make each offer
  /// another.
  Game::OllaRecentData ollaRecent;
  int32_t ollaOffers = 0;
  /// When the next arena ticket comes back; 0 while the player holds as many as she may.
  int64_t arenaTicketAt = 0;
  /// When the next stamina comes back, and the last of those that she is owed, as the client was told; 0 while the
  /// player holds as much as she may.
  int64_t staminaAt = 0;
  int64_t staminaFullAt = 0;
  /// The heroines' tasks as the player was last told them, which are not in the snapshot; and the skill advances made
  /// on each card, as (card uid, advances), which some of them count.
  std::vector<Game::HeroTaskData> heroTasks;
  std::vector<Game::IntPairWrap> skillAdvances;
  /// The game day whose daily tasks the player holds, counted from the first.
  int64_t dailyTasksDay = 0;
  /// The game days whose free refreshes the player holds, of the outings and of the wanted board, counted as above; the
  /// wanted board's notices are that day's too.
  int64_t ollaRefreshDay = 0;
  int64_t wantedRefreshDay = 0;
  /// The answers that their clients have not yet said they have, one for each client and request code at most.
  std::vector<KeptAnswer> keptAnswers;
  /// The game day whose free runs of the food stages the player holds, counted as above.
  int64_t foodRunsDay = 0;
};

}  // namespace vorda::devserver
