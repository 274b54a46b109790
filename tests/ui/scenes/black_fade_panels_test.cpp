/*
 * Runs the two black curtains over a started UI and checks, step by step, what is open behind
 * them. The first curtain covers the screen, only then starts the scene switch, and opens again on
 * its own schedule. The switch keeps static state that outlasts the curtain, so the test has to
 * release it before it can end.
 */
#include "ui/scenes/black_fade_panels.h"

#include <gmock/gmock.h>

#include "core/time/coroutine_mgr.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "ui/scenes/switch_scene_helper.h"

namespace vorda {
namespace {

using testing::ElementsAre;

class BlackFade : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  std::vector<std::string> heard;
};

TEST_F(BlackFade, TheCurtainCoversTheScreenStartsTheSwitchAndOpensWithoutWaitingForIt) {
  ui->OpenWindow("SampleLetterPanel");
  test::StepFrames(2);
  BlackFadeInPanel::OpenWin(
      "", [this] { heard.push_back("load"); }, nullptr);
  test::StepFrames();
  ASSERT_TRUE(ui->GetPanel<BlackFadeInPanel>());
  EXPECT_TRUE(heard.empty()) << "nothing starts before the screen is covered";
  EXPECT_TRUE(ui->GetPanel("SampleLetterPanel"));

  test::StepSeconds(0.4);
  EXPECT_THAT(heard, ElementsAre("load"));
  EXPECT_FALSE(SwitchSceneHelper::IsDisposed());
  EXPECT_FALSE(ui->GetPanel("SampleLetterPanel")) << "the switch closes the old screens behind the curtain";
  EXPECT_TRUE(test::Shows(test::Picture("black_fade_covered"), {300, 375}, {0x0b, 0x09, 0x13}, 8)) << "still covered";

  test::StepSeconds(0.5);
  test::Picture("black_fade_open");
  // A closed curtain may be gone or merely hidden, and either counts.
  EXPECT_FALSE(ui->GetPanel<BlackFadeInPanel>() && ui->GetPanel<BlackFadeInPanel>()->HasShow());
  EXPECT_FALSE(SwitchSceneHelper::IsDisposed()) << "the switch still waits for its destination";
  // Nobody arrives at a destination here, so clearing the flag by hand lets the switch finish.
  SwitchSceneHelper::SetWaitFlag(false);
  test::StepSeconds(1);
  EXPECT_TRUE(SwitchSceneHelper::IsDisposed());
}

TEST_F(BlackFade, TheSecondCurtainClosesAfterItsTime) {
  const Handle<BlackFadeOutPanel> curtain = ui->OpenWindow<BlackFadeOutPanel>();
  ASSERT_TRUE(curtain);
  test::StepFrames();
  // The closing takes 0.5 seconds: the curtain still shows at 0.3 and is closed at 0.7.
  CoroutineMgr::Instance()->MyStartCoroutine(curtain->PlayCloseCoroutine(0.5f));
  test::StepSeconds(0.3);
  EXPECT_TRUE(curtain->HasShow());
  test::StepSeconds(0.4);
  EXPECT_FALSE(ui->GetPanel<BlackFadeOutPanel>() && ui->GetPanel<BlackFadeOutPanel>()->HasShow());
}

}  // namespace
}  // namespace vorda
