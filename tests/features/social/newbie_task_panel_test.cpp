#include "features/social/newbie_task_panel.h"

#include "design/tasks/newbie_configs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"

namespace vorda {
namespace {

// The chests keep the places that the screen's template gives them along the bar, whatever the counts.
TEST(NewbieTaskChests, StandWhereTheTemplatePlacesThem) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<NewbieTaskPanel> panel = ui->OpenWindow<NewbieTaskPanel>();
  test::StepFrames();
  ASSERT_TRUE(store->newbieTaskAward);
  store->newbieTaskAward->total *= 2;
  panel->RefreshAwardInfo();
  const float placed[] = {0.2f, 0.4f, 0.6f, 1};
  ASSERT_EQ(panel->awardList->Count(), 4);
  for (int k = 0; k < 4; ++k) {
    const Handle<RectTransform> chest = panel->awardList->Item(k)->GetRectTransform();
    EXPECT_EQ(chest->AnchorMin(), Vector2(placed[k], 0.5f)) << k;
    EXPECT_EQ(chest->AnchorMax(), Vector2(placed[k], 0.5f)) << k;
  }
  EXPECT_TRUE(panel->animatorEvent);
}

// A task row draws its task's state again each time it is refreshed, as a tap on another row refreshes it.
TEST(NewbieTaskRows, ARefreshedRowDrawsTheTasksStateAgain) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<NewbieTaskPanel> panel = ui->OpenWindow<NewbieTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<NewbieTaskPanel::NewbieTaskView>> rows = panel->gridTask->GetItemList();
  ASSERT_FALSE(rows.empty());
  const Handle<NewbieTaskPanel::NewbieTaskView> row = rows.front();
  ASSERT_TRUE(row->HasData());
  const std::shared_ptr<NewbieTask> task = row->Data();

  store->RefreshNewbieTask({.NewbieTaskID = task->config->id, .Status = 2, .Process = 0});
  row->Refresh();
  EXPECT_TRUE(row->GetRectTransform()->Child(1)->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(row->txtProgress1->GetText(), task->ProgressDes());
  store->RefreshNewbieTask({.NewbieTaskID = task->config->id, .Status = 4, .Process = task->config->Goal()});
  row->Refresh();
  EXPECT_TRUE(row->GetRectTransform()->Child(2)->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(row->GetRectTransform()->Child(1)->GetGameObject()->IsActiveSelf());
}

// The detail's bar is shown for a task under way and left alone otherwise: the state's own look holds it, and hides it
// with the rest of that look.
TEST(NewbieTaskDetail, ShowsTheBarOfATaskUnderWayAndLeavesItForTheOtherStates) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<NewbieTaskPanel> panel = ui->OpenWindow<NewbieTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<NewbieTaskPanel::NewbieTaskView>> rows = panel->gridTask->GetItemList();
  ASSERT_FALSE(rows.empty());
  ASSERT_TRUE(rows.front()->HasData());
  const std::shared_ptr<NewbieTask> task = rows.front()->Data();
  panel->selectTask = task;

  store->RefreshNewbieTask({.NewbieTaskID = task->config->id, .Status = 2, .Process = 0});
  panel->RefreshTask();
  EXPECT_TRUE(panel->imgTaskProgress->GetGameObject()->IsActiveSelf());
  store->RefreshNewbieTask({.NewbieTaskID = task->config->id, .Status = 3, .Process = task->config->Goal()});
  panel->RefreshTask();
  EXPECT_TRUE(panel->imgTaskProgress->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->rtfmState->Child(2)->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(panel->rtfmState->Child(3)->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
