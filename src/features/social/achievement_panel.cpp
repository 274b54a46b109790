/*
 * Shows achievements as a tree of groups and their members, with the chosen member's achievements
 * in a grid beside it. Selecting a group unfolds its members and selects one, and selecting a
 * member fills the grid through `SetAchievement`. Heights are set by hand, so whatever folds,
 * unfolds or changes the member count must be followed by `RefreshSize`. Collecting a reward sends
 * a request, shows the reward and, once that is closed, refreshes the cell and the tree.
 */
#include "features/social/achievement_panel.h"

#include "assets/pictures.h"
#include "core/util/ordering.h"
#include "design/framework/locale/to_i18n.h"
#include "design/tasks/achievement_config.h"
#include "design/tasks/newbie_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/social/task_row.h"
#include "net/requests/task_protocols.h"
#include "player/player_resources.h"
#include "ui/displays/item_widgets.h"
#include "ui/displays/navigation.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Group = AchievementPanel::AchieveGroupView;
using Member = Group::AchievementMemberView;

void ShowIf(const Handle<Component>& part, bool shown) { part->GetGameObject()->SetActive(shown); }

void SetRowHeight(const Handle<RectTransform>& row, float height) { row->SetSizeDelta({row->SizeDelta().x, height}); }

}  // namespace

void AchievementPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  // The screen's way back, which the back key presses; without it the screen would keep the player.
  btnBack->AddClickEvent([this] { Back(); });
}

void AchievementPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  const Handle<PlayerResources> store = PlayerResources::Instance();
  // The player's list is brought up to date first, as both the tree and `RefreshSize` read it.
  store->RefeshShowAchievementGroup();
  listGroup->SetData(store->showAchievementGroupList, 0);
  RefreshSize();
}

// Adds one `classHeight` for each group and one `taskHeight` for each member of the open group.
// With heights of 100 and 80, five groups and three open members make 500 + 240 = 740. With no
// group open, only the first part counts.
void AchievementPanel::RefreshSize() {
  const auto& groups = PlayerResources::Instance()->showAchievementGroupList;
  float height = std::ssize(groups) * classHeight;
  if (const Handle<Group> open = listGroup->selectView) height += std::ssize(open->Data()->showMemberList) * taskHeight;
  SetRowHeight(gridTree->content, height);
}

void AchievementPanel::SetAchievement(std::vector<std::shared_ptr<Achievement>> list) {
  gridAchievement->SetData(std::move(list), 0);
}

// Brings the tree and grid up to date after a reward. An open group refreshes itself and its
// members; if the player has folded it meanwhile, the last selected group and member are used, so
// the grid still follows them. Failing both, the achievements on show are merely sorted again.
void AchievementPanel::RefreshTree() {
  if (const Handle<Group> open = listGroup->selectView) {
    open->RefreshMember();
    if (const Handle<Member> member = open->listItem->selectView) SetAchievement(member->Data()->showAchievementList);
  } else if (const Handle<Group> last = listGroup->lastSelect) {
    last->Data()->RefeshShowMember();
    last->Refresh();
    if (const Handle<Member> member = last->listItem->lastSelect) SetAchievement(member->Data()->showAchievementList);
  } else {
    std::vector<std::shared_ptr<Achievement>> shown;
    for (int i = 0; i < gridAchievement->dataList.Count(); ++i) shown.push_back(*gridAchievement->dataList.At(i));
    SortNaturally(shown);
    SetAchievement(std::move(shown));
  }
  RefreshSize();
}

// AchieveGroupView

void Group::OnReady() {
  ListView::OnReady();
  parentPanel = GetParent<AchievementPanel>();
  btnClass->AddClickEvent(Bind(this, [this] {
    // A tap on the open group folds it. The content height is set afterwards, because it depends
    // on which group is open.
    if (isSelected) {
      TryDeselect();
    } else {
      TrySelect();
    }
    if (parentPanel) parentPanel->RefreshSize();
  }));
}

void Group::OnData() {
  SetVisible(true);
  const std::string name = ToI18n(Data()->config->name);
  txtNormalGroupName->SetText(name);
  txtSelectGroupName->SetText(name);
}

void Group::OnRefresh() {
  const bool finished = Data()->IsAllFinish();
  // A finished group shows neither arrow. For an unfinished one the arrows stay as `OnSelect` or
  // `OnDeselect` left them.
  if (finished) {
    ShowIf(imgFold, false);
    ShowIf(imgUnfold, false);
  }
  ShowIf(imgFinish, finished);
  ShowIf(imgRed, Data()->IsRed());
}

void Group::OnSelect() {
  SetTaskList();
  // `SetTaskList` fills the list with nothing selected, so the member is chosen here, and that
  // choice in turn fills the grid.
  listItem->Select(Data()->Index());
}

void Group::SetTaskList() {
  const auto& members = Data()->showMemberList;
  const float membersHeight = std::ssize(members) * AchievementPanel::taskHeight;
  SetRowHeight(listItem->GetRectTransform(), membersHeight);
  SetHeight(membersHeight + AchievementPanel::classHeight);
  ShowIf(rtfmSelect, true);
  ShowIf(imgUnfold, true);
  listItem->SetActive(true);
  ShowIf(rtfmNormal, false);
  ShowIf(imgFold, false);
  listItem->SetData(members, -1);
}

void Group::OnDeselect() {
  ShowIf(rtfmNormal, true);
  ShowIf(rtfmSelect, false);
  ShowIf(imgUnfold, false);
  ShowIf(imgFold, !Data()->IsAllFinish());
  listItem->Deselect();
  listItem->SetActive(false);
  SetHeight(AchievementPanel::classHeight);
}

void Group::SetHeight(float height) { SetRowHeight(GetRectTransform(), height); }

// Rebuilds the member rows only when their number has changed, and otherwise just refreshes the
// selected one. The choice follows the member, not its place: if A drops out of A, B, C while C is
// chosen, C is found again at index 1. If the chosen member itself is gone, index 0 is taken.
void Group::RefreshMember() {
  const std::shared_ptr<AchievementGroup> group = Data();
  const size_t before = group->showMemberList.size();
  group->RefeshShowMember();
  Refresh();
  if (group->showMemberList.size() != before) {
    // Read before `SetTaskList`, which refills the list with no selection.
    const std::shared_ptr<AchievementMember> chosen = listItem->selectView ? listItem->selectView->Data() : nullptr;
    SetTaskList();
    const auto at = std::ranges::find(group->showMemberList, chosen);
    const int index = at == group->showMemberList.end() ? 0 : static_cast<int>(at - group->showMemberList.begin());
    if (!listItem->selectView || listItem->selectView->index != index) return listItem->Select(index);
  }
  listItem->RefeshSelect();
}

// AchievementMemberView

void Member::OnReady() {
  ListView::OnReady();
  parentPanel = GetParent<AchievementPanel>();
  // Unlike a group, a member is never deselected by its own tap.
  btn->AddClickEvent(Bind(this, &Member::TrySelect));
}

void Member::OnData() {
  SetVisible(true);
  const std::string name = ToI18n(Data()->config->name);
  txtNormalMemberName->SetText(name);
  txtSelectMemberName->SetText(name);
}

// Both looks hang on `isSelected`, so it must already hold its new value when `OnSelect` and
// `OnDeselect` call this.
void Member::OnRefresh() {
  ShowIf(rtfmNormal, !isSelected);
  ShowIf(rtfmSelect, isSelected);
  ShowIf(imgRed, Data()->IsRed());
}

void Member::OnSelect() {
  OnRefresh();
  // The list is rebuilt before it is handed over; otherwise the grid would show the state of an
  // earlier visit.
  Data()->RefeshShowAchievement();
  if (parentPanel) parentPanel->SetAchievement(Data()->showAchievementList);
}

void Member::OnDeselect() { OnRefresh(); }

// AchievementView

void AchievementPanel::AchievementView::OnReady() {
  GridItem::OnReady();
  btnReceive->AddClickEvent(Bind(this, &AchievementView::OnReceive));
  btnJump->AddClickEvent(Bind(this, [this] {
    CBGameUIManager::Instance()->CloseWindow("AchievementPanel");
    UtilGame::GoToPanel(Data()->config->jumpID);
  }));
}

void AchievementPanel::AchievementView::OnData() {
  GridItem::OnData();
  if (!HasData()) return;
  const AchievementConfig& row = *Data()->config;
  imgIcon->SetSprite(UtilGame::LoadAtlasSprite(imgIcon, row.imgIcon));
  txtName->SetText(row.Name());
  txtDes->SetText(row.Desciption());
  // A row shows either its reward items or, when it has none, a special icon with a text. Both
  // parts are switched each time, as the cell may have shown the other kind before.
  const bool items = !row.rewardList.empty();
  itemList->SetActive(items);
  ShowIf(rectSpecial, !items);
  if (items) {
    std::vector<Handle<ItemTips>> slots;
    for (int i = 0; i < itemList->Count(); ++i) slots.push_back(itemList->Item(i));
    UtilGame::ShowItem(slots, row.rewardList);
  } else {
    imgSpecialIcon->SetSprite(UtilGame::LoadAtlasSprite(imgSpecialIcon, row.specialIcon));
    txtSpecialDes->SetText(row.SpecialDes());
  }
}

void AchievementPanel::AchievementView::OnRefresh() {
  if (!HasData()) return;
  using enum Game::AchievementState;
  const Achievement& achievement = *Data();
  const Game::AchievementState state = achievement.status();
  // Any state besides these two counts as collected.
  const TaskStage stage = state == AchievementState_None        ? TaskStage::UnderWay
                          : state == AchievementState_CanFinish ? TaskStage::Ready
                                                                : TaskStage::Collected;
  ShowTaskRow({imgAccept, imgCanFinish, imgFinish, btnJump, imgProgress, txtProcess}, stage,
              achievement.config->jumpID != 0, achievement.process(), achievement.config->Goal(),
              achievement.progress());
}

void AchievementPanel::AchievementView::OnReceive() {
  // The achievement is held by the callback itself, so the reward shown belongs to the one tapped
  // even if the cell has other data by the time the answer comes.
  const std::shared_ptr<Achievement> achievement = Data();
  const Handle<AchievementView> cell = this;
  AchievementProtocol::SendRPC(
      [achievement, cell] {
        // Runs when the reward panel closes, by which time the cell may be gone, hence the test.
        // The cell is redrawn first, then the tree, which may put new data into the grid.
        const Action<> closed = [cell] {
          if (!cell) return;
          cell->Refresh();
          if (cell->parentPanel) cell->parentPanel->RefreshTree();
        };
        const AchievementConfig* row = achievement->config;
        if (!row->rewardList.empty()) {
          RewardPanel::ShowReward(row->rewardList, closed);
        } else {
          RewardSpecial::ShowReward(row, closed);
        }
      },
      achievement->config->id);
}

}  // namespace vorda
