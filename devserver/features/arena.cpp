// The arena: three invented opponents on offer, a fight against one of them with its score and result marks, the
// season, the rankings and the rank rewards.
#include <algorithm>
#include <array>

#include "core/time/util_time.h"
#include "design/cards/card_config.h"
#include "design/stages/pvp_rank_config.h"
#include "devserver/battle_record.h"
#include "devserver/game_day.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"
#include "devserver/sample_accounts.h"
#include "net/records/arena_records.h"
#include "net/records/constants.h"
#include "net/records/profile_records.h"

namespace vorda::devserver {
namespace {

using namespace Game::GOODS_ID;

constexpr int kOfferSize = 3;
/// How long an offer stands before the player may ask for another.
constexpr int64_t kRefreshWait = 10 * 60;
/// How long a spent ticket takes to come back.
constexpr int64_t kTicketWait = 30 * 60;
constexpr int kWinScore = 30;
constexpr int kLossScore = 10;
constexpr int kWinCoins = 20;
/// The saved team that fights in the arena.
constexpr int kArenaTeam = 2;
constexpr int16_t kWon = 1;
constexpr int16_t kLost = 2;
constexpr std::size_t kSeriesLength = 5;

/// The veteran is a win short of her second rank, whose reward waits for her; her first is claimed.
constexpr int kVeteranScore = 985;
constexpr std::array<int16_t, kSeriesLength> kVeteranMarks{kWon, kLost, kWon, 0, 0};

/// The other players of the arena. Their teams are of the heroines who fight in the sample content, each card with
/// the plain weapon of its class.
struct Rival {
  const char* name;
  int icon;
  std::array<int, kOfferSize> cards;
};

constexpr std::array<Rival, 6> kRivals{{
    {"Hazel", 6, {20061, 20011, 20021}},
    {"Corvin", 1, {20012, 20022, 20031}},
    {"Mirelle", 3, {20061, 20032, 20011}},
    {"Tobiah", 2, {20021, 20031, 20061}},
    {"Sable", 7, {20022, 20012, 20032}},
    {"<b>Quill</b>", 5, {20031, 20061, 20012}},
}};
constexpr std::array<int, kOfferSize> kOfferScoreSteps{-120, 40, 150};
constexpr int kStrongLevel = 30;
constexpr int kStrongStar = 6;
/// The plain weapon of each card class, by the class's number.
constexpr std::array<int, 7> kPlainWeapons{0, 40011, 40021, 40031, 40041, 40051, 40061};

struct Ranked {
  const char* name;
  int level;
  int score;
  int icon;
};

constexpr std::array<Ranked, 7> kLadder{{
    {"Ysolde", 30, 1720, 6},
    {"Hazel", 27, 1510, 5},
    {"Corvin", 25, 1380, 6},
    {"Mirelle", 22, 1240, 3},
    {"Tobiah", 20, 1105, 1},
    {"Sable", 16, 860, 7},
    {"Wynn", 12, 540, 2},
}};
constexpr int64_t kRivalUIDs = 900'000;

int ScoreOf(const Game::PlayerWrap& player) { return CountOf(player, GOODS_ID_SCORE); }

/// Keeps the best score that she has reached, and its grade, for her profile.
void RecordBest(Game::PlayerWrap& player) {
  Game::PlayerStatisticsData& best = player.Statistics;
  best.HighestScore = std::max(best.HighestScore, ScoreOf(player));
  const PVPRankConfig* grade = PVPRankConfig::_()->GetConfigByScore(best.HighestScore);
  if (grade) best.HighestRank = grade->id;
}

/// Her place among the others by score, from 1, once she has fought; 0 before.
int32_t PlaceOf(const Game::PlayerWrap& player) {
  if (player.Statistics.TotalPvp <= 0) return 0;
  const int score = ScoreOf(player);
  return static_cast<int32_t>(
             std::ranges::count_if(kLadder, [&](const Ranked& other) { return other.score >= score; })) +
         1;
}

/// Tells her place, and keeps the best that she has reached for her profile.
void TellPlace(Context& context) {
  Game::PlayerWrap& player = context.Player();
  const int32_t place = PlaceOf(player);
  Game::PlayerStatisticsData& best = player.Statistics;
  if (place >= 1 && (best.HighestTop < 1 || place < best.HighestTop)) best.HighestTop = place;
  context.Push<&IClientCmds::TopRankNtf>(place);
}

const Game::LineupData* ArenaTeam(const Game::PlayerWrap& player) {
  const auto team = std::ranges::find(player.Lineup, kArenaTeam, &Game::LineupData::LineupID);
  return team == player.Lineup.end() ? nullptr : &*team;
}

Game::PlayerWrap Invent(const Game::PlayerWrap& player, int serial, int place) {
  const Rival& rival = kRivals[static_cast<std::size_t>(serial) % kRivals.size()];
  Game::PlayerWrap opponent{.UID = kRivalUIDs + serial,
                            .UserName = rival.name,
                            .Level = std::max(1, player.Level - 2 + place * 2),
                            .IconID = rival.icon,
                            .IconBorder = 1};
  // The last on offer is the strong one: her cards are at the top level and fully starred.
  const bool strong = place == kOfferSize - 1;
  const int cardLevel = strong ? kStrongLevel : std::max(1, opponent.Level / 2);
  const int cardStar = strong ? kStrongStar : 1 + place % 2;
  Game::LineupData team{.LineupID = kArenaTeam};
  for (const int cardID : rival.cards) {
    Game::CardData& card = AddCard(opponent, cardID, cardLevel, cardStar);
    const auto cardClass = static_cast<std::size_t>(CardConfig::_()->GetData(cardID)->Class);
    if (cardClass < kPlainWeapons.size() && kPlainWeapons[cardClass] != 0) {
      Game::EquipData& weapon = AddWeapon(opponent, kPlainWeapons[cardClass]);
      weapon.CardUID = card.CardUID;
      card.CardEquip = {weapon.EquipUID};
    }
    team.CardUID.push_back(card.CardUID);
  }
  team.LeadID = team.CardUID.front();
  opponent.Lineup = {team};
  SetItemCount(opponent, GOODS_ID_SCORE, std::max(0, ScoreOf(player) + kOfferScoreSteps[place]));
  return opponent;
}

/// Three players that the account has not been offered last, around the player's score.
void InventOffer(Context& context) {
  Account& account = context.account;
  account.arenaOffer.clear();
  for (int place = 0; place < kOfferSize; ++place) {
    account.arenaOffer.push_back(Invent(account.player, account.arenaOffers * kOfferSize + place, place));
  }
  ++account.arenaOffers;
  account.player.PvPRefreshTime = Now() + kRefreshWait;
  PushBrief(context);
}

void PushOffer(Context& context) {
  context.Push<&IClientCmds::PvPTargetNtf>(Game::PvPPlayerDataList{context.account.arenaOffer});
}

void GetTargets(Context& context) {
  if (context.account.arenaOffer.empty()) InventOffer(context);
  PushOffer(context);
}

/// The new offer follows the answer, with a heartbeat, as the client waits for it once the refresh is granted.
void Refresh(Context& context) {
  Require(Now() > context.Player().PvPRefreshTime, ErrCode::ERR_PVP_REFRESHCD);
  InventOffer(context);
  context.account.arenaOfferDue = true;
}

void PushDueOffer(Context& context) {
  if (!context.account.arenaOfferDue) return;
  context.account.arenaOfferDue = false;
  PushOffer(context);
}

/// Gives back the tickets whose time has come, and tells the client when the next and the last will come.
void RestoreTickets(Context& context) {
  const Regained tickets{.itemID = GOODS_ID_PVPTICKET, .most = context.Player().Limits.MaxPvP, .wait = kTicketWait};
  const RegainTimes times = Regain(context, tickets, context.account.arenaTicketAt);
  context.Push<&IClientCmds::PvPTicketRestore>(times.next, times.last);
}

void Start(Context& context, int64_t targetID) {
  Account& account = context.account;
  Game::PlayerWrap& player = account.player;
  const bool offered =
      std::ranges::find(account.arenaOffer, targetID, &Game::PlayerWrap::UID) != account.arenaOffer.end();
  Require(offered, ErrCode::ERR_PLAYER_NOT_EXIST);
  const Game::LineupData* team = ArenaTeam(player);
  Require(team && team->CardUID.size() == kOfferSize, ErrCode::ERR_INPUT_INVALID);
  const int tickets = CountOf(player, GOODS_ID_PVPTICKET);
  Require(tickets >= 1, ErrCode::ERR_ITEM_NOT_ENOUGH);
  SetItemCount(player, GOODS_ID_PVPTICKET, tickets - 1);
  context.Push<&IClientCmds::ItemChangeNtf>(Game::ItemDataList{{{.ItemID = GOODS_ID_PVPTICKET, .Count = tickets - 1}}});
  RestoreTickets(context);
  Account::Battle& battle = account.battle;
  ++battle.count;
  battle.stageID = kArenaBattle;
  battle.seed = 7000 + battle.count;
  account.arenaTarget = targetID;
  context.Push<&IClientCmds::PvPStart>(Game::PvPStartData{.BattleSeed = battle.seed});
}

/// The mark goes in the first empty slot; the fifth ends the series, and the next begins unfought.
std::vector<int16_t> Mark(Game::PlayerWrap& player, int16_t mark) {
  player.PvPWins.resize(kSeriesLength);
  const auto empty = std::ranges::find(player.PvPWins, int16_t{0});
  if (empty != player.PvPWins.end()) *empty = mark;
  std::vector<int16_t> told = player.PvPWins;
  if (player.PvPWins.back() != 0) std::ranges::fill(player.PvPWins, int16_t{0});
  return told;
}

void End(Context& context, const Game::PvPEndReq& report) {
  RequireRunning(context, kArenaBattle, report.Data.Data);
  Require(report.TargetID == context.account.arenaTarget, ErrCode::ERR_PLAYER_NOT_EXIST);
  Game::PlayerWrap& player = context.Player();
  const int before = ScoreOf(player);
  const int after = std::max(0, before + (report.Result ? kWinScore : -kLossScore));
  SetItemCount(player, GOODS_ID_SCORE, after);
  Game::PvPBattleResult result{.TargetID = report.TargetID,
                               .Result = report.Result,
                               .Wins = Mark(player, report.Result ? kWon : kLost),
                               .AddScore = after - before,
                               .NowScore = after};
  if (report.Result) {
    result.Items = {{.ItemID = GOODS_ID_PVPCOIN, .Count = kWinCoins}};
    GiveQuietly(context, result.Items);
  }
  ++player.Statistics.TotalPvp;
  RecordBest(player);
  TellPlace(context);
  context.Push<&IClientCmds::StatisticsDataNtf>(player.Statistics);
  context.Push<&IClientCmds::PvPBattleResultNtf>(result);
}

Game::PvPPlayerDataWrap RankedEntry(const Game::PlayerWrap& player, int64_t uid, const Game::LineupData* team) {
  Game::PvPPlayerDataWrap entry{.UID = uid,
                                .UserName = player.UserName,
                                .Level = player.Level,
                                .Score = ScoreOf(player),
                                .IconID = player.IconID,
                                .IconBorderID = player.IconBorder};
  for (const int uid : team ? team->CardUID : std::vector<int32_t>{}) {
    const auto card = std::ranges::find(player.Cards, uid, &Game::CardData::CardUID);
    if (card == player.Cards.end()) continue;
    entry.Cards.push_back({.CardID = card->CardID, .CardLevel = card->CardLevel, .CardStar = card->CardStar});
    if (uid == team->LeadID) entry.LeaderID = card->CardID;
  }
  return entry;
}

/// The ladder of the other players, with the player among them where her score puts her once she has fought.
void TopRank(Context& context) {
  const Game::PlayerWrap& player = context.Player();
  Game::TopListWrap list;
  for (std::size_t place = 0; place < kLadder.size(); ++place) {
    const Ranked& ranked = kLadder[place];
    Game::PlayerWrap rival = Invent(player, static_cast<int>(place), static_cast<int>(place % kOfferSize));
    rival.UserName = ranked.name;
    rival.Level = ranked.level;
    rival.IconID = ranked.icon;
    SetItemCount(rival, GOODS_ID_SCORE, ranked.score);
    list.List.push_back(RankedEntry(rival, rival.UID, &rival.Lineup.front()));
  }
  list.SelfRank = PlaceOf(player);
  if (list.SelfRank >= 1) {
    const auto at = list.List.begin() + (list.SelfRank - 1);
    list.List.insert(at, RankedEntry(player, player.UID, ArenaTeam(player)));
  }
  context.Push<&IClientCmds::TopRankListNtf>(list);
}

/// Rank rewards are claimed one at a time, lowest first, once the player's score has reached the rank.
void ClaimRankReward(Context& context, int32_t rankID) {
  Game::PlayerWrap& player = context.Player();
  const PVPRankConfig* rank = PVPRankConfig::_()->GetData(rankID);
  Require(rank != nullptr && rankID == player.PvPRankReward + 1, ErrCode::ERR_TASK_AWARD_ID_INVALID);
  Require(PVPRankConfig::_()->GetConfigByScore(ScoreOf(player))->id >= rankID, ErrCode::ERR_TASK_NOT_FINISH);
  std::vector<Game::ItemData> rewards;
  for (std::size_t i = 0; i < rank->rankRewardIDs.size() && i < rank->rankRewardCounts.size(); ++i) {
    rewards.push_back({.ItemID = rank->rankRewardIDs[i], .Count = rank->rankRewardCounts[i]});
  }
  player.PvPRankReward = rankID;
  PushBrief(context);
  Game::ItemDataList changed;
  Give(context, rewards, changed);
}

/// Each game week is a season, which ends as the next begins.
int64_t Season() { return GameWeekOf(Now()); }

/// A new season starts the player's series of results afresh; her score carries over.
void TellSeason(Context& context) {
  Account& account = context.account;
  const int64_t season = Season();
  if (account.arenaSeason >= 0 && season != account.arenaSeason) {
    Game::PlayerWrap& player = account.player;
    player.PvPWins.assign(kSeriesLength, 0);
    context.Push<&IClientCmds::PvPWinsNtf>(Game::PlayerPvPWins{.UID = player.UID, .PvPWins = player.PvPWins});
  }
  account.arenaSeason = season;
  context.Push<&IClientCmds::PvPSeasonNtf>(static_cast<int32_t>(season),
                                           UtilTime::DateTimeToUnixTimestamp(NextGameWeekStart(Now())));
}

/// The heartbeat brings a refreshed offer, the tickets that have come back, and a season that has begun since the last.
void Beat(Context& context) {
  PushDueOffer(context);
  const int64_t ticketAt = context.account.arenaTicketAt;
  if (ticketAt != 0 && Now() >= ticketAt) RestoreTickets(context);
  if (Season() != context.account.arenaSeason) TellSeason(context);
}

/// A login tells the season and her place, and gives back the tickets that came while the player was away.
void LogIn(Context& context) {
  TellSeason(context);
  TellPlace(context);
  RestoreTickets(context);
}

void Prepare(Account& account) {
  if (!IsVeteran(account)) return;
  Game::PlayerWrap& player = account.player;
  const Game::LineupData& stageTeam = player.Lineup.front();
  player.Lineup.push_back({.CardUID = stageTeam.CardUID, .LeadID = stageTeam.LeadID, .LineupID = kArenaTeam});
  SetItemCount(player, GOODS_ID_SCORE, kVeteranScore);
  player.PvPWins.assign(kVeteranMarks.begin(), kVeteranMarks.end());
  player.Statistics.TotalPvp =
      static_cast<int32_t>(std::ranges::count_if(kVeteranMarks, [](int16_t mark) { return mark != 0; }));
  RecordBest(player);
  player.Statistics.HighestTop = PlaceOf(player);
  player.PvPRankReward = 1;
}

const Registration kArena({
    .requests = {{ServerCSCmdsCodes::GET_PVP_TARGET, GetTargets},
                 {ServerCSCmdsCodes::PVP_REFRESH, Refresh},
                 {ServerCSCmdsCodes::PVP_START, Start},
                 {ServerCSCmdsCodes::PVP_RESULT, End},
                 {ServerCSCmdsCodes::GET_TOPRANK, TopRank},
                 {ServerCSCmdsCodes::GET_PVPRANK_REWARD, ClaimRankReward}},
    .onCreate = Prepare,
    .onLogin = LogIn,
    .onBeat = Beat,
});

}  // namespace
}  // namespace vorda::devserver
