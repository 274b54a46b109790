#include "features/incident_tasks/see_sb_panel.h"

#include <gmock/gmock.h>

#include "design/heroes/painting_config.h"
#include "design/home/task_configs.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"
#include "home/hub/hon_jin_god.h"
#include "home/incidents/red_alert.h"
#include "net/records/home_records.h"
#include "player/hero.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using Game::HonjinTaskState;

/// Mio's task asks for two of an item and has no stage; the veteran is of level 20, whose favor for it is 40.
constexpr int kMiosTask = 301;
constexpr int kMio = 3;

class TaskPanel : public testing::Test {
 protected:
  void SetUp() override { Give(1, 3); }
  // The tables outlive a test.
  void TearDown() override {
    award.ItemID = items;
    award.Num = counts;
    award.InviteExItemID = {};
    award.InviteExNum = {};
  }

  void Give(int made, int needed) {
    const std::vector<Game::HonjinTaskData> tasks{{.TaskID = kMiosTask,
                                                   .TaskState = HonjinTaskState::HonjinTaskState_Received,
                                                   .TaskFinishID = kMiosTask,
                                                   .TaskProcessData = {made},
                                                   .TaskFinishData = {needed}}};
    RedAlert::_().HonJinData(nullptr, nullptr, &tasks);
  }

  Handle<SeeSbPanel> Open() {
    const Handle<SeeSbPanel> panel = ui->OpenWindow<SeeSbPanel>();
    test::StepFrames(2);
    return panel;
  }

  /// The item ids in the reward slots, in order; 0 for an empty slot.
  static std::vector<int> Rewards(const SeeSbInfo& info) {
    std::vector<int> ids;
    for (const Handle<RectTransform>& slot : {info.saward1, info.saward2, info.saward3, info.saward4, info.saward5}) {
      // An item is named "<slot>-Item-<item id>".
      const Handle<Transform> item = slot->ChildCount() ? slot->Child(0) : nullptr;
      const std::string name = item ? item->GetGameObject()->Name() : "";
      ids.push_back(item ? std::stoi(name.substr(name.rfind('-') + 1)) : 0);
    }
    return ids;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  TaskAwardConfig& award = *TaskAwardConfig::_()->GetItem(TaskConfig::_()->GetData(kMiosTask)->AwardID);
  const std::vector<int> items = award.ItemID;
  const std::vector<int> counts = award.Num;
};

TEST_F(TaskPanel, TheButtonsFollowHowFarTheTaskHasCome) {
  const Handle<SeeSbPanel> panel = Open();
  const SeeSbInfo& info = *panel->leftInfo;
  EXPECT_EQ(info.txtProgress->GetText(), "1 / 3");
  EXPECT_FALSE(info.btnGo->IsActive()) << "no stage to play";
  EXPECT_TRUE(info.btnSubmitNormal->IsActive());
  EXPECT_FALSE(info.btnSubmitNormal->GetButton()->Interactable()) << "greyed until it is done";

  // Done, or past done, it can be handed in.
  for (const int made : {3, 4}) {
    Give(made, 3);
    panel->ShowItemData();
    test::StepFrames(1);
    EXPECT_TRUE(info.btnSubmitNormal->GetButton()->Interactable()) << made;
    EXPECT_FALSE(info.btnGo->IsActive());
  }
}

// Handing a task in goes back to the panel below, if any; unlike closing, it never reopens the home base's window.
TEST_F(TaskPanel, HandingInGoesBackWithoutOpeningTheHomeBasesWindow) {
  HonJinGod::Instance()->Set_HonJinTopology(HonJinTopology::honjin);
  Give(3, 3);
  const Handle<SeeSbPanel> panel = Open();
  ASSERT_FALSE(ui->GetPanel("HonJinPanel"));
  test::TapOn(panel->leftInfo->btnSubmitNormal->GetButton());
  test::StepFrames(2);
  EXPECT_FALSE(panel);
  EXPECT_FALSE(ui->GetPanel("HonJinPanel"));
}

// The tab marks its task done when the progress is exactly the goal; past it, the mark is that of a task under way.
TEST_F(TaskPanel, ATabMarksItsTaskDoneAtExactlyItsGoal) {
  const Handle<SeeSbPanel> panel = Open();
  const auto mark = [&] {
    return panel->_ToggleGroup->GetTransform()->Child(0)->Find("Sta")->GetComponent<engine::Image>()->GetSprite();
  };
  const auto underWay = mark();
  Give(3, 3);
  panel->ShowItemData();
  EXPECT_NE(mark(), underWay);
  Give(4, 3);
  panel->ShowItemData();
  EXPECT_EQ(mark(), underWay);
}

TEST_F(TaskPanel, HerFavorTakesTheFirstSlotAndItemsPastTheFifthAreNotShown) {
  award.ItemID = {2, 10011, 52005, 4, 1};
  award.Num = {100, 1, 2, 3, 4};
  const Handle<SeeSbPanel> panel = Open();
  EXPECT_THAT(Rewards(*panel->leftInfo), testing::ElementsAre(10, 2, 10011, 52005, 4));

  // Her invitation's rewards replace the others in a task of the first kind.
  award.InviteExItemID = {52005};
  award.InviteExNum = {5};
  store->GetHero(kMio)->SetUnlockInviteEx(true);
  panel->ShowItemData();
  test::StepFrames(1);
  EXPECT_THAT(Rewards(*panel->leftInfo), testing::ElementsAre(10, 52005, 0, 0, 0));
}

// Her portrait is the painting numbered as she is, not her default card's.
TEST_F(TaskPanel, HerPortraitIsThePaintingOfHerNumber) {
  PaintingConfig& own = *PaintingConfig::_()->GetData(kMio, SceneType::Normal);
  const std::string figure = own.spineRes;
  own.spineRes = "art/painting/akari";
  const Handle<SeeSbPanel> panel = Open();
  own.spineRes = figure;
  const auto portrait = panel->Content->GetGameObject()->GetComponentInChildren<engine::SkeletonGraphic>();
  ASSERT_TRUE(portrait);
  EXPECT_EQ(portrait->GetGameObject()->Name(), "akari");
  EXPECT_EQ(portrait->timeScale, 0) << "she holds still";
}

TEST_F(TaskPanel, WithoutTasksThePanelIsEmptyAndLeavesItsOtherPartsAlone) {
  RedAlert::_().dicTaskData.clear();
  const Handle<SeeSbPanel> panel = Open();
  EXPECT_TRUE(panel->Empty->IsActiveSelf());
  EXPECT_FALSE(panel->leftInfo->detail->IsActiveSelf());
  EXPECT_EQ(panel->_Index, -1);
  // The panel leaves its give-up button and its portrait's place alone: the button goes with the hidden detail.
  EXPECT_TRUE(panel->btnGiveUp->Source()->IsActiveSelf());
  EXPECT_FALSE(panel->btnGiveUp->Source()->IsActiveInHierarchy());
  EXPECT_TRUE(panel->Content->GetGameObject()->IsActiveSelf());
}

// A task that the tables do not know leaves the detail as it was, with no task of its own behind its buttons.
TEST_F(TaskPanel, ATaskWithoutItsRowLeavesTheDetailWithoutATask) {
  const Handle<SeeSbPanel> panel = Open();
  ASSERT_TRUE(panel->leftInfo->config);
  const std::vector<Game::HonjinTaskData> unknown{{.TaskID = 999999,
                                                   .TaskState = HonjinTaskState::HonjinTaskState_Received,
                                                   .TaskProcessData = {1},
                                                   .TaskFinishData = {3}}};
  RedAlert::_().HonJinData(nullptr, nullptr, &unknown);
  panel->ShowItemData();
  EXPECT_FALSE(panel->leftInfo->config);
  EXPECT_EQ(panel->leftInfo->txtProgress->GetText(), "1 / 3") << "what it showed stays";
}

}  // namespace
}  // namespace vorda
