/*
 * Exercises the portrait panel against a live fixture: tests write hero and poke values into the
 * store, call a panel method or raise a button's click event, then read back the widgets, the
 * painting state machine or the callback count. The panel, the manager and the store come from the
 * fixture and share state, so a store change shows only once a refresh method has run. Effects and
 * popups run over time, so those tests step frames or seconds before they check the outcome. Other
 * cases test the favor arithmetic directly, or look up by reflection the names that scripts and
 * content rely on.
 */
#include "features/portrait/panel/painting_panel.h"

#include "design/global_design_config.h"
#include "design/heroes/favor_config.h"
#include "design/heroes/hero_config.h"
#include "engine/object/reflection.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/favor/favor_walk.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/portrait_fixture.h"
#include "player/hero.h"
#include "player/kitchen/food.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/framework/view/update_handle.h"

namespace vorda {
namespace {

class PortraitPanel : public AkariPortraitTest {
 protected:
  // Reads the object's own active flag, so a part under a hidden parent still counts as shown.
  // Checks that must take the parents into account use IsActiveInHierarchy instead.
  bool Shown(Handle<Transform> part) { return part->GetGameObject()->IsActiveSelf(); }
  std::string Text(Handle<engine::Text> text) { return text->GetText(); }
};

TEST_F(PortraitPanel, FlowersCountTheChancesThatThePlayerHasNot) {
  ASSERT_EQ(GlobalDesignConfig::PokeRewardTimesMax, 3);
  // Draws the five flowers as one string, left to right, with '*' for an active one. A single
  // comparison then checks both how many are lit and that they fill from the left.
  const auto flowers = [&] {
    std::string shown;
    for (const auto& flower : {panel->hua1, panel->hua2, panel->hua3, panel->hua4, panel->hua5}) {
      shown += Shown(flower) ? '*' : '.';
    }
    return shown;
  };
  // Lit flowers are the maximum less the chances left: 3 - 2 = 1 here, and 3 - 0 = 3 further down.
  // The last two stay dark because the maximum asserted above is 3, not 5.
  store->pokeCount = 2;
  panel->SetPokeVisable(true);
  EXPECT_EQ(flowers(), "*....");
  EXPECT_EQ(Text(panel->txtPokeCount), "2");
  EXPECT_TRUE(panel->InvokePoke());

  store->pokeCount = 0;
  panel->FreshPoke();
  EXPECT_EQ(flowers(), "***..");
  EXPECT_FALSE(panel->txtPokeCount->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(panel->InvokePoke());

  // A negative count hides the whole poke block, whereas zero hides only the number and still
  // lights flowers.
  store->pokeCount = -1;
  panel->SetPokeVisable(true);
  EXPECT_FALSE(panel->pokeInfo->GetGameObject()->IsActiveSelf());
}

TEST_F(PortraitPanel, TheCountdownReadsInHoursMinutesAndSecondsUntilTheCap) {
  store->pokeCount = 1;
  // 3725 seconds is 3600 + 2 * 60 + 5, which gives one hour, two minutes and five seconds, each
  // padded to two digits.
  store->PokeNextTime = store->CurServerTime() + 3725;
  panel->SetPokeVisable(true);
  EXPECT_EQ(Text(panel->txtPokeCD), "01:02:05");
  // The last chance comes back at the cap, and shows as it does.
  store->pokeCount = 3;
  // PokeNextTime still lies in the future here, so it is the count reaching the cap that turns the
  // label to "Max", not the timer running out.
  panel->OnPokeUpdate();
  EXPECT_EQ(Text(panel->txtPokeCD), "Max");
  EXPECT_EQ(Text(panel->txtPokeCount), "3");
}

TEST_F(PortraitPanel, HerFatigueBarIsFullWhereHerFatigueRunsOverACapOfNothing) {
  const auto akari = store->GetHero(kAkari);
  akari->Fatigue = 5;
  // A cap of zero would make the rate a division by zero. The text still shows the raw pair, while
  // the bar must settle at exactly 1.
  akari->FatigueMax = 0;
  panel->ShowHeroFavorInfo(kAkari, false);
  EXPECT_EQ(Text(panel->fatigueRateText), "5/0");
  EXPECT_FLOAT_EQ(panel->fatigueSlider->NormalizedValue(), 1);
}

TEST_F(PortraitPanel, ALockWithinALockGivesBackTheAreasOfTheFirst) {
  mgr->SetTouchArea(PaintingMgr::kShownAreas);
  panel->DisableAllUITouch();
  // The second lock finds the areas already closed. If it saved them as the ones to restore, the
  // single unlock below would give back AllCloseIncludeBlank and touch would stay dead. One unlock
  // also undoes both locks, so they are not counted.
  panel->DisableAllUITouch();
  EXPECT_EQ(mgr->GetTouchArea(), PaintingMgr::AllCloseIncludeBlank);
  panel->EnableAllUITouch();
  EXPECT_EQ(mgr->GetTouchArea(), PaintingMgr::kShownAreas);
  EXPECT_TRUE(panel->Source()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

TEST_F(PortraitPanel, LikedDishesComeFirstAndEachGroupByItsUID) {
  const auto uids = [&] {
    // The list is rebuilt on each call, so the second expectation sees the order after the taste
    // is unlocked. Liking 50011 puts UID 2 ahead of UID 1, which shows that the liked group
    // outranks the UID order.
    panel->RefreshFoodList(false);
    std::vector<int> order;
    for (const auto& food : panel->FoodList()) order.push_back(food->UID);
    return order;
  };
  EXPECT_THAT(uids(), ElementsAre(1, 2));
  const int skewer = 50011;
  store->GetHero(kAkari)->RefreshUnlockLikeFood(std::vector<int>{skewer});
  EXPECT_THAT(uids(), ElementsAre(2, 1));
}

TEST_F(PortraitPanel, AFoodCellLeftForAnotherLosesItsBackgroundAsWellAsItsHighlight) {
  panel->RefreshFoodList(false);
  const auto first = panel->gridFood->GetItem(0);
  const auto second = panel->gridFood->GetItem(1);
  ASSERT_TRUE(first && second);
  // Raises the click event directly, so neither raycasts nor touch locks play a part in the
  // selection.
  const auto tap = [](Handle<FoodItemView> cell) { cell->btn->onClick.Raise(); };
  tap(first);
  EXPECT_TRUE(first->imgBg->GetGameObject()->IsActiveSelf());
  tap(second);
  EXPECT_FALSE(first->imgBg->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(first->select->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(second->imgBg->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(panel->GetCurrentFood(), panel->FoodList()[1]);
}

TEST_F(PortraitPanel, BackLeavesPokeModeFirstAndDoesNothingWhileThePokeIsFull) {
  mgr->ChangeStateToPreTouch();
  panel->btnBack->onClick.Raise();
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::NormalState);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<PaintingPanel>());

  mgr->FSM().ChangeState(PaintingState::PokeFullState);
  panel->btnBack->onClick.Raise();
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::PokeFullState);

  // Back leaves the full state untouched, so the test has to force the normal state before the
  // next press can close the panel. Frames are stepped before the check that the panel and the
  // spine animation are gone.
  mgr->ForcePokeNormalState();
  panel->btnBack->onClick.Raise();
  test::StepFrames();
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<PaintingPanel>());
  EXPECT_FALSE(mgr->SpineAnimation());
}

TEST_F(PortraitPanel, AClaimThatCannotBeSentLeavesTheFullPokeForPokeMode) {
  // Keeps the case to a heroine who can still gain favor, so that the result does not come from
  // her being at the highest level.
  ASSERT_LT(store->GetHero(kAkari)->FavorLevel, store->GetHero(kAkari)->FavorLevelMax);
  mgr->FSM().ChangeState(PaintingState::PokeFullState);
  panel->ReceivePrize(kAkari, true);  // this fixture has no connection, so the claim goes nowhere
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::PreTouchState);
}

TEST_F(PortraitPanel, AGainIsWalkedBackOverTheLevelsThatItCrossed) {
  const auto hero = store->GetHero(kAkari);
  const int favorType = hero->Config->FavorType;
  const auto need = [&](int level) {
    const FavorConfig* row = FavorConfig::GetData(favorType, level);
    return row->BaseNeedValue + row->ExtraNeedValue;
  };
  // At level 5 with 50 points, taking back 30 leaves 20 on the same level. The bar of a level is
  // measured by the row of the next one, hence need(6).
  hero->FavorLevel = 5;
  hero->FavorNum = 50;
  FavorBefore before = WalkBackFavor(*hero, 30, false);
  EXPECT_EQ(before.level, 5);
  EXPECT_EQ(before.num, 20);
  EXPECT_EQ(before.Need(), need(6));

  // With only 10 points, taking back 30 falls 20 short, so the walk drops to level 4 and stands 20
  // below the end of that bar, whose length is need(5).
  hero->FavorNum = 10;
  before = WalkBackFavor(*hero, 30, false);
  EXPECT_EQ(before.level, 4);
  EXPECT_EQ(before.num, need(5) - 20);
  EXPECT_EQ(before.Need(), need(5));

  // A redraw before a critical bonus counts an empty bar as the full one below.
  before = WalkBackFavor(*hero, 10, true);
  // 10 - 10 leaves exactly zero at level 5. With the last argument true, that is reported as level
  // 4 with need(5) points, the same total seen from the level below.
  EXPECT_EQ(before.level, 4);
  EXPECT_EQ(before.num, need(5));

  // Data that ends early stops the walk rather than running off the table.
  before = WalkBackFavor(*hero, 1'000'000, false);
  EXPECT_GE(before.level, 0);
}

TEST_F(PortraitPanel, TheViewBeforeAGainMeasuresByTheLevelAboveTheOneThatItShows) {
  const auto hero = store->GetHero(kAkari);
  const int favorType = hero->Config->FavorType;
  // Returns -1 for a missing row, so the search below can step past gaps in the table instead of
  // dereferencing null.
  const auto need = [&](int level) {
    const FavorConfig* row = FavorConfig::GetData(favorType, level);
    return row ? row->BaseNeedValue + row->ExtraNeedValue : -1;
  };
  // A level whose bar is not as long as the one above it.
  int level = 2;
  while (level < hero->FavorLevelMax && (need(level + 1) < 0 || need(level) == need(level + 1))) ++level;
  // If the rows for this level and the next were equally long, the expected text would be the same
  // whichever row the panel used, and the test would prove nothing.
  ASSERT_LT(level, hero->FavorLevelMax) << "the curve must tell two levels apart";
  const auto rate = [&] {
    return panel->_favorRootTrans->Find("topLeftInfo/favorNew/favorDetail/favorRate")
        ->GetComponent<engine::Text>()
        ->GetText();
  };
  // The level before the gain is still the one of an earlier gain that crossed a level.
  hero->FavorLevel = level;
  hero->FavorNum = 50;
  hero->AddFavorNum = 30;
  hero->SetPreFavorLevel(0);
  // The stored earlier level is one below the present one, although 50 - 30 = 20 crosses no level.
  // The view must measure by the row above that stored level, which is need(level), not need(level
  // + 1).
  hero->SetPreFavorLevel(level - 1);
  panel->SetHeroID(kAkari);
  panel->ShowPreFavorInfo();
  EXPECT_EQ(rate(), "20/" + std::to_string(need(level)));

  // A gain that crossed a level walks down to the row of the present level.
  hero->FavorNum = 10;
  panel->ShowPreFavorInfo();
  EXPECT_EQ(rate(), std::to_string(need(level) - 20) + "/" + std::to_string(need(level)));
}

TEST_F(PortraitPanel, TheGainPopupPopsNothingWithoutAGainOrAtTheHighestLevel) {
  int done = 0;
  AddFavorPopPanel::Show(
      0, kAkari, [&] { ++done; }, true, 0);
  // With no gain the callback still runs, and at once, so a caller waiting on it is not left
  // hanging. An unknown hero such as 999 does not run it, and the count stays at 1.
  EXPECT_EQ(done, 1);
  AddFavorPopPanel::Show(
      20, 999, [&] { ++done; }, true, 0);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>());

  AddFavorPopPanel::Show(
      20, kAkari, [&] { ++done; }, true, 0);
  ASSERT_TRUE(CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>());
  // Stopping drops the callback as well as the popup: three seconds later the count has not moved.
  // The next popup, left to run its course, brings it to 2.
  AddFavorPopPanel::Stop();
  test::StepSeconds(3);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>());

  AddFavorPopPanel::Show(
      20, kAkari, [&] { ++done; }, true, 0);
  const auto popup = CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>();
  // Only copies of the tip show, each with its text: the pattern itself would be an empty pill over the card.
  const auto shownTips = [&] {
    std::vector<std::string> texts;
    for (const auto& tip : popup->Source()->GetComponentsInChildren<PopTipsPanelMono>(false)) {
      texts.push_back(tip->txtContent->GetText());
    }
    return texts;
  };
  EXPECT_THAT(shownTips(), testing::IsEmpty()) << "the card comes a frame before its tip";
  test::StepSeconds(1.2);
  ASSERT_THAT(shownTips(), testing::SizeIs(1));
  EXPECT_THAT(shownTips().front(), testing::EndsWith("+20"));
  test::Picture("favor_gain");
  test::StepSeconds(1);
  EXPECT_EQ(done, 2);
}

// Scripts can run the favor card's sequence on a popup of their own, with the heroine, gain, tip, callback and wait.
TEST(FavorGainPopup, ScriptsReachTheFavorCardsSequence) {
  const auto sequence = engine::ClassOf<AddFavorPopPanel>().FindMethods("ShowFavorInfoCoroutine").methods;
  // Asserts a single match before indexing, which also means that a lookup by name alone cannot
  // meet a second overload.
  ASSERT_EQ(sequence.size(), 1u);
  EXPECT_EQ(sequence[0]->Parameters().size(), 5u);
}

// Scripts and the panel's template know the rising tip by the name that C++ cannot give it.
TEST(FavorGainPopup, ScriptsFindTheTipTemplateByItsOwnName) {
  EXPECT_NE(engine::ClassOf<AddFavorPopPanel>().FindField("template"), nullptr);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(PortraitPanel, TheTasteOverHerHeadGoesWithTheMealAndIsNotKeptForLater) {
  panel->RefreshFoodList(false);
  panel->gridFood->GetItem(0)->btn->onClick.Raise();
  panel->PlayFeedAnimation();
  test::StepSeconds(1.1f);
  const Handle<Transform> stage = mgr->GetTransform()->Find("food/animation");
  ASSERT_TRUE(stage);
  Handle<GameObject> object;
  // The object's name itself contains slashes, which Find would take as a path through children,
  // so the direct children are compared by name instead.
  for (int i = 0; i < stage->ChildCount(); ++i) {
    if (stage->Child(i)->GetGameObject()->Name() == "Effect/Prefabe/uieffect_meiwei_other")
      object = stage->Child(i)->GetGameObject();
  }
  ASSERT_TRUE(object) << "the taste of a plain dish over her head";
  test::StepSeconds(6);
  // The handle turns false only when its object is destroyed. An object returned to a pool would
  // still be alive and the handle would stay true.
  EXPECT_FALSE(object) << "destroyed at its end, not given back to the pool";
}

TEST_F(PortraitPanel, ContentFindsWhereTheLikedDishEffectComesFromByName) {
  const engine::Class::Member* source = engine::ClassOf<PaintingPanel>().FindField("favorRes");
  ASSERT_NE(source, nullptr);
  ASSERT_NE(source->field->staticAddress, nullptr);
  // The static address is that of the pointer variable, not of the characters, so it is cast to a
  // pointer to a pointer and dereferenced once. The text is then compared by content.
  EXPECT_STREQ(*static_cast<const char* const*>(source->field->staticAddress), "effect/prefabe/uieffect_likefood");
}

TEST_F(PortraitPanel, ContentFindsWhereTheBarFlashesByName) {
  for (const auto& [name, place] :
       {std::pair{"s_favorUp_slider_pos", Vector2(-60, 11)}, std::pair{"s_feed_slider_pos", Vector2(-60, -9)}}) {
    const engine::Class::Member* field = engine::ClassOf<PaintingPanel>().FindField(name);
    ASSERT_NE(field, nullptr) << name;
    ASSERT_NE(field->field->staticAddress, nullptr) << name;
    EXPECT_EQ(*static_cast<const Vector2*>(field->field->staticAddress), place) << name;
  }
}

TEST_F(PortraitPanel, WithoutHerChibiTheMealStillEndsAndTouchComesBack) {
  HeroConfig* row = HeroConfig::_()->GetData(kAkari);
  CardConfig* card = row->DefaultCard();
  // The row belongs to the config table rather than to the fixture, so the card has to be put back
  // before the test ends. Only EXPECT checks stand in between, because a failing ASSERT would
  // return early and leave the card missing for later tests.
  row->SetDefaultCard(nullptr);
  panel->PlayFeedAnimation();
  EXPECT_FALSE(panel->Source()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
  EXPECT_FALSE(panel->Top->GetGameObject()->IsActiveInHierarchy());
  test::StepSeconds(4);
  row->SetDefaultCard(card);
  EXPECT_TRUE(panel->Top->GetGameObject()->IsActiveInHierarchy()) << "the meal is over";
  EXPECT_TRUE(panel->Source()->GetComponent<engine::CanvasGroup>()->blocksRaycasts);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

// The end of a result effect pops the favor gain on the panel that was open when it began; with none open, it ends
// alone.
TEST_F(PortraitPanel, AResultEffectEndsInTheFavorGainOnlyWhereThePanelWasOpen) {
  const auto akari = store->GetHero(kAkari);
  akari->AddFavorNum = 20;
  panel->PlayFeedResultEffect();
  test::StepSeconds(1.5f);
  // A gain reset to zero is the sign that the popup took it, so the second half can tell that
  // nothing popped by finding the 20 still there.
  EXPECT_EQ(akari->AddFavorNum, 0) << "popped at the end of the effect";

  CBGameUIManager::Instance()->CloseWindow<PaintingPanel>();
  // The handle outlives the closing, so the effect can still be started on this panel while the
  // manager reports none open.
  ASSERT_TRUE(panel) << "parked, not destroyed";
  ASSERT_FALSE(CBGameUIManager::Instance()->GetPanel<PaintingPanel>());
  akari->AddFavorNum = 20;
  panel->PlayFeedResultEffect();
  test::StepSeconds(1.5f);
  EXPECT_EQ(akari->AddFavorNum, 20) << "no portrait panel was open";
}

}  // namespace
}  // namespace vorda
