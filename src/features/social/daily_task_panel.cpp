/*
 * Runs the task screen's three tabs and the claims made from their cells. Choosing a tab leads to
 * OnClick, which shows that tab's title and grid and calls Refresh; Refresh updates the red dots
 * and reads the chosen tab's tasks afresh from the store. A cell sends its claim itself, and the
 * answer leads back to the panel: a daily task shows its rewards and then refreshes, while a hero
 * task either shows a tip or opens the dialog that offers a skin. The number of the selected tab
 * ties the button group, titles and grids together.
 */
#include "features/social/daily_task_panel.h"

#include "assets/pictures.h"
#include "core/text/text.h"
#include "core/util/ordering.h"
#include "design/cards/skin_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/tasks/daily_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "features/social/task_row.h"
#include "net/requests/task_protocols.h"
#include "net/session/player_net_work.h"
#include "net/transport/pack_util.h"
#include "net/transport/request_codes.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/navigation.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/choices/button_group.h"
#include "ui/widgets/choices/button_group_item.h"

namespace vorda {
namespace {

// These values are also the positions of the items in btnGroup and of the children of imgTitle and
// gridGroup, so their order has to match the layout.
enum Tab { kDailyTab = 0, kHeroTab = 1, kOperationTab = 2 };
/// The activities whose daily tasks have a tab of their own.
constexpr int kDailyTaskActivity = 11;
/// The count of a reward that a running activity raises: yellow, as the log console writes warnings.
constexpr Color kRaisedCount{1, 0.92f, 0.016f, 1};

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

/// Shows child `index` of the holder and hides the others.
void ShowOnlyChild(const Handle<RectTransform>& holder, int index) {
  // An index that no child has hides them all.
  for (int i = 0; i < holder->ChildCount(); ++i) holder->Child(i)->GetGameObject()->SetActive(i == index);
}

void OpenAfterReward(const ItemList& rewards, Handle<DailyTaskPanel> panel) {
  RewardPanel::ShowReward(rewards, [panel] {
    // The panel may be gone by the time the reward panel calls back, so its handle is tested
    // first.
    if (panel) panel->Refresh();
  });
}

}  // namespace

// Static, so the nested cells can call it without going through their panel handle.
void DailyTaskPanel::Jump(int jumpID) {
  CBGameUIManager::Instance()->CloseWindow("DailyTaskPanel");
  UtilGame::GoToPanel(jumpID);
}

void DailyTaskPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent([this] { Back(); });
  btnGroup->Init();
  btnGroup->OnClick = Bind(this, &DailyTaskPanel::OnClick);
  btnOk->AddClickEvent(Bind(this, &DailyTaskPanel::OnDialogOk));
  btnCancel->AddClickEvent(Bind(this, &DailyTaskPanel::OnDialogCancel));
  btnDialogClose->AddClickEvent(Bind(this, &DailyTaskPanel::OnDialogCancel));
}

void DailyTaskPanel::OnDispose() {
  // InitOpenIndex is static and outlives the panel: left alone, a tab chosen for one opening would
  // also be chosen for the next new panel.
  InitOpenIndex = kDailyTab;
  CBBridgePanelBase::OnDispose();
}

void DailyTaskPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  btnGroup->Item(kOperationTab)->GetGameObject()->SetActive(!store->GetActivityByType(kDailyTaskActivity).empty());
  btnGroup->Item(kHeroTab)->GetGameObject()->SetActive(store->IsFunctionOpen(FunctionID::FunctionID_HeroTask));
  // The selection comes last, once it is settled which of the optional tabs are visible.
  btnGroup->SetTags(InitOpenIndex);
}

void DailyTaskPanel::btnOperation() { btnGroup->SetTags(kOperationTab); }

void DailyTaskPanel::OnClick(int) {
  // The argument is ignored in favour of btnGroup->selected, which Refresh reads as well, so
  // title, grid and data follow the same tab.
  ShowOnlyChild(imgTitle, btnGroup->selected);
  ShowOnlyChild(gridGroup, btnGroup->selected);
  Refresh();
}

void DailyTaskPanel::Refresh() {
  // Hidden on each refresh because the note belongs to the hero tab alone; RefreshHero brings it
  // back when that list is empty.
  ShowIf(rtfmHeroEmpty, false);
  PlayerLevelUpPanel::TryShowLimited();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  ShowIf(imgDailyRed, store->isDailyRed());
  ShowIf(imgOperationRed, store->isDailyOperationRed());
  ShowIf(imgHeroRed, store->isHeroTaskRed());
  switch (btnGroup->selected) {
    case kDailyTab: return RefreshDaily();
    case kHeroTab: return RefreshHero();
    case kOperationTab: return RefreshOperation();
    default: return;
  }
}

void DailyTaskPanel::RefreshDaily() {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  SharedVector<DailyTask> tasks = store->GetNormalTask();
  // The tasks are shared with the store, so this empties the store's own bonus lists before
  // RefreshOperationRewardUp runs. TaskView takes a list that is not empty as a raised reward.
  for (const auto& task : tasks) task->rewardUpList.clear();
  store->RefreshOperationRewardUp();
  SortNaturally(tasks);
  gridDaily->SetData(std::move(tasks), 0);
}

void DailyTaskPanel::RefreshHero() {
  SharedVector<HeroTask> tasks = PlayerResources::Instance()->GetHeroTaskList();
  const bool any = !tasks.empty();
  ShowIf(rtfmHeroEmpty, !any);
  gridHero->SetActive(any);
  // With no tasks the grid is hidden and keeps its former data; the next list that has entries
  // replaces it.
  if (!any) return;
  SortNaturally(tasks);
  gridHero->SetData(std::move(tasks), 0);
}

void DailyTaskPanel::RefreshOperation() {
  SharedVector<DailyTask> tasks = PlayerResources::Instance()->GetOperationTask();
  SortNaturally(tasks);
  gridOperation->SetData(std::move(tasks), 0);
}

// The task must have its config row, which is read here unchecked; HeroView::OnReceive tests for
// it before it sends the claim.
void DailyTaskPanel::ShowDialog(std::shared_ptr<HeroTask> task) {
  heroTask = std::move(task);
  UtilGame::ShowImage(imgDialogIcon, heroTask->config->iconRes);
  // The text may hold a backslash followed by the letter n as two characters; they are turned into
  // a real line break here.
  txtDialogContent->SetText(
      ReplaceAll(_ToI18nFormate("UseLihuiDialog", heroTask->config->DialogName().value_or("")), "\\n", "\n"));
  ShowIf(rtfmDialog, true);
}

/// The change goes straight to the server, past the code's lock; the answer is the registered request class's, and a
/// refusal shows its text.
void DailyTaskPanel::OnDialogOk() {
  ShowIf(rtfmDialog, false);
  // The claim is already through when the dialog opens, and its answer left the refresh to the
  // dialog. Both ways out of it therefore refresh, even where no skin change is sent.
  Refresh();
  const HeroTaskConfig* row = heroTask ? heroTask->config : nullptr;
  if (!row || !row->skin) return;
  PopTipsPanel::Show(_ToI18nFormate("UseLihuiTips", row->DialogName().value_or("")), nullptr);
  const Game::ShowCardChangeReq change{.HeroID = row->heroID, .ShowCardID = row->skin->ID};
  PlayerNetWork::Instance()->SendRPC(ServerCSCmdsCodes::SHOWCARD_CHANGE, change, true);
}

void DailyTaskPanel::OnDialogCancel() {
  ShowIf(rtfmDialog, false);
  Refresh();
}

// TaskView

void DailyTaskPanel::TaskView::OnReady() {
  GridItem::OnReady();
  btnReceive->AddClickEvent(Bind(this, &TaskView::OnReceive));
  btnJump->AddClickEvent(Bind(this, [this] { Jump(Data()->config->jumpID); }));
}

void DailyTaskPanel::TaskView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  using enum Game::DailyTaskState;
  const DailyTask& task = *Data();
  const DailyTaskConfig& row = *task.config;
  txtName->SetText(row.Name());
  txtDes->SetText(row.Desciption());
  // A status outside the three known ones becomes Other instead of passing for one of them.
  const TaskStage stage = task.status == DailyTaskState_Active      ? TaskStage::UnderWay
                          : task.status == DailyTaskState_CanFinish ? TaskStage::Ready
                          : task.status == DailyTaskState_Finish    ? TaskStage::Collected
                                                                    : TaskStage::Other;
  ShowTaskRow({imgAccept, imgCanFinish, imgFinish, btnJump, imgProgress, txtProcess}, stage, row.jumpID != 0,
              task.process, row.Goal(), task.progress);

  const bool raised = !task.rewardUpList.empty();
  std::vector<Handle<ItemTips>> slots;
  for (int i = 0; i < itemList->Count(); ++i) slots.push_back(itemList->Item(i));
  UtilGame::ShowItem(slots, task.RewardList());
  // White is written back as well, since a recycled cell may still have the yellow counts of a
  // raised reward.
  for (const Handle<ItemTips>& slot : slots) slot->SetCountColor(raised ? kRaisedCount : Color::kWhite);
  ShowIf(imgUp, raised);
}

void DailyTaskPanel::TaskView::OnReceive() {
  // The task is held by the callback, because the cell may show another one when the answer comes.
  const std::shared_ptr<DailyTask> task = Data();
  DailyTaskProtocol::SendRPC([task, panel = parentPanel] { OpenAfterReward(task->RewardList(), panel); },
                             task->config->id);
}

// HeroView

void DailyTaskPanel::HeroView::OnReady() {
  GridItem::OnReady();
  btnReceive->AddClickEvent(Bind(this, &HeroView::OnReceive));
  btnJump->AddClickEvent(Bind(this, [this] {
    if (HasRow()) Jump(Data()->config->jumpID);
  }));
}

void DailyTaskPanel::HeroView::OnData() {
  GridItem::OnData();
  if (!HasRow()) return;
  const HeroTaskConfig& row = *Data()->config;
  const Handle<RectTransform> root = GetRectTransform();
  // Child 0 of the cell is the look of an available task and child 1 the locked one. A locked row
  // fills its picture and unlock hint and stops there.
  ShowOnlyChild(root, row.isValid ? 0 : 1);
  if (!row.isValid) {
    UtilGame::ShowImage(imgIconLock, row.iconRes);
    txtLock->SetText(row.UnlockTips());
    return;
  }
  txtName->SetText(row.Name());
  txtDes->SetText(row.Des());
  const Handle<engine::Image> shown = row.isHead() ? imgHead : imgIcon;
  UtilGame::ShowImage(shown, row.iconRes);
  // The parents are switched, not the images, so whatever surrounds the head or the icon goes with
  // it.
  imgHead->GetTransform()->Parent()->GetGameObject()->SetActive(row.isHead());
  imgIcon->GetTransform()->Parent()->GetGameObject()->SetActive(!row.isHead());
}

// The count and the bar are written at every stage: a recycled cell that left them to a task under way would show a
// claimable or claimed task with the count of the task that it showed before.
void DailyTaskPanel::HeroView::OnRefresh() {
  if (!HasRow()) return;
  using enum Game::HeroTaskState;
  const HeroTask& task = *Data();
  // Any status other than None and CanFinish counts as collected; there is no Other here, unlike
  // in TaskView.
  const TaskStage stage = task.status == HeroTaskState_None        ? TaskStage::UnderWay
                          : task.status == HeroTaskState_CanFinish ? TaskStage::Ready
                                                                   : TaskStage::Collected;
  ShowTaskRow({imgAccept, imgCanFinish, imgFinish, btnJump, imgProgress, txtProcess}, stage, task.config->jumpID != 0,
              task.process, task.config->Goal(), task.progress);
}

// The server's task may lack its row, which the store keeps all the same. A cell given such a task keeps the look of
// the task it showed before, buttons and all, and a tap on it has no row to claim or to jump by.
bool DailyTaskPanel::HeroView::HasRow() { return HasData() && Data()->config; }

void DailyTaskPanel::HeroView::OnReceive() {
  if (!HasRow()) return;
  const std::shared_ptr<HeroTask> task = Data();
  HeroTaskProtocol::SendRPC(
      [task, panel = parentPanel] {
        // A head is announced by a tip, and the panel refreshes at once. Any other reward opens
        // the skin dialog, which does the refresh when it is left; without the panel there is no
        // dialog.
        if (task->config->isHead()) {
          PopTipsPanel::Show(task->config->Name(), nullptr);
          if (panel) panel->Refresh();
        } else if (panel) {
          panel->ShowDialog(task);
        }
      },
      task->config->id);
}

}  // namespace vorda
