// The shows over a battle: the spirit who summons the heroines, and a heroine's line at a wave.
#include "battle/stage/battle_show_panel.h"

#include <gmock/gmock.h>

#include "design/heroes/painting_config.h"
#include "engine/scene/game_object.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Akari's battle portrait.
constexpr int kAkari = 101;

// Opens the panel afresh for each test. The fatal check in SetUp keeps a test body from running on
// a null handle.
class BattleShowPanelTest : public testing::Test {
 protected:
  void SetUp() override {
    panel = test::StartUi()->OpenWindow<BattleShowPanel>(false, false);
    ASSERT_TRUE(panel);
  }

  bool Shown() const { return panel->Source()->IsActiveSelf(); }

  Handle<BattleShowPanel> panel;
};

TEST_F(BattleShowPanelTest, TheSpiritSummonsTheHeroinesOnceAndTakesItsGlowAway) {
  int summoned = 0;
  // The callback may run many frames after this call returns, so the counter it captures has to
  // outlive the show.
  panel->PlaySummonEffect([&] { ++summoned; });
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(panel->m_linesNode->IsActiveSelf());
  ASSERT_TRUE(test::StepUntil([&] { return summoned > 0; }, 5)) << "the spirit's skill calls them";
  EXPECT_TRUE(panel->m_loopEffectObj->IsActiveSelf());
  EXPECT_TRUE(panel->m_summonEffectObj->IsActiveSelf());
  // Its skill ends, it waits and leaves: nothing summons a second time.
  ASSERT_TRUE(test::StepUntil([&] { return !panel->m_loopEffectObj->IsActiveSelf(); }, 5)) << "it leaves";
  EXPECT_EQ(summoned, 1);

  // A second show summons again, once.
  panel->PlaySummonEffect([&] { ++summoned; });
  // Steps a fixed time and does not stop at the first call, so a second call within the same show
  // would be counted too.
  test::StepSeconds(6);
  EXPECT_EQ(summoned, 2);
}

TEST_F(BattleShowPanelTest, ASpiritWithoutItsSkeletonSummonsTheHeroinesAtOnce) {
  panel->m_summonerSkeleton->skeletonDataAsset = nullptr;
  // The asset is cleared before the forced Initialize, so the rebuild finds nothing to build a
  // skeleton from.
  panel->m_summonerSkeleton->Initialize(true);
  int summoned = 0;
  panel->PlaySummonEffect([&] { ++summoned; });
  // No frame has been stepped, so the callback must have run inside PlaySummonEffect itself.
  EXPECT_EQ(summoned, 1) << "no animation would ever call them";
}

TEST_F(BattleShowPanelTest, ALineFitsItsBackgroundAndTheFirstLineHidesThePanelOnItsOwnTime) {
  panel->PlayLinesEffect(kAkari);
  EXPECT_TRUE(Shown());
  EXPECT_FALSE(panel->m_summonNode->IsActiveSelf());
  EXPECT_FALSE(panel->m_linesText->GetText().empty());
  // "error" is what PlayLinesAndVoice writes for a painting without lines, so this shows that a
  // real line was found for the id.
  EXPECT_NE(panel->m_linesText->GetText(), "error");
  const float text = panel->m_linesText->GetComponent<engine::RectTransform>()->SizeDelta().y;
  EXPECT_FLOAT_EQ(text, panel->m_linesText->PreferredHeight());
  // The background keeps 35 more than the text: a text 60 high gets a background of 95.
  EXPECT_FLOAT_EQ(panel->m_linesBGTrans->SizeDelta().y, text + 35);

  // A second line a second later does not put off the first one's end.
  test::StepSeconds(1);
  panel->PlayLinesEffect(kAkari);
  // The limit is 2 s from the second line and so 3 s from the first, the same limit the script
  // test below gives a single line.
  ASSERT_TRUE(test::StepUntil([&] { return !Shown(); }, 2));
  EXPECT_FALSE(Shown());
}

TEST_F(BattleShowPanelTest, ScriptsReachThePortraitsNodeAndEndALineOnTheLinesOwnTime) {
  panel->PlayLinesEffect(kAkari);
  VordaLua::Globals().Set("show", panel);
  const std::vector<Any> node = VordaLua::DoString(
      "vorda.CoroutineMgr.Instance():MyStartCoroutine(show:LinesAnimPlayFinished())\n"
      "return show.m_heroSkeletonTrans == show.m_heroSkeleton:GetTransform()");
  // The size is checked fatally because the next line indexes the result.
  ASSERT_EQ(node.size(), 1u);
  EXPECT_EQ(node[0].As<bool>(), true);
  EXPECT_TRUE(test::StepUntil([&] { return !Shown(); }, 3));
}

TEST_F(BattleShowPanelTest, APortraitWithoutItsSkeletonIsEmptiedWhereItStands) {
  // The portrait of an earlier line.
  panel->m_heroSkeleton->skeletonDataAsset = panel->m_summonerSkeleton->skeletonDataAsset;
  panel->m_heroSkeleton->Initialize(true);
  // Proves there is a portrait to lose, without which the check after ShowBattleSkeleton would
  // pass for nothing.
  ASSERT_TRUE(panel->m_heroSkeleton->GetSkeleton());
  panel->ShowBattleSkeleton(PaintingConfig{});
  EXPECT_FALSE(panel->m_heroSkeleton->GetSkeleton()) << "the last heroine's portrait is gone";
  // Only the skeleton goes; the node stays active, ready for the next portrait.
  EXPECT_TRUE(panel->m_heroSkeleton->GetGameObject()->IsActiveSelf());
}

TEST_F(BattleShowPanelTest, APaintingWithoutBattleLinesSaysError) {
  panel->PlayLinesEffect(0);
  EXPECT_TRUE(Shown());
  // Called directly with a default config, so the result does not depend on what id 0 finds.
  panel->PlayLinesAndVoice(PaintingConfig{});
  EXPECT_EQ(panel->m_linesText->GetText(), "error");
}

}  // namespace
}  // namespace vorda
