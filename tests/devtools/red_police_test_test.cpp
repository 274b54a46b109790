/*
 * Fills the shared RedAlert tables with heroes and tasks and checks the rows that the panel
 * derives from them, first as plain data and then as labels on an opened panel. A row keeps a kind
 * and a key and looks its cell up when asked, so the tables can change under it. The remaining
 * tests check the picture folder and the reflected entry point that scripts use.
 */
#include "devtools/red_police_test.h"

#include <filesystem>

#include "engine/object/reflection.h"
#include "engine/ui/text/text.h"
#include "home/incidents/hh_map_cell.h"
#include "home/incidents/red_alert.h"
#include "support/frames.h"
#include "support/panels.h"

namespace vorda {
namespace {

using Row = RedPoliceTest::PanelTaskData;

// The table owns the cell, and a second hero with the same key would replace the first.
void AddHero(int key, bool travelling) {
  auto cell = std::make_unique<HHMapCell>();
  cell->heroinstance = key;
  cell->SetIsRunMap(travelling);
  RedAlert::_().dicherohonjin[key] = std::move(cell);
}

TEST(RedPoliceTest, ListsTravellersAndTasksBeforeTheHeroesWhoStand) {
  AddHero(1, false);
  AddHero(2, true);
  AddHero(3, true);
  RedAlert::_().dicTaskData[900].data = std::make_shared<Game::HonjinTaskData>();

  std::vector<std::pair<Row::Kind, int>> order;
  for (const Row& row : RedPoliceTest::CollectRows()) order.emplace_back(row.kind, row.key);
  // Rows go from high order to low. Heroes 2 and 3 and the task tie at 10001, and the tie leaves
  // heroes before tasks; hero 1 comes last with 1.
  EXPECT_EQ(order, (std::vector<std::pair<Row::Kind, int>>{
                       {Row::Kind::Hero, 2}, {Row::Kind::Hero, 3}, {Row::Kind::Task, 900}, {Row::Kind::Hero, 1}}));
  EXPECT_EQ(Row::Hero(2).GetOrder(), 10001);
  EXPECT_EQ(Row::Task(900).GetOrder(), 10001);
  EXPECT_EQ(Row::Hero(1).GetOrder(), 1);
}

TEST(RedPoliceTest, ARowWhoseCellHasGoneShowsNothing) {
  AddHero(1, true);
  const Row row = Row::Hero(1);
  RedAlert::_().dicherohonjin.clear();
  EXPECT_EQ(row.MapCell(), nullptr);
  // Hero 1 was travelling, which would give 10001, but without a cell the order falls back to 1.
  EXPECT_EQ(row.GetOrder(), 1);
}

// A row's four lines are the labels of its holders "txtbase", "txtHonJin", "txtTask" and "txtRun".
TEST(RedPoliceTest, ARowWritesItsLinesOnTheLabelsOfItsHolders) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  RedAlert::_().dicTaskData[900].data = std::make_shared<Game::HonjinTaskData>(Game::HonjinTaskData{.TaskID = 900});
  const auto panel = ui->Open<RedPoliceTest>();
  ASSERT_TRUE(panel);
  panel->ReFresh();
  test::StepFrames();
  const std::vector<Handle<RedPoliceTest::PanelTaskView>> rows = panel->gridCard->GetItemList();
  // With no heroes in the table, the task's row is the first one.
  ASSERT_FALSE(rows.empty());
  const Handle<GameObject> first = rows.front()->Source()->FindInTree("txtbase");
  ASSERT_TRUE(first);
  EXPECT_EQ(first->GetComponent<engine::Text>()->GetText(), "任务ID:900");
}

TEST(RedPoliceTest, PutsItsPicturesBesideTheDataFolder) {
  const std::string folder = RedPoliceTest::CaptureFolder();
  EXPECT_TRUE(folder.ends_with("/profile/RedPoliceTest/")) << folder;
  // The folder must exist by the time its path is returned, so a picture can be written there at
  // once.
  EXPECT_TRUE(std::filesystem::is_directory(folder));
}

// Scripts start the walk on the panel, as its button does.
TEST(RedPoliceTest, TheWalkIsAMethodOfThePanelWithoutArguments) {
  const auto walk = engine::ClassOf<RedPoliceTest>().FindMethods("_RunHJ").methods;
  // Exactly one match means that the name has no overloads to choose between.
  ASSERT_EQ(walk.size(), 1u);
  EXPECT_FALSE(walk[0]->Is(engine::Method::kStatic));
  EXPECT_TRUE(walk[0]->Parameters().empty());
}

}  // namespace
}  // namespace vorda
