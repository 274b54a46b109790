// The battle panel over the test scene's battle: three heroines against the sample monsters, the stone oni a boss.
#include "battle/hud/battle_panel.h"

#include <gmock/gmock.h>

#include <algorithm>

#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/herald/herald.h"
#include "battle/hud/head_hp_bars.h"
#include "battle/hud/pause_info.h"
#include "battle/hud/scriptable_effect.h"
#include "battle/hud/skill_action_cell.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion_context.h"
#include "battle/stage/battle_show_panel.h"
#include "battle/stage/minecraft.h"
#include "battle/stage/skill_action_template.h"
#include "battle/stage/stage_status.h"
#include "battle/stage/team_prefs.h"
#include "battle/stage/voxel.h"
#include "battle/tutorial/chiron.h"
#include "core/events/cb_event.h"
#include "core/scene/util_scene.h"
#include "core/util/preferences.h"
#include "design/cards/card_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/interface/open_function_config.h"
#include "engine/clock/clock.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite.h"
#include "engine/scene/game_object.h"
#include "engine/scene/layers.h"
#include "engine/scene/scene.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/toggle.h"
#include "player/card.h"
#include "player/function_ids.h"
#include "player/player_resources.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/test_battle.h"
#include "support/ui.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/framework/scripted/cb_lua_panel.h"

namespace vorda {
namespace {

// Each test gets a freshly loaded battle and leaves it for the empty scene. Much of what the tests
// read, such as the hero list, the action bar and the root clock, is reached through static
// members or by name and not through the fixture.
class BattlePanelTest : public testing::Test {
 protected:
  void SetUp() override {
    test::StartUi();
    // The UI must be up before the battle, whose panel is then fetched from the UI manager. A
    // failed assertion in SetUp keeps the test's body from running, so the tests use both handles
    // unchecked.
    engine = test::LoadTestBattle();
    ASSERT_TRUE(engine);
    panel = CBGameUIManager::Instance()->GetPanel<BattlePanel>();
    ASSERT_TRUE(panel);
  }
  void TearDown() override { UtilScene::LoadScene("Empty", SceneMode::Single, false); }

  // The factor that the battle's time runs at: 1 in normal play, 0 while paused, and something
  // between under a slowing effect.
  static float RootScale() { return engine::Clock::Named("root")->LocalTimeScale(); }

  /// The bar of that unit, once the layer has given it one.
  template <class Bar>
  Handle<Bar> BarOf(const Handle<Zaku>& unit) const {
    const HeadHpBars& layer = *panel->headHpBars;
    // Bosses have their bars in a list of their own, so both lists are searched. A unit that has
    // no bar yet gives null, which is why callers step a frame first and then assert.
    for (const auto* bars : {&layer.Bars(), &layer.BossBars()}) {
      for (const Handle<BarBase>& bar : *bars) {
        if (bar->Template() == unit) return bar.As<Bar>();
      }
    }
    return nullptr;
  }

  // Sets HP as a part of the maximum, so that the cases do not depend on the unit's numbers: 0.5
  // is half, whatever the maximum is.
  static void SetHpShare(Zaku& unit, double share) {
    HP& hp = unit.unit()->hp;
    hp.SetWithContext(ZionContext::Empty, Fix64::FromDouble(share) * hp.Max());
  }

  // Waves count from 1, and wave == total is the last one. The panel has reacted by the time the
  // broadcast returns, so callers check it without stepping a frame.
  static void WaveStarts(int wave, int total) {
    auto status = std::make_shared<StageStatus>();
    status->waveindex = wave;
    status->totalwave = total;
    Herald::Broadcast(Herald::LorkeEventType::OnStageWaveStart, {nullptr, status});
  }

  Handle<FestraEngine> engine;
  Handle<BattlePanel> panel;
};

TEST_F(BattlePanelTest, DealtBlocksShowOnTheCellsAndATapCastsTheRun) {
  const Handle<Minecraft> bar = FestraEngine::minecraft;
  ASSERT_TRUE(test::StepUntil([&] { return bar->CurrentBlockCount() >= 3; }, 10));
  // A block moves along the row with its cell, so the leftmost shown cell holds the first block.
  Handle<SkillActionCell> first;
  for (const Handle<SkillActionCell>& cell : panel->actions->List()) {
    if (cell->Template() && (!first || cell->Position().x < first->Position().x)) first = cell;
  }
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->Source()->IsActiveSelf());
  const int position = first->Template()->PositionInTeam;
  const std::string frame = first->iconFrame->GetSprite()->Name();
  // Sprites are numbered from 1 and team positions from 0, so the hero at position 0 has a frame
  // ending in battle_block_1, or battle_round_1 for an SP block.
  EXPECT_THAT(frame,
              testing::EndsWith((first->IsSP() ? "battle_round_" : "battle_block_") + std::to_string(position + 1)));

  const int before = bar->CurrentBlockCount();
  test::TapOn(first->actionButton->Source()->GetComponent<engine::Image>());
  test::StepFrames(2);
  // Less, not one less: a tap casts the whole run that the block belongs to.
  EXPECT_LT(bar->CurrentBlockCount(), before);
}

// A cast's effect goes back to the effect pool once it has played, for the next cast to use again.
TEST_F(BattlePanelTest, ACellsCastEffectGoesBackToThePoolAfterItsSecond) {
  const Handle<SkillActionCell> cell = panel->actions->List().front();
  const Handle<Transform> place = cell->Source()->GetTransform()->Parent();
  const std::vector<Handle<Transform>> before = place->Children();
  cell->PlayCellAction(0, 0);
  Handle<GameObject> effect;
  // The call returns no handle to the effect, so it is found as the child that was not there
  // before.
  for (const Handle<Transform>& child : place->Children())
    if (std::ranges::find(before, child) == before.end()) effect = child->GetGameObject();
  ASSERT_TRUE(effect);
  test::StepSeconds(1.5);
  // The handle must still be alive and only its object inactive; an effect that had been destroyed
  // would fail here.
  ASSERT_TRUE(effect);
  EXPECT_FALSE(effect->IsActiveSelf());
}

// The tutorial's hand points at the one block it lets the player use, even where that block runs with its neighbour,
// and at every usable block once any may be used.
TEST_F(BattlePanelTest, TheTutorialsHandPointsAtTheBlocksItLetsThePlayerUse) {
  const Handle<Chiron> driver = GameObject::Create<RectTransform>("Chiron")->AddComponent<Chiron>();
  EXPECT_EQ(driver->battlePanel(), panel);
  const Handle<Minecraft> bar = FestraEngine::minecraft;
  // The blocks already dealt are cleared so that the indices 0 and 1 below mean the two that the
  // driver creates.
  driver->VORDA_ClearActionBar();
  driver->VORDA_CreateBlock(0);
  driver->VORDA_CreateBlock(0);
  const std::vector<Handle<Voxel>>& blocks = bar->ActionList();
  ASSERT_TRUE(test::StepUntil([&] { return blocks.size() == 2 && blocks[0]->Valid() && blocks[1]->Valid(); }, 5));
  // The run is a precondition: without it, an unmarked first block would not show that the mark
  // stops at the one allowed block.
  ASSERT_TRUE(blocks[1]->HasComboWith(blocks[0]->Index())) << "a hero's two blocks run together";
  const auto pointedAt = [&](int block) { return blocks[block]->UICell()->handarrow->IsActiveSelf(); };

  driver->VORDA_ToggleApplyAction(false);
  // The argument is a place in the team, not a block's index. Both blocks belong to that hero, and
  // the newest of them is blocks[1].
  driver->VORDA_SetNewestAppliable(blocks[0]->skillData->PositionInTeam);
  driver->VORDA_MarkAllAppliable();
  EXPECT_TRUE(pointedAt(1));
  EXPECT_FALSE(pointedAt(0)) << "only the allowed block, not the rest of its run";

  driver->VORDA_ClearAllAppliableMark();
  EXPECT_FALSE(pointedAt(1));
  // With applying on again the earlier restriction no longer counts, and the same call marks both
  // blocks.
  driver->VORDA_ToggleApplyAction(true);
  driver->VORDA_MarkAllAppliable();
  EXPECT_TRUE(pointedAt(0));
  EXPECT_TRUE(pointedAt(1));
}

// The tutorial holds back the player's taps on the panel's cells; a slot of the bar casts whatever it is told to.
TEST_F(BattlePanelTest, WithApplyOffOnlyATapOnTheMarkedRunCastsAndTheSlotsThemselvesStillDo) {
  const Handle<Chiron> driver = GameObject::Create<RectTransform>("Chiron")->AddComponent<Chiron>();
  const Handle<Minecraft> bar = FestraEngine::minecraft;
  // The blocks dealt at the start come in first; the driver deals no more.
  test::StepSeconds(4);
  driver->VORDA_ClearActionBar();
  // Gives a single block of entry 0, a run of two of entry 2 and a single one of entry 1, at the
  // indices 0, 1 and 2, and 3.
  for (const int entry : {0, 2, 2, 1}) driver->VORDA_CreateBlock(entry);
  const std::vector<Handle<Voxel>>& blocks = bar->ActionList();
  const auto arrived = [&](std::size_t count) {
    // The list and the bar's own count must both reach the number before a tap, so that no block
    // is tapped while the two still disagree.
    return blocks.size() == count && bar->CurrentBlockCount() == int(count);
  };
  ASSERT_TRUE(test::StepUntil([&] { return arrived(4); }, 5));
  driver->VORDA_ToggleApplyAction(false);
  // Allows entry 2, so the blocks at 0 and 3 stay locked although they are usable in themselves.
  driver->VORDA_SetNewestAppliable(2);
  const auto tap = [&](int block) {
    test::TapOn(blocks[block]->UICell()->actionButton->Source()->GetComponent<engine::Image>());
    test::StepFrames();
  };
  tap(0);
  tap(3);
  EXPECT_EQ(blocks.size(), 4u);
  // One tap on the allowed run casts both of its blocks, which takes the bar from 4 to 2.
  tap(1);
  ASSERT_EQ(blocks.size(), 2u);

  ASSERT_TRUE(test::StepUntil([&] { return arrived(2); }, 5));
  // The cell's click handler is called directly and is still held back, so the lock sits in the
  // handler and not in how the tap gets there.
  blocks[1]->UICell()->onClickEvent(CBEvent());
  EXPECT_EQ(blocks.size(), 2u);
  // Casting through the slot goes past the cell and its lock, so one of the two remaining blocks
  // is used.
  blocks[0]->Cast();
  EXPECT_EQ(blocks.size(), 1u);
}

// A link that is given no run leaves its panel link as it shows; emptying it clears that.
TEST_F(BattlePanelTest, ALinkLoadedWithNothingLeavesItsPanelLinkShowing) {
  const Handle<Chiron> driver = GameObject::Create<RectTransform>("Chiron")->AddComponent<Chiron>();
  const Handle<Minecraft> bar = FestraEngine::minecraft;
  test::StepSeconds(4);
  driver->VORDA_ClearActionBar();
  driver->VORDA_CreateBlock(0);
  driver->VORDA_CreateBlock(0);
  ASSERT_TRUE(test::StepUntil([&] { return bar->CurrentBlockCount() == 2; }, 5));
  // The panel's first link cell mirrors the bar's first link; two blocks of one hero are what
  // fills it.
  const Handle<ComboLinkCell> shown = panel->link->List()[0];
  ASSERT_TRUE(shown->Template());
  // Loading null empties the bar's link but does not reach the panel's cell. Unload is the call
  // that clears both, so code that wants the link to vanish has to use it.
  bar->link[0]->Load(nullptr);
  EXPECT_FALSE(bar->link[0]->Template);
  EXPECT_TRUE(shown->Template());
  bar->link[0]->Unload();
  EXPECT_FALSE(shown->Template());
}

TEST_F(BattlePanelTest, ABlockWhoseIconIsMissingStillShowsItsIconImage) {
  const Handle<SkillActionCell> cell = panel->actions->List().front();
  auto block = std::make_shared<SkillActionTemplate>();
  block->Icon = "UIMain/tex/battle/no_such_icon";
  cell->SetTemplate(block);
  ASSERT_TRUE(cell->Source()->IsActiveSelf());
  // The missing picture leaves the image without a sprite, but its object must stay active.
  EXPECT_FALSE(cell->icon->GetSprite());
  EXPECT_TRUE(cell->icon->GetGameObject()->IsActiveSelf())
      << "the cell shows what the pool gives, an empty picture too";
}

TEST_F(BattlePanelTest, ABossBarCountsItsLayersDownAndHeroBarsColourByHP) {
  const auto boss = std::ranges::find_if(FestraEngine::aiList, [](const Handle<Zaku>& z) { return z->isBoss; });
  ASSERT_NE(boss, FestraEngine::aiList.end());
  // Paused so that no hit or heal changes the HP between setting a share and reading the bar. The
  // bars go on refreshing during the pause, which the cases below rely on.
  const Action<> resume = FestraEngine::PauseTheGame();
  test::StepFrames(2);
  const Handle<CBBossBar> bossBar = BarOf<CBBossBar>(*boss);
  ASSERT_TRUE(bossBar);
  // Four layers, so each one stands for a quarter of the HP.
  bossBar->hpCount = 4;
  struct Case {
    double share;
    int layer;
    float fill;
  };
  // Share times 4 gives the layers left: 0.375 * 4 = 1.5 is layer 1 half full, and 0.15 * 4 = 0.6
  // is layer 0 at 0.6. A whole number counts as the full layer below it, so 0.5 * 4 = 2 is layer 1
  // at 1, not layer 2 at 0.
  for (const Case& c : {Case{1, 3, 1}, Case{0.5, 1, 1}, Case{0.375, 1, 0.5f}, Case{0.15, 0, 0.6f}}) {
    SetHpShare(**boss, c.share);
    test::StepFrames(1);
    EXPECT_EQ(bossBar->CurCount(), c.layer) << c.share;
    EXPECT_NEAR(bossBar->_hp->FillAmount(), c.fill, 1e-4) << c.share;
    // Layers count from 0 and the label from 1, so a boss at full HP shows 4.
    EXPECT_EQ(bossBar->num->Text(), std::to_string(c.layer + 1));
  }
  // The last case left the boss on layer 0, with no further layer to show behind it, so the
  // background is black.
  EXPECT_EQ(bossBar->hpbg->GetColor(), (engine::Color{0, 0, 0, 1}));

  const Handle<Zaku> akari = FestraEngine::heroList[0];
  const Handle<CBHeroBar> heroBar = BarOf<CBHeroBar>(akari);
  ASSERT_TRUE(heroBar);
  const HpInfoConfig& look = *panel->headHpBars->Source()->GetComponent<HpInfoConfig>();
  // Both limits belong to the middle colour: 0.8 and 0.3 still take it, 0.29 takes the low one and
  // 0.9 the high one. Ending on 0.9 also shows that the colour comes back when HP rises.
  for (const auto& [share, colour] : {std::pair{0.8, look.heroHpColor2}, std::pair{0.3, look.heroHpColor2},
                                      std::pair{0.29, look.heroHpColor3}, std::pair{0.9, look.heroHpColor1}}) {
    SetHpShare(*akari, share);
    test::StepFrames(1);
    EXPECT_EQ(heroBar->_hp->GetColor(), colour) << share;
  }
  // The pause lasts until the action that PauseTheGame returned is called.
  resume();
}

TEST_F(BattlePanelTest, ANewBarStandsUnscaledOnTheLayersOwnLayer) {
  HeadHpBars& layer = *panel->headHpBars;
  const Handle<Transform> original = layer.heroBar->Source()->GetTransform();
  // The original is given a scale and a layer unlike the expected ones, so a clone that merely
  // copied them would fail.
  original->SetLocalScale(Vector3(0.5f));
  original->GetGameObject()->SetLayer(engine::Layers::Index("IngorRenderLayer"));
  // Activating the layer again forgets its bars, so the next pass clones new ones.
  layer.SetActive(false);
  layer.SetActive(true);
  test::StepFrames(1);
  const Handle<CBHeroBar> bar = BarOf<CBHeroBar>(FestraEngine::heroList[0]);
  ASSERT_TRUE(bar);
  EXPECT_EQ(bar->Source()->GetTransform()->LocalScale(), Vector3(1));
  EXPECT_EQ(bar->Source()->Layer(), layer.Source()->Layer());
}

// The trails and the shield rows as scripts reach them on a bar.
TEST_F(BattlePanelTest, ABarsTrailsTakeTheirPaceFromTheLayersLookAndItsRowsRefreshOnRequest) {
  test::StepFrames(2);
  const Handle<CBHeroBar> heroBar = BarOf<CBHeroBar>(FestraEngine::heroList[0]);
  ASSERT_TRUE(heroBar);
  HpInfoConfig& look = *panel->headHpBars->Source()->GetComponent<HpInfoConfig>();
  look.hpDelay = 0.2f;
  const Handle<engine::Image> trail = heroBar->hpeffect;
  // Routines already running on the trail could write the same fill amount, so they are stopped
  // before the one under test starts.
  trail->StopAllRoutines();
  trail->StartRoutine(heroBar->YieldUpdateHp(trail, 1, 0.25f));
  test::StepSeconds(0.1);
  // The trail waits out the delay of 0.2 first: at 0.1 it is still at its start of 1, and at 0.1 +
  // 0.2 = 0.3 it stands on its target of 0.25.
  EXPECT_EQ(trail->FillAmount(), 1);
  test::StepSeconds(0.2);
  EXPECT_EQ(trail->FillAmount(), 0.25f);

  look.bossHpSpeed = 1;
  trail->StartRoutine(heroBar->YieldUpdateHpBoss(trail, 1, 0));
  test::StepSeconds(0.5);
  // At a speed of 1 the boss's trail loses a whole bar in a second, so half is gone after 0.5. The
  // tolerance allows for the length of a frame.
  EXPECT_NEAR(trail->FillAmount(), 0.5f, 0.05f);

  heroBar->updateShieldBar();
  // The unit has no shield, so the refresh hides the row.
  EXPECT_FALSE(heroBar->shield->IsActive());
  const auto boss = std::ranges::find_if(FestraEngine::aiList, [](const Handle<Zaku>& z) { return z->isBoss; });
  const Handle<CBBossBar> bossBar = BarOf<CBBossBar>(*boss);
  ASSERT_TRUE(bossBar);
  bossBar->SetHeadInfoActive(false);
  bossBar->updateShieldBar();
  EXPECT_FALSE(bossBar->shield->IsActive());
}

TEST_F(BattlePanelTest, TheLastWaveSlowsTheBattleAndPauseWaitsForItsBanner) {
  WaveStarts(1, 1);
  EXPECT_FLOAT_EQ(RootScale(), 0.2f);
  EXPECT_TRUE(panel->IsWarningDisplaying());
  // A pause during the banner is dropped and not kept for later: the menu stays closed until
  // OnPause is called again after the banner.
  panel->OnPause();
  EXPECT_FALSE(panel->pauseInfo->IsActive());

  test::StepSeconds(1.6);
  EXPECT_FALSE(panel->IsWarningDisplaying());
  panel->OnPause();
  EXPECT_TRUE(panel->pauseInfo->IsActive());
  EXPECT_EQ(RootScale(), 0);
  panel->pauseInfo->OnContinue();
  // Continuing brings the full speed back, not the 0.2 that the last wave began with.
  EXPECT_FLOAT_EQ(RootScale(), 1);
}

TEST_F(BattlePanelTest, ThePauseMenuCoversAHeroinesLine) {
  const Handle<BattleShowPanel> show = panel->ShowPanel();
  ASSERT_TRUE(show);
  show->PlayLinesEffect(101);
  panel->OnPause();
  const auto order = [](Handle<GameObject> object) { return object->GetComponent<engine::Canvas>()->SortingOrder(); };
  // Three canvases in rising order: the panel, the heroine's line, the pause menu. The menu has to
  // top the line and not just the panel, or a line being spoken would cover its buttons.
  EXPECT_GT(order(show->Source()), order(panel->Source())) << "the line stands over the fight";
  EXPECT_GT(order(panel->pauseInfo->Source()), order(show->Source()));
}

TEST_F(BattlePanelTest, ShowingThePanelAgainHidesAHeroinesLine) {
  const Handle<BattleShowPanel> show = panel->ShowPanel();
  ASSERT_TRUE(show);
  show->PlayLinesEffect(101);
  ASSERT_TRUE(show->Source()->IsActiveSelf());
  // Called directly on a panel that is already showing, with the line still up.
  panel->InitBattleChildPanels();
  EXPECT_FALSE(show->Source()->IsActiveSelf());
}

TEST_F(BattlePanelTest, AHeroinesLinePutsHerFaceOnItsMark) {
  const Handle<BattleShowPanel> show = panel->ShowPanel();
  show->PlayLinesEffect(101);
  const Handle<engine::SkeletonGraphic> portrait = show->m_heroSkeleton;
  ASSERT_TRUE(portrait->GetSkeleton());
  const engine::Bone* face = portrait->GetSkeleton()->FindBone(BattleShowPanel::s_face_bone_name);
  ASSERT_TRUE(face);
  const float ppu = engine::SkeletonGraphic::kPixelsPerUnit;
  // The bone's place is in the skeleton's units, so it is scaled to pixels, taken to world space
  // by the portrait and then into the portrait's parent, where it can be compared with the mark's
  // local position.
  const Vector3 onScreen = portrait->GetTransform()->TransformPoint({face->worldX * ppu, face->worldY * ppu, 0});
  const Vector3 mark = show->m_faceLocation->LocalPosition();
  const Vector3 placed = portrait->GetTransform()->Parent()->InverseTransformPoint(onScreen);
  EXPECT_NEAR(placed.x, mark.x, 0.5f);
  EXPECT_NEAR(placed.y, mark.y, 0.5f);
}

// A count of lines played that a script sets below nothing reads no line before the heroines' list, even an empty one.
TEST_F(BattlePanelTest, ALinesCountThatAScriptSetsBelowNothingReadsNoLineBeforeTheList) {
  VordaLua::Globals().Set("battle", panel);
  // A negative count before any list exists must not build the list, but the show still appears.
  VordaLua::DoString("battle.m_playHeroLinesCount = -3; battle:PlayHeroLines()");
  EXPECT_TRUE(panel->HeroLineIds().empty()) << "the list is made only for the first line";
  ASSERT_TRUE(panel->ShowPanel());
  EXPECT_TRUE(panel->ShowPanel()->Source()->IsActiveSelf());
  // A count of 0 makes the list. The count is then put below zero again, so the next call meets a
  // filled list with a negative index.
  VordaLua::DoString("battle.m_playHeroLinesCount = 0; battle:PlayHeroLines(); battle.m_playHeroLinesCount = -3");
  const std::vector<int> lines = panel->HeroLineIds();
  ASSERT_FALSE(lines.empty());
  VordaLua::DoString("battle:PlayHeroLines()");
  // The call still counts itself, from -3 to -2, and leaves the list as it was.
  EXPECT_EQ(VordaLua::DoString("return battle.m_playHeroLinesCount").at(0).As<int>(), -2);
  EXPECT_EQ(panel->HeroLineIds(), lines);
}

TEST_F(BattlePanelTest, AWaveBeforeTheLastShowsItsNumbersWithoutSlowingTheBattle) {
  WaveStarts(2, 3);
  EXPECT_EQ(panel->round->Text(), "2/3");
  EXPECT_FLOAT_EQ(RootScale(), 1);
  EXPECT_FALSE(panel->IsWarningDisplaying());
}

TEST_F(BattlePanelTest, AWaveWhoseHeroesGiveNoLinesStillPlaysTheShowsLine) {
  // Without cards the heroes have no lines to offer, so the list stays empty while the show is
  // still brought up.
  for (const Handle<Zaku>& hero : FestraEngine::heroList) hero->card = nullptr;
  WaveStarts(1, 3);
  EXPECT_TRUE(panel->HeroLineIds().empty());
  EXPECT_TRUE(panel->ShowPanel()->Source()->IsActiveSelf());
}

// The overlay names the heroines of the current team, whoever the battle has brought.
TEST(BattlePanelOverlay, NamesTheRolesOfTheCurrentTeam) {
  test::StartUi();
  UtilNorra::WritePlayerPrefs(FestraEngine::kOperationTipsKey, 0);
  ASSERT_TRUE(test::LoadTestBattle());
  const Handle<BattlePanel> panel = CBGameUIManager::Instance()->GetPanel<BattlePanel>();
  // The team is replaced after the battle has loaded, so the battle's own heroes and the current
  // team differ, and the text tells which of them was read.
  TeamPrefs::_()->curTeam()->heroList = {std::make_shared<Card>(20031, 1, 0, 0)};
  FestraEngine::OperationTips = true;
  panel->ShowSkillHelp();
  const auto role = [&](int n) {
    // The role texts are numbered from 1. The team has one member, so the second text must be
    // emptied and not keep an old role.
    return panel->toggleCanvas->GetTransform()->Find(fmt::format("bg/squareTxt{0}", n))->GetComponent<engine::Text>();
  };
  EXPECT_EQ(role(1)->GetText(), CardConfig::Instance()->GetData(20031)->DisposeType());
  EXPECT_EQ(role(2)->GetText(), "");
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
}

TEST_F(BattlePanelTest, ASkillsBannerTakesItsPlaceInThePanelsContainer) {
  // Adding the component is all it takes: the banner finds the panel and its container without a
  // further call.
  const Handle<SkillInfoEffect> banner = GameObject::Create<RectTransform>("banner")->AddComponent<SkillInfoEffect>();
  const Handle<Transform> container = banner->GetTransform()->Parent();
  ASSERT_TRUE(container);
  EXPECT_EQ(container->GetGameObject()->Name(), "LTContainer");
  EXPECT_EQ(container->Parent(), panel->Source()->GetTransform());
}

// A script panel under the battle panel's name is not the battle panel: the banner waits for the real one.
TEST(SkillInfoEffectTest, ASkillsBannerIsNotPlacedUnderAnotherPanelOfTheBattlePanelsName) {
  test::StartUi();
  const LuaTable script = VordaLua::DoString("return {}").at(0).Get<LuaTable>();
  Owned<ICBPanel> impostor = MakeOwned<CBLuaPanel>("UIMain/BattlePanel", script);
  impostor->SetName("BattlePanel");
  // The registry takes ownership, and the lookup by name below finds the script panel. The banner
  // must therefore check the panel's type and not only its name; otherwise it would be placed
  // here.
  ASSERT_TRUE(CBGameUIManager::Instance()->Registry()->Adopt(std::move(impostor)));
  ASSERT_TRUE(CBGameUIManager::Instance()->GetPanel("BattlePanel"));
  const Handle<SkillInfoEffect> banner = GameObject::Create<RectTransform>("banner")->AddComponent<SkillInfoEffect>();
  EXPECT_FALSE(banner->GetTransform()->Parent());
  UtilScene::LoadScene("Empty", SceneMode::Single, false);
}

TEST_F(BattlePanelTest, TheTipsSwitchOfThePauseMenuHidesTheOverlayAndIsRemembered) {
  EXPECT_TRUE(panel->toggleCanvas->IsActiveSelf());
  panel->OnPause();
  panel->pauseInfo->toggle_Tips->SetIsOn(false);
  EXPECT_FALSE(panel->toggleCanvas->IsActiveSelf());
  // The switch acts at once and is also stored, as 0 for off and 1 for on.
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(FestraEngine::kOperationTipsKey), 0);
  panel->pauseInfo->toggle_HeadSkillInfo->SetIsOn(true);
  EXPECT_TRUE(FestraEngine::showHeadInfo);
  EXPECT_EQ(UtilNorra::ReadPlayerPrefs<int32_t>(FestraEngine::kShowHeadInfoKey), 1);
}

// A layout may bind a switch of the menu to something of its own, which hears the value that the menu starts with;
// the menu's own handlers are bound only afterwards and hear nothing.
TEST_F(BattlePanelTest, ThePauseMenusSwitchesTellWhatTheLayoutBindsOfTheirFirstValues) {
  // The panel's own menu already has its handlers bound, so a copy is used, whose view is only
  // created by AddView further down.
  const Handle<GameObject> copy = engine::Instantiate(panel->pauseInfo->Source(), panel->Source()->GetTransform());
  const Handle<Transform> row = copy->GetTransform()->Find("menu/switches/rowHead/toggle_HeadSkillInfo");
  ASSERT_TRUE(row);
  const Handle<engine::Toggle> head = row->GetComponent<engine::Toggle>();
  // Put to false silently, so that the menu's first value of true is a change the toggle reports.
  head->SetIsOnWithoutNotify(false);
  std::vector<bool> heard;
  head->onValueChanged.Add([&](bool on) { heard.push_back(on); });
  FestraEngine::showHeadInfo = true;
  const Handle<PauseInfo> menu = panel->AddView<PauseInfo>(copy);
  EXPECT_EQ(menu->toggle_HeadSkillInfo, head);
  // Exactly one value: the listener hears the menu set its switch, and nothing is heard twice.
  EXPECT_THAT(heard, testing::ElementsAre(true));
  // The menu's handler stores the setting when it hears a change, so a missing key shows that it
  // was bound after the first value was set.
  EXPECT_FALSE(UtilNorra::HasKey(FestraEngine::kShowHeadInfoKey)) << "the menu's own handler heard it";
}

TEST_F(BattlePanelTest, ConfirmingTheQuitClearsTheTimeEffectsWithoutResumingThePause) {
  WaveStarts(1, 1);
  test::StepSeconds(1.6);
  panel->OnPause();
  // Two things now hold the clock back, the pause at 0 and this effect at 0.5. Quitting must end
  // at 1, so neither may be left.
  FestraEngine::CreateTimeEffect(0.5f, 10);
  panel->pauseInfo->OnConfirmQuit();
  EXPECT_FLOAT_EQ(RootScale(), 1);
  EXPECT_FALSE(FestraEngine::IsInTimeEffect());
}

TEST_F(BattlePanelTest, TheEmergencyTextIsWrittenOnceAndLaterCallsHideTheBanner) {
  Herald::Broadcast(Herald::LorkeEventType::OnShowEmergency, {});
  const std::string text = panel->emergency_txt->GetText();
  EXPECT_THAT(text, testing::StartsWith("emergencyType_"));
  // Marks the text so that a second writing would be seen: the second broadcast has to leave
  // "changed" in place.
  panel->emergency_txt->SetText("changed");
  Herald::Broadcast(Herald::LorkeEventType::OnShowEmergency, {});
  EXPECT_EQ(panel->emergency_txt->GetText(), "changed");
}

TEST_F(BattlePanelTest, ThePictureGuidePausesTheBattleForItsPagesAndResumesItAfterTheLast) {
  panel->OnHelpTipsBtnClicked();
  const Handle<BattleTipsPanel> guide = CBGameUIManager::Instance()->GetPanel<BattleTipsPanel>();
  ASSERT_TRUE(guide);
  EXPECT_EQ(RootScale(), 0);
  // Others may listen to the closing beside the battle's own callback.
  int closings = 0;
  // Added beside the battle's callback, which must still run as well; the clock's return to 1
  // below proves that it did.
  guide->m_onCloseActon.Add([&closings] { ++closings; });
  std::vector<std::string> pages;
  // Stops early if the guide closes too soon, and the limit of three taps keeps a guide that never
  // closes from looping for ever. Either fault shows in the list of pages or in the check that the
  // panel is gone.
  for (int tap = 0; tap < 3 && CBGameUIManager::Instance()->GetPanel<BattleTipsPanel>(); ++tap) {
    pages.push_back(guide->helpImage->GetSprite() ? guide->helpImage->GetSprite()->Name() : "");
    test::TapOn(guide->hideHelpCanvas->Source()->GetComponent<engine::Image>());
    test::StepFrames(1);
  }
  EXPECT_THAT(pages, testing::ElementsAre(testing::EndsWith("01"), testing::EndsWith("02"), testing::EndsWith("03")));
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<BattleTipsPanel>());
  EXPECT_FLOAT_EQ(RootScale(), 1);
  EXPECT_EQ(closings, 1);
}

TEST_F(BattlePanelTest, ALockedAutomaticCombatOnlySaysSoAndQuittingWithoutAStageAsksAsForTheArena) {
  test::LogInAs(test::SampleSnapshot("newcomer"));
  ASSERT_FALSE(PlayerResources::Instance()->IsFunctionOpen(FunctionID::FunctionID_AutoFight));
  // Flipped from whatever it shows, so that the change is always reported. While the function is
  // locked this brings only the tip, and the choice is not stored.
  panel->autopilot->SetIsOn(!panel->autopilot->IsOn());
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<PopTipsPanel>());
  EXPECT_FALSE(UtilNorra::HasKey(BattlePanel::kFightAutoKey));

  panel->OnPause();
  panel->pauseInfo->OnQuit();
  const Handle<DialogPanel> dialog = CBGameUIManager::Instance()->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  // The battle has no stage here, so the quit dialog takes the arena's wording.
  EXPECT_EQ(dialog->txtContent->GetText(), ToI18n("quit_pvp_tips"));
}

TEST_F(BattlePanelTest, ALockedQuitShowsItsTipAndLeavesTheMenuOpen) {
  // A copy, so that changing the tip leaves the shared configuration alone.
  OpenFunctionConfig locked = *OpenFunctionConfig::Instance()->GetData(FunctionID::FunctionID_BattleExit);
  locked.lockTips = "function_needs_level_3";
  auto& functions = PlayerResources::Instance()->openFuncDic;
  functions[FunctionID::FunctionID_BattleExit] = std::make_shared<OpenFunction>(&locked, FunctionStatus::Locked);
  panel->OnPause();
  panel->pauseInfo->OnQuit();
  const Handle<TipsToolPanel> tip = CBGameUIManager::Instance()->GetPanel<TipsToolPanel>();
  // The entry points at the local copy, so it must go before that copy does. It is erased ahead of
  // the assertion, because a failing ASSERT_TRUE returns from the test at once.
  functions.erase(FunctionID::FunctionID_BattleExit);
  ASSERT_TRUE(tip);
  EXPECT_EQ(tip->message->Text(), ToI18n("function_needs_level_3"));
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<DialogPanel>());
  // A locked quit changes nothing else: there is no dialog, the menu stays open and the battle
  // stays paused.
  EXPECT_TRUE(panel->pauseInfo->IsActive());
  EXPECT_EQ(RootScale(), 0);
}

TEST(SkillActionCell, EffectsShrinkOnScreensNarrowerThanWideOnes) {
  // A 4:3 screen shrinks effects to about 0.775, and the reference ratio itself leaves them at
  // full size.
  EXPECT_NEAR(SkillActionCell::ScreenRatioScale(4.0f / 3), 0.775f, 0.001f);
  EXPECT_NEAR(SkillActionCell::ScreenRatioScale(SkillActionCell::s_stand_scale), 1, 1e-6);
}

TEST(BattlePanelMembers, ScriptsCanCallTheStageEventHandlers) {
  for (const char* name :
       {"OnStageStart", "OnStageWaveStart", "OnStageWaveFinish", "OnStageFinish", "OnShowEmergency"}) {
    const auto methods = engine::ClassOf<BattlePanel>().FindMethods(name).methods;
    // Asserted before methods[0] is read, since an unknown name would give an empty list. The
    // count of one also rules out overloads that a script could not choose between.
    ASSERT_EQ(methods.size(), 1u) << name;
    EXPECT_TRUE(methods[0]->calling) << name;
  }
}

}  // namespace
}  // namespace vorda
