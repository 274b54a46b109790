// The arena screen with data that the server should not send: short offers and teams, unknown result marks, and a
// team that shrinks; and the rankings' places, tabs and season countdown.
#include "features/arena/pvp_panel.h"

#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item_config.h"
#include "design/weapons/weapon_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/arena/pvp_finish_panel.h"
#include "features/arena/pvp_rank_panel.h"
#include "features/crafting/smithy/card_weapon_change.h"
#include "player/arena/pvp_model.h"
#include "player/arena/pvp_player_resources.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/displays/cards/pooled_widget.h"
#include "ui/displays/goods/c_good_base.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// SetUp selects this team before anything calls Team(), so the edits made through curTeam() land
// on the team that the arena shows.
constexpr int kArenaTeam = 2;

/// Two of Akari's cards and Yuna's; `team` names the uids of its arena team.
Game::PlayerWrap Opponent(int64_t uid, std::vector<int32_t> team) {
  // The uids in the team are not checked against the cards: a test may name 9, which no card here
  // has. The name carries tags so that tests can tell markup from letters.
  return {.UID = uid,
          .UserName = "<b>Hazel</b>",
          .Level = 12,
          .Cards = {{.CardID = 20011, .CardUID = 1, .CardLevel = 5, .CardStar = 1},
                    {.CardID = 20021, .CardUID = 2, .CardLevel = 6, .CardStar = 1},
                    {.CardID = 20031, .CardUID = 3, .CardLevel = 7, .CardStar = 1}},
          .Items = {{.ItemID = 6, .Count = 1040}},
          .Lineup = {{.CardUID = std::move(team), .LeadID = 1}}};
}

// A slot counts as filled when something is parented to it, so clearing a slot has to take the
// card's widget out and not merely blank it.
bool Hosts(const Handle<RectTransform>& slot) { return slot->GetTransform()->ChildCount() > 0; }

// Opens the arena for a logged-in player with a full team of three. Tests then change the model,
// the store or the team and call the panel's own refresh, because the change alone redraws nothing
// they rely on.
class ArenaScreen : public testing::Test {
 protected:
  void SetUp() override {
    TeamPrefs::_()->TeamID = kArenaTeam;
    // The team is filled before the window opens, so the player's three slots start out hosting
    // cards.
    Team() = {store->CardList().at(0), store->CardList().at(1), store->CardList().at(2)};
    panel = ui->OpenWindow("PVPPanel").As<PVPPanel>();
    test::StepFrames(30);
    // A fatal failure in SetUp makes GoogleTest skip the test's body, so no test goes on to use a
    // null panel.
    ASSERT_TRUE(panel);
  }

  // Returns the live list by reference: removing a card here changes the very team that
  // ShowSelfInfo draws.
  std::vector<std::shared_ptr<Card>>& Team() const { return TeamPrefs::_()->curTeam()->heroList; }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<PVPPanel> panel;
};

TEST_F(ArenaScreen, AShortOfferLeavesCellsEmptyAndAShortTeamLeavesSlotsEmpty) {
  // One opponent for three cells, and two uids for the team's slots. The model is set first
  // because GetTargets draws from it.
  PVPModel::SetData({Opponent(900'001, {1, 2})});
  panel->GetTargets();
  test::StepFrames();
  EXPECT_TRUE(panel->targets->Item(0)->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(1)->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(2)->Source()->IsActiveSelf());
  EXPECT_EQ(panel->targets->Item(0)->txtTargetName->GetText(), "<b>Hazel</b>");
  // The text holds twelve characters, seven of them in the tags. A count of 5 shows that the tags
  // are taken as markup and only the letters of the name are counted.
  EXPECT_EQ(panel->targets->Item(0)->txtTargetName->CharacterCount(), 5) << "the name's tags are drawn";
  EXPECT_TRUE(Hosts(panel->teamPositionList->Item(1)->transCard));
  EXPECT_FALSE(Hosts(panel->teamPositionList->Item(2)->transCard));
}

TEST_F(ArenaScreen, TheDaysTitleReadsInThePlayersLanguage) {
  EXPECT_EQ(panel->leftTimeTitle->GetText(), ToI18n("_txt_pvp_days_left"));
}

TEST_F(ArenaScreen, AnEmptyOfferShowsNoOpponentAndNoTeam) {
  PVPModel::SetData({});
  panel->GetTargets();
  test::StepFrames();
  // The opponents' area itself stays on when the offer is empty; it is the cells and slots inside
  // it that are emptied.
  EXPECT_TRUE(panel->EnemyPart->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(0)->Source()->IsActiveSelf());
  EXPECT_FALSE(Hosts(panel->teamPositionList->Item(0)->transCard));
}

// The battle leaves the places of the cards that the opponent did not send empty, as the team slots do.
TEST_F(ArenaScreen, AFightIsAskedForAlsoAgainstAnIncompleteOpponent) {
  store->PvPTicket = 1;  // Without, the ways of gaining one would be shown.
  // Uid 9 belongs to none of the three cards, so the third place has a uid but no card behind it.
  PVPModel::SetData({Opponent(900'001, {1, 2, 9})});
  panel->GetTargets();
  test::StepFrames();
  test::TapOn(panel->btnReady->GetButton());
  test::StepFrames(10);
  // A refusal would open this panel within the ten frames. The test checks just its absence, not
  // that the battle starts.
  EXPECT_FALSE(ui->GetPanel("PopTipsPanel")) << "no refusal";
}

TEST_F(ArenaScreen, ASlotThatTheTeamNoLongerFillsIsClearedAndLeadsToTheLineup) {
  // Checked beforehand, since otherwise the last slot could pass as cleared without ever having
  // held a card.
  EXPECT_TRUE(Hosts(panel->selfTeam->Item(2)->transCard));
  Team().pop_back();
  panel->ShowSelfInfo();
  test::StepFrames();
  EXPECT_TRUE(Hosts(panel->selfTeam->Item(1)->transCard));
  EXPECT_FALSE(Hosts(panel->selfTeam->Item(2)->transCard));
  // The flag follows the slot's content: set on the empty slot, so that a tap leads to the lineup,
  // and unset on the slot that still has a card.
  EXPECT_TRUE(panel->selfTeam->Item(2)->emptyClick);
  EXPECT_FALSE(panel->selfTeam->Item(1)->emptyClick);
}

TEST_F(ArenaScreen, AMarkThatIsNoResultShowsAsAnUnfoughtSlot) {
  // 7 lies past the end of the marks and -1 before their start. Both must fall back to entry 0 and
  // not be used as an index into pvp_results.
  store->PvPWins = {1, 7, -1, 2};
  panel->ShowSelfInfo();
  const auto shown = [&](int i) { return panel->results->Item(i)->result->GetSprite(); };
  const auto sprite = [&](const char* path) {
    return UtilGame::LoadAtlasSprite(panel->results->Item(0)->result, path);
  };
  EXPECT_EQ(shown(0), sprite(PVPResult::pvp_results[1]));
  EXPECT_EQ(shown(1), sprite(PVPResult::pvp_results[0]));
  EXPECT_EQ(shown(2), sprite(PVPResult::pvp_results[0]));
  EXPECT_EQ(shown(3), sprite(PVPResult::pvp_results[2]));

  // Five marks fill the cells up to the last, which gets a 1. The shorter list then rewrites cell
  // 0 from 2 to 1 and does not touch cell 4, so no blank mark appears there.
  store->PvPWins = {2, 2, 2, 2, 1};
  panel->ShowSelfInfo();
  store->PvPWins = {1};
  panel->ShowSelfInfo();
  EXPECT_EQ(shown(0), sprite(PVPResult::pvp_results[1]));
  EXPECT_EQ(shown(4), sprite(PVPResult::pvp_results[1])) << "a cell that the marks do not reach keeps its mark";
}

TEST_F(ArenaScreen, TheResultScreenSetsOnlyTheCellsThatTheMarksBeforeTheFightReach) {
  store->seasonUpdate = false;
  // The result screen takes the fight from StageLoading, so the marks, the score and the opponent
  // are set before it opens. With the earlier score equal to the present one, the change is zero.
  StageLoading::Instance()->prePvPWins = {1};
  StageLoading::Instance()->preScore = store->Score;
  StageLoading::Instance()->pvpRes = std::make_shared<PVPPlayerResources>(Opponent(900'001, {1, 2, 3}));
  const Handle<PVPFinishPanel> finish = ui->OpenWindow("PVPFinishPanel").As<PVPFinishPanel>();
  ASSERT_TRUE(finish);
  // Set before the frames are stepped, so that anything the screen writes to its cells during them
  // would replace this mark.
  finish->results->Item(4)->Show(2);
  test::StepFrames(30);
  EXPECT_EQ(finish->name->GetText(), "<b>Hazel</b>") << "a loss names the opponent";
  EXPECT_EQ(finish->name->CharacterCount(), 5) << "the name's tags are drawn";
  const auto shown = [&](int i) { return finish->results->Item(i)->result->GetSprite(); };
  const auto sprite = [&](const char* path) {
    return UtilGame::LoadAtlasSprite(finish->results->Item(0)->result, path);
  };
  EXPECT_EQ(shown(0), sprite(PVPResult::pvp_results[1]));
  EXPECT_EQ(shown(4), sprite(PVPResult::pvp_results[2])) << "a cell that the marks do not reach keeps its mark";
}

TEST_F(ArenaScreen, ATapOnAnOpponentsWeaponShowsTheWeaponWithNoWayToChangeIt) {
  Game::PlayerWrap armed = Opponent(900'001, {1, 2, 3});
  // The card and the weapon refer to each other: CardEquip holds the weapon's EquipUID 7, and the
  // weapon's CardUID is 1. EquipID 40011 is its row in the design table, which gives the name
  // expected below.
  armed.Cards[0].CardEquip = {7};
  armed.Equips = {{.EquipID = 40011, .EquipUID = 7, .CardUID = 1}};
  PVPModel::SetData({armed});
  panel->GetTargets();
  test::StepFrames();
  const Handle<RectTransform> card = panel->teamPositionList->Item(0)->transCard;
  // The slot's first child is the card's widget, and the tap goes to the goods icon under its
  // weapon part.
  test::TapOn(UtilGame::WidgetPart(card->GetTransform()->Child(0)->GetGameObject(), "normal/tansWeapon")
                  ->GetComponentInChildren<CGoodBase>());
  test::StepFrames(10);
  const Handle<CardWeaponChange> dialog = ui->GetPanel<CardWeaponChange>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->txtWeaponName->GetText(), WeaponConfig::_()->GetData(40011)->ItemConfig()->Name());
  // The weapon is another player's, so the dialog comes without its confirm button.
  EXPECT_FALSE(dialog->btnOk->Source()->IsActiveSelf());
}

class ArenaRankings : public ArenaScreen {
 protected:
  // GetRankTargets is static and opens the rankings by itself, so the window has to be looked up
  // by name. The handle is null if it did not open, which is why callers assert it before use.
  Handle<PVPRankPanel> OpenRankings(const std::vector<Game::PvPPlayerDataWrap>& list, int selfRank) {
    PVPPanel::GetRankTargets(list, selfRank);
    test::StepFrames(30);
    return ui->GetPanel("PVPRankPanel").As<PVPRankPanel>();
  }
};

TEST_F(ArenaRankings, PlacesAreCountedByEntryNotByEqualityAndWrittenWithTwoDigits) {
  // Two entries equal in every field. Finding an entry's place by searching for an equal one would
  // number both 01.
  const Game::PvPPlayerDataWrap twin{.UID = 7, .UserName = "<b>Wynn</b>", .Level = 12, .Score = 540};
  // An own rank of 0 means unranked and is shown as a text instead of a number.
  const Handle<PVPRankPanel> rankings = OpenRankings({twin, twin}, 0);
  ASSERT_TRUE(rankings);
  const auto cells = rankings->gridRankItems->GetItemList();
  ASSERT_EQ(cells.size(), 2u);
  EXPECT_EQ(cells[0]->txtname->GetText(), "<b>Wynn</b>");
  EXPECT_EQ(cells[0]->txtname->CharacterCount(), 4) << "the name's tags are drawn";
  EXPECT_EQ(cells[0]->rank->GetText(), "01");
  EXPECT_EQ(cells[1]->rank->GetText(), "02");
  EXPECT_EQ(rankings->selfrank->GetText(), ToI18n("pvp_no_rank"));
  EXPECT_FALSE(rankings->gridGradeItems->Source()->IsActiveSelf()) << "the reward tables start hidden";
}

TEST_F(ArenaRankings, ARankedCardLeavesTheCaptainMarkAsItStands) {
  // The leader's id matches the card shown, so a captain's mark would appear here if the rankings
  // set one.
  const Game::PvPPlayerDataWrap wynn{
      .UID = 7, .UserName = "Wynn", .Level = 12, .Score = 540, .LeaderID = 20011, .Cards = {{.CardID = 20011}}};
  const Handle<PVPRankPanel> rankings = OpenRankings({wynn}, 0);
  ASSERT_TRUE(rankings);
  const Handle<PVPLineupHeroCard> slot = rankings->gridRankItems->GetItemList().at(0)->team->Item(0);
  EXPECT_FALSE(slot->imgCaptain->GetGameObject()->IsActiveSelf()) << "the rankings show no captain";
  // Switched on by hand to show that SetData with false leaves the mark alone; it does not turn it
  // off.
  slot->imgCaptain->GetGameObject()->SetActive(true);
  slot->SetData(wynn.Cards[0], false);
  EXPECT_TRUE(slot->imgCaptain->GetGameObject()->IsActiveSelf());
}

TEST_F(ArenaRankings, TheRewardTabsListTheRanksThatGiveThatKindOfReward) {
  const Handle<PVPRankPanel> rankings = OpenRankings({}, 3);
  ASSERT_TRUE(rankings);
  // The player's own rank is written without the leading zero that the list's places have.
  EXPECT_EQ(rankings->selfrank->GetText(), "3");
  rankings->OnBtnGroupClick(PVPRankPanel::kSeasonTab);
  test::StepFrames();
  EXPECT_FALSE(rankings->gridRankItems->Source()->IsActiveSelf());
  EXPECT_TRUE(rankings->gridGradeItems->Source()->IsActiveSelf());
  // All four sample ranks give a season reward, so none is left out.
  EXPECT_EQ(rankings->gridGradeItems->GetItemList().size(), 4u);
  rankings->OnBtnGroupClick(PVPRankPanel::kRankingTab);
  test::StepFrames();
  EXPECT_TRUE(rankings->gridRankItems->Source()->IsActiveSelf());
  EXPECT_FALSE(rankings->gridGradeItems->Source()->IsActiveSelf());
}

TEST_F(ArenaRankings, TheSeasonsLastDayCountsInHoursAndAnEndedOneBelowZero) {
  const int64_t now = UtilTime::GetCurServerTime();
  // The extra ten minutes keep the count at five whole hours even if a few seconds pass before the
  // text is made; exactly five hours could already read as 4.
  store->seasonEndTime = now + 5 * 3600 + 600;
  Handle<PVPRankPanel> rankings = OpenRankings({}, 1);
  EXPECT_EQ(rankings->timeText->GetText(), _ToI18nFormate("day_left", 5, ToI18n("Hours")));
  // The window is closed before the end time changes, so the next text comes from a fresh opening.
  rankings->onBtnBackClick();
  test::StepFrames(30);
  store->seasonEndTime = now + 3 * 86400 + 600;
  rankings = OpenRankings({}, 1);
  EXPECT_EQ(rankings->timeText->GetText(), _ToI18nFormate("day_left", 3, ToI18n("Day")));
  rankings->onBtnBackClick();
  test::StepFrames(30);
  // 3 h 10 min past the end reads -3: the division cuts toward zero, where rounding down would
  // give -4.
  store->seasonEndTime = now - 3 * 3600 - 600;
  rankings = OpenRankings({}, 1);
  EXPECT_EQ(rankings->timeText->GetText(), _ToI18nFormate("day_left", -3, ToI18n("Hours")));
}

}  // namespace
}  // namespace vorda
