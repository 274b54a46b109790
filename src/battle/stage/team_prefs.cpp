/*
 * Keeps the player's teams by id in one global store, edits the current one and sends it to the
 * server. `_()` gives the shared instance, whose `TeamID` selects the team that `curTeam` returns.
 * A choice in the lineup enters through `CheckSaveTeam`, which refuses it, asks for a swap or
 * places the card; accepted changes end in the `SaveCurTeam` without arguments, which restores
 * order and captain before sending. Data from the server goes through `Build` and replaces the
 * stored team object, so a pointer to a team should not be kept across an update.
 */
#include "battle/stage/team_prefs.h"

#include <tsl/ordered_map.h>

#include <algorithm>

#include "battle/lineup/lineup_panel.h"
#include "design/cards/card_config.h"
#include "design/cards/card_enums.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/object/global.h"
#include "net/requests/battle_protocols.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using CardPtr = std::shared_ptr<Card>;

// The lines that a card says in the lineup.
constexpr int kJoinVoice = 13;
constexpr int kCaptainVoice = 14;

struct Store {
  TeamPrefs instance;
  tsl::ordered_map<int, std::shared_ptr<TeamPrefs>> teams;
};

Store& TheStore() { return engine::Global<Store>(); }

void Tip(const char* key) { PopTipsPanel::Show(ExtentionNorra::ToI18n(key), nullptr); }

void Confirm(const char* message, const char* confirm, Action<> onConfirm) {
  DialogPanel::Show(ExtentionNorra::ToI18n(message), ExtentionNorra::ToI18n(confirm), std::string(),
                    std::move(onConfirm), nullptr, "");
}

/// Only while the lineup screen is open.
void PlayVoice(int funcID, const CardPtr& card) {
  if (!card) return;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<LineupPanel> lineup = ui ? ui->GetPanel<LineupPanel>() : nullptr;
  if (lineup)
    HeroTalkSmallPanel::PlayFunctionVoice(funcID, card->config->CardId, lineup->smallTalkTrans, {0, 0}, {65, 250});
}

bool Contains(const std::vector<CardPtr>& cards, const CardPtr& card) {
  return std::ranges::find(cards, card) != cards.end();
}

// Two different cards of one hero also count as the same, not just two copies of one card.
bool SameHero(const Card& x, const Card& y) {
  return x.config->CardId == y.config->CardId || x.config->HeroId == y.config->HeroId;
}

}  // namespace

TeamPrefs* TeamPrefs::_() { return &TheStore().instance; }

// The id comes from the shared instance, so the result is the same whichever team object this is
// called on.
std::shared_ptr<TeamPrefs> TeamPrefs::curTeam() const { return Team(_()->TeamID); }

std::shared_ptr<TeamPrefs> TeamPrefs::Team(int teamID) const {
  // The subscript adds an empty entry for an unknown id, which is then filled with a new team, so
  // the result is never null. `GetData` looks without adding and may return null.
  std::shared_ptr<TeamPrefs>& team = TheStore().teams[teamID];
  if (!team) {
    team = std::make_shared<TeamPrefs>();
    team->TeamID = teamID;
  }
  return team;
}

std::shared_ptr<TeamPrefs> TeamPrefs::GetData(int teamID) const {
  const auto found = TheStore().teams.find(teamID);
  return found == TheStore().teams.end() ? nullptr : found->second;
}

// Gives 2 for a main member, 1 for an assist and 0 for neither. Cards are compared by address, so
// another object with the same id gives 0.
int TeamPrefs::StateOf(const Card& card) const {
  if (std::ranges::any_of(heroList, [&card](const CardPtr& member) { return member.get() == &card; })) return 2;
  const bool assists =
      std::ranges::any_of(assistHeroList, [&card](const auto& slot) { return slot.second.get() == &card; });
  return assists ? 1 : 0;
}

// Looks at the current team, not at this object. -1 covers both no captain and a captain who is
// not among the main members.
int TeamPrefs::CaptainIndex() const {
  const TeamPrefs& team = *curTeam();
  if (!team.captain) return -1;
  const auto found = std::ranges::find(team.heroList, team.captain);
  return found == team.heroList.end() ? -1 : static_cast<int>(found - team.heroList.begin());
}

std::shared_ptr<TeamPrefs> TeamPrefs::Build(const Game::LineupData& data) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  auto team = std::make_shared<TeamPrefs>();
  team->TeamID = data.LineupID;
  for (const int uid : data.CardUID) {
    const CardPtr card = store->GetCard(uid);
    if (!card) continue;
    team->heroList.push_back(card);
    // The captain is set only if the leading card is still owned. With cards 5, 8 and 9, leader 8
    // and no card 8, the team is 5 and 9 without a captain.
    if (uid == data.LeadID) team->captain = card;
  }
  for (int slot = 0; slot < std::ssize(data.AssistCardUID); ++slot) {
    const int uid = data.AssistCardUID[slot];
    // An id that the player no longer owns leaves the slot as it was.
    if (uid == -1) {
      team->assistHeroList[slot] = nullptr;
    } else if (const CardPtr card = store->GetCard(uid)) {
      team->assistHeroList[slot] = card;
    }
  }
  return team;
}

void TeamPrefs::InitTeam(const std::vector<Game::LineupData>& lineupDatas) {
  Store& store = TheStore();
  // Teams that the server no longer lists disappear here.
  store.teams.clear();
  for (const Game::LineupData& data : lineupDatas) UpdateTeam(data);
}

void TeamPrefs::UpdateTeam(const Game::LineupData& lineupData) {
  const std::shared_ptr<TeamPrefs> team = Build(lineupData);
  TheStore().teams[team->TeamID] = team;
}

// The number is a sorting rank, lowest first: Tachi and Naginata, then Knife, then Heal, then
// Ranged and Spell. A class outside the list gets 0 and would come before them all.
int TeamPrefs::ConvertType(CardClass cardClass) {
  switch (cardClass) {
    case CardClass::Knife: return 2;
    case CardClass::Tachi:
    case CardClass::Naginata: return 1;
    case CardClass::Ranged:
    case CardClass::Spell: return 4;
    case CardClass::Heal: return 3;
  }
  return 0;
}

void TeamPrefs::SortMembers(std::vector<CardPtr>& members) {
  std::vector<std::pair<CardPtr, int>> placed;
  for (int i = 0; i < std::ssize(members); ++i) placed.emplace_back(members[i], i);
  std::ranges::sort(placed, [](const auto& x, const auto& y) {
    const auto key = [](const auto& entry) {
      // Within a rank, NPC cards come first, because false sorts before true. The old position
      // comes last and keeps equal cards in their order, which this sort does not promise by
      // itself. Heal, Tachi and an NPC Tachi become NPC Tachi, Tachi, Heal.
      return std::tuple(ConvertType(entry.first->config->Class), !entry.first->isNpc, entry.second);
    };
    return key(x) < key(y);
  });
  for (int i = 0; i < std::ssize(members); ++i) members[i] = placed[i].first;
}

int TeamPrefs::AssistSlotOf(const CardPtr& card) const {
  for (const auto& [slot, assist] : assistHeroList) {
    if (assist && assist == card) return slot;
  }
  return -1;
}

void TeamPrefs::RemoveMember(const CardPtr& card) { std::erase(heroList, card); }

bool TeamPrefs::AlreadyExistSameHero(const CardPtr& card, int pos, bool isAssist) const {
  const TeamPrefs& team = *curTeam();
  for (int i = 0; i < std::ssize(team.heroList); ++i) {
    // The card at `pos` is about to be replaced, so it may share the hero. This holds only in the
    // list that the new card enters; the other list is compared in full.
    if (!isAssist && i == pos) continue;
    if (SameHero(*team.heroList[i], *card)) return true;
  }
  for (const auto& [slot, assist] : team.assistHeroList) {
    if (!assist || (isAssist && slot == pos)) continue;
    if (SameHero(*assist, *card)) return true;
  }
  return false;
}

void TeamPrefs::CheckSaveTeam(CardPtr card, int pos, bool isAssist) {
  if (engine::Global<PlayerPorts>().isTowerLineup() && !card->CanLineupInTower())
    return Tip("Lineup_hero_cannot_lineup");
  const std::shared_ptr<TeamPrefs> team = curTeam();
  // Choosing the card that already fills the slot takes it out again; the same goes for a main
  // member below.
  if (isAssist && team->assistHeroList[pos] == card) {
    team->assistHeroList[pos] = nullptr;
    return SaveCurTeam();
  }
  if (!isAssist && pos >= 0 && pos < std::ssize(team->heroList) && team->heroList[pos] == card) {
    team->RemoveMember(card);
    if (team->captain == card) team->captain = nullptr;
    return SaveCurTeam();
  }
  // This has to come before the same-hero check, because a card already in the team would be found
  // there as its own duplicate and the swap would never be offered.
  switch (card->GetCardStateInLineup()) {
    case 1:
      if (isAssist) return Tip("Lineup_hero_already_assist");
      // Nothing changes until the player confirms; the swap then looks up the current team anew.
      return Confirm("Lineup_hero_replace_lineup", "Lineup_hero_replace_lineup1",
                     [this, card, pos] { AssistToMember(card, pos); });
    case 2:
      if (!isAssist) return Tip("Lineup_hero_already_lineup");
      return Confirm("Lineup_hero_replace_assist", "Lineup_hero_replace_assist1",
                     [this, card, pos] { MemberToAssist(card, pos); });
    default: break;
  }
  if (AlreadyExistSameHero(card, pos, isAssist)) return Tip("Lineup_cant_same");
  // A card that replaces the captain inherits the role. Otherwise `SaveCurTeam` would find the
  // captain missing and pick the first member after sorting.
  if (!isAssist && pos >= 0 && pos < std::ssize(team->heroList) && team->heroList[pos] == team->captain) {
    team->captain = card;
  }
  SaveCurTeam(card, pos, isAssist);
}

// Swaps an assist with the main member at `pos`. With members A and B, and C in slot 0, moving C
// to position 1 gives A and C, with B in slot 0. A position past the end displaces nobody: the
// slot stays empty and the team grows by one.
void TeamPrefs::AssistToMember(CardPtr card, int pos) {
  const std::shared_ptr<TeamPrefs> team = curTeam();
  const int freed = std::max(team->AssistSlotOf(card), 0);
  team->assistHeroList[freed] = nullptr;
  CardPtr displaced;
  if (pos >= 0 && pos < std::ssize(team->heroList)) {
    displaced = team->heroList[pos];
    team->heroList.erase(team->heroList.begin() + pos);
  }
  team->assistHeroList[freed] = displaced;
  team->heroList.push_back(card);
  if (displaced && displaced == team->captain) team->captain = card;
  SaveCurTeam();
  PlayVoice(kJoinVoice, card);
}

// The reverse swap: the assist in slot `pos` joins the main members in exchange for `card`, and
// takes over as captain if `card` was. From an empty slot nobody joins, and `SaveCurTeam` then
// chooses a captain.
void TeamPrefs::MemberToAssist(CardPtr card, int pos) {
  const std::shared_ptr<TeamPrefs> team = curTeam();
  team->RemoveMember(card);
  const CardPtr displaced = std::exchange(team->assistHeroList[pos], card);
  if (displaced) team->heroList.push_back(displaced);
  if (team->captain == card) team->captain = displaced;
  SaveCurTeam();
}

void TeamPrefs::SaveCurTeam(CardPtr card, int pos, bool isAssist) {
  const std::shared_ptr<TeamPrefs> team = curTeam();
  if (card) {
    // The card is taken out of both lists before it is placed, so it cannot stand in two places.
    team->RemoveMember(card);
    if (const int slot = team->AssistSlotOf(card); slot >= 0 && slot < kAssistSlots) {
      team->assistHeroList[slot] = nullptr;
    }
    if (isAssist) {
      team->assistHeroList[pos] = card;
    } else {
      // A position past the last member means an empty place, so the card is appended.
      if (pos >= 0 && pos < std::ssize(team->heroList)) {
        team->heroList[pos] = card;
      } else {
        team->heroList.push_back(card);
      }
      PlayVoice(kJoinVoice, card);
    }
  }
  SaveCurTeam();
}

void TeamPrefs::SaveCurTeam() {
  const std::shared_ptr<TeamPrefs> team = curTeam();
  // Sorting comes before the captain is chosen, so that a missing captain is replaced by the first
  // member in the final order. An empty team keeps none.
  SortMembers(team->heroList);
  if (!Contains(team->heroList, team->captain)) team->captain = nullptr;
  if (!team->captain && !team->heroList.empty()) team->captain = team->heroList.front();
  if (const Handle<CBGameUIManager> ui = CBGameUIManager::Instance()) ui->CloseWindow("HeroListPanel");
  Save2Server();
}

void TeamPrefs::ChangeTeamCaptain(CardPtr card) {
  // The card should be a main member: this is not checked here, and its id is sent as the
  // leader's.
  curTeam()->captain = card;
  Save2Server();
  PlayVoice(kCaptainVoice, card);
}

void TeamPrefs::CheckTeam() {
  // Changes the main list alone, without saving. The captain is put right and the server told at
  // the next `SaveCurTeam`.
  std::erase_if(curTeam()->heroList, [](const CardPtr& card) { return !card->CanLineupInTower(); });
}

Game::LineupData TeamPrefs::ToLineupData() const {
  const TeamPrefs& team = *curTeam();
  Game::LineupData data{
      .LeadID = team.captain ? team.captain->instanceID : -1, .LineupID = team.TeamID, .StageID = team.StageID};
  for (const CardPtr& card : team.heroList) {
    // Cards that a stage lends have no id of their own.
    if (card->instanceID > 0) data.CardUID.push_back(card->instanceID);
  }
  // Each slot gets an entry, with -1 for an empty one, because `Build` reads the index as the
  // slot. With three slots and card 42 in slot 1, the list is -1, 42, -1.
  for (int slot = 0; slot < PlayerResources::Instance()->MaxAssist(); ++slot) {
    const auto assist = team.assistHeroList.find(slot);
    data.AssistCardUID.push_back(assist != team.assistHeroList.end() && assist->second ? assist->second->instanceID
                                                                                       : -1);
  }
  return data;
}

void TeamPrefs::Save2Server() {
  // The request shows a refusal; the change stays here until the server pushes the team or the next login brings it.
  LineupProtocol::SendRPC(nullptr, ToLineupData());
}

}  // namespace vorda
