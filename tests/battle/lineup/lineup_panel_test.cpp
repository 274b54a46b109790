/*
 * Drives the lineup screen through the real window manager and checks what a player or a script
 * would notice. Each test starts the UI, logs in as the "veteran" snapshot, chooses team 1 and
 * opens LineupPanel, then steps frames before it looks at the slots. The choices travel in shared
 * state: TeamPrefs and the static switches of LineupPanel are set before the window opens, and the
 * static fields of HeroListPanel tell afterwards which slot was tapped. Each test closes the
 * windows it opened, since the manager outlives a single check.
 */
#include "battle/lineup/lineup_panel.h"

#include <gmock/gmock.h>

#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/interface/open_function_config.h"
#include "engine/object/global.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "features/collection/hero_list_panel.h"
#include "net/records/stage_records.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "player/ports.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

TEST(LineupSlots, ATapOnAMembersOrAnAssistsSlotOpensTheCardListToFillThatSlot) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  // The veteran's first team, 4, 5 and 6; only the team, with the assists' slots shown.
  TeamPrefs::_()->TeamID = 1;
  // Both switches are static, so they are set before OpenWindow for the first drawing of the
  // screen to find them.
  LineupPanel::onlySetTeam = true;
  LineupPanel::forceAssist = true;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  const Handle<LineupTeamPosition> member = lineup->teamPositionList->Item(1);
  const Handle<LineupAssistTeamPosition> assist = lineup->assistTeamPositionList->Item(0);
  // Were the member's slot empty, the comparison with selectCard below would match null with null
  // and prove nothing about the card that is handed over.
  ASSERT_TRUE(member->GetCard());
  ASSERT_TRUE(assist->unlock) << "the player has an assist";
  // One row for a member's slot and one for an assist's. The indexes differ, 1 and 0, so a
  // selectPos left over from the first tap cannot pass for the second.
  const struct {
    Handle<CBBridgeButton> slot;
    std::shared_ptr<Card> held;
    int index;
    bool assist;
  } cases[] = {{member->transCard, member->GetCard(), 1, false}, {assist->transCard, assist->GetCard(), 0, true}};
  for (const auto& c : cases) {
    // The tap goes to the rectangle of the bridge button's source object, so the whole way from
    // the touch to the opened list is tried, not just a handler.
    test::TapOn(c.slot->Source()->GetComponent<RectTransform>());
    test::StepFrames(2);
    EXPECT_TRUE(ui->GetPanel("HeroListPanel")) << c.index << c.assist;
    EXPECT_TRUE(HeroListPanel::isLineup);
    EXPECT_EQ(HeroListPanel::selectPos, c.index);
    EXPECT_EQ(HeroListPanel::isSelectAssist, c.assist);
    EXPECT_EQ(HeroListPanel::selectCard, c.held);
    // The list is closed between the rows; otherwise the second round would find the panel that
    // the first tap opened, whatever its own tap did.
    ui->CloseWindow("HeroListPanel");
    test::StepFrames(2);
  }
  ui->CloseWindow("LineupPanel");
}

// Hangs a sprite under the list of positions and follows its sorting order through three calls.
// Active on a screen that is already active changes nothing; only UnActive followed by Active
// sorts again. With the canvas above the sprite at order 10, the sprite would end at 11.
TEST(LineupSlots, TheEffectsOfThePositionsAreSortedAgainWhenTheScreenBecomesActive) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  TeamPrefs::_()->TeamID = 1;
  LineupPanel::onlySetTeam = true;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  const Handle<GameObject> effect = GameObject::Create("effect", lineup->teamPositionList->Source()->GetTransform());
  const auto figure = effect->AddComponent<engine::SpriteRenderer>();
  // A value that sorting would hardly give, so that an untouched order and a renewed one can be
  // told apart.
  figure->sortingOrder = -50;
  const Handle<CBBridgePanelBase> panel = lineup;
  panel->Active();
  EXPECT_EQ(figure->sortingOrder, -50) << "asked to activate while active, it stays as it is";
  panel->UnActive();
  panel->Active();
  EXPECT_EQ(figure->sortingOrder, engine::Canvas::Above(effect)->SortingOrder() + 1);
  ui->CloseWindow("LineupPanel");
}

// Coming back on top is no opening: whoever counts the announcements of opened screens must not
// hear of the same screen twice.
TEST(LineupSlots, ComingBackOnTopDoesNotAnnounceTheScreenAsOpened) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  TeamPrefs::_()->TeamID = 1;
  LineupPanel::onlySetTeam = true;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  EXPECT_EQ(test::OpeningsAnnouncedOnBackShow(lineup), 0);
  ui->CloseWindow("LineupPanel");
}

// A team that the server pushes while the lineup is open is drawn at once: the screen would otherwise go on showing the
// team that the push replaced, which the battle no longer takes.
TEST(LineupSlots, APushedTeamIsDrawnAtOnce) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  TeamPrefs::_()->TeamID = 1;
  LineupPanel::onlySetTeam = true;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  // The third slot has to be filled first, or finding it empty after the push would not show that
  // the screen was drawn again.
  ASSERT_TRUE(lineup->teamPositionList->Item(2)->GetCard()) << "the veteran's first team has three members";

  // The pushed team carries LineupID 1, the team on the screen, and shrinks it from three members
  // to card 4 alone. It is stored before the event goes out, so that a listener reading TeamPrefs
  // finds the new team and not the old one.
  TeamPrefs::_()->UpdateTeam(Game::LineupData{.CardUID = {4}, .LeadID = 4, .AssistCardUID = {-1}, .LineupID = 1});
  WorldEvent::Dispatcher(EventConfig::UPDATE_LINEUP);
  test::StepFrames(2);
  ASSERT_TRUE(lineup->teamPositionList->Item(0)->GetCard());
  EXPECT_EQ(lineup->teamPositionList->Item(0)->GetCard()->instanceID, 4);
  EXPECT_FALSE(lineup->teamPositionList->Item(1)->GetCard());
  EXPECT_FALSE(lineup->teamPositionList->Item(2)->GetCard());
  ui->CloseWindow("LineupPanel");
}

// In captain mode a finger points at each position that has one, and at none whose finger was taken away.
TEST(LineupSlots, CaptainModePointsOnlyTheFingersThatThePositionsShow) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  TeamPrefs::_()->TeamID = 1;
  LineupPanel::onlySetTeam = true;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  const Handle<LineupTeamPosition> first = lineup->teamPositionList->Item(0);
  const Handle<LineupTeamPosition> second = lineup->teamPositionList->Item(1);
  ASSERT_TRUE(first->ShowFinger()) << "the template gives every position a finger";
  // Taken away before captain mode starts. The second position keeps its finger and serves as the
  // control: without it, a mode that showed no fingers at all would pass as well.
  first->showFinger = false;
  test::TapOn(lineup->btnSetCaptain->Source()->GetComponent<RectTransform>());
  test::StepFrames(2);
  ASSERT_TRUE(lineup->isSetingCaptain);
  EXPECT_FALSE(first->imgFinger->IsActiveSelf());
  EXPECT_TRUE(second->imgFinger->IsActiveSelf());
  ui->CloseWindow("LineupPanel");
}

// The assists stay as they were only while the assists' function is locked by its own state: a lock that the tutorial
// lays on it for a while leaves the area to be drawn.
TEST(LineupSlots, TheAssistsAreDrawnWhileOnlyTheTutorialLocksThem) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  // A reference to the game's own port, so the assignment below takes effect for all code that
  // asks it. The former function is copied first and put back near the end of the test.
  auto& lockTips = engine::Global<PlayerPorts>().tutorialLockTips;
  const auto kept = lockTips;
  // Answers with a text for the assists' function alone, which means locked, and with nullopt for
  // other functions, which leaves them to their own state.
  lockTips = [](int funcID) -> std::optional<std::string> {
    if (funcID == FunctionID::FunctionID_Assist) return "not yet";
    return std::nullopt;
  };
  // Open by its state, as the tutorial found it.
  PlayerResources::Instance()->openFuncDic[FunctionID::FunctionID_Assist] = std::make_shared<OpenFunction>(
      OpenFunctionConfig::_()->GetData(FunctionID::FunctionID_Assist), FunctionStatus::Open);
  // The stored state was just set to Open, so a locked answer here can come only from the
  // tutorial's port. That is the mixture this test needs.
  ASSERT_TRUE(PlayerResources::Instance()->IsFunctionLocked(FunctionID::FunctionID_Assist, false));
  TeamPrefs::_()->TeamID = 1;
  LineupPanel::onlySetTeam = true;
  LineupPanel::forceAssist = true;
  // Cleared beforehand, so that finding it true later proves that opening the lineup drew the
  // assists.
  StageLoading::Instance()->sihunSkillOpen = false;
  const Handle<LineupPanel> lineup = ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  EXPECT_TRUE(StageLoading::Instance()->sihunSkillOpen);
  EXPECT_TRUE(lineup->otherTeamInfo->IsActiveSelf());
  lockTips = kept;
  ui->CloseWindow("LineupPanel");
}

TEST(LineupSlots, TheLineupLetsAScriptKnowThatItGoes) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "a script hears of the clearing through a hot-fix, which this processor cannot take";
#endif
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  // The replacement counts its calls in a global of the script state, which the test reads back
  // once the window has closed. One closing must give exactly one call.
  VordaLua::DoString("gone = 0; hotfix(vorda.LineupPanelModel, 'ClearZaku', function() gone = gone + 1 end)");
  ui->OpenWindow<LineupPanel>();
  test::StepFrames(2);
  ui->CloseWindow("LineupPanel");
  test::StepFrames(2);
  EXPECT_EQ(VordaLua::DoString("return gone").at(0).Get<double>(), 1);
  // Passing nil lifts the replacement, which would otherwise stay in the shared script state and
  // go on counting for later tests.
  VordaLua::DoString("hotfix(vorda.LineupPanelModel, 'ClearZaku', nil)");
}

}  // namespace
}  // namespace vorda
