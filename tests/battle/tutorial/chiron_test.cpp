// The tutorial battle's driver on the test scene's battle: what the bar asks of it, the events it hears, the spirit,
// and a graph that steers it.
#include "battle/tutorial/chiron.h"

#include <gmock/gmock.h>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/numeric/unit.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/voxel.h"
#include "battle/tutorial/tutorial_events.h"
#include "battle/tutorial/tutorial_graph.h"
#include "core/scene/util_scene.h"
#include "engine/io/json.h"
#include "engine/object/reflection.h"
#include "engine/object/serializer.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_data_asset.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "player/card.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/fix64_printer.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/test_battle.h"

namespace vorda {
namespace {

using testing::ElementsAre;

/// The SP skill of the sample's first heroine.
constexpr int kSpSkill = 104;

// The spirit's small skeleton. Its lengths matter to the tests: they step 0.6 s to get past the
// 0.5 s of start, and 0.5 s to get past the 0.4 s of end.
engine::Data SpiritRig() {
  return engine::Json::Parse(R"({
    "bones": {"root": {}},
    "slots": {"glow": {"bone": "root", "show": "glow"}},
    "skins": {"default": {"glow": {"glow": {"size": 1}}}},
    "animations": {
      "start": {"length": 0.5, "root.y": [-1, 0]},
      "idle": {"length": 1, "root.y": [0, 0.2, 0]},
      "end": {"length": 0.4, "root.y": [0, -1]}
    }
  })");
}

// Sets up a battle whose enemies are switched off and records the names of the tutorial events.
// Drivers and bars are made by the tests themselves, since some check what happens without a
// driver or depend on when the bar is made.
class ChironTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartBundles();
    engine = test::LoadTestBattle();
    ASSERT_TRUE(engine);
    for (const Handle<Zaku>& enemy : FestraEngine::aiList) enemy->GetGameObject()->SetActive(false);
    // Listens before a test makes its bar, so that GAME_STARTED is recorded too.
    heard = TutorialEvents::Listen([this](std::string_view name) { events.emplace_back(name); });
  }

  void TearDown() override {
    // The listener holds the fixture's this, so it must be taken off before the fixture is gone;
    // an event raised afterwards would write to a destroyed vector.
    TutorialEvents::Forget(heard);
    UtilScene::LoadScene("Empty", SceneMode::Single, false);
  }

  /// A driver whose spirit has a skeleton, or none.
  Handle<Chiron> CreateDriver(bool withSkeleton = true) {
    const Handle<GameObject> root = GameObject::Create<RectTransform>("Chiron");
    // Inactive while it is being built: the driver wakes only when root is switched on at the end,
    // with the children and spiritTrans in place.
    root->SetActive(false);
    const Handle<GameObject> spirit = GameObject::Create<RectTransform>("spiritRoot", root->GetTransform());
    spirit->SetActive(false);
    const Handle<GameObject> figure = GameObject::Create<RectTransform>("spirit", spirit->GetTransform());
    if (withSkeleton) {
      const auto skeleton = figure->AddComponent<engine::SkeletonGraphic>();
      skeleton->skeletonDataAsset = &rig;
      skeleton->Initialize(true);
    }
    const Handle<GameObject> bubble = GameObject::Create<RectTransform>("tips", spirit->GetTransform());
    bubble->SetActive(false);
    GameObject::Create<RectTransform>("talking", bubble->GetTransform())->AddComponent<engine::Text>();
    const Handle<Chiron> driver = root->AddComponent<Chiron>();
    // The tests also read spirit, tips and talking, which are not set here: the driver fills them
    // itself from the objects below this transform.
    driver->spiritTrans = spirit->GetTransform();
    root->SetActive(true);
    return driver;
  }

  /// A bar without a panel or timed blocks, as the stage would make it.
  Handle<Minecraft> CreateBar() {
    const Handle<Minecraft> bar = FestraEngine::CreateMinecraft(false);
    bar->Init(FestraEngine::ConfigOrDefaults().skillBlockMovingCurveOptions, FestraEngine::heroList, 1, 0, nullptr);
    return bar;
  }

  static bool Arrived(const Minecraft& bar, std::size_t count) {
    return bar.ActionList().size() == count && bar.CurrentBlockCount() == static_cast<int>(count);
  }

  // Hands over the events since the last call and empties the record, so each expectation covers
  // one stretch of the test. A bare Heard() throws away what came before it.
  std::vector<std::string> Heard() { return std::exchange(events, {}); }
  bool SpiritShown(const Chiron& driver) { return driver.spiritTrans->GetGameObject()->IsActiveSelf(); }
  bool BubbleShown(const Chiron& driver) { return driver.tips->GetGameObject()->IsActiveSelf(); }

  Handle<FestraEngine> engine;
  // The skeleton is given this asset's address, so it is a member of the fixture; as a local of
  // CreateDriver it would be gone when that function returns.
  engine::SkeletonDataAsset rig{SpiritRig()};
  int heard = 0;
  std::vector<std::string> events;
};

TEST_F(ChironTest, TheFirstDriverStaysInChargeAndAGoneOneCountsAsNone) {
  EXPECT_FALSE(Chiron::Instance);
  EXPECT_TRUE(Chiron::AllowsTimedBlocks()) << "a battle without a tutorial runs as usual";
  const Handle<Chiron> first = CreateDriver();
  const Handle<Chiron> second = CreateDriver();
  EXPECT_EQ(Chiron::Instance, first);
  EXPECT_FALSE(Chiron::AllowsTimedBlocks());
  engine::Destroy(first->GetGameObject());
  test::StepFrames();
  // The second driver is still there but does not move up, so the battle now runs as one without a
  // tutorial.
  EXPECT_FALSE(Chiron::Instance);
  EXPECT_TRUE(Chiron::AllowsTimedBlocks());
  EXPECT_TRUE(second);
}

// Scripts find the driver of the running battle as a static field of its class.
TEST_F(ChironTest, ScriptsFindTheDriverAsAStaticField) {
  const Handle<Chiron> driver = CreateDriver();
  const engine::Class::Member* field = engine::ClassOf<Chiron>().FindField("Instance");
  ASSERT_TRUE(field && field->field->staticAddress);
  EXPECT_EQ(*static_cast<const Handle<Chiron>*>(field->field->staticAddress), driver);
}

TEST_F(ChironTest, TheBarsEventsAreRaisedWithoutADriverToo) {
  const Handle<Minecraft> bar = FestraEngine::CreateMinecraft(false);
  // Without a driver timed blocks are allowed, and they could mix their own arrivals into the list
  // of events, so they are switched off before Init.
  bar->shouldGenBlocks = false;
  bar->Init(FestraEngine::ConfigOrDefaults().skillBlockMovingCurveOptions, FestraEngine::heroList, 1, 0, nullptr);
  bar->CreateBlock(0);
  ASSERT_TRUE(test::StepUntil([&] { return Arrived(*bar, 1); }, 5));
  bar->PlaySkill(0);
  EXPECT_THAT(Heard(),
              ElementsAre("GAME_STARTED", "BLOCK_ARRIVE_0", "BLOCK_APPLY_0_COMBO_1", "BLOCK_APPLY_ANY", "APPLY_ANY"));
}

TEST_F(ChironTest, PlayingBlocksTellsTheGraphsWhoseRunOfHowManyItWas) {
  CreateDriver();
  const Handle<Minecraft> bar = CreateBar();
  EXPECT_THAT(Heard(), ElementsAre("GAME_STARTED"));
  EXPECT_TRUE(bar->ActionList().empty()) << "no timed blocks unless the tutorial asks for them";
  // The bag's entries 0 and 2 are the heroes at positions 0 and 2; entry 1 is the captain's.
  bar->CreateBlock(0);
  bar->CreateBlock(0);
  bar->CreateBlock(1);
  bar->CreateBlock(1);
  ASSERT_TRUE(test::StepUntil([&] { return Arrived(*bar, 4); }, 5));
  EXPECT_THAT(Heard(), ElementsAre("BLOCK_ARRIVE_0", "BLOCK_ARRIVE_0", "BLOCK_ARRIVE_1", "BLOCK_ARRIVE_1"));

  // A cast plays the whole run of neighbouring blocks of one hero: the two blocks of hero 0 go
  // together, so COMBO_2 is raised once and two blocks are left.
  bar->ActionList()[0]->Cast();
  EXPECT_THAT(Heard(), ElementsAre("BLOCK_APPLY_0_COMBO_2", "BLOCK_APPLY_ANY", "APPLY_ANY"));
  ASSERT_TRUE(test::StepUntil([&] { return Arrived(*bar, 2); }, 5));
  Heard();
  // Cast from the second block of the run this time, with the same result: either block plays
  // both.
  bar->ActionList()[1]->Cast();
  EXPECT_THAT(Heard(), ElementsAre("BLOCK_APPLY_1_COMBO_2", "BLOCK_APPLY_ANY", "APPLY_ANY"));
}

TEST_F(ChironTest, ASpecialBlockWaitsForSpAndAnnouncesItself) {
  const Handle<Zaku> hero = FestraEngine::heroList[0];
  hero->card = std::make_shared<Card>();
  hero->card->SpSkillID = kSpSkill;
  const Handle<Chiron> driver = CreateDriver();
  const Handle<Minecraft> bar = CreateBar();
  driver->VORDA_ToggleSpGen(false);
  driver->VORDA_SetSP_0(100);
  EXPECT_EQ(hero->unit()->mp.CurrentMp(), Fix64(0)) << "MP holds at 0 while SP is off";
  EXPECT_FALSE(bar->HasSpSkillInAction(0));

  driver->VORDA_ToggleSpGen(true);
  driver->VORDA_SetSP_0(100);
  EXPECT_EQ(hero->unit()->mp.CurrentMp(), Fix64(100));
  ASSERT_TRUE(test::StepUntil([&] { return Arrived(*bar, 1); }, 5));
  Heard();
  bar->ActionList()[0]->Cast();
  // An SP block raises neither BLOCK_APPLY_ANY nor a combo name, so a graph that should go on
  // after either kind of block has to wait for APPLY_ANY.
  EXPECT_THAT(Heard(), ElementsAre("BLOCK_APPLY_0_SP", "APPLY_ANY"));
}

TEST_F(ChironTest, WithApplyOffOnlyATapOnTheChosenBlocksRunIsLetThrough) {
  const Handle<Chiron> driver = CreateDriver();
  const Handle<Minecraft> bar = CreateBar();
  // The bar reads 0, 2, 2, 0, with the oldest first. The newest block of hero 2 is therefore at
  // index 2, the oldest of hero 0 at index 0.
  bar->CreateBlock(0);
  bar->CreateBlock(2);
  bar->CreateBlock(2);
  bar->CreateBlock(0);
  ASSERT_TRUE(test::StepUntil([&] { return Arrived(*bar, 4); }, 5));
  driver->VORDA_ToggleApplyAction(false);
  driver->VORDA_SetNewestAppliable(2);
  ASSERT_EQ(driver->SpecialAppliable, bar->ActionList()[2]);
  driver->VORDA_SetOldestAppliable(0);
  ASSERT_EQ(driver->SpecialAppliable, bar->ActionList()[0]);
  driver->VORDA_SetOldestSpAppliable(0);
  EXPECT_EQ(driver->SpecialAppliable, bar->ActionList()[0]) << "no SP block: the choice stays";

  // Index 2 is chosen and its neighbour 1 is of the same hero, so a tap on either plays the chosen
  // block and passes; 0 and 3 belong to other runs.
  driver->VORDA_SetNewestAppliable(2);
  EXPECT_FALSE(Chiron::AllowsTap(0));
  EXPECT_FALSE(Chiron::AllowsTap(3));
  EXPECT_TRUE(Chiron::AllowsTap(1));
  EXPECT_TRUE(Chiron::AllowsTap(2));
  driver->VORDA_ToggleApplyAction(true);
  EXPECT_TRUE(Chiron::AllowsTap(0));
}

TEST_F(ChironTest, TimedBlocksComeOnlyWhenTheTutorialLetsThem) {
  const Handle<Chiron> driver = CreateDriver();
  const Handle<Minecraft> bar = CreateBar();
  // Nothing but the driver holds the timed blocks back here: the bar stays empty for 3 s, and once
  // they are let through one comes within 4 s.
  test::StepSeconds(3);
  EXPECT_TRUE(bar->ActionList().empty());
  driver->VORDA_ToggleNormalBlockGen(true);
  EXPECT_TRUE(test::StepUntil([&] { return !bar->ActionList().empty(); }, 4));
  driver->VORDA_ClearActionBar();
  EXPECT_TRUE(bar->ActionList().empty());
}

TEST_F(ChironTest, TheSpiritSpeaksOnceShesAppearedAndLeavesWithAWord) {
  const Handle<Chiron> driver = CreateDriver();
  EXPECT_FALSE(SpiritShown(*driver));
  driver->VORDA_ShowMeTheSpirit("guide_battle_hello");
  EXPECT_TRUE(SpiritShown(*driver));
  EXPECT_FALSE(BubbleShown(*driver)) << "the bubble waits for her entrance";
  EXPECT_EQ(driver->talking->GetText(), "Tap a block to let its heroine act.");
  EXPECT_TRUE(Heard().empty());
  test::StepSeconds(0.6);
  EXPECT_THAT(Heard(), ElementsAre("SPIRIT_SHOWED"));
  EXPECT_TRUE(BubbleShown(*driver));
  EXPECT_EQ(driver->spirit->GetState()->GetCurrent(0)->GetAnimation()->name, "idle");

  driver->VORDA_ShowMeTheSpirit("guide_battle_combo");
  test::StepSeconds(0.6);
  EXPECT_TRUE(Heard().empty()) << "shown already: only her words change";
  EXPECT_NE(driver->talking->GetText(), "Tap a block to let its heroine act.");

  driver->VODRA_HideTheSpirit();
  EXPECT_FALSE(BubbleShown(*driver));
  EXPECT_TRUE(SpiritShown(*driver));
  test::StepSeconds(0.5);
  EXPECT_THAT(Heard(), ElementsAre("SPIRIT_HIDED"));
  EXPECT_FALSE(SpiritShown(*driver));
  // Hiding a hidden spirit raises no event, so a graph that waits for SPIRIT_HIDED hears it once
  // for each time she leaves.
  driver->VODRA_HideTheSpirit();
  EXPECT_TRUE(Heard().empty());
}

TEST_F(ChironTest, WithoutHerSkeletonTheSpiritComesAndGoesAtOnce) {
  const Handle<Chiron> driver = CreateDriver(false);
  driver->VORDA_ShowMeTheSpirit("guide_battle_hello");
  // No frame passes between the call and this check: with no animation to wait for, the event is
  // raised within the call.
  EXPECT_THAT(Heard(), ElementsAre("SPIRIT_SHOWED"));
  EXPECT_TRUE(BubbleShown(*driver));
  driver->VODRA_HideTheSpirit();
  EXPECT_THAT(Heard(), ElementsAre("SPIRIT_HIDED"));
  EXPECT_FALSE(SpiritShown(*driver));
}

// The graphs.

Handle<TutorialGraph> Graph(std::string_view json) {
  // The runner takes a Handle, so the asset needs an owner that outlives it; it stays here for the
  // rest of the run. Growing the vector moves the owners, not the assets.
  static std::vector<engine::Owned<engine::Asset>> kept;
  kept.push_back(engine::LoadDataAsset("graph", engine::Json::Parse(json)));
  return Handle<TutorialGraph>(dynamic_cast<TutorialGraph*>(kept.back().get()));
}

TEST_F(ChironTest, AGraphWaitsCallsAndGivesTimeToRead) {
  const Handle<Chiron> driver = CreateDriver();
  const Handle<TutorialGraphRunner> runner = driver->GetGameObject()->AddComponent<TutorialGraphRunner>();
  runner->target = driver->GetGameObject();
  // Steps are counted from 0, so the CurrentStep of 2 below is the spoken line, 8 the wait for
  // APPLY_ANY and 10 the pause of half a second.
  runner->graph = Graph(R"({"type": "TutorialGraph", "steps": [
    {"wait": "GAME_STARTED"},
    {"call": "VORDA_ToggleApplyAction", "argument": false},
    {"say": "guide_battle_hello", "seconds": 1},
    {"wait": "SPIRIT_SHOWED"},
    {"call": "VORDA_CreateBlock", "argument": 0},
    {"call": "VORDA_CreateBlock", "argument": 0},
    {"wait": "BLOCK_ARRIVE_0", "count": 2},
    {"call": "VORDA_SetNewestAppliable", "argument": 0},
    {"wait": "APPLY_ANY"},
    {"call": "VODRA_HideTheSpirit"},
    {"seconds": 0.5},
    {"call": "VORDA_ToggleApplyAction", "argument": true}
  ]})");
  test::StepFrames();
  EXPECT_EQ(runner->CurrentStep(), 0);
  // Making the bar raises GAME_STARTED, and the runner goes through steps 0 and 1 to the reading
  // of step 2 within that same call, without a frame.
  const Handle<Minecraft> bar = CreateBar();
  EXPECT_FALSE(driver->blockApplyEnabled);
  EXPECT_TRUE(SpiritShown(*driver));
  EXPECT_EQ(runner->CurrentStep(), 2) << "reading her line";
  // SPIRIT_SHOWED comes after half a second, while the line of step 2 is still being read for 1 s.
  // The wait of step 3 is met all the same, or step 8 would not be reached.
  ASSERT_TRUE(test::StepUntil([&] { return runner->CurrentStep() == 8; }, 5));
  ASSERT_TRUE(Arrived(*bar, 2));
  EXPECT_EQ(driver->SpecialAppliable, bar->ActionList()[1]);
  bar->ActionList()[0]->Cast();
  // The cast raises APPLY_ANY, so step 8 ends, step 9 hides the spirit, and the runner stands at
  // the pause of step 10 before Cast returns.
  EXPECT_EQ(runner->CurrentStep(), 10);
  ASSERT_TRUE(test::StepUntil([&] { return runner->IsOver(); }, 2));
  EXPECT_TRUE(driver->blockApplyEnabled);
}

// The heroines may win before the player has played the lesson's block. The end of the stage is none of the
// driver's business: the spirit keeps her words, and the lesson still goes on when its block is played.
TEST_F(ChironTest, TheEndOfTheStageLeavesTheSpiritAndHerLessonAsTheyAre) {
  const Handle<Chiron> driver = CreateDriver();
  const Handle<TutorialGraphRunner> runner = driver->GetGameObject()->AddComponent<TutorialGraphRunner>();
  runner->target = driver->GetGameObject();
  runner->graph = Graph(R"({"type": "TutorialGraph", "steps": [
    {"say": "guide_battle_special"},
    {"wait": "BLOCK_APPLY_1_SP"},
    {"say": "guide_battle_free", "seconds": 2}
  ]})");
  test::StepSeconds(0.6);
  ASSERT_TRUE(BubbleShown(*driver));
  const std::string words = driver->talking->GetText();
  Herald::Broadcast(Herald::LorkeEventType::OnStageFinish, {});
  test::StepSeconds(0.5);
  EXPECT_TRUE(SpiritShown(*driver));
  EXPECT_TRUE(BubbleShown(*driver));
  EXPECT_EQ(driver->talking->GetText(), words);
  // Raised by hand in place of the captain's SP block, since this test makes no bar.
  TutorialEvents::Raise("BLOCK_APPLY_1_SP");
  test::StepSeconds(0.1);
  EXPECT_NE(driver->talking->GetText(), words) << "the lesson goes on to its next line";
}

TEST_F(ChironTest, AnEventRaisedByACallCountsForTheWaitAfterIt) {
  // Without a skeleton SPIRIT_SHOWED is raised inside the call of step 0, before the wait of step
  // 1 has begun. If it were forgotten, the graph would go on waiting, as nothing here raises it
  // again.
  const Handle<Chiron> driver = CreateDriver(false);
  const Handle<TutorialGraphRunner> runner = driver->GetGameObject()->AddComponent<TutorialGraphRunner>();
  runner->target = driver->GetGameObject();
  runner->graph = Graph(R"({"type": "TutorialGraph", "steps": [
    {"call": "VORDA_ShowMeTheSpirit", "argument": "guide_battle_hello"},
    {"wait": "SPIRIT_SHOWED"},
    {"call": "VORDA_ToggleSpGen", "argument": false}
  ]})");
  test::StepFrames();
  EXPECT_TRUE(runner->IsOver());
  EXPECT_FALSE(driver->spEnabled);
}

// A step that a script sets outside the graph reads no step past either end: the graph is over.
TEST_F(ChironTest, AStepThatAScriptSetsOutsideTheGraphEndsIt) {
  const Handle<Chiron> driver = CreateDriver();
  // With two steps, 0 and 1 are inside the graph: -3 lies before the first, 2 just past the last,
  // and the third value far beyond.
  for (const int step : {-3, 2, 1000000000}) {
    const Handle<TutorialGraphRunner> runner = GameObject::Create("lesson")->AddComponent<TutorialGraphRunner>();
    runner->target = driver->GetGameObject();
    runner->graph = Graph(R"({"type": "TutorialGraph", "steps": [{"wait": "NEVER"}, {"wait": "NEVER"}]})");
    test::StepFrames();
    VordaLua::Globals().Set("runner", runner);
    VordaLua::DoString("runner.step = " + std::to_string(step));
    test::StepFrames();
    // Raised so that a runner that still took itself to be waiting would have to look up its step
    // now.
    TutorialEvents::Raise("NEVER");
    EXPECT_TRUE(runner->IsOver()) << step;
  }
}

TEST_F(ChironTest, AGraphRefusesAStepOfTwoKindsAndSaysWhenItsTargetCannotAct) {
  EXPECT_THROW(Graph(R"({"type": "TutorialGraph", "steps": [{"wait": "APPLY_ANY", "call": "VORDA_ClearActionBar"}]})"),
               engine::DataError);
  // A count alone says how often to wait but not for what, so a step with nothing else is refused
  // on loading.
  EXPECT_THROW(Graph(R"({"type": "TutorialGraph", "steps": [{"count": 2}]})"), engine::DataError);
  const Handle<Chiron> driver = CreateDriver();
  const Handle<TutorialGraphRunner> runner = driver->GetGameObject()->AddComponent<TutorialGraphRunner>();
  runner->target = driver->GetGameObject();
  // The method's name is not checked on loading but when the step is run. The graph therefore
  // loads, and the error has to be announced before the next frame.
  runner->graph = Graph(R"({"type": "TutorialGraph", "steps": [{"call": "VORDA_Fly"}]})");
  test::ExpectError("cannot VORDA_Fly");
  test::StepFrames();
  EXPECT_TRUE(runner->IsOver());
}

}  // namespace
}  // namespace vorda
