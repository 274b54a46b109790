/*
 * Drives the growth tree window and its tips panel as a player would, and checks cells, badges,
 * selection, costs and texts. Studied writes the hero's record, Open builds the window from it,
 * and touches on cells then lead to the selected node and the tips. A record changed after Open
 * shows only once the test calls the window's own refresh, such as PlayUnlockEffect,
 * HeroWarriorRoadChanged or FreshProp. The tips tests hand rows straight to the panel, and the
 * last test checks the angle of the connecting lines without a window.
 */
#include "features/growth/tree/grow_road_tree.h"

#include <gmock/gmock.h>

#include "core/util/values.h"
#include "design/growth/warrior_road_configs.h"
#include "design/stories/side_story_configs.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/event_trigger.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/tree/grow_tree_cells.h"
#include "features/growth/tree/grow_tree_tips_panel.h"
#include "player/hero.h"
#include "player/store_fixture.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/hero_talk_small_panel.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using GrowTreeCells::Part;
using ShowType = WarriorRoadConfig::ShowType;

constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kRoot = 1;

class HeroTree : public StoreTest {
 protected:
  // The member initialisers below run before this body, so road is already set here. Clearing the
  // record makes each test start from an unstudied tree, whatever the sample player has studied.
  HeroTree() { Studied(kAkari, {}); }

  void Studied(int heroId, std::vector<int> grids) { road->GetHeroData(heroId)->WarriorRoad = std::move(grids); }

  // Leaves the window in tree, which ChainCell and the tests read, so it has to run before them.
  Handle<GrowRoadTree> Open(int heroId) {
    tree = ui->OpenWindow<GrowRoadTree>();
    tree->ReLoad(heroId);
    test::StepFrames();
    return tree;
  }

  /// The cell of the chain, whichever level it stands for.
  Handle<GameObject> ChainCell() const {
    for (const auto& [cell, row] : tree->Cells()) {
      // Integer division picks the chain by its hundred: 101 to 103 give 1, while node 1 gives 0
      // and 203 gives 2. Without such a cell the result is null, which callers must check before
      // they use it.
      if (row->gridID / 100 == 1) return cell;
    }
    return nullptr;
  }

  std::string Badge(Handle<GameObject> cell) const {
    return Part(cell, "imgLv/txtLv")->GetComponent<engine::Text>()->GetText();
  }

  const WarriorRoadConfig* Node(int grid) const { return WarriorRoadConfig::_()->GetItemByGridid(grid, kAkari); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<GrowRoadMgr> road = GrowRoadMgr::Instance();
  Handle<GrowRoadTree> tree;
};

TEST_F(HeroTree, AChainHasOneCellAtItsFirstLevelNotStudied) {
  struct Case {
    std::vector<int> studied;
    int shown;
    std::string badge;
    Color tint;
  };
  const Color brown = UtilGame::FormatColor(GrowTreeCells::kUnstudiedTint);
  // A chain shows its first unstudied level: with 101 studied that is 102, at 1 of 3. When all
  // three are studied none is left, so the cell stays on 103. The brown tint belongs only to a
  // chain with no level studied.
  for (const Case& c : {Case{{kRoot}, 101, "0/3", brown},
                        {{kRoot, 101}, 102, "1/3", Color::kWhite},
                        {{kRoot, 101, 102, 103}, 103, "3/3", Color::kWhite}}) {
    Studied(kAkari, c.studied);
    Open(kAkari);
    const Handle<GameObject> cell = ChainCell();
    ASSERT_TRUE(cell) << c.badge;
    EXPECT_EQ(tree->Cells().at(cell)->gridID, c.shown);
    EXPECT_EQ(Badge(cell), c.badge);
    EXPECT_EQ(Part(cell, "hun")->GetComponent<engine::Image>()->GetColor(), c.tint) << c.badge;
    const WarriorRoadConfig& at = *Node(c.shown);
    // A column is 72 wide and a unit of Y is 620 high, counted downwards from 36 below the top. X
    // 2 and Y 0.5 would give (144, -346).
    EXPECT_EQ(cell->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(72 * at.X, -620 * at.Y - 36));
    tree->Close();
    test::StepFrames();
  }
}

TEST_F(HeroTree, AChainedNodeOfAnotherHundredStartsAChainOfItsOwn) {
  WarriorRoadConfig& third = *const_cast<WarriorRoadConfig*>(Node(103));
  // This edits the shared table row, so the number is put back before the check. No ASSERT may
  // stand between the two in this body, since it would return early and leave 203 in the table for
  // later readers.
  third.gridID = 203;
  Open(kAkari);
  int chains = 0;
  // The comparison adds one for each vertical cell: 101 and 102 share a cell, and 203 has its own.
  for (const auto& [cell, row] : tree->Cells()) chains += row->showType == ShowType::Vertical;
  third.gridID = 103;
  EXPECT_EQ(chains, 2) << "203 lies in another hundred than its parent 102";
}

TEST_F(HeroTree, ANodeFarRightWidensTheBoard) {
  Open(kAkari);
  EXPECT_EQ(tree->Viewport->CellSize(), Vector2(72 * 13 + 144, 656));
  // The column is the second argument. Column 20 asks for 72 * 20 + 144 = 1584, more than the 1080
  // the board has after opening, so it widens; the later call with column 2 needs less and leaves
  // the width alone.
  tree->GetPosByPos(0.5f, 20);
  EXPECT_EQ(tree->Viewport->CellSize(), Vector2(72 * 20 + 144, 656));
  tree->GetPosByPos(0.5f, 2);
  EXPECT_EQ(tree->Viewport->CellSize(), Vector2(72 * 20 + 144, 656)) << "it never shrinks";
}

TEST_F(HeroTree, StudyingAChainLevelMakesItsCellOfferTheNext) {
  Studied(kAkari, {kRoot});
  Open(kAkari);
  const Handle<GameObject> cell = ChainCell();
  tree->TouchDown({.pressHit = cell});
  ASSERT_EQ(tree->SelectedNode()->gridID, 101);

  Studied(kAkari, {kRoot, 101});
  // The record must hold the new level before this call, which moves the same cell object, the
  // selection and the tips on to 102 without a touch or a reload.
  tree->PlayUnlockEffect();
  EXPECT_EQ(tree->SelectedNode()->gridID, 102);
  EXPECT_EQ(tree->Tips()->Road()->gridID, 102);
  EXPECT_EQ(Badge(cell), "1/3");
  // The hit is the image inside the cell, not the cell itself, so the window has to find the cell
  // that the part belongs to.
  tree->TouchDown({.pressHit = Part(cell, "hun")});
  EXPECT_EQ(tree->Tips()->Road()->gridID, 102) << "a tap on the cell offers the next level";

  Studied(kAkari, {kRoot, 101, 102});
  tree->PlayUnlockEffect();
  EXPECT_EQ(Badge(cell), "2/3");
  Studied(kAkari, {kRoot, 101, 102, 103});
  const WarriorRoadConfig* last = Node(103);
  tree->PlayUnlockEffect();
  EXPECT_EQ(Badge(cell), "3/3");
  EXPECT_FALSE(Part(cell, "SelImage/show")) << "a finished chain's glow goes back to the pool";
  EXPECT_FALSE(Part(cell, "imgSelected")->IsActiveSelf());
  EXPECT_EQ(tree->SelectedNode(), last) << "the last level stays selected";
}

TEST_F(HeroTree, ADragThatStartsOnACellSelectsNothing) {
  Open(kAkari);
  const Handle<GameObject> chain = ChainCell();
  const auto trigger = chain->GetComponent<engine::EventTrigger>();
  trigger->OnBeginDrag({.pressHit = chain});
  // The click arrives between the beginning and the end of the drag and has to be swallowed, which
  // leaves the root selected as on opening. Once the drag has ended, the same click counts again.
  trigger->OnPointerClick({.pressHit = chain});
  EXPECT_EQ(tree->SelectedNode()->gridID, kRoot);
  trigger->OnEndDrag({.pressHit = chain});
  trigger->OnPointerClick({.pressHit = chain});
  EXPECT_EQ(tree->SelectedNode()->gridID, 101);
}

TEST_F(HeroTree, AnotherHeroineKeepsTheNodeInTheTipsUntilACellIsTouched) {
  Open(kAkari);
  tree->TouchDown({.pressHit = ChainCell()});
  tree->ReLoad(kYuna);
  // Until the next touch the selected row belongs to Akari while the cells are Yuna's, so code
  // that uses the selection cannot take its hero from the tree.
  EXPECT_EQ(tree->SelectedNode(), Node(101));
  EXPECT_EQ(tree->Tips()->Road(), Node(101));
  tree->TouchDown({.pressHit = tree->Cells().begin()->first});
  EXPECT_EQ(tree->Tips()->Road()->heroId, kYuna);
}

TEST_F(HeroTree, EachRefreshPutsThePortraitInAgain) {
  Open(kAkari);
  const Handle<Transform> host = tree->Tips()->ArtistContent;
  ASSERT_GT(host->ChildCount(), 0);
  const Handle<Transform> first = host->Child(host->ChildCount() - 1);
  tree->ReLoad(kAkari);
  // The last child is compared, not the number of children, which could be the same whether the
  // portrait was put in anew or left in place.
  EXPECT_NE(host->Child(host->ChildCount() - 1), first);
}

TEST_F(HeroTree, TipsClosedComeBackWithTheNextNodeTouched) {
  Open(kAkari);
  test::TapOn(tree->Tips()->btnBlank->GetButton());
  test::StepFrames();
  // A closed panel may be gone or merely inactive; either one counts as closed here.
  ASSERT_FALSE(tree->Tips() && tree->Tips()->Source()->IsActiveInHierarchy());
  tree->TouchDown({.pressHit = ChainCell()});
  test::StepFrames();
  ASSERT_TRUE(tree->Tips());
  EXPECT_TRUE(tree->Tips()->Source()->IsActiveInHierarchy()) << "else nothing more could be studied here";
  EXPECT_EQ(tree->Tips()->Road()->gridID, 101);
}

TEST_F(HeroTree, TheGainsFloatAfterTheStudyUnlessAStoryHoldsThemBack) {
  Open(kAkari);
  // Has to come before the record changes: the gain is the difference between the attributes at
  // this call and those after the study.
  tree->OnPreStudyCallback();
  Studied(kAkari, {kRoot});
  // With this mark set, HeroWarriorRoadChanged holds the popup back, and PlayAttributeChangeEffect
  // releases it later.
  tree->MarkBreakAttrChangeEffect();
  tree->HeroWarriorRoadChanged();
  EXPECT_FALSE(ui->GetPanel<PopTipsPanel>()) << "held back by the story";
  tree->PlayAttributeChangeEffect();
  EXPECT_TRUE(ui->GetPanel<PopTipsPanel>());
}

TEST_F(HeroTree, AStudyWithoutAGainFloatsNothing) {
  // The root is on the record before the pre-study call, so nothing changes between the two calls.
  // No mark is set either, so the silence comes from the missing gain alone.
  Studied(kAkari, {kRoot});
  Open(kAkari);
  tree->OnPreStudyCallback();
  tree->HeroWarriorRoadChanged();
  EXPECT_FALSE(ui->GetPanel<PopTipsPanel>());
}

TEST_F(HeroTree, AVoiceNodeSpeaksOverTheTree) {
  constexpr int kVoiceNode = 6;
  Open(kAkari);
  road->req = {kAkari, kVoiceNode};
  road->StudyClickCallBack();
  EXPECT_TRUE(tree->smallTalk->GetComponentInChildren<HeroTalkSmallPanel>(true));
}

TEST_F(HeroTree, TheOverviewShowsProgressAndTheNextLevel) {
  Studied(kAkari, {kRoot, 101});
  Open(kAkari);
  tree->FreshProp();
  // The root and 101 are two of her eleven nodes.
  EXPECT_EQ(tree->progressTxt->GetText(), "2/11");
  EXPECT_FLOAT_EQ(tree->progressBar->FillAmount(), 2.0f / 11);
  EXPECT_EQ(tree->txtHPAdd->GetText(), "+ 2.00%");
  EXPECT_EQ(tree->txtHPNext->GetText(), "+ 0.00%");
  EXPECT_EQ(tree->txtAtkNext->GetText(), "+ 1.00%");

  std::vector<int> all;
  // The list is optional, and value_or hands the loop a vector of its own, so a heroine without
  // nodes gives an empty loop.
  for (const WarriorRoadConfig* node :
       WarriorRoadConfig::_()->GetItems(kAkari).value_or(std::vector<WarriorRoadConfig*>{}))
    all.push_back(node->gridID);
  Studied(kAkari, all);
  tree->FreshProp();
  EXPECT_FLOAT_EQ(tree->progressBar->FillAmount(), 1);
  EXPECT_EQ(tree->txtAtkNext->GetText(), "Highest level");
}

class NodeTips : public HeroTree {
 protected:
  NodeTips() {
    Open(kAkari);
    tips = tree->Tips();
  }

  WarriorRoadConfig Row(Game::WarriorRoadAwardType type, std::vector<std::string> param) const {
    // A copy, so that a changed award stays out of the table that the tree reads.
    WarriorRoadConfig row = *Node(kRoot);
    row.awardType = type;
    row.awardParam = std::move(param);
    return row;
  }

  Handle<GrowTreeTipsPanel> tips;
};

TEST_F(NodeTips, CostCountersSitByTheirNumber) {
  WarriorRoadConfig row = *Node(kRoot);
  row.unlockItemID = {10008, 10009};
  row.unlockItemCnt = {2, 99};
  tips->Locked(&row);
  ASSERT_TRUE(tips->btnStudy->Source()->IsActiveSelf());
  // Places depend on how many costs there are. With two, the counters stand at -45 and 60; with
  // four, the third stands at 60 and the fourth at 150.
  EXPECT_EQ(tips->huang->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(-45, -108));
  EXPECT_EQ(tips->qi->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(60, -108));
  EXPECT_EQ(tips->qi->GetText(), "5/99");
  EXPECT_EQ(tips->qi->GetColor(), Color(1, 0, 0, 1)) << "short, and still offered";
  EXPECT_FALSE(tips->xing->GetGameObject()->IsActiveSelf());
  row.unlockItemID = {10008, 10009, 10010, 10011};
  row.unlockItemCnt = {1, 1, 1, 1};
  tips->Locked(&row);
  EXPECT_EQ(tips->xing->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(60, -108));
  EXPECT_EQ(tips->he->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(150, -108));
}

// An empty cost cell reads as an empty list: the node is shown like any other, with nothing to pay.
TEST_F(NodeTips, ANodeWithoutCostsShowsItsTips) {
  WarriorRoadConfig free = Row(Game::WarriorRoadAwardType::WarriorRoadAwardType_FatigueMax, {"2000"});
  free.name = "Free node";
  free.unlockItemID.clear();
  free.unlockItemCnt.clear();
  tips->Locked(&free);
  EXPECT_EQ(tips->txtSpName->GetText(), "Free node");
  EXPECT_EQ(tips->Text->GetText(), tips->GetDes(&free));
  EXPECT_TRUE(tips->btnStudy->Source()->IsActiveSelf());
  EXPECT_TRUE(tips->xiaohao->IsActiveSelf());
  for (const auto& counter : {tips->huang, tips->qi, tips->xing, tips->he, tips->zhiling})
    EXPECT_FALSE(counter->GetGameObject()->IsActiveSelf());
}

// The lines met read as those not met do, in the tips' own colour.
TEST_F(NodeTips, AnUnmetConditionShowsItsLinesAndNoStudy) {
  WarriorRoadConfig row = *Node(5);
  store->WarriorRoadConditionDic[row.conditionID] = 2;
  Studied(kAkari, {kRoot, 101, 4});
  // Her shared meals stand at 2 of 3, one short, and that is enough to replace the study button
  // with the locked part.
  tips->Locked(&row);
  EXPECT_FALSE(tips->btnStudy->Source()->IsActiveSelf());
  EXPECT_TRUE(tips->locked->IsActiveSelf());
  EXPECT_EQ(tips->locked1->GetText(), "Favor level 0\nNodes studied on her road: 3\nShare a meal with her (2/3)");
}

TEST_F(NodeTips, HoursOfRestAreCountedInWholeHours) {
  auto& condition = *WarriorRoadConditionConfig::_()->GetData(1);
  condition.type = WarriorRoadConditionConfig::ContitionType::RoadCondtion_HangHeroTime;
  WarriorRoadConfig row = *Node(kRoot);
  row.conditionID = 1;
  // The condition counts seconds and the text shows hours: 7200 / 3600 = 2 of 10800 / 3600 = 3.
  row.conditionCount = 10800;
  store->WarriorRoadConditionDic[1] = 7200;
  // IsCanLock also writes the lines into locked1, so the text can be read without a call to
  // Locked.
  EXPECT_FALSE(tips->IsCanLock(&row));
  EXPECT_THAT(tips->locked1->GetText(), testing::EndsWith("Share a meal with her (2/3)"));
}

TEST_F(NodeTips, TheDescriptionFollowsTheAward) {
  using enum Game::WarriorRoadAwardType;
  WarriorRoadConfig gains = Row(WarriorRoadAwardType_Prop, {"101=0.02", "102=-0.01"});
  EXPECT_EQ(tips->GetDes(&gains), "Her attributes grow:\nHealth +2%\nAttack +1%");

  WarriorRoadConfig talent = Row(WarriorRoadAwardType_LifeSkill, {"2"});
  EXPECT_EQ(tips->GetDes(&talent), "Enhancing a weapon costs less gold.");
  // GetDes does more than return the text: it sets the name shown for the talent as well.
  EXPECT_EQ(tips->txtSpName->GetText(), "Steady Hammer");

  WarriorRoadConfig story = Row(WarriorRoadAwardType_Story, {"101"});
  HeroStoryConfig::_()->GetData(101)->IndexInChapter = 0;
  EXPECT_THAT(tips->GetDes(&story), testing::StartsWith("Akari's story: ")) << "without a part";
  EXPECT_THAT(tips->GetDes(&story), testing::Not(testing::HasSubstr("part")));

  WarriorRoadConfig missing = Row(WarriorRoadAwardType_Story, {"9999"});
  // A story id that the table lacks still yields a line, with the id in it, instead of failing.
  EXPECT_EQ(tips->GetDes(&missing), "Akari's story: null heroxml 9999, part ordername");
  WarriorRoadConfig fatigue = Row(WarriorRoadAwardType_FatigueMax, {"2000"});
  // The parameter is in hundredths: 2000 / 100 = 20.
  EXPECT_EQ(tips->GetDes(&fatigue), "Akari bears 20 more fatigue.");
  WarriorRoadConfig none = Row(WarriorRoadAwardType_None, {});
  EXPECT_EQ(tips->GetDes(&none), "");
}

TEST(GrowTreeLines, TurnFromTheirStartTowardsTheirEnd) {
  struct Case {
    Vector3 end;
    float degrees;
  };
  // The angle follows the slope, not the quadrant: -72 / -72 = 1 gives 45, the same as a line to
  // the upper right. Straight down and straight up stay apart as -90 and 90.
  for (const Case& c : {Case{{72, 0, 0}, 0}, {{0, -72, 0}, -90}, {{-72, -72, 0}, 45}, {{0, 72, 0}, 90}}) {
    EXPECT_NEAR(GrowTreeCells::LineDegrees({0, 0, 0}, c.end), c.degrees, 1e-3) << c.end.x << "," << c.end.y;
  }
  EXPECT_EQ(GrowTreeCells::LineDegrees({5, 5, 0}, {5, 5, 0}), 90) << "no direction";
}

}  // namespace
}  // namespace vorda
