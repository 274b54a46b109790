// The errand board's cells as the veteran's slots and the job tables make them.
#include "features/dispatch/princess_daily_panel.h"

#include <gmock/gmock.h>

#include "assets/pictures.h"
#include "design/activities/operation_config.h"
#include "design/home/gaiden_configs.h"
#include "design/items/item_config.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "net/records/activity_records.h"
#include "player/hero.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"

namespace vorda {
namespace {

using SlotCell = PrincessDailyPanel::GaidenCellView;
using JobCell = PrincessDailyPanel::GaidenConfigCellView;

Game::HonjinGaiden Running(int pos, int awardID) {
  return {.Pos = pos,
          .HonjinID = 203,
          .GaidenID = 2,
          .GaidenNeedTime = 3600,
          .State = 1,
          .SeriesID = 1,
          .FatigueModity = 1,
          .AwardID = awardID};
}

class ErrandBoard : public testing::Test {
 protected:
  Handle<PrincessDailyPanel> Open() {
    const Handle<PrincessDailyPanel> panel = ui->OpenWindow<PrincessDailyPanel>();
    test::StepFrames();
    return panel;
  }

  /// The job's cell in the chooser, as the first tab lists it.
  Handle<JobCell> Job(const Handle<PrincessDailyPanel>& panel, int gaidenID) {
    panel->OpenGaidenChoose();
    test::StepFrames();
    for (int i = 0; i < panel->xuanneizhi->dataList.Count(); ++i) {
      const Handle<JobCell> cell = panel->xuanneizhi->GetItem(i);
      if (cell && cell->Data()._GaidenID == gaidenID) return cell;
    }
    return nullptr;
  }

  static Handle<GameObject> Part(const Handle<GameObject>& root, std::string_view path) {
    const Handle<Transform> found = root->GetTransform()->Find(path);
    return found ? found->GetGameObject() : nullptr;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  Handle<GaidenCenter> center = GaidenCenter::Instance();
};

TEST_F(ErrandBoard, ARunningSlotRoundToAJobWithoutItemsHidesTheRewardsOfTheJobBefore) {
  center->UpdateData(Game::HonjinGaidenList{{Running(3, 5)}});
  const Handle<PrincessDailyPanel> panel = Open();
  const Handle<SlotCell> cell = panel->neizhi->GetItem(2);
  ASSERT_TRUE(cell);
  EXPECT_TRUE(cell->NormalRewarditemList->Source()->IsActiveSelf()) << "the herbs and potions of the hour";

  // The same slot now runs a time option that counts favor, and the list is bound anew.
  center->UpdateData(Game::HonjinGaidenList{{Running(3, 2)}});
  test::StepFrames();
  EXPECT_FALSE(cell->NormalRewarditemList->Source()->IsActiveSelf());
}

TEST_F(ErrandBoard, TheProgressBarIsFullWhenNoTierWaitsForFinishesAndOtherwiseCountsTheGap) {
  center->UpdateDataTotal(std::vector<Game::GaidenHistory>{{.GaidenID = 1, .FinishNum = 2}});
  const Handle<PrincessDailyPanel> panel = Open();
  struct Case {
    int job;
    float fill;
    const char* why;
  };
  // The herbs' second tier waits for a level, not for finishes; the sweeping has 2 of the 3 that its second needs.
  for (const Case& c : {Case{2, 1.0f, "nothing to divide"}, Case{1, 2.0f / 3.0f, "two of three"}}) {
    const Handle<JobCell> cell = Job(panel, c.job);
    ASSERT_TRUE(cell) << c.why;
    const Handle<engine::Image> bar = Part(cell->imgNormal, "_track/processimg")->GetComponent<engine::Image>();
    EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill) << c.why;
  }
}

TEST_F(ErrandBoard, ATierBeyondTheThreeTimeOptionsShowsThePictureOfTheLastOne) {
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,HonjinTabIndex,HonjinTabOrder,NeedPlayerLevel,UnlockType,UnlockParam,AwardID,Title\n"
                    "9,1,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "9,2,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "9,3,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "9,4,1,1,1,1,0,3|4|16,errand_sweep\n");
  HonjinGaidenConfig::InitOrReset(true);
  const Handle<JobCell> cell = Job(Open(), 9);
  ASSERT_TRUE(cell);
  const Handle<engine::Image> fourth =
      Part(cell->daily_chose->GetGameObject(), "item3/Image")->GetComponent<engine::Image>();
  const ItemConfig* favor = ItemConfig::_()->GetData(HonjinGaidenAwardConfig::_()->GetData(16)->ItemID.front());
  EXPECT_EQ(fourth->GetSprite(), UtilGame::LoadAtlasSprite(fourth, favor->Icon));
}

TEST_F(ErrandBoard, TheSideStoryActivityCutsTheFatigueCostToItsShortestDecimal) {
  HonjinGaidenAwardConfig::_()->GetData(3)->FatigueCost = 250;
  const HonjinGaidenConfig* sweep = HonjinGaidenConfig::_()->GetData({1, 1});
  const Handle<PrincessDailyPanel> panel = Open();
  panel->OpenGaidenSD(sweep, 0);
  EXPECT_EQ(panel->txtFatigueCostSD->GetText(), "Fatigue <color=#3C8355FF>+2</color>") << "hundredths, in whole points";

  test::ProvideRows("Operation", "ID,OType,EffectValue\n9901,19,2000\n");
  OperationConfig::InitOrReset(true);
  store->operationList = Game::OperationList{{9901}};
  panel->OpenGaidenSD(sweep, 0);
  EXPECT_EQ(panel->txtFatigueCostSD->GetText(), "Fatigue <color=#3C8355FF>+1.6</color>");
}

TEST_F(ErrandBoard, HeroinesAndJobsGoByTheirRulesInTurn) {
  using Heroine = PrincessDailyPanel::GaidenSDCell;
  const auto tired = [](int fatigue) {
    auto hero = std::make_shared<Hero>();
    hero->Fatigue = fatigue;
    return hero;
  };
  const Heroine rested{._hero = tired(10)};
  // Each comes after the one before it in the list, by the first rule in which they differ.
  const std::vector<Heroine> heroines = {
      {._hero = tired(50), .isGOUGOU = true},  // the one already set, however tired
      rested,
      {._hero = tired(20)},                    // more tired
      {._hero = tired(0), .isNPC = true},      // a helper
      {._hero = tired(0), .isLow = true},      // worn out
      {._hero = tired(0), .isBusying = true},  // away
  };
  for (size_t i = 1; i < heroines.size(); ++i) {
    EXPECT_TRUE(heroines[i - 1].Before(heroines[i])) << i;
    EXPECT_FALSE(heroines[i].Before(heroines[i - 1])) << i;
  }
  EXPECT_FALSE(rested.Before(rested)) << "a tie";

  using Job = PrincessDailyPanel::GaidenConfigCell;
  const std::vector<Job> jobs = {
      {._Order = 2}, {._Order = 3}, {._Order = 1, ._isdoing = true}, {._Order = 0, ._islock = true}};
  for (size_t i = 1; i < jobs.size(); ++i) EXPECT_TRUE(jobs[i - 1].Before(jobs[i])) << i;
}

}  // namespace
}  // namespace vorda
