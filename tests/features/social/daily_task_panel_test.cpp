#include "features/social/daily_task_panel.h"

#include <gmock/gmock.h>

#include <set>

#include "design/cards/skin_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/items/item.h"
#include "design/tasks/daily_configs.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/session/kx_protocol.h"
#include "net/session_fixture.h"
#include "net/transport/request_codes.h"
#include "player/player_resources.h"
#include "player/tasks/daily_task.h"
#include "player/tasks/hero_task.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/goods/item_tips.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/choices/button_group.h"

namespace vorda {
namespace {

Color CountColour(const Handle<ItemTips>& slot) {
  for (const Handle<engine::Text> text : slot->Source()->GetComponentsInChildren<engine::Text>(true)) {
    if (text->GetGameObject()->Name() == "txtNum") return text->GetColor();
  }
  return Color::kClear;
}

// A daily task's rewards that a running activity raises show their counts in yellow, and the others in white.
TEST(DailyTaskCells, RaisedRewardsCountInYellow) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->RefreshDailyTask({.TaskID = 1, .Status = 1, .Process = 1});
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<DailyTaskPanel::TaskView>> cells = panel->gridDaily->GetItemList();
  ASSERT_FALSE(cells.empty());
  const Handle<DailyTaskPanel::TaskView> cell = cells.front();
  EXPECT_EQ(CountColour(cell->itemList->Item(0)), Color::kWhite);

  const std::shared_ptr<DailyTask> task = cell->Data();
  task->rewardUpList.push_back(std::make_shared<Item>(2, 100));
  cell->SetData(task, cell->index);
  EXPECT_EQ(CountColour(cell->itemList->Item(0)), (Color{1, 0.92f, 0.016f, 1}));
  EXPECT_TRUE(cell->imgUp->GetGameObject()->IsActiveSelf());
}

// A daily task under way holds its badge at height 0 beside its jump, and 30 lower without one.
TEST(DailyTaskCells, TheBadgeOfATaskUnderWayStandsAtItsHeight) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  for (const auto& row : DailyTaskConfig::_()->Rows()) {
    if (row->OperationID == 0) store->RefreshDailyTask({.TaskID = row->id, .Status = 1, .Process = 0});
  }
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  std::set<bool> seen;
  for (const Handle<DailyTaskPanel::TaskView>& cell : panel->gridDaily->GetItemList()) {
    if (!cell->HasData() || !cell->imgAccept->GetGameObject()->IsActiveSelf()) continue;
    const bool jumps = cell->btnJump->GetButton()->GetGameObject()->IsActiveSelf();
    EXPECT_FLOAT_EQ(cell->imgAccept->LocalPosition().y, jumps ? 0.0f : -30.0f) << cell->Data()->config->id;
    // The height is the badge's own, whatever its place holder's pivot.
    cell->imgAccept->ParentRect()->SetPivot({0.5f, 0.5f});
    cell->SetData(cell->Data(), cell->index);
    EXPECT_FLOAT_EQ(cell->imgAccept->LocalPosition().y, jumps ? 0.0f : -30.0f) << cell->Data()->config->id;
    seen.insert(jumps);
  }
  EXPECT_FALSE(seen.empty()) << "a task under way";
}

// A script names the tab that the next show selects; disposing of the panel goes back to the daily tasks.
TEST(DailyTaskCells, AScriptChoosesTheTabThatOpens) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  VordaLua::DoString("vorda.DailyTaskPanel.InitOpenIndex = 1");
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  EXPECT_EQ(panel->btnGroup->selected, 1);
  ui->CloseWindow("DailyTaskPanel", true);
  test::StepFrames();
  const std::vector<Any> after = VordaLua::DoString("return vorda.DailyTaskPanel.InitOpenIndex");
  ASSERT_EQ(after.size(), 1u);
  EXPECT_EQ(after[0].As<int>(), 0);
}

// A heroine task that the server names and the table lacks is kept, but a cell that is given it, one that showed a
// claimable task before, does nothing when tapped: there is no row to claim or to jump by.
TEST(DailyTaskCells, ACellGivenAHeroineTaskWithoutARowDoesNothingWhenTapped) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const HeroTaskConfig* row = *HeroTaskConfig::_()->Rows().begin();
  store->RefreshHeroTask({.TaskID = row->id, .Status = 1, .Process = row->Goal()});
  store->RefreshHeroTask({.TaskID = 987654, .Status = 1, .Process = 1});
  VordaLua::DoString("vorda.DailyTaskPanel.InitOpenIndex = 1");
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<DailyTaskPanel::HeroView>> cells = panel->gridHero->GetItemList();
  ASSERT_FALSE(cells.empty());
  const Handle<DailyTaskPanel::HeroView> cell = cells.front();
  ASSERT_EQ(cell->Data()->config, row);
  ASSERT_TRUE(cell->btnReceive->GetButton()->GetGameObject()->IsActiveInHierarchy());

  const SharedVector<HeroTask> tasks = store->GetHeroTaskList();
  const auto unknown = std::ranges::find(tasks, nullptr, &HeroTask::config);
  ASSERT_NE(unknown, tasks.end());
  cell->SetData(*unknown, cell->index);
  test::TapOn(cell->btnReceive->GetButton());
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<DailyTaskPanel>());
}

// A heroine task's cell draws its state again whenever it is refreshed, not only when it is given a task.
TEST(DailyTaskCells, AHeroineTaskCellRefreshedDrawsTheTasksStateAgain) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const HeroTaskConfig* row = *HeroTaskConfig::_()->Rows().begin();
  store->RefreshHeroTask({.TaskID = row->id, .Status = 1, .Process = row->Goal()});
  VordaLua::DoString("vorda.DailyTaskPanel.InitOpenIndex = 1");
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<DailyTaskPanel::HeroView>> cells = panel->gridHero->GetItemList();
  ASSERT_FALSE(cells.empty());
  const Handle<DailyTaskPanel::HeroView> cell = cells.front();
  ASSERT_EQ(cell->Data()->config, row);
  ASSERT_TRUE(cell->imgCanFinish->GetGameObject()->IsActiveSelf());

  store->RefreshHeroTask({.TaskID = row->id, .Status = 2, .Process = row->Goal()});
  cell->Refresh();
  EXPECT_FALSE(cell->imgCanFinish->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(cell->imgFinish->GetGameObject()->IsActiveSelf());
}

class HeroTaskClaims : public SessionTest {
 protected:
  HeroTaskClaims() { LogIn(); }

  Handle<CBGameUIManager> ui = test::StartUi();
};

// A push that names a task without a row, then one with a row, each given in turn to the same cell: the first tap
// sends nothing, the second claims the task that the cell then shows.
TEST_F(HeroTaskClaims, ACellGivenARowlessTaskThenAKnownOneClaimsOnlyTheKnownOne) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const HeroTaskConfig* first = *HeroTaskConfig::_()->Rows().begin();
  const HeroTaskConfig* second = *std::next(HeroTaskConfig::_()->Rows().begin());
  store->RefreshHeroTask({.TaskID = first->id, .Status = 1, .Process = first->Goal()});
  VordaLua::DoString("vorda.DailyTaskPanel.InitOpenIndex = 1");
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  const std::vector<Handle<DailyTaskPanel::HeroView>> cells = panel->gridHero->GetItemList();
  ASSERT_FALSE(cells.empty());
  const Handle<DailyTaskPanel::HeroView> cell = cells.front();
  ASSERT_EQ(cell->Data()->config, first);

  store->RefreshHeroTask({.TaskID = 987654, .Status = 1, .Process = 1});
  store->RefreshHeroTask({.TaskID = second->id, .Status = 1, .Process = second->Goal()});
  const SharedVector<HeroTask> tasks = store->GetHeroTaskList();
  const auto rowless = std::ranges::find(tasks, nullptr, &HeroTask::config);
  const auto known = std::ranges::find(tasks, second, &HeroTask::config);
  ASSERT_NE(rowless, tasks.end());
  ASSERT_NE(known, tasks.end());

  cell->SetData(*rowless, cell->index);
  test::TapOn(cell->btnReceive->GetButton());
  RunFor(0.2);
  EXPECT_TRUE(MessagesOf(ServerCSCmdsCodes::HEROTASK_AWARD).empty());

  cell->SetData(*known, cell->index);
  EXPECT_EQ(cell->txtName->GetText(), second->Name());
  test::TapOn(cell->btnReceive->GetButton());
  RunFor(0.2);
  const std::vector<Message> sent = MessagesOf(ServerCSCmdsCodes::HEROTASK_AWARD);
  ASSERT_EQ(sent.size(), 1u);
  Packet payload = sent.front().payload;
  EXPECT_EQ(payload.GetInt(), second->id);

  // The same for the jump of a task under way, whose button the cell keeps when it is given the row-less task.
  store->RefreshHeroTask({.TaskID = second->id, .Status = 0, .Process = 0});
  cell->SetData(*known, cell->index);
  ASSERT_TRUE(cell->btnJump->GetButton()->GetGameObject()->IsActiveInHierarchy());
  cell->SetData(*rowless, cell->index);
  test::TapOn(cell->btnJump->GetButton());
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<DailyTaskPanel>());
  cell->SetData(*known, cell->index);
  test::TapOn(cell->btnJump->GetButton());
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<DailyTaskPanel>()) << "the known task's jump did not leave the panel";
}

// The skin dialog's OK tells of the change as it goes out, without waiting for the answer, and sends it even while
// the code's lock is held: the screen sends the change itself rather than through its request class.
TEST_F(HeroTaskClaims, TheSkinDialogsOkTellsOfTheChangeAndSendsItPastTheLock) {
  const Handle<PlayerResources> store = PlayerResources::Instance();
  const auto rows = HeroTaskConfig::_()->Rows();
  const auto withSkin = std::ranges::find_if(rows, [](const HeroTaskConfig* row) { return row->skin != nullptr; });
  ASSERT_NE(withSkin, rows.end());
  const HeroTaskConfig* row = *withSkin;
  store->RefreshHeroTask({.TaskID = row->id, .Status = 2, .Process = row->Goal()});
  VordaLua::DoString("vorda.DailyTaskPanel.InitOpenIndex = 1");
  const Handle<DailyTaskPanel> panel = ui->OpenWindow<DailyTaskPanel>();
  test::StepFrames();
  const SharedVector<HeroTask> tasks = store->GetHeroTaskList();
  const auto task = std::ranges::find(tasks, row, &HeroTask::config);
  ASSERT_NE(task, tasks.end());
  panel->ShowDialog(*task);
  KXProtocol::GetProtocol(ServerCSCmdsCodes::SHOWCARD_CHANGE)->Lock();

  test::TapOn(panel->btnOk->GetButton());
  EXPECT_TRUE(ui->GetPanel<PopTipsPanel>()) << "the tip waited for the server";
  RunFor(0.2);
  const std::vector<Message> sent = MessagesOf(ServerCSCmdsCodes::SHOWCARD_CHANGE);
  ASSERT_EQ(sent.size(), 1u);
  Packet payload = sent.front().payload;
  EXPECT_EQ(payload.GetInt(), row->heroID);
  EXPECT_EQ(payload.GetInt(), row->skin->ID);
}

}  // namespace
}  // namespace vorda
