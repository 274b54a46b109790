/*
 * Exercises the draw screen: the question before a premium draw, the screen's return to the top,
 * and the page that it shows first. That page is the static lotteryOffset, shared by the screen,
 * the port that other modes call, and scripts, so it outlives a single panel. The tick that
 * silences the question is a stored preference. Both are therefore put back around each test of
 * the fixture.
 */
#include "features/shop/lottery/lottery_panel.h"

#include <gtest/gtest.h>

#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "core/util/preferences.h"
#include "design/framework/locale/to_i18n.h"
#include "design/shop/lottery_configs.h"
#include "engine/object/global.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "features/ports.h"
#include "features/shop/lottery/lottery_get_panel.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/dialogs/choice_dialogs.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

/// One sun ticket, the premium draw currency.
constexpr int kSunDraw = 21;
// The item that WithSunTickets adds to the snapshot; kSunDraw above is the LotteryConfig row that
// the test draws from.
constexpr int kSunTicket = 10102;

class DrawScreen : public testing::Test {
 protected:
  // Adds the tickets to the sample player before the login, so that the store holds them from the
  // start.
  static Game::PlayerWrap WithSunTickets(int count) {
    Game::PlayerWrap snapshot = test::SampleSnapshot("veteran");
    snapshot.Items.push_back({.ItemID = kSunTicket, .Count = count});
    return snapshot;
  }

  /// Draws once, and tells whether the question came first; an answer of OK ticks its box or not.
  bool DrawAsked(const Handle<LotteryPanel>& panel, bool tick) {
    panel->OnOneClick();
    test::StepFrames();
    // No question is a valid outcome here: the handle is then empty, and the draw must already
    // have gone through to its reveal.
    const Handle<DecomposeDialog2> question = ui->GetPanel<DecomposeDialog2>();
    const bool asked = static_cast<bool>(question);
    if (asked) {
      EXPECT_EQ(question->_txt_DecomposeDialog2->GetText(), ToI18n("LotteryConfirm"));
      EXPECT_FALSE(ui->GetPanel<LotteryGetPanel>()) << "nothing is drawn before the answer";
      // The box is set before OK is raised, since the answer is what makes the tick count.
      question->Tips->SetIsOn(tick);
      question->btnOk->GetButton()->onClick.Raise();
      test::StepFrames();
    }
    EXPECT_TRUE(ui->GetPanel<LotteryGetPanel>()) << "the reveal opens for the draw";
    // The reveal is closed so that the next call cannot mistake this one for its own, and so that
    // its check that nothing is drawn before the answer can hold.
    ui->CloseWindow("LotteryGetPanel");
    test::StepFrames();
    return asked;
  }

  // The tick is a preference of the account, which outlives the test.
  void SetUp() override { UtilNorra::DeleteKey("LotteryConfirm"); }
  // The offset is static, so a page set by one test would otherwise be the first page of the next.
  void TearDown() override {
    UtilNorra::DeleteKey("LotteryConfirm");
    LotteryPanel::lotteryOffset = 0;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(WithSunTickets(3));
};

TEST(DrawScreenMembers, AReturnToStartUpSetsThePageShownFirstBackToTheDefault) {
  LotteryPanel::lotteryOffset = 3;
  // A return to start-up is played by ResetGlobals alone; no panel is opened, as the static must
  // go back without one.
  engine::ResetGlobals();
  EXPECT_EQ(LotteryPanel::lotteryOffset, 0);
}

TEST_F(DrawScreen, APremiumDrawIsAskedAboutUntilItsBoxIsTickedAndThenNotAgainThatDay) {
  const Handle<LotteryPanel> panel = ui->OpenWindow<LotteryPanel>();
  ASSERT_TRUE(panel);
  test::StepFrames();  // the screen's script shows its first pool
  // The pool is replaced only after the frame step, because the script's own first pool would
  // otherwise overwrite it.
  panel->dataOne = LotteryConfig::_()->GetData(kSunDraw);
  EXPECT_TRUE(DrawAsked(panel, false));
  EXPECT_TRUE(DrawAsked(panel, true)) << "asked again without the tick";
  EXPECT_FALSE(DrawAsked(panel, false)) << "ticked today";
}

TEST_F(DrawScreen, ComingBackOnTopShowsThePoolsAgainWithoutAnnouncingTheScreenAsOpened) {
  const Handle<LotteryPanel> panel = ui->OpenWindow<LotteryPanel>();
  ASSERT_TRUE(panel);
  test::StepFrames();
  std::vector<std::string> opened;
  // A body that is not a string is recorded as an empty one, so it cannot be taken for the
  // screen's name.
  const EventCallBack overhear = [&](const CBEvent& e) { opened.push_back(e.Body.As<std::string>().value_or("")); };
  WorldEvent::RegisterEvent(EventConfig::OPEN_PANEL_EVENT, overhear);
  static_cast<CBBridgePanelBase&>(*panel).BackShow();  // as the culling calls it when the screen is on top again
  // The callback holds a reference to the local list, so it must be unregistered before the test
  // returns.
  WorldEvent::UnRegisterEvent(EventConfig::OPEN_PANEL_EVENT, overhear);
  // Only this screen's name is counted; other announcements during the return do not matter.
  EXPECT_EQ(std::ranges::count(opened, "LotteryPanel"), 0);
}

TEST_F(DrawScreen, AWayInFromAnotherModeOpensTheScreenOnThePoolPageThatItNames) {
  // Goes through the port, as a mode without direct knowledge of the panel would, and expects both
  // the open screen and the stored page.
  engine::Global<ModePorts>().openGachaPage(3);
  EXPECT_TRUE(ui->GetPanel<LotteryPanel>());
  EXPECT_EQ(LotteryPanel::lotteryOffset, 3) << "the page that the screen's script shows first";
}

TEST_F(DrawScreen, ScriptsReadAndWriteThePageShownFirstByItsName) {
  // Writing and reading are checked separately: the C++ static must see the script's 2, and a
  // second script must read it back.
  VordaLua::DoString("vorda.LotteryPanel.lotteryOffset = 2");
  EXPECT_EQ(LotteryPanel::lotteryOffset, 2);
  const std::vector<Any> read = VordaLua::DoString("return vorda.LotteryPanel.lotteryOffset");
  ASSERT_EQ(read.size(), 1u);
  EXPECT_EQ(read[0].As<int64_t>(), 2);
}

}  // namespace
}  // namespace vorda
