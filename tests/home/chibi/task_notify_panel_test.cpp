// The banner of a task's progress, and the queue that feeds it.
#include "home/chibi/task_notify_panel.h"

#include <gmock/gmock.h>

#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

TEST(HomeTaskNotify, TheQueueGivesIdsInTurnThenMinusOne) {
  const Handle<HonJinGod> god = HonJinGod::Instance();
  god->PushNotify(7);
  god->PushNotify(3);
  EXPECT_EQ(god->PopNotify(), 7);
  EXPECT_EQ(god->PopNotify(), 3);
  EXPECT_EQ(god->PopNotify(), -1);
}

TEST(HomeTaskNotify, TheBannerShowsTheCountAgainstTheTargetAndWaitsForItsAnimation) {
  test::StartUi();
  HonJinGod::Instance()->LoadHonjinTaskNotify();
  const auto panel = CBGameUIManager::Instance()->GetPanel("TaskNotifyPanel").As<TaskNotifyPanel>();
  ASSERT_TRUE(panel);
  const float wait = panel->Show("Gather lantern oil", 3, 4);
  EXPECT_EQ(panel->txtProgress->GetText(), "3/4");
  EXPECT_FLOAT_EQ(panel->_Slider->FillAmount(), 0.75f);
  EXPECT_EQ(wait, 1) << "the resting state has no length";
  EXPECT_NEAR(panel->Show("Nothing to count", 0, 0), 2.6f, 1e-5) << "then the length of the show itself";
  EXPECT_EQ(panel->_Slider->FillAmount(), 0) << "a target of 0 shows an empty bar";

  HonJinGod::Instance()->PushNotify(42);
  test::StepSeconds(1.5);
  EXPECT_EQ(HonJinGod::Instance()->PopNotify(), -1) << "taken from the queue once a second";
  HonJinGod::Instance()->UnloadHonjinTaskNotify();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("TaskNotifyPanel"));
}

}  // namespace
}  // namespace vorda
