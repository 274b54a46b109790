/*
 * Runs the portrait manager through showing, touching, speaking, greeting and closing, and through
 * the separate UI portraits drawn by their own cameras. Most tests show a heroine first, then tap
 * her areas or start a line, step time, and read the state machine, the behaviour tree's flags or
 * the current animations. Taps set flags that the tree takes back when it answers, so tests that
 * inspect a flag stop the tree or read it at once. Several tests change shared design data for a
 * moment and put it back before they check. Others run Lua scripts against the same objects.
 */
#include "features/portrait/painting/painting_mgr.h"

#include "assets/asset_bundle_manager.h"
#include "core/time/date_time.h"
#include "core/util/preferences.h"
#include "core/util/queries.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/hon_jin_config.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/scene/layers.h"
#include "engine/ui/canvas/canvas.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_spa.h"
#include "features/portrait/painting/painting_talk.h"
#include "features/portrait/panel/painting_panel.h"
#include "player/hero.h"
#include "player/player_resources.h"
#include "player/store_fixture.h"
#include "script/binding/lua_env.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

constexpr int kAkari = 1;

class Portrait : public StoreTest {
 protected:
  void SetUp() override { test::StartUi(); }

  // A variable that is absent or holds no bool reads as false.
  bool Flag(const std::string& name) { return mgr->Tree()->GetVariable(name).As<bool>().value_or(false); }
  // The tap goes straight to the manager's handler, with no hit test, so an area that is switched
  // off could be tapped as well.
  void Tap(Handle<engine::BoxCollider> area) { mgr->OnTouchClick(area->GetGameObject()); }
  bool Shown(Handle<engine::BoxCollider> area) { return area->GetGameObject()->IsActiveSelf(); }

  Handle<PaintingMgr> mgr = PaintingMgr::Instance();
};

TEST_F(Portrait, ShowsTheRepresentativeHeroineStandingOnHerBodyArea) {
  int closed = 0;
  // Closing by click adds 1 and any other closing adds 100, so the final 1 shows both the number
  // of reports and their argument, even after the second Close.
  mgr->ShowFeed(0, [&](bool byClick) { closed += byClick ? 1 : 100; });
  ASSERT_TRUE(mgr->SpineAnimation());
  EXPECT_EQ(mgr->HeroID(), store->RepresentHero());
  EXPECT_EQ(mgr->currentPainting()->id, 101);
  EXPECT_EQ(mgr->SpineAnimation()->GetGameObject()->Name(), mgr->currentPainting()->spineRes);
  EXPECT_EQ(mgr->GetTouchArea(), PaintingMgr::kShownAreas);
  EXPECT_TRUE(Shown(mgr->body) && Shown(mgr->special) && !Shown(mgr->head) && Shown(mgr->blank));
  // The collider is centred at half its height so that it stands on her feet: a body height of 6
  // puts the centre at 3.
  EXPECT_FLOAT_EQ(mgr->body->center.y, mgr->currentPainting()->bodyRect.height / 2);
  EXPECT_EQ(mgr->SortingOrder(), PaintingMgr::InitPaintingLayer);
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::NormalState);

  mgr->Close();
  mgr->Close();
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(mgr->SpineAnimation());
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::None);
}

TEST_F(Portrait, AHeroineWithoutARowOrAPortraitClosesAndAnswersFalse) {
  int closed = 0;
  mgr->ShowFeed(kAkari, [&](bool) { ++closed; });
  // A failed show also closes what was open, so the callback given to ShowFeed is called.
  EXPECT_FALSE(mgr->ShowHeroPainting(999, SceneType::Normal, 0));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(mgr->GetGameObject()->IsActiveSelf());

  mgr->ShowFeed(kAkari, [&](bool) { ++closed; });
  store->GetHero(kAkari)->CurrentSeriesConf = nullptr;  // The default card's portrait, in a scene that has none.
  EXPECT_FALSE(mgr->ShowHeroPainting(kAkari, static_cast<SceneType>(9), 0));
  EXPECT_EQ(closed, 2);
}

TEST_F(Portrait, EachShowTellsHerTreeASecondLaterThatSheHasLoaded) {
  ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
  test::StepSeconds(0.5);
  ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
  // With the tree running, the flag would be gone again before it could be read. The first show's
  // second ends at 1.0 and the second show's at 1.5, and the check falls at 1.1.
  mgr->Tree()->SetEnabled(false);  // It would take the word at once.
  test::StepSeconds(0.6);
  EXPECT_TRUE(Flag("isLoaded")) << "the first show's second is up, whatever came after it";
}

TEST_F(Portrait, AnAnimatedSkinMovesAndAStaticOneHoldsItsBasePose) {
  const auto hero = store->GetHero(kAkari);
  // Skin 90011 is still and 90012 is animated; later tests pick one of them for the same reason.
  for (const auto& [skin, moves] : {std::pair{90011, false}, std::pair{90012, true}}) {
    hero->SetCurrentSkinID(skin);
    ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
    EXPECT_EQ(mgr->SpineAnimation()->KeepMove(), moves) << skin;
    EXPECT_EQ(mgr->SpineAnimation()->GetCurrentAnimation(0),
              moves ? std::optional<std::string>("base_01") : std::nullopt)
        << skin;
  }
}

TEST_F(Portrait, TouchModeClearsHerFaceWhereThePokeTableHasNoneForHer) {
  store->GetHero(kAkari)->SetCurrentSkinID(90012);
  ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
  mgr->SpineAnimation()->Play("base_shy", true, SpineAnimationMono::EmotionTrack, 0);
  // This changes the number alone; the portrait on the screen stays, so its emotion track can
  // still be read afterwards.
  mgr->SetHeroID(999);  // Not in the table.
  mgr->FSM().ChangeState(PaintingState::TouchState);
  EXPECT_EQ(mgr->SpineAnimation()->GetCurrentAnimation(SpineAnimationMono::EmotionTrack), std::nullopt);
}

TEST_F(Portrait, ScriptsSwitchHerStatesByKey) {
  ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
  LuaEnv lua;
  // The script checks that the previous state can be returned to, that a reset does not move her
  // to another state, and that a change to a removed key is ignored instead of raising an error.
  lua.DoString(R"(
    local fsm = vorda.PaintingMgr.Instance():FSM()
    local before = fsm:GetCurPaintingState()
    fsm:ChangeState(vorda.PaintingState.TouchState)
    assert(fsm:GetCurPaintingState() == vorda.PaintingState.TouchState)
    fsm:ChangeToPreState()
    assert(fsm:GetCurPaintingState() == before, "back")
    fsm:SetPause(true)
    assert(fsm:IsPause())
    fsm:Update(1)
    fsm:ResetAllStates()
    assert(fsm:GetCurPaintingState() == before)
    fsm:RemoveState(vorda.PaintingState.TouchState)
    fsm:ChangeState(vorda.PaintingState.TouchState)
    assert(fsm:GetCurPaintingState() == before, "a removed state is entered no more")
  )",
               "test");
}

TEST_F(Portrait, ScriptsReachHerStatesAndTheirMachine) {
  ASSERT_TRUE(mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0));
  LuaEnv lua;
  // Here the state object itself is handed to RemoveState, where the test above passes a key. The
  // script's own reference to it is what lets the same object be added back and entered again.
  lua.DoString(R"(
    local fsm = vorda.PaintingMgr.Instance():FSM()
    local touch = fsm:GetState(vorda.PaintingState.TouchState)
    assert(touch:StateType() == vorda.PaintingState.TouchState)
    assert(touch:System():GetCurrentState() == fsm.m_curState, "a state knows its machine")
    assert(fsm:GetCurrentState():StateType() == fsm:GetCurPaintingState())
    local keys = 0
    for key, state in pairs(fsm.m_dicStates) do
      assert(state:StateType() == key)
      keys = keys + 1
    end
    assert(keys == 6, keys)
    fsm:RemoveState(touch)
    assert(fsm:GetState(vorda.PaintingState.TouchState) == nil)
    fsm:AddState(touch)
    fsm:ChangeState(vorda.PaintingState.TouchState)
    assert(fsm.m_curState:StateType() == vorda.PaintingState.TouchState, "added back")
  )",
               "test");
}

TEST(PortraitStates, ScriptsFindEachStateWithItsKeyAndHooksUnderItsName) {
  // Scripts look states and hooks up by these exact names, so renaming a class or a method in C++
  // breaks them without a compile error.
  for (const std::string_view name : {"PaintingNoneState", "PaintingNormalState", "PaintingMainPanelState",
                                      "PaintingPreTouchState", "PaintingTouchState", "PaintingPokeFullState"}) {
    const engine::Class* const state = engine::FindClass(name);
    ASSERT_NE(state, nullptr) << name;
    for (const std::string_view hook :
         {"StateType", "StateEnter", "StateExecute", "StateExist", "StateDispose", "StateReset"}) {
      EXPECT_FALSE(state->FindMethods(hook).methods.empty()) << name << "." << hook;
    }
  }
}

TEST_F(Portrait, TouchAreaSetsSwitchTheirColliders) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  // AllClose leaves the blank area on, so a tap beside her is still noticed; AllCloseIncludeBlank
  // switches that off too.
  mgr->SetTouchArea(PaintingMgr::AllClose);
  EXPECT_TRUE(!Shown(mgr->body) && !Shown(mgr->special) && Shown(mgr->blank));
  mgr->SetTouchArea(PaintingMgr::AllCloseIncludeBlank);
  EXPECT_FALSE(Shown(mgr->blank));
  // Areas combine as bits, and areas that are not named in the set are switched off.
  mgr->SetTouchArea(PaintingMgr::Head | PaintingMgr::Feed);
  EXPECT_TRUE(Shown(mgr->head) && Shown(mgr->feed) && !Shown(mgr->body) && Shown(mgr->blank));
}

TEST_F(Portrait, ABodyTapInTheGreetingEntersPokeModeWhichEndsWhenLeftAlone) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  mgr->ForceMainPanelState();
  // The first tap just enters poke mode and raises no flag; a tap made within that mode does.
  Tap(mgr->body);
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::PreTouchState);
  EXPECT_FALSE(Flag("clickBody"));

  test::StepSeconds(1.5);  // Poke mode lasts two seconds from the last tap.
  Tap(mgr->body);
  EXPECT_TRUE(Flag("clickBody"));
  // Three seconds have passed since the first tap but 1.5 since the second, so the mode still
  // holds: each tap starts its two seconds again.
  test::StepSeconds(1.5);
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::PreTouchState);
  mgr->PauseFSMSystem();
  // The pause outlasts the two seconds by far, which shows that the idle time does not run while
  // the machine is paused.
  test::StepSeconds(8);
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::PreTouchState);
  mgr->ResumeFSMSystem();
  EXPECT_TRUE(test::StepUntil([&] { return mgr->GetFSMState() == PaintingState::NormalState; }));
  EXPECT_NEAR(mgr->FSM().PokeIdleTime, 0, 0.1);
}

TEST_F(Portrait, TapsWithinASecondOfTheLastMakeNoLine) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  mgr->ForcePokeNormalState();
  mgr->Tree()->Stop();  // Nothing answers, so the flags stay as the taps left them.
  const auto taps = [&](double gap) {
    int lines = 0;
    for (int i = 0; i < 2; ++i) {
      // The flag is cleared before each tap, since with the tree stopped nothing else would do so
      // and the second tap would seem to count.
      mgr->Tree()->SetVariable("clickHead", Any(false));
      Tap(mgr->special);
      lines += Flag("clickHead");
      test::StepSeconds(gap);
    }
    return lines;
  };
  // With a gap of 0.5 the second tap comes too early, giving 1. The extra second that follows
  // keeps the last of these taps from blocking the first of the next pair.
  EXPECT_EQ(taps(0.5), 1);
  test::StepSeconds(1);
  EXPECT_EQ(taps(1.2), 2);
  mgr->ShowDialog("...", "", {}, false, 5);
  // A gap of 1.2 was long enough above, so the 0 comes from the line that is showing.
  EXPECT_EQ(taps(1.2), 0);
}

TEST_F(Portrait, InAStoryATapOnHerGoesOnAndOneBesideHerDoesNot) {
  int next = 0;
  mgr->ShowStoryPainting([&] { ++next; }, kAkari, SceneType::Normal, 0, "");
  Tap(mgr->blank);
  EXPECT_EQ(next, 0);
  Tap(mgr->body);
  EXPECT_EQ(next, 1);
}

TEST_F(Portrait, ALineEndsOnceAndCanCloseThePortrait) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  std::vector<bool> ends;
  mgr->ShowDialog(
      "Good morning.", "Akari", [&](bool interrupted) { ends.push_back(interrupted); }, false, 0.5f);
  EXPECT_TRUE(mgr->IsShowDialog());
  EXPECT_TRUE(test::StepUntil([&] { return !mgr->IsShowDialog(); }));
  // The line has already run out, so hiding it again must not call its callback a second time. The
  // recorded false means that it ended by itself.
  mgr->HideDialog(false, true);
  EXPECT_THAT(ends, ElementsAre(false));

  int closed = 0;
  bool panelStayed = false;
  mgr->ShowFeed(kAkari, [&](bool) {
    ++closed;
    panelStayed = bool(CBGameUIManager::Instance()->GetPanel<PaintingPanel>());
  });
  mgr->ShowDialog(
      "Bye.", "Akari", [&](bool interrupted) { ends.push_back(interrupted); }, true, 30);
  // Hiding a line of 30 seconds at once interrupts it, and because the line was shown with its
  // closing flag set, the portrait goes with it.
  mgr->HideDialog(false, true);
  EXPECT_THAT(ends, ElementsAre(false, true));
  EXPECT_EQ(closed, 1);
  EXPECT_FALSE(panelStayed) << "the panel closes first";
  EXPECT_FALSE(mgr->SpineAnimation());
}

TEST_F(Portrait, TheDayHasFourParts) {
  // The hours are the edges of each part: 5 to 10, 11 to 15, 16 to 19, and 20 to 4, which runs
  // over midnight.
  const std::pair<int, int> cases[] = {{5, 0}, {10, 0}, {11, 1}, {15, 1}, {16, 2}, {19, 2}, {20, 3}, {0, 3}, {4, 3}};
  for (const auto& [hour, part] : cases) EXPECT_EQ(PaintingMgr::GetTimeFragment(hour), part) << hour;
  // The dates differ by a day, so the comparison goes by the part of the day alone. Text that is
  // no date matches nothing.
  EXPECT_TRUE(PaintingMgr::IsInSameTimeFragments("2024-03-13 09:00:00", "2024-03-14 10:30:00"));
  EXPECT_FALSE(PaintingMgr::IsInSameTimeFragments("2024-03-13 09:00:00", "not a date"));
}

TEST_F(Portrait, TheHourlyLineComesOncePerPartOfTheDayAndSurvivesADamagedNote) {
  const std::string key = "TimeDialog_" + std::to_string(store->RepresentHero());
  // The line is enabled anew on each call, so a refusal the second time can come from the stored
  // note and not from a spent flag.
  const auto greet = [&] {
    PaintingMgr::EnableShowTimeDialog();
    mgr->FirstShowHeroPainting(true);
    test::StepFrames();
    return mgr->IsShowDialog();
  };
  UtilNorra::WritePlayerPrefs(key, std::string("garbled"));
  EXPECT_TRUE(greet());
  EXPECT_EQ(mgr->GetFSMState(), PaintingState::MainPanelState);
  EXPECT_TRUE(PaintingMgr::IsHonjinNeedFold());
  mgr->HideDialog(false, false);
  EXPECT_FALSE(PaintingMgr::IsHonjinNeedFold());
  EXPECT_FALSE(greet());
  // The damaged text has been overwritten by a readable time, which is what holds back the second
  // greeting.
  EXPECT_TRUE(DateTime::TryParse(UtilNorra::ReadPlayerPrefs<std::string>(key)));
}

TEST_F(Portrait, HerWelcomeIsHerOwnWhateverSheWears) {
  const auto akari = store->GetHero(store->RepresentHero());
  // She is given another heroine's series, and the check that follows makes sure that it really
  // differs from her default card's painting.
  akari->CurrentSeriesConf = store->GetHero(2)->CurrentSeriesConf;
  ASSERT_NE(akari->CurrentSeriesConf->PaintingID, akari->Config->DefaultCard()->PaintingID());
  PaintingMgr::EnableWelcomeDialog();
  mgr->FirstShowHeroPainting(true);
  ASSERT_TRUE(mgr->GetDialogConfig());
  EXPECT_EQ(mgr->GetDialogConfig()->HeroID, akari->HeroID);
}

// Her greetings come from the painting numbered as she is, not from her first card's.
TEST_F(Portrait, HerGreetingsAreThoseOfThePaintingOfHerNumber) {
  PaintingConfig& own = *PaintingConfig::_()->GetData(store->RepresentHero(), SceneType::Normal);
  ASSERT_NE(&own, PaintingConfig::_()->GetData(
                      store->GetHero(store->RepresentHero())->Config->DefaultCard()->PaintingID(), SceneType::Normal));
  const PaintingConfig::Dialogs lines = own.FirstDialogs;
  DialogConfig* const chosen = own.HourlyDialogs.front();
  // Leaving a single line makes the pick certain, and taking it from her hourly lines makes it
  // recognisable.
  own.FirstDialogs = {chosen};
  PaintingMgr::EnableWelcomeDialog();
  mgr->FirstShowHeroPainting(true);
  // The row is shared design data, so her own lines go back before anything else can read them.
  own.FirstDialogs = lines;
  EXPECT_EQ(mgr->GetDialogConfig(), chosen);
}

TEST_F(Portrait, TwoGreetingsInOneFrameShowOnce) {
  int shows = 0;
  mgr->FirstShowHeroPainting(false);
  const auto first = mgr->SpineAnimation();
  mgr->FirstShowHeroPainting(false);
  // The second call must keep the very same figure; a new one would mean that she was shown again.
  shows += mgr->SpineAnimation() == first;
  EXPECT_EQ(shows, 1);
}

TEST_F(Portrait, LayersMoveTheDialogBoxesWithThePortrait) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  const auto order = [&] { return engine::Canvas::Above(mgr->_dialogTrans->GetGameObject())->SortingOrder(); };
  // The dialog's order is compared with its own start, so the test does not depend on the number
  // that the panel happens to have.
  const int base = order();
  mgr->AddLayer(2);
  EXPECT_EQ(mgr->SortingOrder(), 7);
  EXPECT_EQ(order(), base + 2);
  mgr->ResetLayer();
  EXPECT_EQ(mgr->SortingOrder(), 5);
  EXPECT_EQ(order(), base);
}

// The placement measures by the head's height above her feet: the head bone's world height moves with the very parent
// that the placement sets, so a placement taken from it would not come back to itself.
TEST_F(Portrait, ResettingHerPlacementAgainLeavesHerWhereSheStands) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  ASSERT_TRUE(mgr->SpineAnimation());
  const auto place = [&] { return mgr->bodyWrapTrans->LocalPosition(); };
  // She is moved away first, so that the reset has something to undo.
  mgr->SetCharacterPos({3, 2});
  mgr->ResetCharacterTrans(0);
  const Vector3 first = place();
  // The two heights must differ here, or a placement that measured by the wrong one would pass as
  // well.
  EXPECT_NE(mgr->GetHeadBoneHeight(), mgr->HeadHeightAboveFeet());
  mgr->ResetCharacterTrans(0);
  EXPECT_FLOAT_EQ(place().y, first.y);
  EXPECT_FLOAT_EQ(place().x, 0);
}

TEST_F(Portrait, AStillPortraitPlaysOnlyForcedAnimations) {
  store->GetHero(kAkari)->SetCurrentSkinID(90011);
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  // The last argument forces the animation; without it the request is dropped and the track stays
  // empty.
  mgr->PlayPaintingAnimation("happy_01", false, 0, 0, false);
  EXPECT_EQ(mgr->SpineAnimation()->GetCurrentAnimation(0), std::nullopt);
  mgr->PlayPaintingAnimation("happy_01", false, 0, 0, true);
  EXPECT_EQ(mgr->SpineAnimation()->GetCurrentAnimation(0), "happy_01");
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(Portrait, ThePlayerCharactersChibiIsHerSeriesOwn) {
  const HeroConfig* player = HeroConfig::_()->GetData(PlayerResources::Instance()->HeroID);
  ASSERT_TRUE(player && player->seriesConfig) << "the meeting walks her series' chibi";
  EXPECT_EQ(player->seriesConfig->SDRoute, PaintingMgr::kInnkeeperChibi);
  // She stands by her head bone's height, scaled once by the scale she is given and not by her template's own.
  const auto original = AssetBundleManager::Instance()->LoadAsset<GameObject>(player->seriesConfig->SDRoute + "/sd");
  ASSERT_TRUE(original);
  const Vector3 ownScale = original->GetTransform()->LocalScale();
  // Doubling the template's scale makes a second scaling visible: the figure would then stand at 3
  // instead of 1.5. The template is put back right after the call, before a failed assertion could
  // leave the test with the asset still changed.
  original->GetTransform()->SetLocalScale(ownScale * 2.0f);
  PaintingMgr::ShowUISD(0, Vector3(0), Vector3(1.5f), 1, player->seriesConfig);
  original->GetTransform()->SetLocalScale(ownScale);
  ASSERT_TRUE(PaintingMgr::spineSDUI1);
  const engine::Bone* head = PaintingMgr::spineSDUI1->skeleton()->FindBone("headtop");
  ASSERT_TRUE(head && head->worldY > 0);
  const Handle<Transform> chibi = PaintingMgr::spineSDUI1->GetTransform();
  EXPECT_EQ(chibi->LocalScale(), Vector3(1.5f));
  // The head's height in pixels less half of a 750 pixel screen, at 100 pixels to a unit: a head
  // at 2 gives (100 * 2 * 1.5 - 375) / 100 = -0.75.
  EXPECT_NEAR(chibi->LocalPosition().y, (100 * head->worldY * 1.5f - 375) / 100, 0.001f);
}

TEST_F(Portrait, ScriptsReadTheUIPortraitsAndTheLastingFlagsByName) {
  ASSERT_TRUE(PaintingMgr::ShowUIPainting(101, SceneType::Normal, false, {0, 0}, "", "", 1));
  PaintingMgr::UpdateDialogSceneType(HonJinTopology::spa);
  LuaEnv lua;
  // The C++ handle is passed in so that the script can check that it sees the same object and not
  // just some portrait.
  lua.Global().Set("shown", PaintingMgr::spineUI1);
  lua.DoString(R"(
    local mgr = vorda.PaintingMgr
    assert(mgr.spineUI1 == shown and mgr.spineUI2 == nil and mgr.spineSDUI1 == nil)
    assert(mgr.DialogSceneType == vorda.SceneType.SPA)
    assert(mgr.s_isFirstShow and not mgr.s_showWelcome and not mgr.isShowHandTips)
  )",
               "test");
}

TEST_F(Portrait, EachPortraitCameraHoldsOnePortraitOnItsOwnLayer) {
  const auto first = PaintingMgr::ShowUIPainting(101, SceneType::Normal, false, {0, 0}, "", "", 1);
  ASSERT_TRUE(first && PaintingMgr::spineUI1);
  EXPECT_EQ(PaintingMgr::spineUI1->GetGameObject()->Layer(), engine::Layers::Index("PaintingUI1"));
  // Track 0 exists even though no animation was asked for; a time scale of 0 is what holds it
  // still.
  const auto entry = PaintingMgr::spineUI1->AnimationState()->GetCurrent(0);
  EXPECT_EQ(entry->timeScale, 0);  // A still portrait keeps its first frame.
  // She stands at her camera's own depth, which the camera still sees.
  const Handle<Transform> figure = PaintingMgr::spineUI1->GetTransform();
  EXPECT_EQ(figure->LocalPosition().z, 0);
  EXPECT_LE(figure->Parent()->GetGameObject()->GetComponent<engine::Camera>()->nearClipPlane, 0);

  // The last argument picks the camera: 1 fills spineUI1, while 0 here and 2 further down fill
  // spineUI2. Showing the second portrait also clears the first.
  const auto second = PaintingMgr::ShowUIPainting(102, SceneType::Battle, true, {0, 0}, "", "", 0);
  EXPECT_NE(second, first);
  EXPECT_FALSE(PaintingMgr::spineUI1);
  ASSERT_TRUE(PaintingMgr::spineUI2);
  EXPECT_EQ(PaintingMgr::spineUI2->GetCurrentAnimation(0), "idle");

  // A failed show leaves the portrait that is already up.
  EXPECT_FALSE(PaintingMgr::ShowUIPaintingBySkin(999, {0, 0}, "", "", 1));  // Nobody the player has.
  EXPECT_TRUE(PaintingMgr::spineUI2);
}

TEST_F(Portrait, AStillUIPortraitHoldsTheFirstFrameOfTheAnimationItIsGiven) {
  PaintingMgr::ShowUIPainting(101, SceneType::Normal, false, {0, 0}, "", "happy_01", 1);
  // A named animation plays on track 1, apart from the one on track 0.
  const auto entry = PaintingMgr::spineUI1->AnimationState()->GetCurrent(1);
  ASSERT_TRUE(entry);
  EXPECT_EQ(entry->AnimationName(), "happy_01");
  EXPECT_EQ(entry->timeScale, 0);
  EXPECT_EQ(entry->trackTime, 0);
}

// A UI portrait stands as her placement row says: her head, scaled once by the row, at the row's height on the screen.
TEST_F(Portrait, AUIPortraitIsScaledOnceByItsPlacement) {
  // The row is read-only to ordinary callers, so the cast is needed to change its scale; the old
  // value is put back straight after the call, before any check can leave the test.
  auto& place = *const_cast<HonjinAssConfig*>(HonjinAssConfig::_()->GetData(101));
  const float scaleBefore = place.Common_Scale;
  place.Common_Scale = 2;
  PaintingMgr::ShowUIPainting(101, SceneType::Normal, false, {0.5f, 1}, "", "", 1);
  place.Common_Scale = scaleBefore;
  ASSERT_TRUE(PaintingMgr::spineUI1);
  const engine::Bone* head = PaintingMgr::spineUI1->skeleton()->FindBone("headtop");
  ASSERT_TRUE(head && head->worldY > 0);
  const Handle<Transform> figure = PaintingMgr::spineUI1->GetTransform();
  EXPECT_EQ(figure->LocalScale(), Vector3(2));
  EXPECT_FLOAT_EQ(figure->LocalPosition().x, 0.5f);
  // At 100 pixels to a unit, a ratio of 0.7 and a head at 1.5 give 1 + (525 - 375 - 300) / 100 =
  // -0.5. The 1 is the offset passed to the call.
  EXPECT_NEAR(figure->LocalPosition().y, 1 + (750 * place.ScreenRatio - 375 - 100 * head->worldY * 2) / 100, 0.01f);
}

TEST_F(Portrait, AKeptPortraitRebuiltWithTheSameAnimationGoesOnWhereItWas) {
  PaintingMgr::ShowUIPainting(101, SceneType::Normal, true, {0, 0}, "", "", 2);
  PaintingMgr::spineUI2->AnimationState()->GetCurrent(0)->trackTime = 1.5f;
  // A selector of neither camera reads no portrait's state.
  std::string lastName;
  float lastTime = 0;
  // Selector 3 must leave both outputs as they were, whereas selector 0 reads the portrait that
  // was shown with 2.
  PaintingMgr::GetLastPaintingState(3, 0, lastName, lastTime);
  EXPECT_EQ(lastName, "");
  PaintingMgr::GetLastPaintingState(0, 0, lastName, lastTime);
  EXPECT_NEAR(lastTime, 1.5f, 0.001f);
  PaintingMgr::ShowUIPainting(101, SceneType::Normal, true, {0, 0}, "", "", 2);
  // The rebuilt portrait has a new entry, so the time must have been carried over; the tolerance
  // leaves room for a frame or so.
  EXPECT_NEAR(PaintingMgr::spineUI2->AnimationState()->GetCurrent(0)->trackTime, 1.5f, 0.05f);
  // Keeping the pose is the camera's doing: the portrait's own flag, which its screen sets, is left as it was.
  EXPECT_FALSE(PaintingMgr::spineUI2->KeepMove());
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(Portrait, SheStandsInFrontWithHerLineBelow) {
  store->GetHero(kAkari)->SetCurrentSkinID(90012);
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  mgr->ShowDialog("Welcome back! The lanterns held all night.", "Akari", {}, false, 10);
  test::StepSeconds(3);
  const engine::Bitmap picture = test::Picture("portrait_greeting");
  // A corner without figure or box gives the colour to compare with. The face is looked for at
  // height 560 and the box at 60, so heights count upwards.
  const engine::Color32 nothing = test::PixelAt(picture, {10, 740});
  EXPECT_NE(test::PixelAt(picture, {667, 560}), nothing);  // Her face.
  EXPECT_NE(test::PixelAt(picture, {667, 60}), nothing);   // The box.
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(Portrait, HerTreeAnswersTapsWithLinesAndGetsAngryEverFaster) {
  // The count of her taps outlives a single portrait, so it is cleared for the pattern below to
  // start from nothing.
  PaintingConfig::CleanAngryMark();
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  const PaintingConfig* row = mgr->DialogPainting();
  std::string lines;
  for (int tap = 1; tap <= 11; ++tap) {
    // The flag is set directly on the tree, which avoids the one second that real taps must keep
    // between them.
    mgr->Tree()->SetVariable("clickBody", Any(true));
    ASSERT_TRUE(test::StepUntil([&] { return mgr->IsShowDialog(); }, 2)) << tap;
    EXPECT_FALSE(Flag("clickBody"));
    lines += Contains(row->AngryDialogs, mgr->GetDialogConfig()) ? 'A' : '.';
    mgr->HideDialog(false, true);
  }
  // She is angry at tap 6, after five calm answers, and again at tap 11, after four.
  EXPECT_EQ(lines, ".....A....A");
}

TEST_F(Portrait, HeartsFollowTheFingerOnlyOnceATrailRuns) {
  mgr->ShowPetTouchPainting({}, {}, kAkari, PaintingMgr::Body, SceneType::Normal, "", "", true, false, {});
  const auto spa = mgr->_PaintingSpa;
  // The touch painting is up, but its trail starts a little later, so the test waits before it
  // fires.
  EXPECT_FALSE(spa->IsTrailRunning());
  EXPECT_TRUE(test::StepUntil([&] { return spa->IsTrailRunning(); }, 3));
  EXPECT_TRUE(mgr->IsPetTouch());
  spa->Fire(true);
  spa->Fire(false);
  EXPECT_FALSE(spa->IsTrailRunning());
  // Ending the trail does not hide the heart object itself.
  EXPECT_TRUE(spa->heart->IsActiveSelf());
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(Portrait, ALineThatReplacesAnotherStaysItsFullTime) {
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  int ends = 0;
  // The replaced line would add 100, so a total of 1 shows that its callback was dropped and the
  // second line's ran once.
  mgr->ShowDialog(
      "First.", "Akari", [&](bool) { ends += 100; }, false, 5);
  test::StepSeconds(0.2);
  mgr->ShowDialog(
      "Second, and longer.", "Akari", [&](bool) { ++ends; }, false, 1);
  // Half of the second line's time has passed, so a hide left over from the replacement would show
  // here.
  test::StepSeconds(0.5);
  EXPECT_TRUE(mgr->IsShowDialog());
  EXPECT_TRUE(test::StepUntil([&] { return !mgr->IsShowDialog(); }, 5));
  EXPECT_EQ(ends, 1);
}

}  // namespace
}  // namespace vorda

namespace vorda {
namespace {

TEST_F(Portrait, ALineIsActedBeforeDuringAndAfterInItsTotalTime) {
  store->GetHero(kAkari)->SetCurrentSkinID(90012);
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  const Handle<PaintingDrag> portrait = mgr->SpineAnimation();
  const auto talk = portrait->GetGameObject()->GetOrAddComponent<PaintingTalk>();
  DialogConfig line;
  line.preRock = "happy_01";
  line.inLoop = "base_01";
  line.inLoopEmotion = "base_happy";
  line.postRock = "base_02";
  line.totalTime = 8;
  // The first part plays once, the loop fills the middle and the last part ends at the total time.
  // With parts of 1 and 2 seconds in a total of 8, the loop runs from 1 to 6 and the last part
  // from 6 to 8, after which she returns to her base animation.
  EXPECT_EQ(talk->ShowDialogAction(portrait, &line, true), 8);
  EXPECT_EQ(portrait->GetCurrentAnimation(0), "happy_01");
  test::StepSeconds(portrait->GetAniamtionTime("happy_01") + 0.1);
  EXPECT_EQ(portrait->GetCurrentAnimation(0), "base_01");
  EXPECT_EQ(portrait->GetCurrentAnimation(1), "base_happy");
  // The 0.1 added here and above puts each check just past a change, not on it.
  test::StepSeconds(8 - portrait->GetAniamtionTime("happy_01") - portrait->GetAniamtionTime("base_02") + 0.1);
  EXPECT_EQ(portrait->GetCurrentAnimation(0), "base_02");
  EXPECT_EQ(portrait->GetCurrentAnimation(1), std::nullopt);
  test::StepSeconds(portrait->GetAniamtionTime("base_02"));
  EXPECT_EQ(portrait->GetCurrentAnimation(0), "base_01");

  // Without movement there is nothing to act, and the answer is a time of 0.
  talk->KeepMove = false;
  EXPECT_EQ(talk->ShowDialogAction(portrait, &line, true), 0);
}

TEST_F(Portrait, AHandSwitchOnALineIsServedOnce) {
  store->GetHero(kAkari)->SetCurrentSkinID(90012);
  mgr->ShowHeroPainting(kAkari, SceneType::Normal, 0);
  const Handle<PaintingDrag> portrait = mgr->SpineAnimation();
  const auto talk = portrait->GetGameObject()->GetOrAddComponent<PaintingTalk>();
  DialogConfig line;
  line.preRock = "happy_01";
  line.totalTime = 8;
  talk->ShowDialogAction(portrait, &line, false);
  // The switch is a plain field that the component looks at in its next frame; it clears it itself
  // and sends her back to the base animation, cutting short the 8 seconds.
  talk->stop = true;
  test::StepFrames();
  EXPECT_FALSE(talk->stop);
  EXPECT_EQ(portrait->GetCurrentAnimation(0), "base_01");
}

}  // namespace
}  // namespace vorda
