// The loading screen of a battle, and the heroes' appearance once it has closed.
#include "battle/stage/stage_loading_panel.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <cmath>

#include "battle/actors/move_set.h"
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/actor.h"
#include "battle/stage/stage_loading.h"
#include "battle/stage/team_prefs.h"
#include "design/global_design_config.h"
#include "design/stages/loading_cg_config.h"
#include "design/stages/stage_config.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "engine/ui/canvas/image.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/effects/effect_group.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The whole frames that a wait of `seconds` lasts.
int FramesOf(double seconds) { return static_cast<int>(std::ceil(seconds / test::kFrame - 1e-6)); }

float ClipTime(const Handle<Zaku>& hero) { return hero->MoveSet()->Actor()->GetCurrentClipTime(); }

/// The heroes' appearance effects that are showing.
size_t ShownSummonEffects() {
  size_t shown = 0;
  for (const Handle<EffectGroup>& group : engine::Scenes::FindComponents<EffectGroup>()) {
    if (group->GetGameObject()->Name().starts_with("battle_summon_effect")) ++shown;
  }
  return shown;
}

// The loading text counts up from 1 to 4 in whole steps over two seconds, again and again: each value stands for the
// time that rounds to it, so the first and the last stand half as long as the two between.
TEST(StageLoadingPanelTest, TheLoadingTextCountsUpInRoundedStepsEveryTwoSeconds) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<StageLoadingPanel> panel = ui->OpenWindow<StageLoadingPanel>();
  ASSERT_TRUE(panel);
  const std::pair<double, const char*> moments[] = {{0.2, "Loading"},   {0.2, "Loading."},   {0.8, "Loading.."},
                                                    {0.4, "Loading.."}, {0.3, "Loading..."}, {0.3, "Loading"}};
  for (const auto& [seconds, text] : moments) {
    test::StepSeconds(seconds);
    EXPECT_EQ(panel->txtLoading->Text(), text);
  }
}

TEST(StageLoadingPanelTest, ScriptsFindItsHookThatAnimatesTheHeroesAndItsFlag) {
  const engine::Class& panel = engine::GetClass("StageLoadingPanel");
  EXPECT_FALSE(panel.FindMethods("OnUpdateCallback").methods.empty());
  EXPECT_NE(panel.FindField("m_canUpdate"), nullptr);
}

// A script or hot-fix reaches the loading routines and the appearance on a loading screen, with their own parameters.
TEST(StageLoadingPanelTest, ScriptsReachItsRoutinesOnTheScreenWithTheirOwnParameters) {
  const engine::Class& panel = engine::GetClass("StageLoadingPanel");
  const std::pair<const char*, size_t> routines[] = {{"PreloadStage", 1}, {"PreloadArena", 0}, {"AppearOnTheStage", 2}};
  for (const auto& [name, parameters] : routines) {
    const auto found = panel.FindMethods(name).methods;
    ASSERT_EQ(found.size(), 1u) << name;
    EXPECT_FALSE(found[0]->Is(engine::Method::kStatic)) << name;
    EXPECT_EQ(found[0]->Parameters().size(), parameters) << name;
  }
}

// A draw of no picture is shown as it is drawn, as on the start-up's loading screen: the template's picture goes.
TEST(StageLoadingPanelTest, ADrawOfNoPictureClearsTheTemplates) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::ProvideTable("LoadingCG", "KN,S,N,N\nid,res,type,weight\n1,backdrops/night,1,0");
  LoadingCGConfig::InitOrReset(true);
  test::ExpectError("不合法的asset path []");  // the asset layer's word on a picture of no name
  const Handle<StageLoadingPanel> panel = ui->OpenWindow<StageLoadingPanel>();
  ASSERT_TRUE(panel);
  EXPECT_FALSE(panel->imgCG->GetSprite()) << "no picture drawn";
}

// A stage with a show: 0.3 s after the close, each heroine steps on 0.1 s after her effect and 0.05 s before the next;
// 0.2 s after the last the battle begins. Until then the engine steps nobody, so the appearance animates them.
TEST(StageLoadingPanelTest, TheHeroesAppearOnTheirTimelineAndAnimateUntilTheBattleBegins) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  test::StartBundles();
  const Handle<CBGameUIManager> ui = test::StartUi();
  StageConfig& stage = *StageConfig::_()->GetData(101);
  const int showType = stage.BattleShowType;
  stage.BattleShowType = 1;
  StageLoading::Instance()->StageConfig = &stage;
  TeamPrefs::_()->TeamID = 1;  // the veteran's team of three
  ui->OpenWindow<StageLoadingPanel>();
  StageLoading::Instance()->Enter(3);
  ASSERT_TRUE(test::StepUntil([&] { return FestraEngine::Instance() && !ui->GetPanel<StageLoadingPanel>(); }, 20));

  const std::vector<Handle<Zaku>> heroes = FestraEngine::heroList;
  ASSERT_EQ(heroes.size(), 3u);
  const Handle<FestraEngine> engine = FestraEngine::Instance();
  int frames = 0;
  int stillFrames = 0;
  size_t mostEffects = 0;
  while (!engine->gameLoaded() && frames < 200) {
    const bool wasOn = heroes[0]->GetGameObject()->IsActiveSelf();
    const float before = wasOn ? ClipTime(heroes[0]) : 0;
    test::StepFrames();
    ++frames;
    if (wasOn && ClipTime(heroes[0]) == before) ++stillFrames;
    mostEffects = std::max(mostEffects, ShownSummonEffects());
  }
  stage.BattleShowType = showType;
  EXPECT_EQ(frames, FramesOf(0.3) + 3 * (FramesOf(0.1) + FramesOf(0.05)) + FramesOf(0.2));
  EXPECT_EQ(stillFrames, 0) << "the first heroine animates in every frame from her entry to the battle";
  EXPECT_EQ(mostEffects, 3u) << "each heroine steps on in an effect of her own, although the screen has closed";
  EXPECT_EQ(ShownSummonEffects(), 0u) << "the effects are gone when the battle begins";
  for (const Handle<Zaku>& hero : heroes) EXPECT_TRUE(hero->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
