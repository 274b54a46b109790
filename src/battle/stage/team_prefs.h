// The player's teams, one per team id, and the one that the open screen means.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "net/records/stage_records.h"

namespace vorda {

class Card;
enum class CardClass;

/// One team: its members in order, the captain among them, and the assist slots. The store's instance is also the
/// way in: its `TeamID` says which team is current, and every reader asks it for `curTeam`.
///
/// Every placement goes through `CheckSaveTeam`, which keeps a card in one role, keeps a heroine once in a team, asks
/// before moving a card between roles, and saves. A save that the server refuses is kept here all the same, until the
/// server pushes the team or the next login brings it.
class TeamPrefs {
 public:
  /// The store's assist slots, which each team has from the start.
  static constexpr int kAssistSlots = 3;
  /// A lineup fights with this many members.
  static constexpr int kMembers = 3;

  /// The store's instance.
  static TeamPrefs* _();
  static TeamPrefs* Instance() { return _(); }

  /// The team that `TeamID` names; an empty one of that id when the server has sent none.
  std::shared_ptr<TeamPrefs> curTeam() const;
  /// The team of that id, made empty as `curTeam` makes it.
  std::shared_ptr<TeamPrefs> Team(int teamID) const;
  /// The team of that id as it is stored; null when there is none, and none is made.
  std::shared_ptr<TeamPrefs> GetData(int teamID) const;
  /// In this record: 2 as a member, 1 in an assist slot, else 0.
  int StateOf(const Card& card) const;
  /// In `heroList`; -1 without a captain.
  int CaptainIndex() const;

  /// All teams, from the login.
  void InitTeam(const std::vector<Game::LineupData>& lineupDatas);
  /// One team, as the server pushed it. Readers that hold the old record keep its old content.
  void UpdateTeam(const Game::LineupData& lineupData);

  /// Puts the card at a member position or into an assist slot, or takes it away when it is there already, by the
  /// rules of a lineup. Refusals are floating tips; a move between roles asks first.
  void CheckSaveTeam(std::shared_ptr<Card> card, int pos, bool isAssist);
  /// Places a card whose placement has been checked; without a card it only closes the change.
  void SaveCurTeam(std::shared_ptr<Card> card, int pos, bool isAssist);
  /// Orders the members, keeps the captain among them, closes the hero list and saves.
  void SaveCurTeam();
  void ChangeTeamCaptain(std::shared_ptr<Card> card);
  /// Drops the members that may not join a tower lineup. Sends nothing.
  void CheckTeam();
  /// Another card of the current team, outside the slot being filled, is of the same card or heroine.
  bool AlreadyExistSameHero(const std::shared_ptr<Card>& card, int pos, bool isAssist) const;
  void Save2Server();
  /// The current team as the server keeps it.
  Game::LineupData ToLineupData() const;

  /// The order of classes in a lineup, from the front.
  static int ConvertType(CardClass cardClass);
  /// By class rank, lent cards first, then as they stood.
  static void SortMembers(std::vector<std::shared_ptr<Card>>& members);

  /// In a record its own id; in the store's instance the current team's.
  int TeamID = 0;
  std::vector<std::shared_ptr<Card>> heroList;
  std::shared_ptr<Card> captain;
  /// Sent back as it came.
  int StageID = 0;
  /// Slot -> card, or null for an empty slot.
  std::map<int, std::shared_ptr<Card>> assistHeroList{{0, nullptr}, {1, nullptr}, {2, nullptr}};

 private:
  static std::shared_ptr<TeamPrefs> Build(const Game::LineupData& data);
  /// The slot that holds the card, or -1.
  int AssistSlotOf(const std::shared_ptr<Card>& card) const;
  void RemoveMember(const std::shared_ptr<Card>& card);
  void AssistToMember(std::shared_ptr<Card> card, int pos);
  void MemberToAssist(std::shared_ptr<Card> card, int pos);
};

}  // namespace vorda
