/*
 * Fills the newbie task screen from the player's store and sends the player's accept, claim and
 * chest requests to the server. Showing the panel draws the chests, refreshes and sorts the
 * classes, then picks one; the picked class feeds the task grid, and a click in the grid sets the
 * task that the detail area and its buttons work on. Replies lead back to a redraw from the store:
 * RefreshClass after a task request, RefreshAwardInfo after a chest. The views are filled by the
 * panel and hand their taps back to it, except that a chest sends its own request.
 */
#include "features/social/newbie_task_panel.h"

#include <algorithm>

#include "assets/pictures.h"
#include "core/text/format.h"
#include "core/util/ordering.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/time_texts.h"
#include "design/framework/locale/to_i18n.h"
#include "design/tasks/newbie_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "features/ports.h"
#include "net/requests/task_protocols.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/navigation.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::NewbieTaskState;

/// The chests' looks, one child for each state, and the two children that always show.
constexpr int kChestFrame = 3;
constexpr int kChestCount = 4;

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

// Unlike ShowLook, this switches every child of the holder, so an index that matches no child
// leaves all of them hidden.
void ShowOnlyChild(const Handle<RectTransform>& holder, int index) {
  for (int i = 0; i < holder->ChildCount(); ++i) holder->Child(i)->GetGameObject()->SetActive(i == index);
}

/// A task row's root holds its locked, its in-progress and its done look first, then what every look shares.
constexpr int kTaskLooks = 3;

// Children from index 3 on are left as they are, since all looks share them. The row must have at
// least three children.
void ShowLook(const Handle<RectTransform>& row, int look) {
  for (int i = 0; i < kTaskLooks; ++i) row->Child(i)->GetGameObject()->SetActive(i == look);
}

std::vector<Handle<ItemTips>> Slots(const Handle<UList<ItemTips>>& list) {
  std::vector<Handle<ItemTips>> slots;
  for (int i = 0; i < list->Count(); ++i) slots.push_back(list->Item(i));
  return slots;
}

// Looks only at the tasks the class currently shows, so showTaskList must be refreshed first. An
// empty list gives false for any test.
bool HasShown(const NewbieClass& tasks, auto test) { return std::ranges::any_of(tasks.showTaskList, test); }

bool IsPurchase(const NewbieTask& task) { return task.config->type == NewbieTaskPanel::kPurchaseType; }

/// The first card among the prizes is revealed in place of the reward popup; whether it is new, and whether it opens
/// its heroine's home base, is known only before the chest is taken.
struct CardReveal {
  // Null when the prizes hold no card, which makes OnTap fall back to the ordinary reward popup.
  const CardConfig* card = nullptr;
  bool isNew = false;
  bool unlocks = false;
};

// Must run before the chest request is sent, because it compares the prizes with what the store
// holds at that moment. A new card that is not of Battle rarity, for a heroine the store doesn't
// have, gives isNew and unlocks both true; a card already owned gives both false, whatever the
// heroine's state.
CardReveal RevealOf(const ItemList& prizes) {
  const std::vector<const CardConfig*> cards = UtilGame::ParseCard(prizes);
  if (cards.empty()) return {};
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const CardConfig* card = cards.front();
  const bool isNew = store->CheckNewCard(card->CardId);
  const std::shared_ptr<Hero> hero = store->GetHero(card->HeroId);
  return {card, isNew, isNew && card->cardRarityType != CardRarityType::Battle && (!hero || !hero->OpenHonjin)};
}

}  // namespace

void NewbieTaskPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnBack->AddClickEvent([this] { Back(); });
  btnCanFinish->AddClickEvent(Bind(this, &NewbieTaskPanel::OnCanFinish));
  btnCanAccept->AddClickEvent(Bind(this, &NewbieTaskPanel::OnCanAccept));
  btnJump->AddClickEvent(Bind(this, [this] {
    if (!selectTask) return;
    // The jump target is read before the window closes, so nothing after CloseWindow depends on
    // the panel or its chosen task.
    const int jump = selectTask->config->jumpID;
    CBGameUIManager::Instance()->CloseWindow("NewbieTaskPanel");
    UtilGame::GoToPanel(jump);
  }));
  btnSSR->AddClickEvent(Bind(this, [this] { btnSSRMask->SetActive(true); }));
  for (const Handle<CBBridgeButton>& way : {btnSSRMask, btnSSRClose}) {
    way->AddClickEvent(Bind(this, [this] { btnSSRMask->SetActive(false); }));
  }
  gridTask->OnClick = Bind(this, &NewbieTaskPanel::OnSelectTask);
  // Filled backwards, and ChooseClass pairs classButtons[i] with classDataList[i]. With three
  // template items the order is 2, 1, 0, so the class with the lowest id lands on item 2. The loop
  // appends, so it must run only once per panel.
  for (int i = btnList->Count() - 1; i >= 0; --i) classButtons.push_back(btnList->Item(i));
}

void NewbieTaskPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  RefreshAwardInfo();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // The panel sorts its own vector, but the class objects in it are shared, so refreshing their
  // shown tasks acts on the same objects that later calls read.
  classDataList = store->newbieClassList;
  // This has to come before ChooseClass, which judges each class by its showTaskList.
  for (const auto& tasks : classDataList) tasks->RefeshShowTask();
  std::ranges::stable_sort(classDataList, {}, [](const auto& tasks) { return tasks->config->id; });
  ChooseClass();
  const TimeSpan left = store->NewbieTaskEndTime - store->Now();
  txtRemainTime->SetText(_ToI18nFormate("NewbieTaskRemainTime", UtilGame::ParseLeftTime(left)));
}

/// A class with a task to claim wins; else one with a task to do, and one with only purchases under way last.
void NewbieTaskPanel::ChooseClass() {
  // One pass suffices because a better find replaces a weaker one. If the first class has only an
  // accepted purchase, the second an ordinary accepted task and the third a claimable one, chosen
  // moves from the first to the second to the third. Within one rank the earliest class stays.
  Handle<NewbieClassView> chosen;
  bool claimable = false, underWay = false, purchase = false;
  for (size_t i = 0; i < classButtons.size(); ++i) {
    const Handle<NewbieClassView> button = classButtons[i];
    const bool bound = i < classDataList.size();
    button->SetActive(bound);
    if (!bound) continue;
    const NewbieClass& tasks = *classDataList[i];
    button->SetData(classDataList[i]);
    // Skips only the ranking. The button has already been shown and given its data, which later
    // buttons need even when the choice is settled.
    if (claimable) continue;
    if (HasShown(tasks, [](const auto& task) { return task->status == NewbieTaskState_CanFinish; })) {
      chosen = button;
      claimable = true;
    } else if (!underWay && HasShown(tasks, [](const auto& task) {
                 return (task->status == NewbieTaskState_None || task->status == NewbieTaskState_Accepted) &&
                        !IsPurchase(*task);
               })) {
      chosen = button;
      underWay = true;
    } else if (!underWay && !purchase && HasShown(tasks, [](const auto& task) {
                 return task->status == NewbieTaskState_Accepted && IsPurchase(*task);
               })) {
      chosen = button;
      purchase = true;
    }
  }
  // Reached when no class matches, for instance when all tasks are finished or only locked
  // purchases remain. The first button is certain to have data here, because the class list isn't
  // empty.
  if (!chosen && !classButtons.empty() && !classDataList.empty()) chosen = classButtons.front();
  if (chosen) SetSelectClass(chosen);
}

// Without award data it shows 0/0, an empty bar and no chests. Slots beyond the configured rows
// get null, which hides them: with five slots and three rows, slots 3 and 4 disappear. The tip
// still shows at 24 finished tasks and goes at 25.
void NewbieTaskPanel::RefreshAwardInfo() {
  const std::shared_ptr<NewbieTaskAward> awards = PlayerResources::Instance()->newbieTaskAward;
  const int finished = awards ? awards->process : 0;
  const int total = awards ? awards->total : 0;
  imgSlider->SetFillAmount(awards ? awards->Progress() : 0);
  txtFinished->SetText(Format("{0}/{1}", finished, total));
  for (int k = 0; k < awardList->Count(); ++k) {
    const bool hasRow = awards && k < std::ssize(awards->configList);
    awardList->Item(k)->SetData(hasRow ? awards->configList[k] : nullptr);
  }
  ShowIf(rtfmSSRTips, finished < kSSRTipsBelow);
}

// The view must already hold a class, since its data is used unchecked. ChooseClass passes only
// buttons it has just filled, and the click handler tests data first.
void NewbieTaskPanel::SetSelectClass(Handle<NewbieClassView> view) {
  selectClassView = view;
  for (const Handle<NewbieClassView>& button : classButtons) {
    // FreshLook dereferences the class, so buttons that were never given one are passed over.
    if (button->data) button->FreshLook(button == view);
  }
  const std::shared_ptr<NewbieClass> tasks = view->data;
  gridTask->SetData(tasks->showTaskList, tasks->Index());
}

// Redraws the chosen class without choosing again, so the player stays where she was even if
// another class now ranks higher. The shown tasks are refreshed before the button and the grid
// read them, and the chests follow because a claim can move the finished count.
void NewbieTaskPanel::RefreshClass() {
  if (!selectClassView) return;
  const std::shared_ptr<NewbieClass> tasks = selectClassView->data;
  tasks->RefeshShowTask();
  selectClassView->FreshLook(true);
  gridTask->SetData(tasks->showTaskList, tasks->Index());
  RefreshAwardInfo();
}

void NewbieTaskPanel::OnSelectTask(Handle<NewbieTaskView> view) {
  selectTask = view->Data();
  RefreshTask();
}

void NewbieTaskPanel::RefreshTask() {
  if (!selectTask) return;
  const NewbieTask& task = *selectTask;
  const NewbieTaskConfig& row = *task.config;
  const bool locked = task.status == NewbieTaskState_None;
  ShowIf(rtfmUnlock, !locked);
  ShowIf(rtfmLock, locked);
  // Only the visible half is filled. The other may keep an earlier task's texts, but it is hidden
  // by the two switches above.
  if (locked) {
    txtLockTips->SetText(row.UnlockTips());
    UtilGame::ShowImage(imgIconLock, row.resPicture);
    txtTaskNameLock->SetText(row.Name());
    UtilGame::ShowItem(Slots(itemListLock), row.rewardList);
    txtTaskContentLock->SetText(row.Desciption());
  } else {
    UtilGame::ShowImage(imgIconNormal, row.resPicture);
    txtTaskName->SetText(row.Name());
    UtilGame::ShowItem(Slots(itemList), row.rewardList);
    txtTaskContent->SetText(row.Desciption());
  }
  const bool underWay = task.status == NewbieTaskState_Accepted;
  if (underWay) {
    // A jumpID of 0 means the task leads nowhere, so the button is hidden.
    btnJump->SetActive(row.jumpID != 0);
    txtTaskProgress->SetText(task.ProgressDes());
    imgTaskProgress->SetFillAmount(task.progress);
    ShowIf(imgTaskProgress, true);
  }
  // The numeric value of the status is used as a child index, so the children of rtfmState must
  // stand in the order of the enum.
  ShowOnlyChild(rtfmState, static_cast<int>(task.status));
}

void NewbieTaskPanel::OnCanFinish() {
  if (!selectTask) return;
  const std::shared_ptr<NewbieTask> task = selectTask;
  // The reply holds the task itself rather than reading selectTask, so the rewards shown belong to
  // the task claimed even if another is chosen meanwhile. The panel is tested only when the popup
  // closes, as it may be gone by then.
  NewbieFinishProtocol::SendRPC(
      [task, panel = Handle<NewbieTaskPanel>(this)] {
        RewardPanel::ShowReward(task->config->rewardList, [panel] {
          if (panel) panel->RefreshClass();
        });
      },
      task->config->id);
}

/// A task that waits to be taken on is accepted, and then shows under way.
void NewbieTaskPanel::OnCanAccept() {
  if (!selectTask) return;
  NewbieAcceptProtocol::SendRPC(Bind(this, &NewbieTaskPanel::RefreshClass), selectTask->config->id);
}

// AwardView

void NewbieTaskPanel::AwardView::OnReady() {
  CBView::OnReady();
  ParentPanel = GetParent<NewbieTaskPanel>();
  btnClick->AddClickEvent(Bind(this, &AwardView::OnTap));
}

// A null row hides the chest and also clears awardInfo, so OnTap has nothing to act on.
void NewbieTaskPanel::AwardView::SetData(NewbieTaskAwardConfig* row) {
  awardInfo = row;
  SetActive(row != nullptr);
  if (!row) return;
  const Handle<Transform> root = Source()->GetTransform();
  const int state = static_cast<int>(row->status);
  for (int i = 0; i < root->ChildCount(); ++i) {
    // The state's number picks the child, so state 1 leaves children 1, 3 and 4 on. Reordering
    // either the states or the children breaks the match.
    root->Child(i)->GetGameObject()->SetActive(i == state || i == kChestFrame || i == kChestCount);
  }
  txtProcess->SetText(std::to_string(row->count));
}

void NewbieTaskPanel::AwardView::OnTap() {
  if (!awardInfo) return;
  // The reply works with this pointer, not with awardInfo, which SetData may have changed by the
  // time the server answers.
  NewbieTaskAwardConfig* row = awardInfo;
  switch (row->status) {
    // A chest already taken or not yet earned only previews its prizes; just CanAward goes on to
    // the request.
    case NewbieAwardState::Awarded:
      return RewardDialogPanel::Show(row->prizeList, std::nullopt, ToI18n("NewbieChestAwarded"), nullptr, std::nullopt,
                                     std::nullopt, nullptr);
    case NewbieAwardState::NoAward:
      return RewardDialogPanel::Show(row->prizeList, std::nullopt, _ToI18nFormate("NewbieChestCondition", row->count),
                                     nullptr, std::nullopt, std::nullopt, nullptr);
    case NewbieAwardState::CanAward: break;
    default: return;
  }
  const CardReveal reveal = RevealOf(row->prizeList);
  NewbieAwardProtocol::SendRPC(
      [row, reveal, panel = ParentPanel] {
        // Shared by both ways of showing the prize, so the chests are redrawn once whichever
        // display is closed.
        const Action<> closed = [panel] {
          if (panel) panel->RefreshAwardInfo();
        };
        if (reveal.card) {
          engine::Global<ModePorts>().showGainedCard(reveal.card->CardId, reveal.isNew, reveal.unlocks, closed);
        } else {
          RewardPanel::ShowReward(row->prizeList, closed);
        }
      },
      row->id);
}

// NewbieClassView

void NewbieTaskPanel::NewbieClassView::OnReady() {
  CBView::OnReady();
  parentPanel = GetParent<NewbieTaskPanel>();
  btnClick->AddClickEvent(Bind(this, [this] {
    if (parentPanel && data) parentPanel->SetSelectClass(this);
  }));
}

// The class must not be null. The name goes into both the normal and the selected text because
// FreshLook only switches between them; the button starts unselected until SetSelectClass marks
// it.
void NewbieTaskPanel::NewbieClassView::SetData(std::shared_ptr<NewbieClass> newbieClass) {
  data = std::move(newbieClass);
  const std::string name = ToI18n(data->config->name);
  txtNormal->SetText(name);
  txtSelect->SetText(name);
  FreshLook(false);
}

void NewbieTaskPanel::NewbieClassView::FreshLook(bool selected) {
  ShowIf(imgSelect, selected);
  ShowIf(imgNormal, !selected);
  // A finished class never shows the red dot, whatever IsRed says.
  const bool done = data->IsAllFinish();
  ShowIf(imgFinish, done);
  ShowIf(imgRed, !done && data->IsRed());
}

// NewbieTaskView

void NewbieTaskPanel::NewbieTaskView::OnReady() {
  GridItem::OnReady();
  btn->AddClickEvent(Bind(this, &NewbieTaskView::Click));
}

void NewbieTaskPanel::NewbieTaskView::OnRefresh() {
  const NewbieTask& task = *Data();
  const std::string name = task.config->Name();
  switch (task.status) {
    case NewbieTaskState_Finish:
      ShowLook(GetRectTransform(), 2);
      txtNameFinish1->SetText(name);
      txtNameFinish2->SetText(name);
      break;
    case NewbieTaskState_None:
      ShowLook(GetRectTransform(), 0);
      txtNameLock1->SetText(name);
      txtNameLock2->SetText(name);
      break;
    // Accepted and claimable tasks share the middle look, so a task ready to claim still shows its
    // progress text.
    default:
      ShowLook(GetRectTransform(), 1);
      for (const Handle<engine::Text>& text : {txtNameAccept1, txtNameAccept2}) text->SetText(name);
      for (const Handle<engine::Text>& text : {txtProgress1, txtProgress2}) text->SetText(task.ProgressDes());
  }
  // Each look has its own selection mark, so the choice here must follow the same split of states
  // as the switch above.
  const Handle<RectTransform> mark = task.status == NewbieTaskState_Finish ? imgSelectFinish
                                     : task.status == NewbieTaskState_None ? imgSelectLock
                                                                           : imgSelectAccept;
  ShowIf(mark, IsSelected);
  ShowIf(imgRed, task.IsRed());
}

}  // namespace vorda
