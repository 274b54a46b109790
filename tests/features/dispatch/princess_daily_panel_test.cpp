// The errand board's cells as the veteran's slots and the job tables make them.
#include "features/dispatch/princess_daily_panel.h"

#include <gmock/gmock.h>

#include <map>

#include "assets/pictures.h"
#include "core/time/coroutine_mgr.h"
#include "design/activities/operation_config.h"
#include "design/home/gaiden_configs.h"
#include "design/items/item_config.h"
#include "engine/object/reflection.h"
#include "engine/render/renderer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "net/records/activity_records.h"
#include "player/hero.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/dialogs/dialog_panel.h"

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

  /// The job's cell in the chooser, as the panel's tab lists it.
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

TEST_F(ErrandBoard, AFinishedSlotRoundToAnOptionWithoutRewardsShowsNeitherTheItemsNorTheActivityOfTheJobBefore) {
  test::ProvideRows("HonjinGaidenAward", "AwardID,FavorAdd,ItemID,ItemCnt\n2,10,52005,3\n3,0,52005,3\n4,0,nil,nil\n");
  HonjinGaidenAwardConfig::InitOrReset(true);
  Game::HonjinGaiden finished = Running(3, 2);
  finished.State = 2;
  center->UpdateData(Game::HonjinGaidenList{{finished}});
  const Handle<PrincessDailyPanel> panel = Open();
  const Handle<SlotCell> cell = panel->neizhi->GetItem(2);
  ASSERT_TRUE(cell);
  struct Case {
    int awardID;
    bool activity;
    bool items;
  };
  // Favor in place of items, then items, then an option that gives nothing, each bound over the one before.
  for (const Case& c : {Case{2, true, false}, Case{3, false, true}, Case{4, false, false}, Case{2, true, false}}) {
    finished.AwardID = c.awardID;
    center->UpdateData(Game::HonjinGaidenList{{finished}});
    test::StepFrames();
    EXPECT_EQ(cell->TxtRewardFavor->IsActiveSelf(), c.activity) << c.awardID;
    EXPECT_EQ(cell->FinishRewarditemList->Source()->IsActiveSelf(), c.items) << c.awardID;
  }
}

TEST_F(ErrandBoard, AClaimShowsItsFinishThenItsActivityGainAndThenTheSlotsAndAGiveUpShowsTheSlotsAtOnce) {
  const Handle<PrincessDailyPanel> panel = Open();
  panel->OpenGaidenChoose();
  panel->ShowActiveAdd(3);
  center->Gaiden_AWARD();
  test::StepFrames(2);
  EXPECT_TRUE(panel->finishTip->IsActiveSelf());
  EXPECT_FALSE(panel->activAdd->IsActiveSelf()) << "not before the finish has shown";
  EXPECT_TRUE(panel->xuanneizhiRoot->IsActiveSelf());

  test::StepSeconds(1.6);
  EXPECT_TRUE(panel->activAdd->IsActiveSelf());
  EXPECT_TRUE(panel->finishTip->IsActiveSelf());
  test::StepSeconds(1.1);
  EXPECT_FALSE(panel->activAdd->IsActiveSelf());
  EXPECT_FALSE(panel->finishTip->IsActiveSelf());
  EXPECT_FALSE(panel->xuanneizhiRoot->IsActiveSelf());
  EXPECT_TRUE(panel->neizhi->Source()->IsActiveSelf());

  panel->OpenGaidenChoose();
  center->Gaiden_GIVEUP();
  EXPECT_FALSE(panel->xuanneizhiRoot->IsActiveSelf());
  EXPECT_TRUE(panel->neizhi->Source()->IsActiveSelf());
}

TEST_F(ErrandBoard, TheStartsEndNowWaitsForItsChibiAndStaysWhereThereIsNone) {
  const Handle<PrincessDailyPanel> panel = Open();
  center->AddGsr.HonjinID = -1;  // a heroine whose chibi cannot be made
  panel->ShowStage();
  const Handle<GameObject> endNow = Part(panel->starttip, "endrightnow");
  ASSERT_TRUE(endNow && endNow->IsActiveSelf());
  endNow->GetComponent<engine::Button>()->onClick.Raise();
  EXPECT_TRUE(endNow->IsActiveSelf()) << "without her chibi the tap tells nobody, and the button stays";
}

// She comes at the order of the start presentation; the presentation lifts her over the board a frame later.
TEST_F(ErrandBoard, TheStartsChibiComesAtTheOrderOfThePresentation) {
  const Handle<PrincessDailyPanel> panel = Open();
  center->AddGsr.HonjinID = Running(1, 1).HonjinID;
  panel->ShowStage();
  const Handle<Transform> stage = panel->starttip->GetTransform()->Find("Imagechar");
  ASSERT_TRUE(stage && stage->ChildCount() > 0);
  const Handle<engine::Renderer> chibi = stage->Child(0)->GetComponent<engine::Renderer>();
  ASSERT_TRUE(chibi);
  EXPECT_EQ(chibi->sortingOrder, 121);
}

// Her first step orders her as a chibi inside a screen, under the board; the presentation lifts her and her shadow over
// its picture.
TEST_F(ErrandBoard, TheStartsChibiAndHerShadowStandOverThePresentationsPicture) {
  const Handle<PrincessDailyPanel> panel = Open();
  center->AddGsr.HonjinID = Running(1, 1).HonjinID;
  CoroutineMgr::Instance()->MyStartCoroutine(PrincessDailyPanel::_start(0));
  test::StepFrames(3);
  const Handle<Transform> stage = panel->starttip->GetTransform()->Find("Imagechar");
  ASSERT_TRUE(stage && stage->ChildCount() > 0);
  const Handle<engine::Canvas> board = engine::Canvas::Above(Part(panel->starttip, "mask/ImageAnimationOne"));
  ASSERT_TRUE(board);
  for (const Handle<engine::Renderer> part : stage->Child(0)->GetComponentsInChildren<engine::Renderer>()) {
    EXPECT_GT(part->sortingOrder, board->SortingOrder()) << part->GetGameObject()->Name();
  }
}

TEST_F(ErrandBoard, ATierShowsItsLockOnlyWhenItIsLockedAndItsChooseButtonWhenItIsOpen) {
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,HonjinTabIndex,HonjinTabOrder,NeedPlayerLevel,UnlockType,UnlockParam,AwardID,Title\n"
                    "8,1,1,1,1,2,1,3|4|1,errand_sweep\n"
                    "8,2,1,1,1,2,99,3|4|1,errand_sweep\n"
                    "8,3,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "8,4,1,1,1,1,50,3|4|1,errand_sweep\n"
                    "9,1,2,2,1,2,99,3|4|1,errand_herbs\n"
                    "9,2,2,2,1,1,0,3|4|1,errand_herbs\n"
                    "9,3,2,2,1,1,50,3|4|1,errand_herbs\n"
                    "9,4,2,2,1,2,1,3|4|1,errand_herbs\n");
  HonjinGaidenConfig::InitOrReset(true);
  const Handle<PrincessDailyPanel> panel = Open();
  // By level: open, then locked; by finishes: open, then locked. The other tab's job has each tier of the other
  // kind and the other way round, so that the first cell, bound to one and then the other, must set them all anew.
  // A tier locked by finishes hides its button; one locked by level leaves it under its lock as it was.
  const std::map<int, std::vector<bool>> open = {{8, {true, false, true, false}}, {9, {false, true, false, true}}};
  const std::map<int, std::vector<bool>> choose = {{8, {true, true, true, false}}, {9, {true, true, false, true}}};
  for (const int job : {8, 9, 8}) {
    panel->tabindex = job == 8 ? 1 : 2;
    const Handle<JobCell> cell = Job(panel, job);
    ASSERT_TRUE(cell) << job;
    for (int tier = 0; tier < 4; ++tier) {
      const Handle<GameObject> item = Part(cell->daily_chose->GetGameObject(), "item" + std::to_string(tier));
      EXPECT_EQ(Part(item, "btnSelect/_txt_dispatch_choose")->IsActiveInHierarchy(), choose.at(job)[tier])
          << job << " " << tier;
      EXPECT_EQ(Part(item, "clock")->IsActiveSelf(), !open.at(job)[tier]) << job << " " << tier;
    }
  }
}

TEST_F(ErrandBoard, ATierOfAnotherKindOffersNeitherButtonThatAnEarlierJobGaveIt) {
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,HonjinTabIndex,HonjinTabOrder,NeedPlayerLevel,UnlockType,UnlockParam,AwardID,Title\n"
                    "8,1,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "8,2,1,1,1,1,50,3|4|1,errand_sweep\n"
                    "9,1,2,2,1,1,0,3|4|1,errand_herbs\n"
                    "9,2,2,2,1,3,0,3|4|1,errand_herbs\n");
  HonjinGaidenConfig::InitOrReset(true);
  const Handle<PrincessDailyPanel> panel = Open();
  const auto button = [&](const Handle<JobCell>& cell, std::string_view path) {
    return Part(Part(cell->daily_chose->GetGameObject(), "item1"), path)->GetComponent<engine::Button>();
  };
  panel->tabindex = 1;
  const Handle<JobCell> sweeping = Job(panel, 8);
  ASSERT_TRUE(sweeping);
  ASSERT_FALSE(button(sweeping, "clock/btnClock")->onClick.IsEmpty()) << "the locked tier offers its progress";
  panel->tabindex = 2;
  const Handle<JobCell> herbs = Job(panel, 9);
  ASSERT_TRUE(herbs);
  EXPECT_TRUE(button(herbs, "clock/btnClock")->onClick.IsEmpty());
  EXPECT_TRUE(button(herbs, "btnSelect")->onClick.IsEmpty());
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

TEST_F(ErrandBoard, ATierShowsTheTimeOptionAtItsOwnPlaceAndATierBeyondTheOptionsKeepsItsPicture) {
  test::ProvideRows("HonjinGaiden",
                    "ID,SeriesID,HonjinTabIndex,HonjinTabOrder,NeedPlayerLevel,UnlockType,UnlockParam,AwardID,Title\n"
                    "9,1,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "9,2,1,1,1,1,0,3|4|1,errand_sweep\n"
                    "9,3,1,1,1,1,0,3|4|16,errand_sweep\n"
                    "9,4,1,1,1,1,0,3|4|16,errand_sweep\n");
  HonjinGaidenConfig::InitOrReset(true);
  const Handle<JobCell> cell = Job(Open(), 9);
  ASSERT_TRUE(cell);
  const auto picture = [&](int tier) {
    return Part(cell->daily_chose->GetGameObject(), "item" + std::to_string(tier) + "/Image")
        ->GetComponent<engine::Image>();
  };
  const ItemConfig* favor = ItemConfig::_()->GetData(HonjinGaidenAwardConfig::_()->GetData(16)->ItemID.front());
  EXPECT_EQ(picture(2)->GetSprite(), UtilGame::LoadAtlasSprite(picture(2), favor->Icon)) << "the third option";
  EXPECT_NE(picture(3)->GetSprite(), UtilGame::LoadAtlasSprite(picture(3), favor->Icon)) << "no fourth option";
}

// A script may start the board's timed steps with any wait and close the board during them: they end with it.
TEST_F(ErrandBoard, TimedStepsAScriptStartsEndWithTheClosedBoard) {
  const Handle<PrincessDailyPanel> panel = Open();
  ASSERT_TRUE(panel);
  VordaLua::Globals().Set("board", panel);
  VordaLua::DoString(R"(
    board:ShowActiveAdd(3)
    for _, wait in ipairs({0, -1, 0.5, 1e30, 0 / 0}) do vorda.CoroutineMgr.Instance():MyStartCoroutine(board:DelayDone(wait)) end
    vorda.CoroutineMgr.Instance():MyStartCoroutine(board:_ShowAA())
    board:ShowStartTip()
  )");
  test::StepFrames();
  ui->CloseWindow("PrincessDailyPanel", true);
  test::StepSeconds(2);
  EXPECT_FALSE(panel);
}

// The progress dialog of a tier that a script names outside the job's tiers shows nothing.
TEST_F(ErrandBoard, TheProgressDialogOfATierOutsideTheJobShowsNothing) {
  const Handle<JobCell> cell = Job(Open(), 1);
  ASSERT_TRUE(cell);
  VordaLua::Globals().Set("cell", cell);
  VordaLua::DoString("for _, tier in ipairs({-1, -100000, 4, 100000}) do cell:ShowProgressDialog(tier) end");
  test::StepFrames();
  EXPECT_FALSE(ui->GetPanel<DialogPanel>());
  VordaLua::DoString("cell:ShowProgressDialog(0)");
  test::StepFrames();
  EXPECT_TRUE(ui->GetPanel<DialogPanel>()) << "the first tier's progress";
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

TEST_F(ErrandBoard, AHeroineListThatFitsHasNoScrollHintOnceLaidOut) {
  const Handle<PrincessDailyPanel> panel = Open();
  panel->OpenGaidenSD(HonjinGaidenConfig::_()->GetData({1, 1}), 0);
  ASSERT_LE(panel->xuanrengridCard->dataList.Count(), 10);
  test::StepFrames(3);
  EXPECT_FALSE(panel->arrow->IsActiveSelf());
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
    EXPECT_EQ(heroines[i - 1].CompareTo(heroines[i]), -1) << i;
    EXPECT_EQ(heroines[i].CompareTo(heroines[i - 1]), 1) << i;
  }
  EXPECT_EQ(rested.CompareTo(rested), 0) << "a tie";
  // Scripts order the heroines through the same member as the jobs.
  EXPECT_FALSE(engine::ClassOf<Heroine>().FindMethods("CompareTo").methods.empty());

  using Job = PrincessDailyPanel::GaidenConfigCell;
  const std::vector<Job> jobs = {
      {._Order = 2}, {._Order = 3}, {._Order = 1, ._isdoing = true}, {._Order = 0, ._islock = true}};
  for (size_t i = 1; i < jobs.size(); ++i) {
    EXPECT_EQ(jobs[i - 1].CompareTo(jobs[i]), -1) << i;
    EXPECT_EQ(jobs[i].CompareTo(jobs[i - 1]), 1) << i;
  }
  EXPECT_EQ(jobs[0].CompareTo(jobs[0]), 0) << "a tie";
}

// Scripts reach the board's timed steps under their names and with their own parameters alone, on the board or the
// slot that runs them; the start's first step finds the open board itself.
TEST(ErrandBoardRoutines, ScriptsReachEachTimedStepWithItsOwnParameters) {
  const auto& board = engine::ClassOf<PrincessDailyPanel>();
  const auto& slot = engine::ClassOf<PrincessDailyPanel::GaidenCellView>();
  for (const auto& [type, step, parameters] :
       {std::tuple{&board, "DelayDone", 1u}, {&board, "_ShowAA", 0u}, {&slot, "_award", 1u}}) {
    const auto methods = type->FindMethods(step).methods;
    ASSERT_EQ(methods.size(), 1u) << step;
    EXPECT_FALSE(methods[0]->Is(engine::Method::kStatic)) << step;
    EXPECT_EQ(methods[0]->Parameters().size(), parameters) << step;
  }
  EXPECT_FALSE(board.FindMethods("_start").methods.empty());
}

}  // namespace
}  // namespace vorda
