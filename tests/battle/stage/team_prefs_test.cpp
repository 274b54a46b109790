/*
 * Checks the stored team from login to report on a sample player: placing cards as members or
 * assists, pushes from the server, cards lent by a stage, the weighted choice at a crossroad and
 * the order of classes. The tests change the team through TeamPrefs or LineupPanelModel and mostly
 * read it back as the lineup data meant for the server, so they see what is sent and not just what
 * is held locally. The fixture logs in anew for each test, which gives it the same starting team.
 */
#include "battle/stage/team_prefs.h"

#include <gmock/gmock.h>

#include <utility>

#include "battle/lineup/lineup_panel_model.h"
#include "battle/stage/stage_loading.h"
#include "core/util/constants.h"
#include "design/cards/card_config.h"
#include "design/cards/card_enums.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/stages/stage_config.h"
#include "engine/ui/widgets/button.h"
#include "player/card.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// The veteran's cards by instance id: her team is 4 (a tachi), 5 (ranged) and 6 (a healer), led by 4. Card 1 is
// another card of the heroine of 4, and 7 a knife.
constexpr int kTeam = 1;
constexpr int kNpcStage = 7001;

// Members are initialised in the order of their declaration: the UI starts first, then the login
// fills the store, and TeamPrefs is fetched last; SetUp then picks the team. A new member that
// needs the login belongs below store.
class TeamStore : public testing::Test {
 protected:
  void SetUp() override { teams->TeamID = kTeam; }

  std::shared_ptr<Card> CardOf(int uid) const { return store->GetCard(uid); }
  std::vector<int> Members() const { return TeamPrefs::_()->ToLineupData().CardUID; }
  int Lead() const { return TeamPrefs::_()->ToLineupData().LeadID; }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  TeamPrefs* teams = TeamPrefs::_();
};

TEST_F(TeamStore, TheLoginGivesTheTeamAsTheServerKeptIt) {
  EXPECT_THAT(Members(), ElementsAre(4, 5, 6));
  EXPECT_EQ(Lead(), 4);
  EXPECT_EQ(teams->CaptainIndex(), 0);
  EXPECT_EQ(CardOf(5)->GetCardStateInLineup(), 2);
  EXPECT_EQ(CardOf(7)->GetCardStateInLineup(), 0);
  EXPECT_TRUE(CardOf(4)->IsCaptain());
}

TEST_F(TeamStore, ALookUpByIdFindsOnlyStoredTeamsAndMakesNone) {
  EXPECT_EQ(teams->GetData(kTeam), teams->curTeam());
  EXPECT_EQ(teams->GetData(kTeam + 100), nullptr);
  // Asked a second time, because a first miss that stored an empty team would be found by the
  // second look-up.
  EXPECT_EQ(teams->GetData(kTeam + 100), nullptr);
}

struct Placement {
  const char* what;
  int uid;
  int pos;
  bool isAssist;
  std::vector<int> members;
  int lead;
  std::vector<int> assists;
};

class Placements : public TeamStore, public testing::WithParamInterface<Placement> {};

TEST_P(Placements, KeepTheRulesOfALineup) {
  const Placement& placement = GetParam();
  teams->CheckSaveTeam(CardOf(placement.uid), placement.pos, placement.isAssist);
  const Game::LineupData saved = teams->ToLineupData();
  EXPECT_THAT(saved.CardUID, ElementsAreArray(placement.members));
  EXPECT_EQ(saved.LeadID, placement.lead);
  EXPECT_THAT(saved.AssistCardUID, ElementsAreArray(placement.assists));
}

// An accepted placement sorts the team by ConvertType: tachi 1, knife 2, healer 3, ranged 4. Card
// 7 in the place of 5 thus gives 4, 7, 6. A refused one leaves the login's 4, 5, 6 unsorted, which
// tells the two apart. An assist slot without a card is sent as -1.
INSTANTIATE_TEST_SUITE_P(
    TeamStore, Placements,
    testing::Values(
        Placement{"a new card replaces the member, and the team is ordered by class", 7, 1, false, {4, 7, 6}, 4, {-1}},
        Placement{"beyond the members it is added", 7, 5, false, {4, 7, 6, 5}, 4, {-1}},
        Placement{"the same heroine twice is refused", 1, 1, false, {4, 5, 6}, 4, {-1}},
        Placement{"but may replace herself, and takes over the captaincy", 1, 0, false, {1, 6, 5}, 1, {-1}},
        Placement{"the captain tapped in her own place leaves, and the next leads", 4, 0, false, {6, 5}, 6, {-1}},
        Placement{"a member's place is not moved", 5, 0, false, {4, 5, 6}, 4, {-1}},
        Placement{"an assist fills its slot", 7, 0, true, {4, 6, 5}, 4, {7}}),
    [](const auto& info) { return "Case" + std::to_string(info.index); });

// Card 7 stands in assist slot 0 first; then a card changes role, which asks before anything moves.
struct RoleChange {
  const char* what;
  int uid;
  int pos;
  bool isAssist;
};

class RoleChanges : public TeamStore, public testing::WithParamInterface<RoleChange> {};

TEST_P(RoleChanges, AskFirstAndSwapTheCardsAndTheCaptaincy) {
  // Placing the assist already sorts the team, which is why the members read 4, 6, 5 before the
  // change of roles.
  teams->CheckSaveTeam(CardOf(7), 0, true);
  const RoleChange& change = GetParam();
  teams->CheckSaveTeam(CardOf(change.uid), change.pos, change.isAssist);
  const Handle<DialogPanel> dialog = ui->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_THAT(Members(), ElementsAre(4, 6, 5)) << "nothing moves before the answer";
  test::StepFrames(20);
  test::TapOn(dialog->btnOk->GetButton());
  test::StepFrames();
  // Either way the captain 4 and the assist 7 trade places, and 7 leads.
  EXPECT_THAT(Members(), ElementsAre(7, 6, 5));
  EXPECT_EQ(Lead(), 7);
  EXPECT_THAT(teams->ToLineupData().AssistCardUID, ElementsAre(4));
}

INSTANTIATE_TEST_SUITE_P(TeamStore, RoleChanges,
                         testing::Values(RoleChange{"the captain goes to the assist slot", 4, 0, true},
                                         RoleChange{"the assist goes to the captain's place", 7, 0, false}),
                         [](const auto& info) { return "Case" + std::to_string(info.index); });

TEST_F(TeamStore, AnEmptiedTeamHasNoCaptain) {
  // Each card is tapped in place 0 as the captain of the moment. After 4 has left, the sorted team
  // is 6, 5, so 6 has to go before 5.
  for (const int uid : {4, 6, 5}) teams->CheckSaveTeam(CardOf(uid), 0, false);
  EXPECT_THAT(Members(), testing::IsEmpty());
  EXPECT_EQ(Lead(), -1);
}

TEST_F(TeamStore, WithoutTheAssistFunctionNoAssistIsSent) {
  teams->CheckSaveTeam(CardOf(7), 0, true);
  // A limit of 0 empties the sent list altogether instead of sending a -1, though card 7 was put
  // in a slot before.
  store->_LimitData.MaxAssist = 0;
  EXPECT_THAT(teams->ToLineupData().AssistCardUID, testing::IsEmpty());
}

TEST_F(TeamStore, APushReplacesOnlyItsTeamAndLeavesOldReadersTheirCopy) {
  const std::shared_ptr<TeamPrefs> before = teams->curTeam();
  teams->UpdateTeam({.CardUID = {7, 8}, .LeadID = 8, .LineupID = 2});
  EXPECT_EQ(teams->curTeam(), before);
  teams->UpdateTeam({.CardUID = {7, 8, 99}, .LeadID = 8, .AssistCardUID = {-1, 9}, .LineupID = kTeam});
  EXPECT_THAT(Members(), ElementsAre(7, 8));
  EXPECT_EQ(Lead(), 8);
  EXPECT_EQ(teams->curTeam()->assistHeroList.at(1), CardOf(9));
  EXPECT_EQ(before->heroList.size(), 3u);
  // Slot by slot: -1 is an empty slot and stays at 0 and at 4, card 9 fills slot 1, the unowned 99
  // leaves slot 2 empty, and the unowned 98 at slot 3 is dropped because it lies beyond the first
  // three.
  teams->UpdateTeam({.CardUID = {7}, .LeadID = 7, .AssistCardUID = {-1, 9, 99, 98, -1}, .LineupID = kTeam});
  std::vector<int> slots;
  for (const auto& [slot, card] : teams->curTeam()->assistHeroList) slots.push_back(slot);
  EXPECT_THAT(slots, ElementsAre(0, 1, 2, 4)) << "a card no longer owned adds no slot beyond the three";
}

TEST_F(TeamStore, AStageLendsItsCardsOnceAndTheTeamKeepsThree) {
  StageLoading::Instance()->StageConfig = StageConfig::_()->GetData(kNpcStage);
  LineupPanelModel::AddNpc();
  LineupPanelModel::AddNpc();
  const TeamPrefs& team = *teams->curTeam();
  // Card 5 has given way to the lent one, so the team holds 4, 6 and the lent card.
  ASSERT_EQ(team.heroList.size(), 3u);
  EXPECT_TRUE(team.heroList[2]->isNpc);
  EXPECT_EQ(team.heroList[2]->instanceID, -1);
  EXPECT_EQ(Lead(), 4);
  // The lent card stays in the local team, but never reaches the server.
  EXPECT_THAT(Members(), ElementsAre(4, 6));
  StageLoading::Instance()->StageConfig = nullptr;
}

TEST_F(TeamStore, ACrossroadOfNoWeightStillTakesItsDrawAndGoesToTheFirstMember) {
  std::vector<std::pair<TokoyoHeroConfig*, int>> kept;
  for (const std::shared_ptr<Card>& card : teams->curTeam()->heroList) {
    TokoyoHeroConfig* row = TokoyoHeroConfig::_()->GetData(card->config->HeroId);
    ASSERT_NE(row, nullptr);
    // Zeroes the weight and keeps the old one in a single step; the rows belong to the shared
    // table, so they are put back at the end.
    kept.emplace_back(row, std::exchange(row->rightWeight, 0));
  }
  UtilGame::random = MersenneTwister(5);
  const TokoyoHeroConfig* decider = LineupPanelModel::GetDeacideHero(1);
  ASSERT_NE(decider, nullptr);
  EXPECT_EQ(decider->heroID, teams->curTeam()->heroList.front()->config->HeroId);
  // A second generator with the same seed skips one number. If the next ones agree, the choice
  // took exactly one draw, even though the weights sum to 0.
  MersenneTwister expected(5);
  expected.NextUInt32();
  EXPECT_EQ(UtilGame::random.NextUInt32(), expected.NextUInt32());
  for (const auto& [row, weight] : kept) row->rightWeight = weight;
}

TEST_F(TeamStore, ClassesStandInTheirOrder) {
  const std::vector<std::pair<CardClass, int>> ranks{{CardClass::Tachi, 1},  {CardClass::Naginata, 1},
                                                     {CardClass::Knife, 2},  {CardClass::Heal, 3},
                                                     {CardClass::Ranged, 4}, {CardClass::Spell, 4}};
  for (const auto& [cardClass, rank] : ranks) EXPECT_EQ(TeamPrefs::ConvertType(cardClass), rank);
  EXPECT_EQ(TeamPrefs::ConvertType(static_cast<CardClass>(9)), 0);
}

}  // namespace
}  // namespace vorda
