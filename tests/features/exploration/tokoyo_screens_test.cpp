// The exploration screen's flow at the points where it could stop dead, its team card and its splash.
#include <gmock/gmock.h>

#include "battle/stage/team_prefs.h"
#include "core/time/time_span.h"
#include "core/util/collections.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/exploration/tokoyo_cross_data.h"
#include "design/exploration/tokoyo_layer_config.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/stories/side_story_configs.h"
#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/track_entry.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/exploration/operation_tokoyo_panel.h"
#include "features/exploration/play_tokoyo_card.h"
#include "features/exploration/play_tokoyo_cross.h"
#include "features/exploration/play_tokoyo_panel.h"
#include "features/exploration/play_tokoyo_select.h"
#include "features/exploration/play_tokoyo_splash.h"
#include "features/exploration/treature_cells.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_mgr.h"
#include "player/card.h"
#include "player/player_resources.h"
#include "player/progress/tokoyo_layer_wrap.h"
#include "script/lua_env_manager.h"
#include "script/vorda_lua.h"
#include "support/bundles.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

// Opens the exploration screens on a layer put into a chosen state and checks that the flow either
// announces an event or gives the explore button back. Explorer builds a snapshot with the layer
// open, the fixture logs in with it, StandAt writes a new record into the layer, and Open hands
// the layer to PlayTokoyoPanel through a static member. StandAt therefore comes before Open. The
// team card, the splash, the layer choice and the scripts' access use the same fixture, while the
// crossroad and festival tests set up what they need themselves.
constexpr int kLayer = 1;
constexpr int kFork = 102;
constexpr int kBoardwalk = 103;
constexpr int kChestEvent = 4;

/// The veteran, with the first layer open at its landing and her stage team as its team.
Game::PlayerWrap Explorer() {
  Game::PlayerWrap snapshot = test::SampleSnapshot("veteran");
  Game::LineupData team = snapshot.Lineup.front();
  // The copied lineup takes the team number that the layer's config names, so choosing that team
  // finds her heroes.
  team.LineupID = TokoyoLayerConfig::_()->GetData(kLayer)->teamID;
  snapshot.Lineup.push_back(team);
  snapshot.TokoyoDatas.push_back(
      {.Level = kLayer, .Grid = 101, .Stars = {{.ConditionID = 1}, {.ConditionID = 2}, {.ConditionID = 3}}});
  return snapshot;
}

class TokoyoScreens : public testing::Test {
 protected:
  // The UI starts before the login, and the layer is looked up last because it comes out of the
  // store. This follows from the order of declaration, so the three lines cannot change places.
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(Explorer());
  std::shared_ptr<TokoyoLayerWrap> layer = ExtentionBase::_Get(store->tokoyoDic, kLayer);

  /// The team out on the layer at that point, with that event.
  void StandAt(int grid, int event, int16_t eventState) {
    // The record starts as a copy, so whatever is not set below, such as the stars, stays as the
    // layer had it.
    Game::TokoyoData record = *layer->data;
    record.Grid = grid;
    record.Event = event;
    record.EventState = eventState;
    record.PassGrids = {101, grid};
    record.Cards.clear();
    // The team number has to be set before curTeam() is asked, as it chooses the team whose heroes
    // fill the record.
    TeamPrefs::_()->TeamID = layer->config->teamID;
    for (const auto& card : TeamPrefs::_()->curTeam()->heroList) record.Cards.push_back({card->instanceID, 8000});
    layer->Refresh(record);
    store->dailyTokoyoLevel = kLayer;
  }

  Handle<PlayTokoyoPanel> Open() {
    // The layer goes in through a static member, so it has to be set before the screen opens; a
    // null there makes the screen choose a layer itself.
    PlayTokoyoPanel::layer = layer;
    const Handle<PlayTokoyoPanel> screen = ui->Open<PlayTokoyoPanel>();
    test::StepFrames(30);
    return screen;
  }

  // Stands for "the flow is not stuck": several tests switch this button off by hand and expect
  // the screen to switch it on again.
  static bool CanExploreNow(const PlayTokoyoPanel& screen) { return screen.btnExplore->GetButton()->IsInteractable(); }
};

TEST_F(TokoyoScreens, ComingBackOnTopDoesNotAnnounceTheScreenAsOpened) {
  EXPECT_EQ(test::OpeningsAnnouncedOnBackShow(Open()), 0);
}

TEST_F(TokoyoScreens, OpeningWithoutALayerShowsTheOneUnderWayOrElseTheLast) {
  // The member is static and may still hold a layer from elsewhere, so it is emptied explicitly.
  PlayTokoyoPanel::layer = nullptr;
  const Handle<PlayTokoyoPanel> screen = ui->Open<PlayTokoyoPanel>();
  test::StepFrames(3);
  ASSERT_TRUE(screen->Layer());
  EXPECT_EQ(screen->Layer()->config->id, kLayer);
  EXPECT_EQ(screen->mapPointDic.size(), layer->config->AllPoint().size());
}

TEST_F(TokoyoScreens, ScriptsReadTheFixedLabels) {
  VordaLua::Globals().Set("screen", Open());
  // The two results come back in the order of the Lua return: the label's text first, then whether
  // the other label exists at all.
  const auto read = VordaLua::DoString("return screen._txt_StarUnlock:GetText(), screen._txt_StageDrop ~= nil");
  EXPECT_EQ(read.at(0).As<std::string>(), "Stars");
  EXPECT_EQ(read.at(1).As<bool>(), true);
}

TEST_F(TokoyoScreens, ScriptsAskTheScreenWhetherAStoryIsStillUnread) {
  const int story = TokoyoWayPointConfig::_()->GetData(kFork)->PreStoryID;
  VordaLua::Globals().Set("screen", Open());
  VordaLua::Globals().Set("story", story);
  // A story number of 0 means that there is no story, so it must not count as unread.
  const auto read = VordaLua::DoString("return screen:CanStory(story), screen:CanStory(0)");
  EXPECT_EQ(read.at(0).As<bool>(), true);
  EXPECT_EQ(read.at(1).As<bool>(), false);
}

TEST_F(TokoyoScreens, EachScreenHasAModelOfItsOwnName) {
  // Models are looked up by their class name with its namespace, so renaming either changes the
  // key.
  EXPECT_EQ(CBM::GetModel("vorda::TokoyoModel"), PlayTokoyoPanel::Model());
  EXPECT_EQ(CBM::GetModel("vorda::OperationTokoyoModel"), OperationTokoyoPanel::Model());
}

TEST_F(TokoyoScreens, EachPointShowsTheMarkOfThisRunOrOfAnEarlierOneOrNone) {
  StandAt(kBoardwalk, 0, 0);
  Game::TokoyoData record = *layer->data;
  record.EverPassGrids = {101, 102, 103, 104};
  layer->Refresh(record);
  const Handle<PlayTokoyoPanel> screen = Open();
  // Gives the index of the point's first active child, which tells the mark shown, or -1 when none
  // is active.
  const auto shown = [&](int point) {
    const Handle<Transform> node = screen->mapPointDic.at(point)->GetTransform();
    for (int i = 0; i < node->ChildCount(); ++i) {
      if (node->Child(i)->GetGameObject()->IsActiveSelf()) return i;
    }
    return -1;
  };
  // This run has passed 101 and 103, earlier ones 101 to 104. So 103 shows child 0 although it is
  // in both lists, 104 shows child 1, and 105, which is in neither, shows child 2.
  EXPECT_EQ(shown(kBoardwalk), 0);
  EXPECT_EQ(shown(104), 1);
  EXPECT_EQ(shown(105), 2);
}

TEST_F(TokoyoScreens, AutomaticExplorationOutlastsTheScreenAndOpeningItAgainEndsIt) {
  StandAt(kBoardwalk, 0, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  // The flag lives in the store and not on the screen, so closing leaves it alone; it is the next
  // opening that clears it.
  store->IsTokoyoAuto = true;
  screen->Close();
  test::StepFrames(2);
  EXPECT_TRUE(store->IsTokoyoAuto);
  const Handle<PlayTokoyoPanel> again = Open();
  EXPECT_FALSE(store->IsTokoyoAuto);
  EXPECT_TRUE(CanExploreNow(*again));
  EXPECT_TRUE(again->btnAuto->GetButton()->IsInteractable());
}

TEST_F(TokoyoScreens, TheMarkerStandsOnTheFirstObjectOfTheScreenNamedAsThePoint) {
  StandAt(kBoardwalk, 0, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  const std::string& name = layer->CurPoint->NodeName;
  const auto decoy = GameObject::Create<RectTransform>(name, screen->Source()->GetTransform());
  // The marker's place is found by name, and the first match in sibling order wins. As first
  // sibling the decoy comes before the real point, so the marker lands at (123, 45).
  decoy->GetTransform()->SetAsFirstSibling();
  decoy->GetComponent<RectTransform>()->SetAnchoredPosition(Vector2(123, 45));
  screen->RefreshHero(false);
  EXPECT_EQ(screen->rfmHero->AnchoredPosition(), Vector2(123, 45));
}

TEST_F(TokoyoScreens, ReopeningOnAPendingEventAnnouncesItAgainAndAStepIsNotOffered) {
  StandAt(kBoardwalk, kChestEvent, 1);
  const Handle<PlayTokoyoPanel> screen = Open();
  test::StepFrames(60);
  // Either sign will do, because after 60 frames the announcement may still be at its bubble or
  // already at its splash.
  EXPECT_TRUE(screen->imgBubble->GetGameObject()->IsActiveSelf() || ui->GetPanel("PlayTokoyoSplash"));
  // The same event with state 0 counts as settled, so nothing may be announced on the next
  // opening.
  StandAt(kBoardwalk, kChestEvent, 0);
  screen->Close();
  test::StepFrames(2);
  const Handle<PlayTokoyoPanel> settled = Open();
  test::StepFrames(60);
  EXPECT_FALSE(settled->imgBubble->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(ui->GetPanel("PlayTokoyoSplash"));
}

TEST_F(TokoyoScreens, ACardLeftWithoutHPEndsTheRunWithTheFailureSplashAndItsItems) {
  StandAt(kBoardwalk, 0, 0);
  Game::TokoyoData record = *layer->data;
  // One card without HP is enough to end the run, even though the rest of the team still has some.
  record.Cards.front().HPRate = 0;
  record.TotalItems.ItemDatas = {{.ItemID = 2, .Count = 300}};
  layer->Refresh(record);
  const Handle<PlayTokoyoPanel> screen = Open();
  screen->EndEvent();
  test::StepFrames(3);
  const Handle<PlayTokoyoSplash> splash = ui->GetPanel<PlayTokoyoSplash>();
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->girdItem->dataList.Count(), 1);
  // The background colours are indexed by the event type's number, so their list has to keep the
  // order of TokoyoEventType.
  EXPECT_EQ(splash->imgBg->GetColor(), splash->clrBg->Item(static_cast<int>(TokoyoEventType::Failure)));
}

TEST_F(TokoyoScreens, ALaterChestOpensItsLidAgainAndLeavesTheBoxItsOpening) {
  StandAt(kBoardwalk, kChestEvent, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  // The chest needs something in it, since an empty reward list ends the event at once.
  screen->eventRewardList = {std::make_shared<Item>(2, 10)};
  screen->PlayXiangzi();
  test::StepSeconds(0.5);
  const auto playing = [](Handle<engine::SkeletonGraphic> skeleton) { return skeleton->GetState()->GetCurrent(0); };
  // The entries on track 0 are kept to be compared by identity: a new entry means that the
  // animation was started again, the same one that it plays on.
  const auto lid = playing(screen->spineGaizi);
  const auto box = playing(screen->spineXiangzi);
  ASSERT_TRUE(lid && box);
  screen->PlayXiangzi();
  EXPECT_NE(playing(screen->spineGaizi), lid) << "the lid opens again";
  EXPECT_EQ(playing(screen->spineXiangzi), box) << "the box goes on with the opening it plays";
}

TEST_F(TokoyoScreens, AChestThatHoldsNothingEndsItsEventAtOnce) {
  StandAt(kBoardwalk, kChestEvent, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  screen->eventRewardList.clear();
  // Switched off by hand, so that finding it on again proves that the event came to its end.
  screen->btnExplore->GetButton()->SetInteractable(false);
  screen->DoEvent();
  test::StepFrames(2);
  EXPECT_TRUE(CanExploreNow(*screen));
  EXPECT_FALSE(ui->GetPanel("RewardPanel"));
}

TEST_F(TokoyoScreens, APointWithoutAnEventOfItsKindEndsItWithoutAnAnnouncement) {
  // 0 stands for no event at all and 999 for a number without an event; neither may leave the
  // player waiting.
  for (const int event : {0, 999}) {
    StandAt(kBoardwalk, event, 0);
    const Handle<PlayTokoyoPanel> screen = Open();
    screen->btnExplore->GetButton()->SetInteractable(false);
    screen->TriggerEvent();
    test::StepFrames(2);
    EXPECT_TRUE(CanExploreNow(*screen)) << event;
    EXPECT_FALSE(ui->GetPanel("PlayTokoyoSplash")) << event;
    EXPECT_FALSE(screen->imgBubble->GetGameObject()->IsActiveSelf()) << event;
    screen->Close();
    test::StepFrames(2);
  }
}

TEST_F(TokoyoScreens, AStoryThatCannotStartLeavesThePointAsIfItHadNone) {
  // Both rows are references into the loaded tables, so the changed path is what the screen reads
  // when it tries the story.
  const TokoyoWayPointConfig& fork = *TokoyoWayPointConfig::_()->GetData(kFork);
  GaidenStoryConfig& story = *GaidenStoryConfig::_()->GetData(fork.PreStoryID);
  story.Path = "side/missing";
  // The failed load reports an error, which has to be announced beforehand as expected.
  test::AllowError("side/missing");
  StandAt(kFork, 0, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  EXPECT_FALSE(screen->TryPlayPreStory());
  // With the state back at None and no procedure kept, nothing is left waiting for a story that
  // will never end.
  EXPECT_EQ(screen->state, TokoyoState::None);
  EXPECT_FALSE(screen->_curProc);
}

TEST_F(TokoyoScreens, AnEmptiedSlotKeepsNoCaptainMark) {
  StandAt(kBoardwalk, 0, 0);
  const Handle<PlayTokoyoPanel> screen = Open();
  // The first slot carries the captain's mark, so it is the one that can show a mark left behind.
  const Handle<PlayTokoyoCard> first = screen->gridTeam->Item(0);
  ASSERT_TRUE(first->imgCaptain->IsActiveSelf());
  first->SetData(nullptr, false);
  EXPECT_FALSE(first->imgCaptain->IsActiveSelf());
  // The rarity image stays, but whatever was hung under it for the old card must go.
  EXPECT_EQ(first->imgRarity->GetRectTransform()->ChildCount(), 0);
}

TEST_F(TokoyoScreens, AnHPLossDropsTheFrontBarAtOnceAndTheBackOneAfterIt) {
  StandAt(kBoardwalk, 0, 0);
  const Handle<PlayTokoyoCard> card = Open()->gridTeam->Item(0);
  card->UpdateHP(1);
  // The argument is the rate that remains and not the loss: from 1, the call leads to 0.4 and not
  // to 0.6.
  card->MinusHP(0.4f);
  EXPECT_FLOAT_EQ(card->imgHPFg->FillAmount(), 0.4f);
  // Read before any frame has passed, while the back bar still shows the old rate; after 0.6
  // seconds it has caught up.
  EXPECT_GT(card->imgHPBg->FillAmount(), 0.9f);
  test::StepSeconds(0.6);
  EXPECT_FLOAT_EQ(card->imgHPBg->FillAmount(), 0.4f);
}

TEST_F(TokoyoScreens, AResultWithoutItemsLeavesTheItemGridAsItWas) {
  StandAt(kBoardwalk, 0, 0);
  Open();
  // The first splash fills the grid with one item, so there is something that the second could
  // wrongly clear or keep.
  PlayTokoyoSplash::Show(static_cast<int>(TokoyoEventType::Success), nullptr, {std::make_shared<Item>(2, 10)}, 0);
  test::StepFrames(3);
  const Handle<PlayTokoyoSplash> splash = ui->GetPanel<PlayTokoyoSplash>();
  ASSERT_TRUE(splash);
  EXPECT_EQ(splash->girdItem->dataList.Count(), 1);
  // An empty list does not reach the grid: the count of 1 below is left from the success splash,
  // and the description text is shown.
  PlayTokoyoSplash::Show(static_cast<int>(TokoyoEventType::Failure), nullptr, {}, 0);
  test::StepFrames(3);
  EXPECT_EQ(ui->GetPanel<PlayTokoyoSplash>()->girdItem->dataList.Count(), 1);
  EXPECT_TRUE(ui->GetPanel<PlayTokoyoSplash>()->_txt_TokoyoRewardDes->GetGameObject()->IsActiveSelf());
}

TEST_F(TokoyoScreens, AnHPSplashShowsALossAsItsOwnLook) {
  // VariantOf takes only the type, so the event under way on the layer is set up before it is
  // asked.
  StandAt(kBoardwalk, 5, 0);
  Open();
  EXPECT_EQ(PlayTokoyoSplash::VariantOf(static_cast<int>(TokoyoEventType::HP)), PlayTokoyoSplash::kLossVariant);
  EXPECT_EQ(PlayTokoyoSplash::VariantOf(static_cast<int>(TokoyoEventType::Chest)), 2);
}

TEST_F(TokoyoScreens, TheLayerChoiceMarksItsChosenRowOverItsPlainLookAfterTheTemplate) {
  const Handle<PlayTokoyoSelect> choice = ui->Open<PlayTokoyoSelect>();
  test::StepFrames(3);
  const Handle<LayerView> row = choice->gridLayer->GetItem(0);
  ASSERT_TRUE(row);
  // The normal look has to stay on under the selection mark, so selecting a row does not swap one
  // image for the other.
  EXPECT_TRUE(row->imgSelect->IsActiveSelf());
  EXPECT_TRUE(row->imgNormal->IsActiveSelf()) << "the mark lies over the row";
  EXPECT_EQ(choice->selected, layer);
  // Moves the row in front of the template, so that Refresh has something to put right: it must
  // return to index 1 and leave index 0 to the template.
  row->GetRectTransform()->SetAsFirstSibling();
  row->Refresh();
  EXPECT_EQ(row->GetRectTransform()->SiblingIndex(), 1);
}

TEST_F(TokoyoScreens, TheLayerChoiceAsksForItsDropActivitiesBeforeItShowsTheStars) {
  // The stub notes the star's text at the moment it is called. Its names are not local, so they
  // stay behind as globals for the checks below.
  VordaLua::DoString(R"(
    ActivityHelper = {checkActivityShowByType = function(kind, param)
      local choice = vorda.CBGameUIManager.Instance():GetPanel("PlayTokoyoSelect")
      starAtTheAsking = choice.starList:Item(0).txtStar:GetText()
      asked = kind
    end})");
  GameObject::Create("scripts")->AddComponent<LuaEnvManager>();
  // A frame passes before the static instance is used, and the script functions are set up only
  // after the stub exists.
  test::StepFrames();
  LuaEnvManager::_->InitGlobalLuaFunc();
  const Handle<PlayTokoyoSelect> choice = ui->Open<PlayTokoyoSelect>();
  test::StepFrames(3);
  const std::string shown = choice->starList->Item(0)->txtStar->GetText();
  EXPECT_FALSE(shown.empty());
  ASSERT_EQ(VordaLua::Globals().Get<int>("asked"), 8);
  // A text at the asking that differs from the final one proves that the question came before the
  // stars were filled in.
  EXPECT_NE(VordaLua::Globals().Get<std::string>("starAtTheAsking"), shown);
}

// All the expected chances fit 0.5 + 0.7 * (right's share - 0.5). For 10 against 30 the share is
// 0.75, which gives 0.675; a side with no weight still keeps 0.15. With 0 on both sides there is
// no share to take, and the chance is even.
TEST(TokoyoCrossChance, IsPulledTowardsTheMiddleAndEvenWhenNothingWeighs) {
  struct Case {
    int left, right;
    float percent;
    int badge;
  };
  const Case cases[] = {{10, 30, 0.675f, 1}, {50, 50, 0.5f, 0}, {0, 0, 0.5f, 0}, {0, 10, 0.85f, 2}, {10, 0, 0.15f, 2}};
  for (const Case& c : cases) {
    const float percent = PlayTokoyoCross::ScaledPercent(c.left, c.right);
    EXPECT_FLOAT_EQ(percent, c.percent) << c.left << ":" << c.right;
    // The badge follows the distance from the middle and not the side: 0.85 and 0.15 both give 2.
    EXPECT_EQ(PlayTokoyoCross::BadgeOf(percent), c.badge) << c.left << ":" << c.right;
  }
}

// The heroine who chose the road stands as the painting of her own series, which need not be her first card's.
TEST(TokoyoCrossHeroine, IsDrawnFromThePaintingOfHerOwnSeries) {
  test::StartBundles();
  // Akari's hero row names Yuna's series, while her first card stays in her own: the two paintings differ.
  test::ProvideRows("HeroDesign",
                    "hid,name,origingshowcard\n1,akari,102\n2,yuna,102\n3,mio,103\n4,keeper,104\n5,kaede,105\n"
                    "6,shion,106\n7,rin,107");
  HeroConfig::InitOrReset(true);
  test::StartUi();
  test::LogInAs(test::SampleSnapshot("veteran"));
  const HeroConfig& akari = *HeroConfig::_()->GetData(1);
  // These two checks make sure that the provided rows really set the paintings apart, 101 for her
  // first card and 102 for her series; otherwise the name below would prove nothing.
  ASSERT_EQ(akari.DefaultCard()->PaintingID(), 101);
  ASSERT_EQ(akari.seriesConfig->PaintingID, 102);
  const auto crossroad = std::make_shared<TokoyoCrossData>(std::vector{1, 2});
  ASSERT_EQ(crossroad->decideHero()->heroID, 1);
  PlayTokoyoCross::Show(crossroad, [] {});
  // The painting is not there as soon as Show returns, so frames are stepped until it is, and a
  // painting that never comes fails here.
  ASSERT_TRUE(test::StepUntil([] { return bool(PaintingMgr::spineUI1); }));
  EXPECT_EQ(PaintingMgr::spineUI1->GetGameObject()->Name(), "art/painting/yuna");
}

TEST(TokoyoFestivalTime, ShowsHoursWithinTheLastDayAndWholeDaysBeforeIt) {
  struct Case {
    TimeSpan left;
    const char* number;
    const char* unit;
  };
  // Parts of a unit are cut off towards zero: 23 h 59 min gives 23 hours and 26 h one day. Time
  // already past follows the same rule by its size, so -5 h stays in hours and -30 h becomes -1
  // day.
  const Case cases[] = {{TimeSpan::FromHours(23) + TimeSpan::FromMinutes(59), "23", "Hours"},
                        {TimeSpan::FromHours(26), "1", "Day"},
                        {TimeSpan::FromMinutes(40), "0", "Hours"},
                        {-TimeSpan::FromHours(5), "-5", "Hours"},
                        {-TimeSpan::FromHours(30), "-1", "Day"}};
  for (const Case& c : cases) {
    const auto [number, unit] = OperationTokoyoSelect::RemainingTime(c.left);
    EXPECT_EQ(number, c.number);
    EXPECT_EQ(unit, ExtentionNorra::ToI18n(c.unit));
  }
}

// Whoever places the bar decides what its add button does; a script that takes the handler over gets the click.
TEST_F(TokoyoScreens, ATreasureCellsAddButtonHandsItsClickToItsHandler) {
#if !defined(__x86_64__)
  // The skip leaves the test at this point, so on other processors nothing below it runs.
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  const Handle<CBView> screen = ui->OpenWindow("SampleLetterPanel").As<CBView>();
  const Handle<GameObject> object = GameObject::Create<RectTransform>("cell", screen->GetRectTransform());
  // The children are made before AddView, so that the cell finds its button, image and text when
  // it is attached.
  GameObject::Create<RectTransform>("add", object->GetTransform())->AddComponent<engine::Button>();
  GameObject::Create<RectTransform>("tag", object->GetTransform())->AddComponent<engine::Image>();
  GameObject::Create<RectTransform>("coin", object->GetTransform())->AddComponent<engine::Text>();
  const Handle<TreatureCell> cell = screen->AddView<TreatureCell>(object);
  test::StepFrames();
  VordaLua::DoString(R"(
    added = "none"
    hotfix(vorda.TreatureCell, "onAdd", function(self, e) added = e.ID end)
  )");
  // The click is dispatched on the button's bridge, which shows that the cell looks its handler up
  // in a way that a script's replacement can catch.
  cell->add->Dispatch(CBEventView::CLICK);
  const std::vector<Any> added = VordaLua::DoString("return added");
  // The handler is put back before the checks, because a failed ASSERT leaves the test and would
  // keep the replacement in place.
  VordaLua::DoString("hotfix(vorda.TreatureCell, 'onAdd', nil)");
  ASSERT_EQ(added.size(), 1u);
  EXPECT_EQ(added[0].As<std::string>(), CBEventView::CLICK);
}

}  // namespace
}  // namespace vorda
