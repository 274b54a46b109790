// The arena screen with data that the server should not send: short offers and teams, unknown result marks, and a
// team that shrinks.
#include "features/arena/pvp_panel.h"

#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "battle/stage/stage_loading.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/stage/team_prefs.h"
#include "player/arena/pvp_model.h"
#include "player/arena/pvp_player_resources.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kArenaTeam = 2;

/// Two of Akari's cards and Yuna's; `team` names the uids of its arena team.
Game::PlayerWrap Opponent(int64_t uid, std::vector<int32_t> team) {
  return {.UID = uid,
          .UserName = "<b>Hazel</b>",
          .Level = 12,
          .Cards = {{.CardID = 20011, .CardUID = 1, .CardLevel = 5, .CardStar = 1},
                    {.CardID = 20021, .CardUID = 2, .CardLevel = 6, .CardStar = 1},
                    {.CardID = 20031, .CardUID = 3, .CardLevel = 7, .CardStar = 1}},
          .Items = {{.ItemID = 6, .Count = 1040}},
          .Lineup = {{.CardUID = std::move(team), .LeadID = 1}}};
}

bool Hosts(const Handle<RectTransform>& slot) { return slot->GetTransform()->ChildCount() > 0; }

class ArenaScreen : public testing::Test {
 protected:
  void SetUp() override {
    TeamPrefs::_()->TeamID = kArenaTeam;
    Team() = {store->CardList().at(0), store->CardList().at(1), store->CardList().at(2)};
    panel = ui->OpenWindow("PVPPanel").As<PVPPanel>();
    test::StepFrames(30);
    ASSERT_TRUE(panel);
  }

  std::vector<std::shared_ptr<Card>>& Team() const { return TeamPrefs::_()->curTeam()->heroList; }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<PVPPanel> panel;
};

TEST_F(ArenaScreen, AShortOfferLeavesCellsEmptyAndAShortTeamLeavesSlotsEmpty) {
  PVPModel::SetData({Opponent(900'001, {1, 2})});
  panel->GetTargets();
  test::StepFrames();
  EXPECT_TRUE(panel->targets->Item(0)->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(1)->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(2)->Source()->IsActiveSelf());
  EXPECT_EQ(panel->targets->Item(0)->txtTargetName->GetText(), "<b>Hazel</b>");
  EXPECT_TRUE(Hosts(panel->teamPositionList->Item(1)->transCard));
  EXPECT_FALSE(Hosts(panel->teamPositionList->Item(2)->transCard));
}

TEST_F(ArenaScreen, AnEmptyOfferShowsNoOpponentAndNoTeam) {
  PVPModel::SetData({});
  panel->GetTargets();
  test::StepFrames();
  EXPECT_TRUE(panel->EnemyPart->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->targets->Item(0)->Source()->IsActiveSelf());
  EXPECT_FALSE(Hosts(panel->teamPositionList->Item(0)->transCard));
}

TEST_F(ArenaScreen, NoFightIsAskedForAgainstAnIncompleteOpponent) {
  PVPModel::SetData({Opponent(900'001, {1, 2, 9})});
  panel->GetTargets();
  test::StepFrames();
  test::TapOn(panel->btnReady->GetButton());
  test::StepFrames(10);
  EXPECT_TRUE(ui->GetPanel("PopTipsPanel"));
  EXPECT_FALSE(ui->GetPanel("StageLoadingPanel"));
  EXPECT_EQ(StageLoading::Instance()->pvpRes, nullptr);
}

TEST_F(ArenaScreen, ASlotThatTheTeamNoLongerFillsIsClearedAndLeadsToTheLineup) {
  EXPECT_TRUE(Hosts(panel->selfTeam->Item(2)->transCard));
  Team().pop_back();
  panel->ShowSelfInfo();
  test::StepFrames();
  EXPECT_TRUE(Hosts(panel->selfTeam->Item(1)->transCard));
  EXPECT_FALSE(Hosts(panel->selfTeam->Item(2)->transCard));
  EXPECT_TRUE(panel->selfTeam->Item(2)->emptyClick);
  EXPECT_FALSE(panel->selfTeam->Item(1)->emptyClick);
}

TEST_F(ArenaScreen, AMarkThatIsNoResultShowsAsAnUnfoughtSlot) {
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
  EXPECT_EQ(shown(4), sprite(PVPResult::pvp_results[0])) << "a cell that the marks do not reach";
}

}  // namespace
}  // namespace vorda
