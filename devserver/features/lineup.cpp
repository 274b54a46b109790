// The road into a battle: the teams, the play modes the player has looked at, the chapters' star chests and the
// wanted levels' gifts.
#include <algorithm>
#include <set>

#include "design/cards/card_config.h"
#include "design/items/item.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/reward_task_config.h"
#include "devserver/gifts.h"
#include "devserver/handler.h"
#include "devserver/holdings.h"

namespace vorda::devserver {
namespace {

/// Each card is owned and stands once; no heroine is in a team twice; the captain is a member.
void CheckTeam(Game::PlayerWrap& player, const Game::LineupData& team) {
  // Both sets span the main and the assist cards together, so a card or heroine used in one list
  // is refused in the other.
  std::set<int> cards;
  std::set<int> heroes;
  const auto take = [&](int uid) {
    const CardConfig& row = *CardConfig::_()->GetData(CardOf(player, uid).CardID);
    // `insert(...).second` is false for a value already in the set, so the test for repeats and
    // the recording of the new entry are one step.
    Require(cards.insert(uid).second && heroes.insert(row.HeroId).second, ErrCode::ERR_INPUT_INVALID);
  };
  for (const int uid : team.CardUID) take(uid);
  // The limit counts the entries of the list, including those that hold -1.
  Require(std::ssize(team.AssistCardUID) <= player.Limits.MaxAssist, ErrCode::ERR_INPUT_INVALID);
  for (const int uid : team.AssistCardUID) {
    // An assist entry of -1 is an empty place and is passed over; the main list has no such
    // exception.
    if (uid != -1) take(uid);
  }
  // Only the main cards are searched, so an assist card cannot be captain. A `LeadID` of -1 passes
  // only when there are no main cards.
  const bool captainStands = std::ranges::find(team.CardUID, team.LeadID) != team.CardUID.end();
  Require(captainStands || (team.LeadID == -1 && team.CardUID.empty()), ErrCode::ERR_INPUT_INVALID);
}

void SaveTeam(Context& context, const Game::LineupData& team) {
  // The check comes before any write, so a refused team leaves the saved ones as they were.
  CheckTeam(context.Player(), team);
  std::vector<Game::LineupData>& teams = context.Player().Lineup;
  // `LineupID` is the key: a known one has its whole record replaced, a new one is appended.
  const auto kept = std::ranges::find(teams, team.LineupID, &Game::LineupData::LineupID);
  if (kept == teams.end()) {
    teams.push_back(team);
  } else {
    *kept = team;
  }
}

void NotePlayed(Context& context, int playID) {
  std::vector<int32_t>& played = context.Player().PlayedBattleID;
  // The list serves as a set: noting the same mode again changes nothing.
  if (std::ranges::find(played, playID) == played.end()) played.push_back(playID);
}

void ClaimStarChest(Context& context, const Game::ChapStarAwardReq& request) {
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(request.ChapID);
  // `Pos` counts from 0 and indexes the rewards, the star steps and the claimed flags alike, so it
  // is bounded here before any of them is read.
  Require(chapter && chapter->starRewardList && request.Pos >= 0 && request.Pos < std::ssize(*chapter->starRewardList),
          ErrCode::ERR_INPUT_INVALID);
  std::vector<Game::ChapterWrap>& chapters = context.Player().ChapData;
  const auto progress = std::ranges::find(chapters, request.ChapID, &Game::ChapterWrap::ChapID);
  Require(progress != chapters.end(), ErrCode::ERR_TASK_NOT_FINISH);
  const int needed = request.Pos < std::ssize(chapter->starStepAry) ? chapter->starStepAry[request.Pos] : 0;
  Require(progress->Star >= needed, ErrCode::ERR_TASK_NOT_FINISH);
  std::vector<bool>& claimed = progress->Award;
  // The flags grow only as chests are claimed: with an empty list, claiming position 2 makes three
  // flags, of which only the last becomes true.
  if (std::ssize(claimed) <= request.Pos) claimed.resize(request.Pos + 1, false);
  Require(!claimed[request.Pos], ErrCode::ERR_TASK_ALREADY_RECIVIED);
  claimed[request.Pos] = true;

  std::vector<Game::ItemData> gained;
  for (const std::shared_ptr<Item>& item : chapter->starRewardList->at(request.Pos)->itemList) {
    gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  }
  context.Push<&IClientCmds::ChapterDataNtf>(*progress);
  // The map shows the chest's reward itself.
  GiveQuietly(context, gained);
}

/// The gift of the next wanted level, or with 0 the one that repeats once they are all claimed.
void ClaimWantedGift(Context& context, int level) {
  Game::MufuStateData& wanted = context.Player().MufuStateData;
  constexpr int kLoopLevel = 99;
  const RewardTaskConfig& table = *RewardTaskConfig::_();
  int giftLevel = kLoopLevel;
  if (level > 0) {
    // `MufuGiftNum` is the next level to claim and must stay below `MufuLevel`. With 3 and 5,
    // levels 3 and 4 can be claimed in turn; the count is then 5, and only a request of 0 passes.
    Require(level == wanted.MufuGiftNum && level < wanted.MufuLevel, ErrCode::ERR_TASK_NOT_FINISH);
    // Levels past the table share its row `maxLevel - 1`: were `maxLevel` 30, level 35 would give
    // the gift of row 29.
    giftLevel = std::min(level, table.maxLevel - 1);
    ++wanted.MufuGiftNum;
  } else {
    Require(wanted.MufuGiftNum >= wanted.MufuLevel, ErrCode::ERR_TASK_NOT_FINISH);
  }
  const RewardTaskConfig* gift = table.GetData({giftLevel, 1});
  Require(gift != nullptr, ErrCode::ERR_TASK_AWARD_NOT_EXIST);
  std::vector<Game::ItemData> gained;
  for (const std::shared_ptr<Item>& item : gift->items)
    gained.push_back({.ItemID = item->ItemID, .Count = item->Count});
  // The pop-up shows the gift itself.
  GiveQuietly(context, gained);
}

// The handlers are local to this file, so this table is what makes them reachable: a new one needs
// its entry here.
const Registration kLineup({.requests = {
                                {ServerCSCmdsCodes::TEAM_CARD_DATA, SaveTeam},
                                {ServerCSCmdsCodes::PLAYED_BATTLEID, NotePlayed},
                                {ServerCSCmdsCodes::CHAPTER_STAR_AWARD, ClaimStarChest},
                                {ServerCSCmdsCodes::MUFU_GET_GIFT, ClaimWantedGift},
                            }});

}  // namespace
}  // namespace vorda::devserver
