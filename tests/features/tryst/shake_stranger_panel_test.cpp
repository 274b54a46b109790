// The tryst screen's end of a meeting: what it floats, and when.
#include "features/tryst/shake_stranger_panel.h"

#include <gtest/gtest.h>

#include "battle/stage/stage_cfg.h"
#include "core/time/coroutine_mgr.h"
#include "design/home/tryst_configs.h"
#include "engine/object/reflection.h"
#include "engine/render/renderer.h"
#include "engine/ui/widgets/slider.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/effect_loading.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// The tip is looked for twice: straight after the closing callback, when it must be missing, and
// one frame later. A tip opened at once and a tip never opened would each fail one of these
// checks.
TEST(TrystScreen, TheEndOfAMeetingFloatsItsActivityGainFromTheNextFrame) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  panel->m_TryC = *TrystConfig::_()->Rows().begin();
  panel->meetingOver = false;
  panel->YaoYueCloseCallback(nullptr);
  EXPECT_FALSE(ui->GetPanel<PopTipsPanel>()) << "the gain floats as a tip that waits for the next frame";
  test::StepFrames(1);
  EXPECT_TRUE(ui->GetPanel<PopTipsPanel>());
}

// Scripts reach these steps by name through reflection. Exactly one match per name means that
// there is no overload to choose between, and a method that is not static needs the panel itself
// to be called on.
TEST(TrystScreen, ScriptsReachEachTimedStepOfTheMeeting) {
  const auto& screen = engine::ClassOf<ShakeStrangerPanel>();
  for (const char* step : {"StartPlayAnimation", "AnimationFinish", "StartImageLove", "WaitAnimation", "PlayeTips"}) {
    const auto methods = screen.FindMethods(step).methods;
    ASSERT_EQ(methods.size(), 1u) << step;
    EXPECT_FALSE(methods[0]->Is(engine::Method::kStatic)) << step << " is the screen's own";
  }
}

// The heart keeps the order of the effects over everything when the screen is sorted again over another panel, as a
// later tryst shows it again.
TEST(TrystScreen, TheHeartKeepsItsOrderWhenTheScreenIsSortedAgain) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  // Opened first so that the tryst screen comes up over it; closing it later is what gives the
  // screen another canvas order.
  ui->OpenWindow("PrincessDailyPanel");
  test::StepFrames(2);
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  panel->m_TryC = *TrystConfig::_()->Rows().begin();
  CoroutineMgr::Instance()->MyStartCoroutine(panel->StartImageLove());
  test::StepSeconds(1);
  const auto heart = panel->ImageLove->GetGameObject()->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_FALSE(heart.empty());
  std::vector<int> orders;
  // The same renderer list is read again after the sorting, so index i means one renderer both
  // times.
  for (const auto& renderer : heart) orders.push_back(renderer->sortingOrder);
  ui->CloseWindow("PrincessDailyPanel");
  panel->UpdateOrder();
  for (size_t i = 0; i < heart.size(); ++i) {
    // Equality alone would also hold for a heart that was never raised, so the order must lie near
    // the global effects as well.
    EXPECT_GT(heart[i]->sortingOrder, StageCfg::GlobalEffect - 10) << i;
    EXPECT_EQ(heart[i]->sortingOrder, orders[i]) << i;
  }
}

// An effect that the loader makes follows its canvas when the screen is sorted again, whatever its flags say; only the
// heart, which the meeting places itself, stays where it was put.
TEST(TrystScreen, AnEffectTheLoaderMakesFollowsTheScreenWhateverItsFlags) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  ui->OpenWindow("PrincessDailyPanel");
  test::StepFrames(2);
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  // The effect hangs from the same ImageLove object under which the heart's renderers are found,
  // so its place in the scene cannot be what sets the two apart.
  const Handle<GameObject> effect = UtilGame::LoadEffect("effect/prefabe/qipao_sd_xin_t_equals_3000",
                                                         panel->ImageLove->GetGameObject(), nullptr, 1, false, false);
  ASSERT_TRUE(effect);
  const auto renderers = effect->GetComponentsInChildren<engine::Renderer>(true);
  ASSERT_FALSE(renderers.empty());
  const int before = renderers[0]->sortingOrder;
  const int canvasBefore = panel->baseCanvasSortingOrder();
  ui->CloseWindow("PrincessDailyPanel");
  panel->UpdateOrder();
  // If the canvas kept its order, both differences below would be 0 and an effect that ignores the
  // sorting would pass.
  ASSERT_NE(panel->baseCanvasSortingOrder(), canvasBefore);
  // Shifts are compared and not orders: if the canvas went from 300 to 200, a renderer at 305
  // would have to end at 205.
  EXPECT_EQ(renderers[0]->sortingOrder - before, panel->baseCanvasSortingOrder() - canvasBefore);
}

// Without a story the meeting still ends: the overlay goes and the gains float.
TEST(TrystScreen, AMeetingWithoutItsStoryEndsAsAFinishedOne) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  panel->m_TryC = *TrystConfig::_()->Rows().begin();
  panel->meetingOver = false;
  // The overlay is switched on by hand so that finding it off afterwards shows that the delegate
  // did it.
  panel->zhaoren->SetActive(true);
  panel->SeeSBCloseDelegate(nullptr);
  test::StepFrames(1);
  EXPECT_FALSE(panel->zhaoren->IsActiveSelf());
  EXPECT_TRUE(ui->GetPanel<PopTipsPanel>());
}

TEST(TrystScreen, ItsBackLeadsFromHerTrystsToTheHeroineList) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  panel->OnShowYaoYue((*TrystConfig::_()->Rows().begin())->HeroID);
  // Asserted before going back, since a view that never opened would also read as hidden below.
  ASSERT_TRUE(panel->yaoyuewushi->IsActiveSelf());
  panel->OnBack();
  EXPECT_FALSE(panel->yaoyuewushi->IsActiveSelf());
  EXPECT_TRUE(panel->yaoyue->IsActiveSelf());
}

// Her bars show her fatigue over her maximum as it comes: past a maximum of nothing full, below nothing empty.
TEST(TrystScreen, FatigueBeyondAMaximumOfNothingFillsTheBar) {
  const Handle<CBGameUIManager> ui = test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  const int hid = (*TrystConfig::_()->Rows().begin())->HeroID;
  // The hero comes from the live store, so the values written here are those the panel shows; each
  // change needs another OnShowYaoYue to reach the bar.
  const std::shared_ptr<Hero> hero = store->GetHero(hid);
  ASSERT_TRUE(hero);
  // 5 over 0 is infinite in floating point and has to end as a full bar of 1. Further down, 0 over
  // 0 is no number at all and 5 over -10 is -0.5, and both have to end at 0.
  hero->Fatigue = 5;
  hero->FatigueMax = 0;
  const Handle<ShakeStrangerPanel> panel = ui->OpenWindow("ShakeStrangerPanel").As<ShakeStrangerPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(panel);
  panel->OnShowYaoYue(hid);
  EXPECT_FLOAT_EQ(panel->fatigueSlider->Value(), 1);
  hero->Fatigue = 0;
  panel->OnShowYaoYue(hid);
  EXPECT_FLOAT_EQ(panel->fatigueSlider->Value(), 0) << "nothing of nothing";
  hero->Fatigue = 5;
  hero->FatigueMax = -10;
  panel->OnShowYaoYue(hid);
  EXPECT_FLOAT_EQ(panel->fatigueSlider->Value(), 0) << "a share below nothing";
}

}  // namespace
}  // namespace vorda
