/*
 * Plays a heroine's favor gains and level-ups through the portrait panel and the level-up screen,
 * and checks what they leave behind: touch, placement, cached levels and callbacks. A test usually
 * prepares the rise on the hero first, starts the sequence, then steps time and waits for the
 * screen to come and go. Completion callbacks are counted instead of flagged, so a second report
 * would show. A derived fixture repeats the run over the home base, and the last test covers the
 * touch rectangles' outline and collider.
 */
#include <vector>

#include "core/events/world_event.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/object/reflection.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/portrait/authoring/draw_rectangle.h"
#include "features/portrait/favor/favor_up_panel.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "features/portrait/portrait_fixture.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "player/hero.h"
#include "script/vorda_lua.h"
#include "support/courtyard.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

class FavorUp : public AkariPortraitTest {
 protected:
  /// As the favor push leaves her after a rise from level 5 to 6.
  void RiseALevel() {
    const auto hero = store->GetHero(kAkari);
    hero->AddFavorNum = 40;
    hero->SetPreFavorLevel(5);
    hero->FavorLevel = 6;
    hero->FavorNum = 10;
    hero->CacheFavorLevelUp();
  }

  // Touch is locked and released through the panel's canvas group, so this one flag stands for the
  // whole panel.
  bool Touchable() { return panel->Source()->GetComponent<engine::CanvasGroup>()->blocksRaycasts; }
};

TEST_F(FavorUp, AGainWithoutALevelUnlocksTouchWhenTheBarHasFlashed) {
  int finished = 0;
  panel->PlayAddFavorEffect(std::nullopt, [&] { ++finished; });
  EXPECT_FALSE(Touchable());
  // The two steps bracket the end of the effect: it is still running after 1.4 seconds and over by
  // 1.4 + 1.3 = 2.7.
  test::StepSeconds(1.4);
  EXPECT_EQ(finished, 0);
  test::StepSeconds(1.3);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Touchable());
  EXPECT_EQ(mgr->GetTouchArea(), PaintingMgr::kShownAreas);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>());
}

TEST_F(FavorUp, ALevelUpCelebratesOnItsOwnScreenAndThenGivesTouchBack) {
  RiseALevel();
  int finished = 0;
  panel->PlayAddFavorEffect(std::nullopt, [&] { ++finished; });
  ASSERT_TRUE(test::StepUntil([] { return bool(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>()); }, 4));
  EXPECT_FALSE(Touchable());
  test::StepSeconds(1);
  test::Picture("favor_level_up");
  ASSERT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<FavorUpPanel>(); }, 6));
  // The screen's going and the report may fall in different frames, so two more are stepped before
  // the count is read.
  test::StepFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Touchable());
  // A previous level of 0 means that no rise is pending, so the same rise is not celebrated twice.
  EXPECT_EQ(store->GetHero(kAkari)->PreFavorLevel(), 0);
  EXPECT_FALSE(store->GetHero(kAkari)->IsFavorLevelup());
}

// The steps add up: her line is up at 2.6 seconds, the close-up is in place at 7.6, and at 9.1 the
// level-up screen has still not opened.
TEST_F(FavorUp, ACriticalLevelUpShowsHerCloseUpBeforeTheScreen) {
  RiseALevel();
  store->GetHero(kAkari)->IsCriticalFavorLevelup = true;
  store->GetHero(kAkari)->CriticalAddFavorNum = 15;
  int finished = 0;
  panel->PlayAddFavorEffect(std::nullopt, [&] { ++finished; });
  test::StepSeconds(2.6);
  EXPECT_TRUE(mgr->IsShowDialog());  // She wonders why the player keeps looking her way.
  // The close-up takes her height from where her head stands in the world before it.
  const float head = mgr->GetHeadBoneHeight();
  test::StepSeconds(5);
  const auto hero = store->GetHero(kAkari);
  const auto row = PaintingConfig::_()->GetData(hero->CurrentSeriesConf->PaintingID, SceneType::Normal);
  const auto place = HonjinAssConfig::_()->GetData(row->id);
  ASSERT_TRUE(place);
  // The scaled head must land at the row's share of a view 7.5 units high and centred on 0. With a
  // head height of 4, a scale of 1.5 and a ratio of 0.7, y is -3.75 - 6 + 5.25 = -4.5, which puts
  // the head at -4.5 + 6 = 1.5, or 0.7 of the way up.
  EXPECT_FLOAT_EQ(mgr->bodyWrapTrans->LocalPosition().y,
                  -3.75f - head * place->FavorCriticalUp_Scale + place->FavorCriticalUp_ScreenRatio * 7.5f);
  EXPECT_TRUE(panel->cgpCleanMouth->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(mgr->SortingOrder(), PaintingMgr::InitPaintingLayer + 10);
  test::StepSeconds(1.5);
  test::Picture("favor_close_up");
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>());
  ASSERT_TRUE(test::StepUntil([] { return bool(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>()); }, 8));
  ASSERT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<FavorUpPanel>(); }, 6));
  test::StepFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_TRUE(Touchable());
}

TEST_F(FavorUp, TheFeedingsPartsShowInTheFeedingViewAloneAndALevelUpLeavesHerCardAsItStood) {
  // The lambda captures the fixture and reads panel at each call. That matters because the first
  // panel closes during the test and panel is then pointed at a new one.
  const auto feeding = [this] {
    std::vector<bool> parts;
    for (const Handle<GameObject> part : {panel->btnFeedHelp->GetGameObject(), panel->btnLikeHelp->GetGameObject(),
                                          panel->txtProgress->GetGameObject()}) {
      parts.push_back(part->IsActiveInHierarchy());
    }
    return parts;
  };
  const auto shown = [](Handle<GameObject> part) { return part->IsActiveInHierarchy(); };
  EXPECT_EQ(feeding(), std::vector<bool>(3, false)) << "opened for her favor";

  RiseALevel();
  panel->ShowFavorLevelUp(kAkari, SceneType::Normal, -1, {});
  ASSERT_TRUE(test::StepUntil([] { return bool(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>()); }, 2));
  EXPECT_TRUE(shown(panel->_favorRootTrans->GetGameObject())) << "the level-up leaves her card as it stood";
  EXPECT_EQ(feeding(), std::vector<bool>(3, false));
  // The panel closes itself after the level-up, so the old handle must not be used past this wait.
  ASSERT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<PaintingPanel>(); }, 8));

  mgr->ShowFeed(kAkari, {});
  panel = CBGameUIManager::Instance()->GetPanel<PaintingPanel>();
  ASSERT_TRUE(panel);
  EXPECT_TRUE(shown(panel->_favorRootTrans->GetGameObject()));
  EXPECT_EQ(feeding(), std::vector<bool>(3, true));
}

TEST_F(FavorUp, TheFeedingsHelpButtonsRunHandlersThatScriptsCanReplace) {
#if !defined(__x86_64__)
  // The skip returns from the test, so nothing below it runs on other processors.
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  mgr->ShowFeed(kAkari, {});
  panel = CBGameUIManager::Instance()->GetPanel<PaintingPanel>();
  ASSERT_TRUE(panel);
  test::StepFrames(2);
  // Each replacement appends its word to a global string, so the final text shows that both ran,
  // once each and in the order of the clicks.
  VordaLua::DoString(
      "helped = '' hotfix(vorda.PaintingPanel, 'OnFeedHelp', function() helped = helped .. 'feed ' end)"
      " hotfix(vorda.PaintingPanel, 'OnLikeHelp', function() helped = helped .. 'like' end)");
  ASSERT_TRUE(panel->btnFeedHelp->GetGameObject()->IsActiveInHierarchy());
  panel->btnFeedHelp->onClick.Raise();
  test::StepFrames(2);
  panel->btnLikeHelp->onClick.Raise();
  test::StepFrames(2);
  // The replacements sit on the class, not on this panel, so they are taken off again before other
  // tests use the same handlers.
  VordaLua::DoString("hotfix(vorda.PaintingPanel, 'OnFeedHelp', nil) hotfix(vorda.PaintingPanel, 'OnLikeHelp', nil)");
  EXPECT_EQ(VordaLua::Globals().GetInPath<std::string>("helped"), "feed like");
}

TEST_F(FavorUp, AGainsAnnouncementLeavesHerCardAloneOfTheFavorBlock) {
  // The button is switched on first, so finding it hidden below is the work of ShowFavorUp and not
  // of its starting state.
  panel->btnFoodBox->GetGameObject()->SetActive(true);
  panel->ShowFavorUp(40, kAkari, SceneType::Normal, -1, "Clothes_A");
  test::StepFrames();
  EXPECT_TRUE(panel->_favorRootTrans->Find("topLeftInfo")->GetGameObject()->IsActiveInHierarchy());
  EXPECT_FALSE(panel->btnFoodBox->GetGameObject()->IsActiveInHierarchy());
}

TEST_F(FavorUp, ALevelUpScreenThatGoesEarlyStopsAndReportsOnce) {
  RiseALevel();
  int over = 0;
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  const DialogConfig* line = DialogConfig::_()->GetData(1001);
  ASSERT_TRUE(line);
  screen->Show(store->GetHero(kAkari), line, [&] { ++over; });
  test::StepSeconds(1);
  ASSERT_TRUE(mgr->IsShowDialog()) << "her line is spoken by now";
  ASSERT_NE(mgr->bodyWrapTrans->LocalPosition().x, 0) << "she stands aside for the screen";
  screen->Close();
  // The rise is over with the screen, as at its own end: her portrait is back in its place, her line hidden.
  EXPECT_EQ(store->GetHero(kAkari)->PreFavorLevel(), 0);
  EXPECT_FLOAT_EQ(mgr->bodyWrapTrans->LocalPosition().x, 0);
  EXPECT_FALSE(mgr->IsShowDialog());
  // The wait gives a sequence that outlived its screen time to report a second time, which would
  // make the count 2.
  test::StepSeconds(5);
  EXPECT_EQ(over, 1);
}

// Gone while she still slides aside, the screen leaves her in her place: the slide stops with it.
TEST_F(FavorUp, ALevelUpScreenThatGoesDuringHerSlideLeavesHerInPlace) {
  RiseALevel();
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  screen->Show(store->GetHero(kAkari), nullptr, [] {});
  // The early moment matters: she has left 0 but is still moving, unlike in the test above, where
  // she already stands aside.
  test::StepSeconds(0.2);
  ASSERT_NE(mgr->bodyWrapTrans->LocalPosition().x, 0) << "she is on her way aside";
  screen->Close();
  // A slide that went on after the close would carry her away from 0 during this second.
  test::StepSeconds(1);
  EXPECT_FLOAT_EQ(mgr->bodyWrapTrans->LocalPosition().x, 0);
}

TEST_F(FavorUp, ALevelUpScreenReportsBackOnceItIsGoneAtTheEndOfItsLastFrame) {
  RiseALevel();
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  // The handle is taken while the screen exists and turns false once the object is destroyed, so
  // the callback can tell whether it runs before or after that.
  const Handle<GameObject> shown = screen->Source();
  int over = 0;
  bool goneWhenReported = false;
  screen->Show(store->GetHero(kAkari), nullptr, [&] {
    ++over;
    goneWhenReported = !shown;
  });
  ASSERT_TRUE(test::StepUntil([&] { return over > 0; }, 6));
  EXPECT_TRUE(goneWhenReported);
  test::StepFrames(2);
  EXPECT_EQ(over, 1);
}

TEST_F(FavorUp, ALevelUpScreenShownAgainListsTheNotesOfTheNewRiseOnly) {
  const auto hero = store->GetHero(kAkari);
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  const auto notes = screen->_unlockTipsInfoTrans->GetTransform()->Parent();
  // The count is taken before any rise and includes the one line that is already there.
  const int lines = notes->ChildCount();
  const auto rise = [&](int level) {
    hero->SetPreFavorLevel(level - 1);
    hero->FavorLevel = level;
    screen->Show(hero, nullptr, {});
    test::StepSeconds(0.6);
    // The first note uses the existing line and further notes add to it. If the parent starts with
    // 3 children and has 4 after a rise, the rise has 4 - 3 + 1 = 2 notes.
    return notes->ChildCount() - lines + 1;
  };
  EXPECT_EQ(rise(3), 2);
  // The same rise again must give 2 again; lines left over from the first call would raise the
  // number.
  EXPECT_EQ(rise(3), 2);
  EXPECT_EQ(rise(5), 1);
}

TEST_F(FavorUp, TheStageEffectOfARiseIntoANewStageIsDestroyedWhenItEnds) {
  const auto hero = store->GetHero(kAkari);
  // The rise from 6 to 7 crosses into a new stage, which is what brings the effect.
  hero->SetPreFavorLevel(6);
  hero->FavorLevel = 7;
  VordaLua::InitVordaEnv();
  VordaLua::DoFileString("main");
  const auto screen = CBGameUIManager::Instance()->OpenWindow<FavorUpPanel>(false, true);
  const auto badge = screen->curFavorStepImg->GetTransform();
  const int children = badge->ChildCount();
  screen->Show(hero, nullptr, {});
  test::StepSeconds(2);
  ASSERT_EQ(badge->ChildCount(), children + 1);
  // The new child is the last one, so its index equals the old count: with 2 children before, it
  // is child 2.
  const Handle<GameObject> effect = badge->Child(children)->GetGameObject();
  test::StepSeconds(2.5);
  EXPECT_FALSE(effect);  // not kept in the effect pool
}

// Scripts can run the rise's sequence on a screen of their own, with the line alone.
TEST(FavorUpScreen, ScriptsReachTheSequenceWithTheLine) {
  const auto sequence = engine::ClassOf<FavorUpPanel>().FindMethods("ShowCoroutine").methods;
  // Exactly one method may bear this name, so a script's lookup by name is not ambiguous.
  ASSERT_EQ(sequence.size(), 1u);
  EXPECT_EQ(sequence[0]->Parameters().size(), 1u);
}

// Shown over the home base, which waits behind its blur and takes no drags meanwhile.
class FavorUpAtHome : public FavorUp {
 protected:
  // This replaces the base fixture's set-up: the courtyard is entered first, and the camera's
  // depth is noted before the panel opens, because opening it changes that depth.
  void SetUp() override {
    ASSERT_TRUE(test::EnterCourtyard());
    ASSERT_TRUE(HonJinManager::_);
    WorldEvent::RegisterEvent("update_favor_finish", [this](const CBEvent&) { ++finished; });
    idle = HomeDepth();
    panel = CBGameUIManager::Instance()->OpenWindow<PaintingPanel>();
  }

  float HomeDepth() { return HonJinManager::_->_HonJinCamera->GetComponent<engine::Camera>()->depth; }

  Handle<HonJinGod> god = HonJinGod::Instance();
  float idle = 0;
  // Counts the update_favor_finish events, which is how the end of a gain is announced here
  // instead of by a callback.
  int finished = 0;
};

TEST_F(FavorUpAtHome, AGainPausesTheHomeBaseOnceAndHandsItBackAtTheEnd) {
  EXPECT_NE(HomeDepth(), idle) << "blurred";
  EXPECT_TRUE(god->IsBlockDrag());
  RiseALevel();
  // The flag is cleared because RiseALevel does not touch it; a critical rise would go through the
  // close-up first.
  store->GetHero(kAkari)->IsCriticalFavorLevelup = false;
  panel->ShowFavorUp(40, kAkari, SceneType::Normal, -1, "Clothes_A");
  ASSERT_TRUE(test::StepUntil([] { return bool(CBGameUIManager::Instance()->GetPanel<FavorUpPanel>()); }, 8));
  ASSERT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<FavorUpPanel>(); }, 6));
  // Everything that the panel took is checked together after it has gone: one event, drags free
  // again and the camera back at the noted depth.
  test::StepFrames(2);
  EXPECT_EQ(finished, 1);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<PaintingPanel>());
  EXPECT_FALSE(god->IsBlockDrag());
  EXPECT_EQ(HomeDepth(), idle);
}

TEST(TouchRectangles, AnOutlineAndItsColliderFollowTheRectangleOnItsBottomEdge) {
  test::StartUi();
  const auto outline = engine::GameObject::Create("outline")->AddComponent<DrawRectangle>();
  // The rectangle's x is its middle and its y is its bottom edge. From x 1, y 2, width 4 and
  // height 6 come a centre height of 2 + 6 / 2 = 5, sides at 1 - 2 = -1 and 1 + 2 = 3, and a top
  // at 2 + 6 = 8.
  outline->Fresh({1, 2, 4, 6});
  EXPECT_EQ(outline->boxCol->center, Vector3(1, 5, 0));
  EXPECT_EQ(outline->boxCol->size, Vector3(4, 6, 0));
  EXPECT_THAT(outline->line->positions,
              ElementsAre(Vector3(-1, 2, 0), Vector3(3, 2, 0), Vector3(3, 8, 0), Vector3(-1, 8, 0)));
  const auto material = outline->line->SharedMaterial();
  // The same rectangle again must not build another material.
  outline->Fresh({1, 2, 4, 6});
  EXPECT_EQ(outline->line->SharedMaterial(), material);
  // A width of zero is still a change from the last rectangle, so the collider follows it and
  // becomes flat.
  outline->Fresh({0, 0, 0, 2});
  EXPECT_EQ(outline->boxCol->size, Vector3(0, 2, 0));

  const auto unset = engine::GameObject::Create("unset")->AddComponent<DrawRectangle>();
  const Vector3 size = unset->boxCol->size;
  // An all-zero rectangle equals the initial one, so Fresh does nothing: no material is made and
  // the collider keeps its size.
  unset->Fresh({0, 0, 0, 0});
  EXPECT_FALSE(unset->line->SharedMaterial()) << "the rectangle that it starts with is no change";
  EXPECT_EQ(unset->boxCol->size, size);
}

}  // namespace
}  // namespace vorda
