// The turning of the wanted cards.
#include "features/wanted/wanted_panel.h"

#include <gmock/gmock.h>

#include "engine/scene/game_object.h"
#include "player/store_fixture.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

// A full turn is taken off only above 180: 270 becomes 270 - 360 = -90, while 180 itself stays.
TEST(WantedCards, AnAngleAboveAHalfTurnReadsAsTheTurnTheOtherWay) {
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(270), -90);
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(180), 180);
  EXPECT_FLOAT_EQ(WantedPanel::CheckAngle(90), 90);
}

TEST(WantedCards, AQuarterTurnEndsOnItsAnglesAndThenCallsBack) {
  const Handle<GameObject> card = GameObject::Create("card");
  bool done = false;
  card->AddComponent<MonoEmpty>()->StartRoutine(
      WantedPanel::Rotate(0.25f, Vector3(0, 90, 0), card->GetTransform(), [&done] { done = true; }));
  test::StepSeconds(0.1);
  // An even turn would stand at 36 degrees after 0.1 of its 0.25 seconds; the wide bounds leave
  // room for the pace and for whole frames.
  const float midway = card->GetTransform()->LocalEulerAngles().y;
  EXPECT_GT(midway, 10);
  EXPECT_LT(midway, 80);
  EXPECT_FALSE(done);
  test::StepSeconds(0.3);
  EXPECT_TRUE(done);
  EXPECT_NEAR(card->GetTransform()->LocalEulerAngles().y, 90, 0.01);
}

class WantedBoard : public StoreTest {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
};

// The board sorts the grouped list itself, by position, and shows that list; with no tasks at all it shows none.
TEST_F(WantedBoard, SortsTheShownDifficultysOwnListByPosition) {
  // Ids and positions disagree: by position the tasks are 12, 13, 11, so the first one shown must
  // be 12.
  store->wantedTaskList = {{.MufuID = 11, .MufuDiffLevel = 1, .MufuPos = 3},
                           {.MufuID = 12, .MufuDiffLevel = 1, .MufuPos = 1},
                           {.MufuID = 13, .MufuDiffLevel = 1, .MufuPos = 2}};
  const Handle<WantedPanel> panel = ui->OpenWindow<WantedPanel>();
  test::StepFrames();
  std::vector<int> grouped;
  for (const Game::MufuData& task : panel->wantedDic.at(1)) grouped.push_back(task.MufuPos);
  EXPECT_THAT(grouped, testing::ElementsAre(1, 2, 3));
  ASSERT_EQ(panel->taskData.size(), 3u);
  EXPECT_EQ(panel->taskData[0].MufuID, 12);

  store->wantedTaskList.clear();
  // The groups are emptied along with the store, so an entry found in them afterwards could only
  // come from the lookup itself.
  panel->wantedDic.clear();
  panel->updateTaskListUI(true);
  EXPECT_TRUE(panel->taskData.empty());
  EXPECT_TRUE(panel->wantedDic.empty()) << "no difficulty is added by looking it up";
}

// A card whose task changes turns over in four quarters, each a routine of its own in the screen's list.
TEST_F(WantedBoard, ACardTurnsOverInFourRoutinesThatTheScreenLists) {
  store->wantedTaskList = {{.MufuID = 1, .MufuDiffLevel = 1, .MufuPos = 1}};
  const Handle<WantedPanel> panel = ui->OpenWindow<WantedPanel>();
  test::StepFrames();
  // The list need not be empty beforehand, so the turn's routines are counted as growth.
  const size_t before = panel->coList.size();
  // Another id at the same position is what makes the card turn; the groups are cleared below so
  // that they are formed again from this list.
  store->wantedTaskList = {{.MufuID = 3, .MufuDiffLevel = 1, .MufuPos = 1}};
  panel->wantedDic.clear();
  panel->updateList = true;
  panel->showTask(nullptr);
  // Touch is locked from the call itself until the turn is over.
  EXPECT_FALSE(panel->canTouch);
  test::StepSeconds(1.5);
  EXPECT_EQ(panel->coList.size() - before, 4u);
  EXPECT_TRUE(panel->canTouch);
}

}  // namespace
}  // namespace vorda
