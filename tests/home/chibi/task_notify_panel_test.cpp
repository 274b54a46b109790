// The banner of a task's progress, and the queue that feeds it.
#include "home/chibi/task_notify_panel.h"

#include <gmock/gmock.h>

#include <map>

#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Ids come back in the order they were pushed, and an empty queue answers -1 rather than failing.
// A caller could not tell a queued -1 from an empty queue, and the tests below take that -1 as
// proof that the queue is drained.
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
  // Loading is what makes the panel findable by its name; the unload at the end of the test has to
  // take it away again.
  HonJinGod::Instance()->LoadHonjinTaskNotify();
  const auto panel = CBGameUIManager::Instance()->GetPanel("TaskNotifyPanel").As<TaskNotifyPanel>();
  ASSERT_TRUE(panel);
  const float wait = panel->Show("Gather lantern oil", 3, 4);
  EXPECT_EQ(panel->txtProgress->GetText(), "3/4");
  EXPECT_FLOAT_EQ(panel->_Slider->FillAmount(), 0.75f);
  EXPECT_NEAR(wait, 2.6f, 1e-5) << "the rest, as long as the show";
  // A target of 0 gives no ratio to work out, so the count alone decides the bar: 0 of 0 is empty
  // and 2 of 0 is full.
  EXPECT_NEAR(panel->Show("Nothing to count", 0, 0), 2.6f, 1e-5) << "then the show itself";
  EXPECT_EQ(panel->_Slider->FillAmount(), 0) << "0 of a target of 0 shows an empty bar";
  panel->Show("Already past it", 2, 0);
  EXPECT_EQ(panel->_Slider->FillAmount(), 1) << "a count of a target of 0 fills the bar";

  HonJinGod::Instance()->PushNotify(42);
  // 1.5 seconds hold at least one of the once-a-second looks at the queue. The id is taken even
  // though this test supplied no task 42.
  test::StepSeconds(1.5);
  EXPECT_EQ(HonJinGod::Instance()->PopNotify(), -1) << "taken from the queue once a second";
  HonJinGod::Instance()->UnloadHonjinTaskNotify();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("TaskNotifyPanel"));
}

TEST(HomeTaskNotify, EachCountingTaskInTheQueueHasItsWholeShowAndNoOtherKindIsShown) {
  test::StartUi();
  using Game::HonjinTaskState::HonjinTaskState_Received;
  // Yuna's wisps and Mio's oil count; Kaede's task ends with her story, and 999 is no task at all.
  const std::vector<Game::HonjinTaskData> held = {{.TaskID = 201,
                                                   .TaskState = HonjinTaskState_Received,
                                                   .TaskFinishID = 201,
                                                   .TaskProcessData = {3},
                                                   .TaskFinishData = {5}},
                                                  {.TaskID = 301,
                                                   .TaskState = HonjinTaskState_Received,
                                                   .TaskFinishID = 301,
                                                   .TaskProcessData = {1},
                                                   .TaskFinishData = {2}},
                                                  {.TaskID = 601,
                                                   .TaskState = HonjinTaskState_Received,
                                                   .TaskFinishID = 601,
                                                   .TaskProcessData = {1},
                                                   .TaskFinishData = {1}}};
  // The banner looks tasks up by id, so the task data goes in before the panel is loaded and
  // starts taking ids.
  RedAlert::_().HonJinData(nullptr, nullptr, &held);
  const Handle<HonJinGod> god = HonJinGod::Instance();
  // 601 and 999 show nothing and stand at the two ends of the queue, so skipping is tried both
  // before and after the two counting tasks.
  for (const int id : {601, 201, 301, 999}) god->PushNotify(id);
  god->LoadHonjinTaskNotify();
  const auto panel = CBGameUIManager::Instance()->GetPanel("TaskNotifyPanel").As<TaskNotifyPanel>();
  ASSERT_TRUE(panel);
  const auto banner = panel->Source()->FindChild("banner")->GetComponent<engine::CanvasGroup>();

  // Seconds in full view, by the counts shown, and the order in which they first came into view.
  std::map<std::string, double> inView;
  // The map sorts its keys and would put 1/2 before 3/5, so the order of appearance needs a list
  // of its own.
  std::vector<std::string> order;
  for (int frame = 0; frame * test::kFrame < 12; ++frame) {
    test::StepFrames();
    // Frames where the banner is hidden or fading are left out, so a sum can stay below the 2.6
    // seconds that Show reports; the checks below ask for more than 1.8.
    if (banner->alpha < 0.99f) continue;
    const std::string shown = panel->txtProgress->GetText();
    if (!inView.contains(shown)) order.push_back(shown);
    inView[shown] += test::kFrame;
  }
  EXPECT_THAT(order, testing::ElementsAre("3/5", "1/2"));
  EXPECT_GT(inView["3/5"], 1.8);
  EXPECT_GT(inView["1/2"], 1.8) << "the second is not cut short by the first";
  EXPECT_EQ(god->PopNotify(), -1);
  // A failed lookup replaces the held entry with nothing, so the entry of 301 does not linger here
  // after 999.
  const Handle<TaskNotifyMono> mono = panel->Source()->GetComponent<TaskNotifyMono>();
  ASSERT_TRUE(mono);
  EXPECT_FALSE(mono->data.data) << "the last id, 999, is no task";

  god->PushNotify(301);
  test::StepSeconds(1.1);
  ASSERT_TRUE(mono->data.data);
  EXPECT_EQ(mono->data.data->TaskID, 301) << "the entry last looked up";
}

}  // namespace
}  // namespace vorda
