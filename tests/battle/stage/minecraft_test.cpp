// The skill-block bar on the test scene's battle: what enters, what links, and what a use gives.
#include "battle/stage/minecraft.h"

#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/engine/festra_debug.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/block_box.h"
#include "battle/record/festra_core_env.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/voxel.h"
#include "core/math/mersenne_twister.h"
#include "core/scene/util_scene.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/scene/transform.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/rect_transform.h"
#include "player/card.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

/// The SP skill of the sample's first heroine.
constexpr int kSpSkill = 104;

// Gives each test a freshly loaded battle with its enemies switched off, and replaces it with the
// empty scene afterwards, because the hero and enemy lists are static and would otherwise be
// shared between tests.
class MinecraftTest : public testing::Test {
 protected:
  void SetUp() override {
    // The bundles have to be up before the battle is loaded, and the engine is checked before its
    // enemy list is used.
    test::StartBundles();
    engine = test::LoadTestBattle();
    ASSERT_TRUE(engine);
    // Far apart, nobody fights while the bar is watched.
    for (const Handle<Zaku>& enemy : FestraEngine::aiList) enemy->GetGameObject()->SetActive(false);
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  /// A bar without a panel, captain at 1. Without timed blocks it starts empty.
  Handle<Minecraft> CreateBar(bool timed) {
    const Handle<Minecraft> bar = FestraEngine::CreateMinecraft(false);
    // Set before Init, which already deals the opening blocks when timing is on.
    bar->shouldGenBlocks = timed;
    bar->Init(FestraEngine::ConfigOrDefaults().skillBlockMovingCurveOptions, FestraEngine::heroList, 1, 0, nullptr);
    return bar;
  }

  static std::vector<int> Combos(const Minecraft& bar) {
    std::vector<int> combos;
    for (const Handle<Voxel>& cell : bar.ActionList()) combos.push_back(cell->CurrentCombo());
    return combos;
  }

  // A block still on its way is already in the action list but not yet in the block count, so only
  // when both match has everything come to rest.
  static bool AllArrived(const Minecraft& bar, std::size_t count) {
    return bar.ActionList().size() == count && bar.CurrentBlockCount() == static_cast<int>(count);
  }

  Handle<FestraEngine> engine;
};

TEST_F(MinecraftTest, DealsFourBlocksAtOnceThenOneEveryGenerationTime) {
  const Handle<Minecraft> bar = CreateBar(true);
  EXPECT_EQ(bar->actions.size(), 8u);
  // A link sits between two neighbouring slots, so there is one fewer than the slots.
  EXPECT_EQ(bar->link.size(), 7u);
  EXPECT_EQ(bar->Side(), FestraCoreContext::FF::Right);
  // One block enters per 0.35 s, the first one at the right.
  test::StepSeconds(0.36);
  ASSERT_EQ(bar->ActionList().size(), 1u);
  EXPECT_EQ(bar->ActionList()[0]->Index(), 0);
  // At 1.46 s the turns at about 0.35, 0.7, 1.05 and 1.4 have passed, which brings in the four
  // opening blocks.
  test::StepSeconds(1.1);
  EXPECT_EQ(bar->ActionList().size(), 4u);
  // The first timed block is dealt 1.5 s after set-up and enters at the next turn of the entry, at 1.8 s.
  test::StepSeconds(0.3);
  EXPECT_EQ(bar->ActionList().size(), 4u);
  // Goes from 1.76 s to 1.82 s, a narrow step around the entry at 1.8 s.
  test::StepSeconds(0.06);
  EXPECT_EQ(bar->ActionList().size(), 5u);
  EXPECT_TRUE(test::StepUntil([&] { return bar->ActionList().size() == 8u; }, 8));
  // A full bar waits; the slots do not overflow.
  test::StepSeconds(3);
  EXPECT_EQ(bar->ActionList().size(), 8u);
}

TEST_F(MinecraftTest, EqualNeighboursLinkInRunsOfThreeAndAUseTakesTheWholeRun) {
  const Handle<Minecraft> bar = CreateBar(false);
  for (int i = 0; i < 4; ++i) bar->CreateBlock(0);
  bar->CreateBlock(2);
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 5); }, 5));
  // A run is capped at three, so the fourth block of the same hero starts a run of its own. Each
  // cell reports the length of its whole run, not its place in it.
  EXPECT_THAT(Combos(*bar), testing::ElementsAre(3, 3, 3, 1, 1));
  EXPECT_TRUE(bar->ActionList()[1]->HasComboWith(0));
  EXPECT_FALSE(bar->ActionList()[1]->HasComboWith(3));
  EXPECT_TRUE(bar->link[0]->Template && bar->link[1]->Template);
  // Link i joins slots i and i + 1, so link 2 lies between the full run and the fourth block and
  // stays empty although both belong to one hero.
  EXPECT_FALSE(bar->link[2]->Template);

  // Tapping the middle of the run uses all three; the rest close up.
  const Handle<Voxel> fourth = bar->ActionList()[3];
  bar->PlaySkill(1);
  ASSERT_EQ(bar->ActionList().size(), 2u);
  EXPECT_EQ(bar->ActionList()[0], fourth);
  // Runs are counted under their length less one: index 2 holds the runs of three.
  EXPECT_EQ(FestraEngine::heroList[0]->CombosStatstic()[2], 1);
  // Moving blocks lock the bar for a moment, and a block on its way ignores taps.
  bar->PlaySkill(0);
  // Still two: the tap right after the move was dropped, not kept for later, so the next one has
  // to wait until all have arrived.
  EXPECT_EQ(bar->ActionList().size(), 2u);
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 2); }, 5));
  bar->PlaySkill(0);
  EXPECT_EQ(bar->ActionList().size(), 1u);
}

// A block that a script gives a hero position outside the team has no owner: a tap on it casts nothing and it stays.
TEST_F(MinecraftTest, ABlockOfAPositionOutsideTheTeamThatAScriptSetsCastsNothing) {
  const Handle<Minecraft> bar = CreateBar(false);
  bar->CreateBlock(0);
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 1); }, 5));
  VordaLua::Globals().Set("cell", bar->ActionList()[0]);
  // One value just past the team of three, one below it and one far beyond any list, so both
  // bounds of the check are covered.
  for (const int position : {3, -1, 1000000000}) {
    VordaLua::DoString("cell.skillData.PositionInTeam = " + std::to_string(position));
    bar->PlaySkill(0);
    // Gives a removal that comes late time to show itself before counting.
    test::StepSeconds(1);
    EXPECT_EQ(bar->ActionList().size(), 1u) << position;
  }
}

TEST_F(MinecraftTest, ASpecialBlockComesAtFullMpAndCostsItBack) {
  const Handle<Zaku> hero = FestraEngine::heroList[0];
  // The card names the special skill, and it is in place before the bar is created.
  hero->card = std::make_shared<Card>();
  hero->card->SpSkillID = kSpSkill;
  const Handle<Minecraft> bar = CreateBar(false);
  bar->CreateBlock(0);
  bar->CreateBlock(0);
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 2); }, 5));

  // A run of two of a hero with a special earns 2 x the configured MP.
  const Fix64 before = hero->unit()->mp.CurrentMp();
  bar->PlaySkill(0);
  // The gain counts blocks, not taps: one tap on a run of two gives twice the configured amount.
  EXPECT_EQ(hero->unit()->mp.CurrentMp(), before + Fix64(2 * FestraEngine::ConfigOrDefaults().spGenerationPerBlock));

  Zion::SetZionValue(ZionContext::Empty, *hero->unit(), "mp", ExpressionValue(Fix64(100)));
  // True as soon as the MP is set, before any frame and before the block has arrived, so there is
  // no gap in which a second special could be made.
  EXPECT_TRUE(bar->HasSpSkillInAction(0));
  // Never two at once.
  EXPECT_FALSE(bar->CreateSPSkillAction(0));
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 1); }, 5));
  const Handle<Voxel> special = bar->ActionList()[0];
  EXPECT_EQ(special->skillData->Catagory, SkillCatagory::SP);
  // A special never joins a run, so a tap on it uses it alone.
  EXPECT_FALSE(special->IsLinkable());
  bar->PlaySkill(0);
  // Using the special takes the full 100, which also clears the mark that kept another from
  // coming.
  EXPECT_EQ(hero->unit()->mp.CurrentMp(), Fix64(0));
  EXPECT_FALSE(bar->HasSpSkillInAction(0));
}

TEST_F(MinecraftTest, ClearingTheBarLeavesAHeroWhoseSpecialBlockWentWithoutANewOne) {
  const Handle<Zaku> hero = FestraEngine::heroList[0];
  hero->card = std::make_shared<Card>();
  hero->card->SpSkillID = kSpSkill;
  const Handle<Minecraft> bar = CreateBar(false);
  Zion::SetZionValue(ZionContext::Empty, *hero->unit(), "mp", ExpressionValue(Fix64(100)));
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 1); }, 5));
  bar->ClearActionBar();
  EXPECT_TRUE(bar->ActionList().empty());
  // The mark stays set after the clearing, since it is using the block that takes it away and not
  // the block leaving the bar. While it stands, CreateSPSkillAction refuses.
  EXPECT_TRUE(bar->HasSpSkillInAction(0));
  EXPECT_FALSE(bar->CreateSPSkillAction(0));
}

TEST_F(MinecraftTest, ADeadHerosBlocksStayUsableButGiveNothing) {
  const Handle<Minecraft> bar = CreateBar(false);
  bar->CreateBlock(2);
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, 1); }, 5));
  const Handle<Zaku> hero = FestraEngine::heroList[2];
  hero->isDead = true;
  // The flag alone is not enough: the bar marks the hero's blocks when it hears the event, so the
  // two go together.
  Herald::Broadcast(Herald::LorkeEventType::OnHeroDie, {.owner = hero});
  EXPECT_TRUE(bar->ActionList()[0]->skillData->IsDead);
  bar->PlaySkill(0);
  EXPECT_TRUE(bar->ActionList().empty());
  // The block leaves the bar, yet the count for single blocks, at index 0, does not move.
  EXPECT_EQ(hero->CombosStatstic()[0], 0);
}

TEST_F(MinecraftTest, TheBarDealsWhatItsReplayModelDealsFromAnEquallySeededGenerator) {
  // The replay builds its bag when it meets the bar's registration, so the bar must shuffle before it registers.
  const auto twin = std::make_shared<MersenneTwister>(*FestraCoreEnv::Current()->core->BattleMersenneTwister);
  const Handle<Minecraft> bar = CreateBar(true);
  std::vector<int> team;
  for (const Handle<Zaku>& hero : bar->HeroList()) team.push_back(hero->unit()->InstanceId());
  // The model gets the same team order, the same captain and an equal generator, the three things
  // the deal depends on.
  BlockBox model(team, 1, twin);
  const int dealt = FestraEngine::ConfigOrDefaults().skillBlockMovingCurveOptions.InitActionNum;
  // Stops as soon as the opening blocks have arrived, so timed blocks do not mix into the
  // comparison.
  ASSERT_TRUE(test::StepUntil([&] { return AllArrived(*bar, dealt); }, 5));
  std::string shown;
  for (const Handle<Voxel>& cell : bar->ActionList()) {
    // Gen deals a block and Cackle lets it enter, so one pair per shown cell leaves nothing
    // waiting, hence the empty brackets in the string below.
    model.Gen();
    model.Cackle();
    shown += (shown.empty() ? "" : ",") + std::to_string(cell->skillData->PositionInTeam);
  }
  EXPECT_EQ(model.ToString(), "[" + shown + "] <- []");
  // Both have drawn the same: the generators go on together.
  EXPECT_EQ(FestraCoreEnv::Current()->core->BattleMersenneTwister->NextUInt32(), twin->NextUInt32());
}

TEST_F(MinecraftTest, TheStageFinishStopsTheBar) {
  const Handle<Minecraft> bar = CreateBar(true);
  Herald::Broadcast(Herald::LorkeEventType::OnStageFinish, {});
  // Without the event, the four opening blocks would all have entered within these 2 s.
  test::StepSeconds(2);
  EXPECT_FALSE(bar->IsRunning());
  EXPECT_TRUE(bar->ActionList().empty());
}

TEST(Voxel, ATapOnAnArrivedSlotCallsEveryUseRoutineAddedToIt) {
  const engine::Owned<Voxel> cell = engine::MakeOwned<Voxel>(nullptr);
  std::vector<int> called;
  cell->AddCastEvent([&](Handle<Voxel>) { called.push_back(1); });
  cell->AddCastEvent([&](Handle<Voxel>) { called.push_back(2); });
  cell->Cast();
  EXPECT_TRUE(called.empty()) << "not arrived";
  // The move goes to where the cell already is, so a single short update completes it.
  cell->StartMove(cell->Position);
  cell->Update(0.02f, SkillBlockMovingCurveOptions{});
  ASSERT_TRUE(cell->Valid());
  cell->Cast();
  // The routines run in the order they were added, and a later one does not replace an earlier
  // one.
  EXPECT_THAT(called, testing::ElementsAre(1, 2));
}

TEST(Voxel, ScriptsSetAndCallTheMappingOfABarPositionToItsPanelCell) {
  const engine::Owned<Voxel> cell = engine::MakeOwned<Voxel>(nullptr);
  // Scripts get a handle only; the cell stays owned by the test and has to outlive the calls.
  VordaLua::Globals().Set("cell", Handle<Voxel>(cell));
  const std::vector<Any> mapped = VordaLua::DoString(R"(
    cell.UIPosMapping = function(t) return {t * 2, 1} end
    return cell.UIPosMapping(3).x)");
  ASSERT_EQ(mapped.size(), 1u);
  // The script's table {6, 1} comes back as a vector, since it can be read by .x: 3 x 2 = 6.
  EXPECT_EQ(mapped[0].As<float>(), 6.0f);
  // The same Lua function called from C++: 0.5 x 2 = 1 beside the fixed 1.
  EXPECT_EQ(cell->UIPosMapping(0.5f), Vector2(1, 1));
}

TEST(PortalTester, MarksTheTopLeftOfItsCanvasWithARectangleOfItsOwn) {
  const Handle<engine::GameObject> root = engine::GameObject::Create<engine::RectTransform>("canvas");
  // The canvas stands away from the origin, so the checks below are about the place on the canvas
  // and not in the world.
  root->GetTransform()->SetPosition({3, 4, 0});
  const Handle<engine::Canvas> canvas = root->AddComponent<engine::Canvas>();
  const Handle<PortalTester> tester = engine::GameObject::Create("tester")->AddComponent<PortalTester>();
  tester->canvas = canvas;
  test::StepFrames();
  ASSERT_TRUE(tester->uis);
  EXPECT_EQ(tester->uis->GetGameObject()->Name(), "tutui");
  EXPECT_EQ(tester->uis->Parent(), root->GetTransform());
  EXPECT_EQ(tester->uis->AnchoredPosition(), Vector2(0, 0)) << "on the canvas's top left corner";
  EXPECT_EQ(tester->uis->AnchorMin(), Vector2(0, 1));
  // Equal anchors pin the rectangle to one point, so it does not stretch with the canvas.
  EXPECT_EQ(tester->uis->AnchorMax(), Vector2(0, 1));
  // The pivot is the rectangle's own top left, so an anchored position of 0 lays the two corners
  // on each other.
  EXPECT_EQ(tester->uis->Pivot(), Vector2(0, 1));
}

TEST(MinecraftMembers, ScriptsCanCallTheStageEventHandlers) {
  for (const char* name : {"onHeroDie", "OnStageEnd"}) {
    const auto methods = engine::ClassOf<Minecraft>().FindMethods(name).methods;
    // Exactly one method may carry the name, as an overload would leave a script's call by name
    // ambiguous.
    ASSERT_EQ(methods.size(), 1u) << name;
    EXPECT_TRUE(methods[0]->calling) << name;
  }
}

TEST(MinecraftMembers, ScriptsReadTheSlotCellsAndLinksAsFields) {
  // Looked up by literal name, so renaming either field breaks the scripts that read it.
  for (const char* name : {"actions", "link"}) EXPECT_NE(engine::ClassOf<Minecraft>().FindField(name), nullptr) << name;
}

}  // namespace
}  // namespace vorda
