// The outing's screen on the veteran's store: the stage list, the heroine choice's order, and what it does with lists
// longer than its rows, an empty box, the top level and a screen closed in mid-settlement.
#include "features/outing/olla_panel.h"

#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/hero_config.h"
#include "design/home/olla_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "player/store_fixture.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/dialogs/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kStage = 1;
constexpr int kMio = 3;

class OutingScreen : public StoreTest {
 protected:
  void SetUp() override {
    store->dicOllaData[kStage] = {.StageID = kStage, .InitActionPonit = 3, .NeedMoodPoint = 6};
    test::StartUi();
    panel = CBGameUIManager::Instance()->OpenWindow<OllaPanel>();
    test::StepFrames(2);
  }

  Handle<Transform> Part(Handle<GameObject> root, std::string_view path) { return root->GetTransform()->Find(path); }
  bool Shown(Handle<GameObject> root, std::string_view path) {
    const Handle<Transform> part = Part(root, path);
    return part && part->GetGameObject()->IsActiveSelf();
  }
  std::string TextOf(Handle<GameObject> root, std::string_view path) {
    return Part(root, path)->GetComponent<engine::Text>()->GetText();
  }

  std::vector<OllaPanel::OPCell> Cells() {
    std::vector<OllaPanel::OPCell> cells;
    for (const auto& view : panel->gridLayer->GetItemList()) {
      if (view->HasData()) cells.push_back(view->Data());
    }
    return cells;
  }

  RoutineHandle Run(Routine routine) { return CoroutineMgr::Instance()->MyStartCoroutine(std::move(routine)); }

  /// An outing of the first stage just over, as the last step's pushes leave it.
  void Finish(Game::OllaFinishData finish) {
    finish.StageID = kStage;
    store->dicOllaFinishData[kStage] = std::move(finish);
  }

  Handle<OllaPanel> panel;
};

TEST_F(OutingScreen, TheListChoosesTheRecentStageMarksItAloneAndLocksStagesWithoutARecord) {
  const std::vector<OllaPanel::OPCell> cells = Cells();
  ASSERT_THAT(cells, testing::SizeIs(2));
  EXPECT_FALSE(cells[0]._islock);
  EXPECT_TRUE(cells[1]._islock) << "the second stage has no record";
  EXPECT_EQ(panel->Stage()->id, kStage) << "no recent outing: the lowest id";

  store->dicOllaData[2] = {.StageID = 2, .HeroID = kMio};
  store->dicOllaData[kStage].HeroID = 1;
  store->_OllaRecentData = Game::OllaRecentData{.StageID = 2, .HeroID = kMio};
  panel->LoadEvents();
  EXPECT_EQ(panel->Stage()->id, 2);
  EXPECT_EQ(panel->_selectHero->HeroID, kMio) << "a stage under way shows her own heroine";
  const std::vector<OllaPanel::OPCell> again = Cells();
  EXPECT_FALSE(again[0]._isdong) << "under way too, but not the most recent";
  EXPECT_TRUE(again[1]._isdong);
}

TEST_F(OutingScreen, HeroinesAreOrderedBySelectionThenRestThenFatigueThenFavorThenId) {
  const auto cell = [](int hero, bool selected, bool busy, float ratio, int favor) {
    static std::vector<CardConfig> cards(10);
    cards[hero].HeroId = hero;
    OllaPanel::HeroCell made;
    made.config = &cards[hero];
    made.isselect = selected;
    made.isbusying = busy;
    made.fatigueratio = ratio;
    made.favorlevel = favor;
    return made;
  };
  struct Case {
    OllaPanel::HeroCell first, second;
    const char* why;
  };
  const std::vector<Case> cases{
      {cell(5, true, true, 1, 0), cell(1, false, false, 0, 9), "the chosen one first"},
      {cell(5, false, false, 0.9f, 0), cell(1, false, true, 0, 9), "a free one before a busy one"},
      {cell(5, false, false, 0.4f, 0), cell(1, false, false, 0.6f, 9), "below half before half or more"},
      {cell(5, false, false, 0.4f, 3), cell(1, false, false, 0.2f, 2), "the same side of half: favor decides"},
      {cell(1, false, false, 0.5f, 3), cell(5, false, false, 0.9f, 3), "then the lower id"},
  };
  for (const Case& c : cases) {
    EXPECT_LT(c.first.CompareTo(c.second), 0) << c.why;
    EXPECT_GT(c.second.CompareTo(c.first), 0) << c.why;
  }
}

TEST_F(OutingScreen, TheInnkeeperSitsAtTheTableOnceHoweverOftenTheScreenShows) {
  panel->ShowHostess();
  panel->ShowHostess();
  EXPECT_EQ(Part(panel->tearoot, "attachhostess")->ChildCount(), 1);
}

TEST_F(OutingScreen, TheBubbleCountsFullWidthCharactersTwice) {
  EXPECT_EQ(OllaPanel::getStringLength(""), 0);
  EXPECT_EQ(OllaPanel::getStringLength("abc"), 3);
  EXPECT_EQ(OllaPanel::getStringLength("?"), 2);
  EXPECT_EQ(OllaPanel::getStringLength("\u3042\u3044"), 4) << "two characters, six bytes";
  EXPECT_EQ(OllaPanel::getStringLength("\u00e9t\u00e9"), 5);
}

TEST_F(OutingScreen, TheBubbleIsAsWideAsItsLongestLineAndNeverNarrowerThanSixCharacters) {
  const Handle<RectTransform> frame = Part(panel->bubble, "attach").As<RectTransform>();
  const Handle<GameObject> label = Part(panel->bubble, "value")->GetGameObject();
  const Handle<engine::Text> text = label->GetComponent<engine::Text>();
  text->SetFontSize(20);
  text->SetCharacterSpacing(0);
  struct Case {
    std::string content;
    float width;
  };
  for (const Case& c : std::vector<Case>{{"abc", 120},
                                         {std::string(15, 'a'), 160},
                                         {"\u3042\u3042\u3042\u3042\u3042\u3042\u3042\u3042\u3042", 180},
                                         {"ab\n\ncd", 120}}) {
    panel->Just(frame, text, c.content);
    EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().x, c.width) << c.content;
  }
  const float pitch = text->LineHeight();
  EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().y, 3 * pitch + 2 * text->LineSpacing())
      << "empty pieces count";
  const Vector2 frameBefore = frame->Size();
  const Vector2 textBefore = label->GetTransform().As<RectTransform>()->Size();
  panel->Just(frame, text, std::string(30, 'a'));
  EXPECT_FLOAT_EQ(frame->Size().x - frameBefore.x, 300 - textBefore.x) << "the frame grows as the text does";
  panel->Just(frame, text, "");
  EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().x, 300) << "nothing to lay out";
}

TEST_F(OutingScreen, ListsLongerThanTheirRowsShowThoseThatFit) {
  Game::OllaData& outing = store->dicOllaData[kStage];
  for (const int goal : {1, 2, 3, 1, 2}) outing.Cond.push_back({.ConditionID = goal, .Total = 2});
  for (const int item : {1, 20, 21, 24, 26, 27, 28})
    outing.TotalItems.ItemDatas.push_back({.ItemID = item, .Count = 1});
  outing.TotalItems.ItemDatas.push_back({.ItemID = 10008, .Count = 4});
  panel->ReFreshStageShow();
  for (const Handle<GameObject> row : {panel->Condition11, panel->Condition22, panel->Condition33}) {
    EXPECT_TRUE(row->IsActiveSelf());
  }
  panel->OpenBX();
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(Part(panel->shijianjiangli, "dialog/root/t" + std::to_string(slot))->ChildCount(), 1) << slot;
  }

  Game::OllaSelectFinishData step{.StageID = kStage};
  for (int hero = 1; hero <= 6; ++hero) step.Datas.push_back({.HeroID = hero, .AddFavor = 5});
  store->_OllaSelectFinishData = step;
  panel->shijianjiangli->SetActive(false);
  panel->xuandifang->SetActive(true);
  const RoutineHandle report = Run(panel->_JBShow(kStage));
  test::StepSeconds(1);
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(Shown(panel->yanchuxianshi, "dialog/rows/t" + std::to_string(row)));
  EXPECT_TRUE(report) << "it waits for the player";
  test::TapOn(Part(panel->yanchuxianshi, "dialog/btncontinue"));
  test::StepFrames(5);
  EXPECT_FALSE(report);
}

TEST_F(OutingScreen, AZoneThatCannotBeShownGivesTheChoiceBack) {
  const OllaStageAreaConfig* pond = OllaStageAreaConfig::_()->GetData(1);
  OllaStageAreaConfig nowhere = *pond;
  nowhere.id = 99;
  struct Case {
    const OllaStageAreaConfig* area;
    const char* error;
  };
  for (const Case& c : {Case{&nowhere, "lies in no zone"}, Case{pond, "scene is not loaded"}}) {
    test::ExpectError(c.error);
    panel->_isSceneLoadFinished = false;
    panel->_targetOPArea = OllaPanel::OPArea{._cc = c.area};
    panel->ExchangeScene();
    test::StepSeconds(0.5);
    EXPECT_FALSE(panel->SceneMask->GetGameObject()->IsActiveSelf()) << c.error;
    EXPECT_FALSE(panel->targetOPArea()) << c.error;
    EXPECT_TRUE(panel->_isSceneLoadFinished) << "picks are taken again";
  }
}

TEST_F(OutingScreen, ATapDuringAZoneSwitchLeavesTheMarkOnTheAreaBeingShown) {
  Game::OllaData& outing = store->dicOllaData[kStage];
  outing.HeroID = kMio;
  outing.Area = {{.AreaID = 1}, {.AreaID = 2}};
  panel->xuandifang->SetActive(true);
  panel->freshZone(kStage, -1);
  test::StepFrames(2);
  const std::vector<Handle<OllaPanel::OPAreaView>> cells = panel->gridZone->GetItemList();
  ASSERT_THAT(cells, testing::SizeIs(2));
  panel->_targetOPArea = cells[1]->Data();
  panel->gridZone->Select(1);
  panel->_isSceneLoadFinished = false;
  test::TapOn(cells[0]->btnIcon->Source()->GetTransform());
  test::StepFrames(2);
  EXPECT_EQ(panel->targetOPArea()->_cc->id, 2);
  EXPECT_EQ(panel->gridZone->selectedIndex, 1) << "the mark stays on the chosen area";
}

TEST_F(OutingScreen, ASuccessWithAnEmptyBoxStillEndsTheSettlement) {
  Finish({.Success = true});
  Run(panel->OpenJS(kStage));
  ASSERT_TRUE(test::StepUntil([&] { return panel->jiesuan->IsActiveSelf(); }, 10));
  ASSERT_TRUE(test::StepUntil([&] { return panel->stageinfo->IsActiveSelf() && !panel->jiesuan->IsActiveSelf(); }, 20));
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<RewardPanel>()) << "no popup for an empty box";
  EXPECT_FALSE(store->dicOllaFinishData.contains(kStage));
}

TEST_F(OutingScreen, AtTheTopLevelTheExperienceBarShowsItsEndWithoutAPassOverNothing) {
  const int top = GlobalDesignConfig::_()->PlayerMaxLevel;
  store->SetPlayerLevel(top);
  ASSERT_EQ(store->ExpMax(), 0);
  panel->playerLevel = top - 1;
  panel->oldCurExp = 0;
  const RoutineHandle bar = Run(panel->ExpPlayer());
  ASSERT_TRUE(test::StepUntil([&] { return !bar; }, 5));
  EXPECT_EQ(TextOf(panel->jiesuan, "benzhenjingyan/txtExp"), ExtentionNorra::ToI18n("ReachMaxLevel"));
  EXPECT_FLOAT_EQ(panel->imgExpPlayerBar->FillAmount(), 1);
}

TEST_F(OutingScreen, ClosingTheScreenInMidSettlementStopsIt) {
  Finish({.Success = false});
  const RoutineHandle settlement = Run(panel->OpenJS(kStage));
  test::StepSeconds(0.5);
  ASSERT_TRUE(settlement);
  panel->Close();
  test::StepFrames(3);
  EXPECT_FALSE(settlement);
  test::StepSeconds(5);
}

}  // namespace
}  // namespace vorda
