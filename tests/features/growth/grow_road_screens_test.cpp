/*
 * Runs the growth screens over a test player's store and compares their texts, colours, active
 * flags and positions with the values expected. A test usually changes the store, a hero's growth
 * data or a config row first, then opens or refreshes the panel that reads it, and checks the
 * result after stepping frames. One fixture starts the UI and leaves opening a window to the test,
 * while the other also opens the innkeeper's tree and takes its tips panel. The layout arithmetic
 * is tested with neither.
 */
#include <gmock/gmock.h>

#include "core/util/values.h"
#include "design/growth/player_road_configs.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/heroes/hero_relation_config.h"
#include "design/interface/open_function_config.h"
#include "design/items/reward_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/collection/relations/hero_relation_panel.h"
#include "features/growth/grow_road_mgr.h"
#include "features/growth/life_skills/life_skill_layout.h"
#include "features/growth/life_skills/life_skill_panel.h"
#include "features/growth/player_tree/grow_player_tree_tips_panel.h"
#include "features/growth/player_tree/grow_road_player_tree.h"
#include "features/growth/road/grow_road_panel.h"
#include "features/growth/tree/grow_tree_cells.h"
#include "player/card.h"
#include "player/hero.h"
#include "player/store_fixture.h"
#include "script/vorda_lua.h"
#include "support/contrast.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

// The same ids serve as keys of the hero table, of the store's heroes and of the growth data.
constexpr int kAkari = 1;
constexpr int kYuna = 2;
constexpr int kMio = 3;

// Starts the UI with no window open, so a test can put the store into its state before a panel is
// built from it.
class GrowRoadScreens : public StoreTest {
 protected:
  // Asks for the list anew at each call and needs no open panel, so one test can compare the order
  // before and after a change to the store.
  std::vector<int> ListedIds() const {
    std::vector<int> ids;
    for (const GRHeroConfig& record : GrowRoadPanel::GetHeroList()) ids.push_back(record._HC->HeroID);
    return ids;
  }

  Handle<CBGameUIManager> ui = test::StartUi();
};

// The veteran's heroines 1, 2, 3, 5, 6 and 7 have favor 5, 4, 4, 3, 2 and 1; Mio is nearer her next level than Yuna.
TEST_F(GrowRoadScreens, TheListPutsHeroinesAtHomeFirstTheBestLikedFirst) {
  EXPECT_THAT(ListedIds(), testing::ElementsAre(1, 3, 2, 5, 6, 7)) << "at equal favor, more favor points first";
  store->GetHero(kYuna)->FavorNum = store->GetHero(kMio)->FavorNum;
  EXPECT_THAT(ListedIds(), testing::ElementsAre(1, 2, 3, 5, 6, 7)) << "then the lower id";
  // Akari has the highest favor, so her fall from first to last shows that being at home counts
  // before favor: even heroine 7, with favor 1, now precedes her.
  store->GetHero(kAkari)->OpenHonjin = false;
  EXPECT_THAT(ListedIds(), testing::ElementsAre(2, 3, 5, 6, 7, 1)) << "away from home, with the rest by id";
  EXPECT_THAT(ListedIds(), testing::Not(testing::Contains(GrowRoadMgr::Player)));
}

// Sorting needs one consistent order. A negative result puts the left record first, the reversed
// pair must flip the sign, and a record must equal itself. The pairs checked form the chain home,
// away, unowned.
TEST_F(GrowRoadScreens, TheListsOrderIsTotalWhenOwnedAndUnownedMix) {
  const HeroConfig* rows[] = {HeroConfig::_()->GetData(kAkari), HeroConfig::_()->GetData(kYuna),
                              HeroConfig::_()->GetData(kMio)};
  // Akari is owned but away, Yuna at home, Mio not owned.
  const GRHeroConfig away{rows[0], 0}, home{rows[1], 1}, unowned{rows[2], 0};
  store->GetHero(kAkari)->OpenHonjin = false;
  EXPECT_LT(home.CompareTo(away), 0);
  EXPECT_LT(home.CompareTo(unowned), 0);
  // Both records carry 0 as their second value, so comparing that value alone would call them
  // equal; the owned one still has to come first.
  EXPECT_LT(away.CompareTo(unowned), 0);
  EXPECT_GT(unowned.CompareTo(away), 0);
  EXPECT_EQ(away.CompareTo(away), 0);
}

TEST_F(GrowRoadScreens, AHeroineAwayFromHomeIsGreyAndLeadsNowhere) {
  store->GetHero(kYuna)->OpenHonjin = false;
  const Handle<GrowRoadPanel> panel = ui->OpenWindow<GrowRoadPanel>();
  test::StepFrames();
  // The return at the end of the body leaves the test once Yuna's cell is checked, so the failure
  // after the loop is reached only when no cell carries her id.
  for (const auto cell : panel->gridHero->GetItemList()) {
    if (cell->Data()._HC->HeroID != kYuna) continue;
    // Scripts find the cell's record under its own name.
    const engine::Class::Member* record = engine::ClassOf<GrowRoadPanel::GrowRoadView>().FindField("_GRHeroConfig");
    // The lookup goes by a string, so the direct use of the field below would compile even if
    // scripts could not find that name.
    ASSERT_TRUE(record && record->field);
    EXPECT_EQ(cell->_GRHeroConfig._HC->HeroID, kYuna);
    EXPECT_TRUE(cell->notget->IsActiveSelf());
    EXPECT_EQ(cell->imgHero->GetColor(), GrowRoadPanel::diablecolor);
    EXPECT_EQ(cell->txtName->GetColor(), GrowRoadPanel::diablecolor);
    // Her name still reads on its see-through plate, even over the darkest of pictures.
    const auto over = [](Color top, Color under) { return engine::Lerp(under, top, top.a).WithAlpha(1); };
    const Handle<engine::Image> plate = cell->txtName->GetTransform()->Parent()->GetComponent<engine::Image>();
    // The layers are blended from the bottom up: the plate over black first, then the name over
    // that result. A plate of alpha 0.6, for instance, keeps 0.6 of its own colour here. Both
    // colours compared are then opaque.
    const Color behind = over(plate->GetColor(), Color::kBlack);
    EXPECT_GT(test::Contrast(over(cell->txtName->GetColor(), behind), behind), 4.5);
    test::TapOn(cell->btn->GetButton());
    test::StepFrames();
    EXPECT_FALSE(ui->GetPanel("GrowRoadTree"));
    return;
  }
  FAIL() << "Yuna is not listed";
}

TEST_F(GrowRoadScreens, ALockedInnkeepersRoadIsGreyAndOnlyTellsWhy) {
  // The locked status goes in before the window opens, since nothing refreshes the panel
  // afterwards.
  store->openFuncDic[GrowRoadPanel::kPlayerRoadFunction] = std::make_shared<OpenFunction>(
      OpenFunctionConfig::_()->GetData(GrowRoadPanel::kPlayerRoadFunction), FunctionStatus::Locked);
  const Handle<GrowRoadPanel> panel = ui->OpenWindow<GrowRoadPanel>();
  test::StepFrames();
  EXPECT_EQ(panel->btnPlayerRoadbg->GetColor(), GrowRoadPanel::diablecolor);
  test::TapOn(panel->btnPlayerRoad->GetButton());
  test::StepFrames();
  // The two checks belong together: without the tip, a button that ignored the tap would pass as
  // well.
  EXPECT_FALSE(ui->GetPanel<GrowRoadPlayerTree>());
  EXPECT_TRUE(ui->GetPanel("TipsToolPanel")) << "the lock's tip";
}

TEST(LifeSkillLayout, BlocksFitTheirHeroinesAndStackFromTheTop) {
  // Three cells take 3 * 180 + 2 * 10 = 560 of the 600, and a fourth would need 750. Seven
  // heroines fill 3 rows, 3 * 200 + 2 * 20 = 640, and the block adds 70 to that.
  EXPECT_EQ(LifeSkillLayout::BlockHeight(600, {180, 200}, {10, 20}, 7), 710) << "3 columns, 3 rows";
  // Not even one cell of 180 fits in 100, yet a column remains: 2 rows make 2 * 200 + 20 = 420,
  // plus the same 70.
  EXPECT_EQ(LifeSkillLayout::BlockHeight(100, {180, 200}, {10, 20}, 2), 490) << "too narrow: one column";
  float content = 0;
  // The content is as tall as its blocks plus 50, here 760. A block's y is half of that, less the
  // heights of the blocks above it, less 350: 380 - 350 = 30.
  EXPECT_THAT(LifeSkillLayout::BlockPositions({710}, content), testing::ElementsAre(Vector2(74, 30)));
  EXPECT_EQ(content, 760);
  // Here the content is 100 + 200 + 50 = 350, and half of it is the 175. The 350 subtracted is the
  // fixed offset and equals the content's height only by chance. The 760 left in content by the
  // call before has no part in the result.
  EXPECT_THAT(LifeSkillLayout::BlockPositions({100, 200}, content),
              testing::ElementsAre(Vector2(74, 175 - 350), Vector2(74, 175 - 100 - 350)));
}

TEST_F(GrowRoadScreens, TalentsAreGroupedByKindInTheirFirstOrder) {
  // Akari, Mio and Rin cook, Yuna and Kaede forge, Shion hosts.
  std::vector<const HeroConfig*> heroes;
  // The ids are unsorted and the kinds alternate. Yuna comes first, so the forging group leads
  // with 2 and 5, and the cooks follow with 1 and 3, each group in the order given.
  for (const int id : {2, 1, 5, 3}) heroes.push_back(HeroConfig::_()->GetData(id));
  const auto groups = LifeSkillLayout::GroupByType(heroes);
  ASSERT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups[0], (std::vector{heroes[0], heroes[2]}));
  EXPECT_EQ(groups[1], (std::vector{heroes[1], heroes[3]}));
}

TEST_F(GrowRoadScreens, AHeroineWithOneTalentShowsItAlone) {
  const Handle<LifeSkillPanel> panel = ui->OpenWindow<LifeSkillPanel>();
  test::StepFrames();
  // The panel has to start on Akari with her second talent filled in, or there would be no old
  // text for the switch to Yuna to clear.
  ASSERT_EQ(panel->CurrentConfig()->HeroID, kAkari);
  EXPECT_NE(panel->txtLifeSkillName2->GetText(), "");
  const Handle<GameObject> yuna = panel->ItemOf(HeroConfig::_()->GetData(kYuna));
  test::TapOn(yuna->GetComponent<engine::Button>());
  test::StepFrames();
  EXPECT_EQ(panel->txtHeroName->GetText(), "Yuna");
  EXPECT_EQ(panel->txtLifeSkillName1->GetText(), "Steady Hammer");
  EXPECT_EQ(panel->txtLifeSkillName2->GetText(), "") << "none of Akari's talents stays beside hers";
  GrowRoadMgr::Instance()->GetHeroData(kYuna)->WarriorRoad = {5};
  // The cell found before the refresh is read again after it, so the refresh has to update the
  // cells in place.
  panel->FreshSkillLifeData();
  EXPECT_EQ(
      yuna->GetTransform()->Find("imgSkillDes/txtSkill")->GetGameObject()->GetComponent<engine::Text>()->GetText(),
      "1/1");
  EXPECT_FALSE(yuna->GetTransform()->Find("imgBlack")->GetGameObject()->IsActiveSelf());
}

TEST_F(GrowRoadScreens, ATalentOfSeveralLinesTakesTheirHeightAndAWorldYOfHalfWhatItsPlaceHasMore) {
  const Handle<LifeSkillPanel> panel = ui->OpenWindow<LifeSkillPanel>();
  test::StepFrames();
  panel->FreshLifeSkillTips(kAkari);
  const Handle<engine::Text> des = panel->txtLifeSkillDes1;
  des->SetText("Dishes turn out splendid more often, and the kitchen's fire burns a little longer on every log.");
  // Taken before the frames that lay the text out, to show that the new placing moves the text in
  // y and leaves x alone.
  const float x = des->GetRectTransform()->Position().x;
  test::StepFrames(2);
  const engine::TextLayout& layout = des->GetLayout();
  // The text must really wrap, or the height and position below would prove nothing about several
  // lines.
  ASSERT_GE(layout.lines.size(), 2u);
  const engine::TextLine& first = layout.lines.front();
  // Lines run downward, each from its top to its bottom.
  const float lines = std::ssize(layout.lines) * (first.bottom - first.top);
  EXPECT_GT(lines, 0);
  EXPECT_FLOAT_EQ(des->GetRectTransform()->GetRect().height, lines) << "as tall as its lines";
  const Handle<Transform> place = des->GetTransform()->Parent()->Parent();
  const float around = place->GetGameObject()->GetComponent<RectTransform>()->GetRect().height;
  // In numbers: a place 100 high with 60 of lines gives a world y of 20.
  EXPECT_FLOAT_EQ(des->GetRectTransform()->Position().y, (around - lines) / 2);
  EXPECT_FLOAT_EQ(des->GetRectTransform()->Position().x, x);
}

TEST_F(GrowRoadScreens, EveryTalentsDescriptionFitsOneLineInTheTips) {
  const Handle<LifeSkillPanel> panel = ui->OpenWindow<LifeSkillPanel>();
  test::StepFrames();
  for (const LifeAbilityConfig* talent : LifeAbilityConfig::_()->GetDataList()) {
    // Each description is tried in both fields, whichever of them a heroine's talent would use.
    for (const Handle<engine::Text> des : {panel->txtLifeSkillDes1, panel->txtLifeSkillDes2}) {
      des->SetText(talent->Des());
      test::StepFrames();
      EXPECT_EQ(des->GetLayout().lines.size(), 1u) << talent->Des();
    }
  }
}

// Akari's first bond, with Yuna, has three levels.
TEST_F(GrowRoadScreens, ABondWithEveryLevelClaimedHidesItsNextRewardTitleIconAndCount) {
  // Bond 12 is claimed up to level 3, its last, so no level is left to offer a reward.
  GrowRoadMgr::Instance()->GetHeroData(kAkari)->HeroRelations = {{12, 3}};
  const Handle<HeroRelationPanel> panel = ui->OpenWindow<HeroRelationPanel>();
  panel->Fresh(kAkari);
  test::StepFrames();
  const Handle<Transform> card = panel->chara1->GetTransform()->Find("Image");
  const Handle<GameObject> title = card->Find("txtAwardTitle")->GetGameObject();
  // The text is filled in even though the title is hidden; hiding goes by the active flag, not by
  // an empty text.
  EXPECT_EQ(title->GetComponent<engine::Text>()->GetText(), "Every level is claimed.");
  EXPECT_FALSE(title->IsActiveSelf()) << "no next reward is offered";
  EXPECT_FALSE(card->Find("nextAwardImg")->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(card->Find("nextAwardTxtCount")->GetGameObject()->IsActiveSelf());
}

// The next reward of Akari's first bond is reward 1301, here emptied of its items.
TEST_F(GrowRoadScreens, ABondsNextRewardWithoutItemsStillShowsItsIcon) {
  // This empties the loaded row itself, so it must happen before Fresh reads the reward.
  RewardConfig::_()->GetData(1301)->itemList.clear();
  // With no level claimed, the next reward is that of the bond's first level.
  GrowRoadMgr::Instance()->GetHeroData(kAkari)->HeroRelations.clear();
  const Handle<HeroRelationPanel> panel = ui->OpenWindow<HeroRelationPanel>();
  panel->Fresh(kAkari);
  test::StepFrames();
  const Handle<Transform> card = panel->chara1->GetTransform()->Find("Image");
  EXPECT_TRUE(card->Find("nextAwardImg")->GetGameObject()->IsActiveSelf());
}

// A level whose reward is of neither kind shows neither an item nor a rise of the cap: its entry stays as made.
TEST_F(GrowRoadScreens, ALadderEntryOfAnUnknownRewardKindKeepsItsTemplatesLook) {
  HeroRelationRewardConfig::_()->GetData({12, 1})->RewardType =
      static_cast<HeroRelationRewardConfig::HeroRelationRewardType>(0);
  const Handle<HeroRelationPanel> panel = ui->OpenWindow<HeroRelationPanel>();
  panel->Fresh(kAkari);
  test::StepFrames();
  const Handle<Transform> entry = panel->award1->Find("awardTemp(Clone)/reward1/awardItemTemp(Clone)");
  ASSERT_NE(entry, nullptr);
  for (const char* part : {"imgAwardItem", "imgAwardTips"}) {
    // Compared with the template's own flags instead of fixed values, so a template that shows or
    // hides these parts differently still passes.
    EXPECT_EQ(entry->Find(part)->GetGameObject()->IsActiveSelf(), panel->awardItemTemp->FindChild(part)->IsActiveSelf())
        << part;
  }
}

// A script may name any set: one outside the four claims nothing, and the first still claims its bond.
TEST_F(GrowRoadScreens, AClaimOfASetOutsideTheFourClaimsNothing) {
  const Handle<HeroRelationPanel> panel = ui->OpenWindow<HeroRelationPanel>();
  panel->Fresh(kAkari);
  test::StepFrames();
  VordaLua::Globals().Set("panel", panel);
  // The valid sets are 0 to 3. Both the nearest numbers outside them and far ones are tried.
  VordaLua::DoString("for _, set in ipairs({-1, -100000, 4, 100000}) do panel:Claim(set) end");
  EXPECT_FALSE(panel->isPlaying);
  // The counterpart to the refused claims: the same call on the same panel does start a claim, so
  // the false above was not the sign of a panel that never claims.
  VordaLua::DoString("panel:Claim(0)");
  EXPECT_TRUE(panel->isPlaying) << "the first bond's claim is under way";
}

TEST_F(GrowRoadScreens, ABondsDetailsButtonKeepsTheListenersItHad) {
  const Handle<HeroRelationPanel> panel = ui->OpenWindow<HeroRelationPanel>();
  const Handle<engine::Button> details =
      panel->chara1->GetTransform()->Find("btnFanDetail")->GetGameObject()->GetComponent<engine::Button>();
  int taps = 0;
  // Added before Fresh sets up the button. A count of 1 after one click means that Fresh neither
  // dropped this listener nor doubled it, and the vanished ladder shows that the panel's own
  // response ran too.
  details->onClick.Add([&taps] { ++taps; });
  panel->Fresh(kAkari);
  test::StepFrames();
  details->onClick.Raise();
  EXPECT_EQ(taps, 1);
  EXPECT_EQ(panel->award1->Find("awardTemp(Clone)"), nullptr) << "the ladder moved to the tips";
}

// Opens the tree, loads it with the innkeeper's id and steps a frame before taking the tips from
// it. The ui member is initialized before the constructor's body runs, so the window can be opened
// there.
class PlayerTips : public StoreTest {
 protected:
  PlayerTips() {
    tree = ui->OpenWindow<GrowRoadPlayerTree>();
    tree->ReLoad(GrowRoadMgr::Player);
    test::StepFrames();
    tips = tree->Tips();
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<GrowRoadPlayerTree> tree;
  Handle<GrowPlayerTreeTipsPanel> tips;
};

// The innkeeper's chain of longer rests, 101 to 103, stands in one cell: the first level not studied, or the last.
TEST_F(PlayerTips, AChainHasOneCellAtItsFirstLevelNotStudied) {
  struct Case {
    std::vector<int> studied;
    int shown;
    std::string badge;
    Color tint;
  };
  const Color brown = UtilGame::FormatColor(GrowTreeCells::kUnstudiedTint);
  // With 101 and 102 studied the cell shows 103, and with all three it stays on 103, so only the
  // badge tells these two apart. The tint goes by the chain and not by the level shown: at 2/3 it
  // is already white although 103 is not studied.
  for (const Case& c : {Case{{}, 101, "0/3", brown},
                        {{101, 102}, 103, "2/3", Color::kWhite},
                        {{101, 102, 103}, 103, "3/3", Color::kWhite}}) {
    GrowRoadMgr::Instance()->GetHeroData(GrowRoadMgr::Player)->WarriorRoad = c.studied;
    tree->Refresh();
    int chains = 0;
    for (const auto& [cell, row] : tree->Cells()) {
      // Integer division picks out the chain: 101 to 103 give 1, while single nodes such as 1 or 2
      // give 0 and are skipped.
      if (row->gridID / 100 != 1) continue;
      ++chains;
      EXPECT_EQ(row->gridID, c.shown) << c.badge;
      EXPECT_EQ(GrowTreeCells::Part(cell, "imgLv/txtLv")->GetComponent<engine::Text>()->GetText(), c.badge);
      EXPECT_EQ(GrowTreeCells::Part(cell, "hun")->GetComponent<engine::Image>()->GetColor(), c.tint) << c.badge;
      EXPECT_EQ(cell->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(72 * row->X, -670 * row->Y - 36));
    }
    // Catches a missing chain, which would skip the checks in the loop unnoticed, as well as a
    // chain with a cell for each level.
    EXPECT_EQ(chains, 1) << c.badge;
  }
  // The widest node, at X = 10, sizes the board; a row at X = 3, Y = 2 sits 36 below its point.
  EXPECT_EQ(tree->Viewport->CellSize(), Vector2(720 + 144, 706));
  // The row comes first, the column second: x is 72 * 3 = 216 and y is -670 * 2 - 36 = -1376.
  EXPECT_EQ(tree->GetPos(2, 3), Vector3(216, -1376, 0));
}

TEST_F(PlayerTips, EachSpecialNeedHasItsLine) {
  using enum PlayerRoadConfig::SpType;
  struct Case {
    PlayerRoadConfig::SpType type;
    std::vector<int> param;
    std::string lines;
    bool met;
  };
  // The time is in seconds and the line shows hours, so 7200 reads as 2. A need of exactly 7200 is
  // met, one of 10800 is not. For cards, the first parameter is the star and the second the number
  // of cards.
  store->TotalhangTimes = 7200;
  for (const Case& c : {Case{None, {}, "Innkeeper level 3", true},
                        {SpaTimeTotal, {7200}, "Innkeeper level 3\nHours in the hot spring: 2", true},
                        {SpaTimeTotal, {10800}, "Innkeeper level 3\nHours in the hot spring: 3", false},
                        {CardStarTotal, {3, 3}, "Innkeeper level 3\nCards at star 3 or above: 3", true},
                        {CardStarTotal, {3, 4}, "Innkeeper level 3\nCards at star 3 or above: 4", false}}) {
    PlayerRoadConfig row;
    row.needLevel = 3;
    row.needSpType = c.type;
    row.needSpParam = c.param;
    // The call both returns whether the needs are met and writes the lines into locked1, so it has
    // to come before the text is read.
    EXPECT_EQ(tips->IsCanLock(&row), c.met) << c.lines;
    EXPECT_EQ(tips->locked1->GetText(), c.lines);
  }
}

TEST_F(PlayerTips, AStudiableNodeShowsItsCostsHigher) {
  ASSERT_EQ(tree->SelectedNode()->gridID, 1);
  EXPECT_TRUE(tips->btnStudy->Source()->IsActiveSelf());
  EXPECT_EQ(tips->huang->GetGameObject()->GetComponent<RectTransform>()->AnchoredPosition(), Vector2(0, -88));
  // A copy, so the changes below do not reach the table's own row.
  PlayerRoadConfig rest = *PlayerRoadConfig::_()->GetData(2);
  rest.awardType = Game::PlayerRoadAwardType::PlayerRoadAwardType_SpanTime;
  // 86400 seconds are 24 hours.
  rest.awardParam = {86400};
  EXPECT_EQ(tips->GetDes(&rest), "A rest in the spring lasts longer by 24 h.");
}

// Her level is met; the conditions tell of nothing else, the node before it neither.
TEST_F(PlayerTips, ANodeBehindAnUnstudiedParentShowsItsConditions) {
  tips->Locked(PlayerRoadConfig::_()->GetData(2));
  EXPECT_FALSE(tips->btnStudy->Source()->IsActiveSelf());
  EXPECT_TRUE(tips->locked->IsActiveSelf());
  EXPECT_EQ(tips->locked1->GetText(), "Innkeeper level 5");
}

// An empty cost cell reads as an empty list: the node is shown like any other, with nothing to pay.
TEST_F(PlayerTips, ANodeWithoutCostsShowsItsTips) {
  PlayerRoadConfig free = *PlayerRoadConfig::_()->GetData(2);
  free.unlockItemID.clear();
  free.unlockItemCnt.clear();
  tips->Locked(&free);
  // Compares addresses: the panel holds the very row it was given, not a copy of it.
  EXPECT_EQ(tips->Road(), &free);
  EXPECT_EQ(tips->txtSpName->GetText(), free.name);
  EXPECT_FALSE(tips->btnStudy->Source()->IsActiveSelf()) << "the node before it is not studied";
  EXPECT_TRUE(tips->locked->IsActiveSelf());
  EXPECT_FALSE(tips->xiaohao->IsActiveSelf());
}

TEST_F(PlayerTips, StudyingMovesTheCellAndTheSelectionOn) {
  GrowRoadMgr::Instance()->GetHeroData(GrowRoadMgr::Player)->WarriorRoad = {1};
  // The growth data is changed first, then the grid is brought up to date, and the unlock effect
  // is played last; the selection, the count and the tips are read after all three.
  tree->FreshGrid();
  tree->PlayUnlockEffect();
  EXPECT_EQ(tree->SelectedNode()->gridID, 2);
  EXPECT_EQ(tree->txtGetCount->GetText(), "1");
  EXPECT_EQ(tips->Road()->gridID, 2);
}

// A glow taken back from the pool keeps the scale it has; only a glow made or moved anew is set to its natural size.
TEST_F(PlayerTips, AGlowTakenFromThePoolKeepsItsScale) {
  GrowRoadMgr::Instance()->GetHeroData(GrowRoadMgr::Player)->WarriorRoad = {1};
  tree->FreshGrid();
  tree->PlayUnlockEffect();
  ASSERT_GT(tree->IdleEffectRoot->ChildCount(), 0) << "the studied node's glow went back to the pool";
  const Handle<Transform> pooled = tree->IdleEffectRoot->Child(0);
  // The unusual scale marks this glow, so a reset on its way out of the pool would show in the
  // last check.
  pooled->SetLocalScale(Vector3(2));
  // With nothing studied, the first node is available again and needs a glow when the tree
  // refreshes.
  GrowRoadMgr::Instance()->GetHeroData(GrowRoadMgr::Player)->WarriorRoad = {};
  tree->Refresh();
  // Without this check the test could pass with the glow still lying unused in the pool, where its
  // scale would stay 2 anyway.
  ASSERT_NE(pooled->Parent(), tree->IdleEffectRoot) << "the available node took the pooled glow";
  EXPECT_EQ(pooled->LocalScale(), Vector3(2));
}

}  // namespace
}  // namespace vorda
