/*
 * Plays stories built from battle, figure and touch steps and checks what they leave behind: open
 * panels, loaded scenes, the process's battle flag and the recorded ends. The stories are XML
 * handed to Play or to CStoryModel; after that a test steps time and reads the singletons that
 * hold the state. No battle is fought here. Tests that need one under way call OnEnterBattle on
 * the process, and the pop step then settles how the story goes on. The touch area test stands
 * apart and needs no story.
 */
#include "battle/lineup/lineup_panel.h"
#include "battle/stage/stage_manager.h"
#include "core/util/preferences.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_data.h"
#include "engine/io/json.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "story/actions/figure_actions.h"
#include "story/actions/scene_actions.h"
#include "story/actions/touch_actions.h"
#include "story/prologue/head_story_manager.h"
#include "story/story_fixture.h"
#include "support/player.h"
#include "ui/effects/cb_effect_pool.h"

namespace vorda {
namespace {

using StoryStageActions = StoryRunner;

TEST(TouchAreas, TheLeftAndLowerEdgesCountAndOfTheOtherTwoOnlyTheUpper) {
  // The area spans x from 10 to 110 and y from 20 to 70. The right edge is outside, so two areas
  // side by side don't both claim a tap at x 110; y 20 and y 70 both count. Hence (109.9, 70) is
  // in and (110, 40) is out.
  const AreaRect area{.x = 10, .y = 20, .width = 100, .height = 50};
  const struct {
    Vector2 tap;
    bool counts;
  } cases[] = {{{10, 20}, true},     {{109.9f, 70}, true}, {{110, 40}, false},  {{50, 70}, true},
               {{50, 70.1f}, false}, {{9.9f, 40}, false},  {{50, 19.9f}, false}};
  for (const auto& c : cases) EXPECT_EQ(area.Contains(c.tap), c.counts) << c.tap.x << ", " << c.tap.y;
}

TEST_F(StoryStageActions, FiguresNeedAHomeBaseStorySoOnThePanelTheirStepsPassAtOnce) {
  Play(
      "<CreatePlayerMeta><source>mio</source><playerName>mio</playerName></CreatePlayerMeta>"
      "<MovePlayerMeta><playerName>mio</playerName><moveTime>2</moveTime></MovePlayerMeta>"
      "<PlayAnimationMeta><playerName>mio</playerName><animation>win</animation><playCount>2</playCount>"
      "</PlayAnimationMeta>"
      "<PlayerEffectMeta><playerName>mio</playerName><source>Effect/Prefabe/uieffect_dianji</source>"
      "<lifeTime>3</lifeTime><isFollow>true</isFollow></PlayerEffectMeta>"
      "<DeletePlayerMeta><playerName>mio</playerName></DeletePlayerMeta>");
  // The end has to come within eight frames, so neither the two-second move nor the three-second
  // effect may hold the story.
  test::StepFrames(8);
  EXPECT_EQ(ends, std::vector<std::string>{"complete"});
}

TEST_F(StoryStageActions, AReplayedBattleStoryShowsTheFlashButFightsNoBattle) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  auto story = StoryItem::FromXml(
      "<StoryItem><list><PushStageBattleMeta><stageId>101</stageId><pass>false</pass></PushStageBattleMeta>"
      "<PopStageBattleMeta><stageId>101</stageId></PopStageBattleMeta>" +
      Talk("Akari", "It ran.") + "</list></StoryItem>");
  // The process is created directly because this test needs isReviewMode set, which marks the
  // story as a replay.
  const Handle<CProcess> process = CStoryModel::Instance()->CreateAVGStory(
      Game::StoryClass::StoryClass_Main, 10012, story, [this](Handle<CProcess>) { ends.push_back("complete"); },
      nullptr, /*isReviewMode=*/true);
  test::StepSeconds(1);
  EXPECT_TRUE(Panel()->stageMask->Source()->IsActiveSelf()) << "the flash covers the story";
  EXPECT_FALSE(process->HasEnteredBattle());
  // After 2.5 seconds in all the flash is over and the talk is reached, so the push and the pop
  // have both let go without the process entering a battle or a lineup opening.
  test::StepSeconds(1.5);
  EXPECT_THAT(Line(), testing::HasSubstr("It ran.")) << "the battle's steps are over";
  EXPECT_FALSE(process->HasEnteredBattle());
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("LineupPanel"));
}

TEST_F(StoryStageActions, AStorysBattleOpensTheLineupForItsStageWhoseBackEndsTheStorySaveInTheHeadStory) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  // A stage with a level for its boss and a raised card.
  const StageConfig* stage = StageConfig::_()->GetData(7001);
  // With an empty hash the comparison with the panel's static cardUpHash could pass even if the
  // push step had handed nothing over.
  ASSERT_FALSE(stage->cardUpHash.empty());
  for (const auto [storyID, mayLeave] : {std::pair{20002, true}, std::pair{10001, false}}) {
    Play("<PushStageBattleMeta><stageId>7001</stageId><pass>false</pass></PushStageBattleMeta>" + Talk("Akari", "On."),
         "", Game::StoryClass::StoryClass_Main, storyID);
    // The flash before a battle plays out first.
    ASSERT_TRUE(test::StepUntil([] { return static_cast<bool>(CBGameUIManager::Instance()->GetPanel("LineupPanel")); }))
        << storyID;
    const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->GetPanel<LineupPanel>();
    EXPECT_EQ(LineupPanel::recommendLev, stage->bossLevel) << storyID;
    EXPECT_EQ(LineupPanel::cardUpHash, stage->cardUpHash) << storyID;
    EXPECT_EQ(lineup->Btn_Back->Source()->IsActiveSelf(), mayLeave) << storyID;
    // The handler is called directly, so it also runs for story 10001, where the button itself is
    // hidden. The break callback must be cleared by the time it returns; the two panels get two
    // more frames to close.
    lineup->onBtnBackClick();
    EXPECT_FALSE(StageManager::storyBreakCallback) << storyID;
    test::StepFrames(2);
    EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("LineupPanel")) << storyID;
    EXPECT_FALSE(Panel()) << "leaving the lineup ends story " << storyID;
  }
}

TEST_F(StoryStageActions, ThePopUnloadsTheBattlesMapAndClosesTheLoadingScreen) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  const std::string map = StageConfig::_()->GetData(101)->CombatData()->map;
  const engine::Owned<engine::Template> mapScene = engine::Template::Load(map, engine::Json::Parse("{}"));
  // The lambda answers scene loads by name and returns null for every name but the battle's map.
  // It holds map and mapScene by reference, so both must outlive the loads it serves.
  engine::Scenes::SetSource([&](std::string_view name) { return name == map ? mapScene.get() : nullptr; });
  ASSERT_TRUE(engine::Scenes::Load(map, engine::SceneMode::Additive));
  CBGameUIManager::Instance()->OpenWindow("StageLoadingPanel");
  const Handle<CProcess> process =
      Play("<PopStageBattleMeta><stageId>101</stageId></PopStageBattleMeta>" + Talk("Akari", "Home."));
  // This story has no push step, so the test marks the battle as entered itself. The pop then
  // finds an entered battle, a loaded map and an open loading screen to clear away.
  process->OnEnterBattle(101);
  ASSERT_TRUE(test::StepUntil([&] { return !engine::Scenes::Find(map); }, 1));
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel("StageLoadingPanel"));
  test::StepFrames(2);
  EXPECT_THAT(Line(), testing::HasSubstr("Home.")) << "a won battle's story goes on";
}

struct BattleEnd {
  int stage;
  bool goesOn;
};

class StoryBattleEnd : public StoryRunner, public testing::WithParamInterface<BattleEnd> {};

// Both runs play the same steps and differ in the stage id alone. With stage 101 story 20002 moves
// on to 20003 behind the loading panel and records no end; with stage 999 the story panel goes and
// the end is recorded as "close", not "complete".
TEST_P(StoryBattleEnd, AWonBattleIsReadOnAndALostOneEndsTheStoryUnread) {
  const auto [stage, goesOn] = GetParam();
  test::LogInAs(test::SampleSnapshot("veteran"));
  // On a device that has played the opening, a story read to its end goes on to the next at once.
  UtilNorra::WritePlayerPrefs(HeadStoryManager::LocalSaveIDKey, HeadStoryManager::LastStoryID);
  const Handle<CProcess> process = Play(
      fmt::format("<PopStageBattleMeta><stageId>{}</stageId></PopStageBattleMeta>", stage) + Talk("Akari", "Home."), "",
      Game::StoryClass::StoryClass_Main, 20002);
  process->OnEnterBattle(stage);
  test::StepSeconds(3);
  // The handle is tested first because the process may be gone once its story has ended.
  const bool reported = process && process->CurrentStoryID == 20003;
  EXPECT_EQ(reported, goesOn);
  EXPECT_EQ(static_cast<bool>(CBGameUIManager::Instance()->GetPanel("StoryLoadingPanel")), goesOn);
  EXPECT_EQ(static_cast<bool>(Panel()), goesOn);
  EXPECT_EQ(ends, goesOn ? std::vector<std::string>{} : std::vector<std::string>{"close"});
}

INSTANTIATE_TEST_SUITE_P(Stages, StoryBattleEnd, testing::Values(BattleEnd{101, true}, BattleEnd{999, false}));

TEST_F(StoryStageActions, APettingSceneWhoseConditionIsNotMetEndsTheStory) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  for (const char* condition : {"HeroEvent_CleanHair", "HeroEvent_Unknown"}) {
    // The list of ends is kept by the fixture across both rounds, so without this the second round
    // would compare against two entries.
    ends.clear();
    Play(fmt::format("<PetFeelingTouchMeta><characterId>1</characterId><condition>{}</condition>"
                     "</PetFeelingTouchMeta>",
                     condition) +
         Talk("Akari", "Never seen."));
    test::StepFrames(3);
    // An unmet condition, known or unknown, ends the whole story as "complete", and the talk after
    // the petting step is not reached.
    EXPECT_EQ(ends, std::vector<std::string>{"complete"}) << condition;
    EXPECT_FALSE(Panel()) << condition;
  }
}

}  // namespace
}  // namespace vorda
