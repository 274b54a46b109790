/*
 * Fills an activity's task page and handles the two buttons of its cells. Binding an activity sets
 * the heading and then calls RefreshTask, which pulls the tasks from the player store and hands
 * them to the grid; each TaskView then draws itself from its task's status. A claim goes to the
 * server, shows the reward and comes back to RefreshTask, so the list is rebuilt from the store
 * rather than patched cell by cell.
 */
#include "features/activities/activity_task_panel.h"

#include <algorithm>

#include "core/util/ordering.h"
#include "design/activities/operation_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/jump_panel_config.h"
#include "design/tasks/achievement_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/activities/activity_panel.h"
#include "net/requests/task_protocols.h"
#include "player/player_resources.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/displays/navigation.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Where the progress sits beside a go-to button, and without one.
constexpr float kProgressBesideJump = 6.8f;
// Used when jumpID is 0 and the button stays hidden.
constexpr float kProgressAlone = -30;

// Moves only the height; x stays as the layout has it.
void PlaceProgress(Handle<RectTransform> progress, float y) {
  progress->SetAnchoredPosition({progress->AnchoredPosition().x, y});
}

}  // namespace

void ActivityTaskPanel::OnSetOperationID() {
  ActivityChild::OnSetOperationID();
  if (const OperationConfig* activity = OperationConfig::_()->GetData(OperationID())) {
    txtDes->SetText(activity->Des);
    txtTitle->SetText(activity->Name.value_or(""));
  }
  // Runs even when the activity has no config row; only the heading is then left as it was.
  RefreshTask();
}

void ActivityTaskPanel::RefreshTask() {
  std::vector<std::shared_ptr<ActivityTask>> tasks = PlayerResources::Instance()->GetActivityTask(OperationID());
  // Statuses are brought up to date before the sort and before the cells are filled, since
  // TaskView::OnData reads task.status as it stands.
  for (const std::shared_ptr<ActivityTask>& task : tasks) task->RefreshStatus();
  SortNaturally(tasks);
  gridTask->SetData(tasks, 0);
}

// TaskView

void ActivityTaskPanel::TaskView::OnReady() {
  GridItem::OnReady();
  btnReceive->AddClickEvent(Bind(this, &TaskView::OnReceive));
  btnJump->AddClickEvent(Bind(this, &TaskView::OnJump));
}

void ActivityTaskPanel::TaskView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const ActivityTask& task = *Data();
  const ActivityTaskConfig& row = *task.config;
  // A cell may have shown another task before, so every state's part and the go-to button are
  // hidden first and the switch turns on just what this status needs.
  for (const Handle<RectTransform> part : {imgAccept, imgCanFinish, imgFinish, rtfmUnlock}) {
    part->GetGameObject()->SetActive(false);
  }
  btnJump->Source()->SetActive(false);
  switch (task.status) {
    case Game::DailyTaskState::DailyTaskState_None:
      txtName->SetText(ToI18n("ActivityTaskUnlockName"));
      txtRemainTime->SetText(task.RemainTime());
      rtfmUnlock->GetGameObject()->SetActive(true);
      break;
    case Game::DailyTaskState::DailyTaskState_Active:
      txtName->SetText(row.Desciption());
      imgAccept->GetGameObject()->SetActive(true);
      txtProgressDes->SetText(task.progressDes());
      imgProgress->SetFillAmount(task.progress());
      btnJump->Source()->SetActive(row.jumpID != 0);
      PlaceProgress(imgAccept, row.jumpID != 0 ? kProgressBesideJump : kProgressAlone);
      break;
    case Game::DailyTaskState::DailyTaskState_CanFinish:
      txtName->SetText(row.Desciption());
      imgCanFinish->GetGameObject()->SetActive(true);
      break;
    // Any status not named above is drawn as done.
    default:
      txtName->SetText(row.Desciption());
      imgFinish->GetGameObject()->SetActive(true);
      break;
  }
  // The loop runs over the slots, not the rewards: with 3 slots and 2 rewards the last slot is
  // given null, and rewards beyond the last slot are not shown. The second argument is true just
  // for locked tasks.
  for (int i = 0; i < itemList->Count(); ++i) {
    const Item* reward = i < std::ssize(row.rewardList) ? row.rewardList[i].get() : nullptr;
    itemList->Item(i)->Fresh(reward, task.status == Game::DailyTaskState::DailyTaskState_None);
  }
}

void ActivityTaskPanel::TaskView::OnReceive() {
  const ActivityTaskConfig* row = Data()->config;
  // The cell may show another task by the time the answer comes.
  ActivityTaskProtocol::SendRPC(
      [row, page = parentPanel] {
        RewardPanel::ShowReward(row->rewardList, [page] {
          // The page may be gone by the time the reward display calls back.
          if (!page) return;
          if (const Handle<ActivityPanel> screen = page->parentPanel()) screen->gridActivity->RefreshSelect();
          page->RefreshTask();
        });
      },
      row->id);
}

void ActivityTaskPanel::TaskView::OnJump() {
  const int jumpID = Data()->config->jumpID;
  const JumpPanelConfig* jump = JumpPanelConfig::_()->GetData(jumpID);
  // CanJump is asked before anything closes, so a refused jump leaves the player on this page.
  if (!jump || !jump->CanJump(true)) return;
  CBGameUIManager::Instance()->CloseWindow("ActivityPanel");
  UtilGame::GoToPanel(jumpID);
}

}  // namespace vorda
