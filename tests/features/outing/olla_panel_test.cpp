// The outing's screen on the veteran's store: the stage list, the heroine choice's order, and what it does with lists
// longer than its rows, an empty box, the top level and a screen closed in mid-settlement.
#include "features/outing/olla_panel.h"

#include <algorithm>
#include <limits>
#include <utility>

#include "assets/pictures.h"
#include "core/events/cb_event.h"
#include "core/time/coroutine_mgr.h"
#include "design/cards/card_config.h"
#include "design/cards/card_series_design.h"
#include "design/framework/locale/to_i18n.h"
#include "design/global_design_config.h"
#include "design/heroes/dialog_config.h"
#include "design/heroes/hero_config.h"
#include "design/heroes/painting_config.h"
#include "design/home/olla_configs.h"
#include "design/home/sd_configs.h"
#include "design/profile/player_level_config.h"
#include "engine/anim/animator.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/io/json.h"
#include "engine/object/reflection.h"
#include "engine/object/serializer.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/render/screen.h"
#include "engine/render/sprite.h"
#include "engine/scene/scene.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/events/graphic_raycaster.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/scroll_view.h"
#include "features/outing/olla_b.h"
#include "features/outing/olla_timeline.h"
#include "features/portrait/favor/add_favor_pop_panel.h"
#include "features/portrait/skeleton/spine_animation_mono.h"
#include "home/chibi/sd_agent.h"
#include "home/chibi/sd_agent_bubble.h"
#include "home/chibi/sd_spine_animation_controller.h"
#include "home/chibi/sd_stage_agent.h"
#include "home/hub/hon_jin_camera.h"
#include "home/hub/hon_jin_god.h"
#include "net/records/constants.h"
#include "player/hero.h"
#include "player/store_fixture.h"
#include "story/panels/story_panel.h"
#include "support/content.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/tables.h"
#include "support/ui.h"
#include "ui/dialogs/dialog_panel.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/info_tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/help/help_info.h"
#include "ui/widgets/screen/new_open_door_panel.h"

namespace vorda {
namespace {

// The stage that SetUp gives a record. The tables know a second one, which stays locked until a
// test adds its record.
constexpr int kStage = 1;
constexpr int kMio = 3;

// Opens the outing's screen on a store with one stage on record and lets a test play single parts
// of it: people met at their posts, an outing just over, or one of the panel's routines run by
// itself. The store, the snapshot behind it and Reload come from StoreTest.
class OutingScreen : public StoreTest {
 protected:
  void SetUp() override {
    // The record has to be there before the window opens, since the first list and the first
    // choice are made from the store then. It has no HeroID, which makes the stage a free one; a
    // test turns it into an outing under way by setting that field.
    store->dicOllaData[kStage] = {.StageID = kStage, .InitActionPonit = 3, .NeedMoodPoint = 6};
    test::StartUi();
    panel = CBGameUIManager::Instance()->OpenWindow<OllaPanel>();
    test::StepFrames(2);
  }

  Handle<Transform> Part(Handle<GameObject> root, std::string_view path) { return root->GetTransform()->Find(path); }
  // A path that leads nowhere counts as not shown. Only the part's own switch is read, so a part
  // under a hidden parent can still count as shown.
  bool Shown(Handle<GameObject> root, std::string_view path) {
    const Handle<Transform> part = Part(root, path);
    return part && part->GetGameObject()->IsActiveSelf();
  }
  // The path must exist and bear a text. The text is read whether or not the part is shown, which
  // the mood bar's test relies on for a label that is hidden by then.
  std::string TextOf(Handle<GameObject> root, std::string_view path) {
    return Part(root, path)->GetComponent<engine::Text>()->GetText();
  }

  // Gives copies of the rows' data, so a list taken earlier keeps its state when the screen fills
  // its rows again. Views that hold no data are left out.
  std::vector<OllaPanel::OPCell> Cells() {
    std::vector<OllaPanel::OPCell> cells;
    for (const auto& view : panel->gridLayer->GetItemList()) {
      if (view->HasData()) cells.push_back(view->Data());
    }
    return cells;
  }

  // Starts the routine on the shared manager and runs it up to its first wait at once: one with
  // nothing to do is over when this returns. The handle reads true while the routine runs and
  // false once it has ended or was stopped, which is how the tests tell the two apart.
  RoutineHandle Run(Routine routine) { return CoroutineMgr::Instance()->MyStartCoroutine(std::move(routine)); }

  /// An outing of the first stage just over, as the last step's pushes leave it.
  void Finish(Game::OllaFinishData finish) {
    // The data's own stage is set here as well as the key, so that the two agree whatever the test
    // passed in.
    finish.StageID = kStage;
    store->dicOllaFinishData[kStage] = std::move(finish);
  }

  /// One of the people met, named after their post as those of a zone are, standing in view of the outing's camera.
  Handle<SDAgent> Met(Game::OllaEventData event, float x) {
    // The camera is made with the first person met and serves those after. It stands ten units in
    // front of the plane z = 0 on which the people are placed, and the plates need it to find
    // their place on the screen.
    if (!panel->_OllaSceneCamera) {
      panel->_OllaSceneCamera = GameObject::Create("camera")->AddComponent<engine::Camera>();
      panel->_OllaSceneCamera->GetTransform()->SetPosition({0, 0, -10});
    }
    const Handle<SDAgent> chibi = GameObject::Create(std::to_string(event.PostID))->AddComponent<SDAgent>();
    chibi->GetTransform()->SetPosition({x, 0, 0});
    // The list of events and chibis is what the panel's favor, mood, find and story steps go
    // through. Tests that need no figure put a null chibi there themselves.
    store->listPostSDAgents.push_back({event, chibi});
    return chibi;
  }

  /// Runs a half of a step's playback to its end, and gives the seconds that it took.
  double PlayUntilDone(const OllaPanel::StepFlag& flag) {
    double seconds = 0;
    // Twenty seconds bound the wait, so a flag that is never set fails the expectation below
    // instead of hanging the run. The time is counted in whole frames.
    while (!flag->IsDone && seconds < 20) {
      test::StepFrames(1);
      seconds += test::kFrame;
    }
    EXPECT_TRUE(flag->IsDone);
    return seconds;
  }

  Handle<OllaPanel> panel;
};

TEST_F(OutingScreen, TheListChoosesTheRecentStageMarksItAloneAndLocksStagesWithoutARecord) {
  const std::vector<OllaPanel::OPCell> cells = Cells();
  ASSERT_THAT(cells, testing::SizeIs(2));
  EXPECT_FALSE(cells[0]._islock);
  EXPECT_TRUE(cells[1]._islock) << "the second stage has no record";
  EXPECT_EQ(panel->Stage()->id, kStage) << "no recent outing: the lowest id";

  store->dicOllaData[2] = {.StageID = 2, .HeroID = kMio};
  // The first stage gets a heroine as well, so that both are under way and nothing but the recent
  // record tells them apart: stage 2 is chosen, and its cell alone carries the mark.
  store->dicOllaData[kStage].HeroID = 1;
  store->_OllaRecentData = Game::OllaRecentData{.StageID = 2, .HeroID = kMio};
  // The store was changed directly, without a push that the screen would hear of, so the list and
  // the choice are made anew by hand.
  panel->LoadEvents();
  EXPECT_EQ(panel->Stage()->id, 2);
  EXPECT_EQ(panel->_selectHero->HeroID, kMio) << "a stage under way shows her own heroine";
  const std::vector<OllaPanel::OPCell> again = Cells();
  EXPECT_FALSE(again[0]._isdong) << "under way too, but not the most recent";
  EXPECT_TRUE(again[1]._isdong);
}

TEST_F(OutingScreen, TheGoButtonSetsOutOnAFreeStageAndGoesOnWithOneUnderWay) {
  const Handle<engine::Image> go = panel->btnGo->Source()->GetComponent<engine::Image>();
  EXPECT_EQ(go->GetSprite(), UtilGame::LoadAtlasSprite(go, "uimain/Txt/olla_txt_chufa"));
  EXPECT_TRUE(Shown(panel->btnGo->Source(), "Costtttt"));
  // A heroine in the stage's record is all that makes it an outing under way. The same button then
  // changes its picture and drops its cost.
  store->dicOllaData[kStage].HeroID = kMio;
  panel->ReFreshStageShow();
  EXPECT_EQ(go->GetSprite(), UtilGame::LoadAtlasSprite(go, "uimain/Txt/olla_txt_jixu"));
  EXPECT_FALSE(Shown(panel->btnGo->Source(), "Costtttt")) << "an outing under way goes on free";
}

// The stage choice draws on its own canvas, sorted at 9 as the screen shows, over the screen's own; each goal's row is
// its picture; the zone choice's paid refresh line has the buy button of the refresh item.
TEST_F(OutingScreen, TheStageChoiceSortsAtNineItsGoalsWearTheirPicturesAndThePaidRefreshLineBuys) {
  EXPECT_EQ(panel->stageinfo->GetComponent<engine::Canvas>()->SortingOrder(), 9);
  EXPECT_GT(9, engine::Canvas::Above(panel->Source())->SortingOrder());
  // The only goal takes the first row but has id 2, so the picture must come from the table's row
  // of that id and not from the goal's place in the list.
  store->dicOllaData[kStage].Cond = {{.ConditionID = 2, .Total = 4}};
  panel->ReFreshStageShow();
  const Handle<engine::Image> picture = panel->Condition11->GetComponent<engine::Image>();
  ASSERT_TRUE(picture);
  EXPECT_EQ(picture->GetSprite(), UtilGame::LoadAtlasSprite(picture, OllaConditionConfig::_()->GetData(2)->GoalIcon));

  // The goals popup's rows wear their pictures too, with the reward's count under the reward.
  panel->OpenYYMB();
  const Handle<GameObject> listed = Part(panel->yaoyuemubiao, "Condition1")->GetGameObject();
  const Handle<engine::Image> listedPicture = listed->GetComponent<engine::Image>();
  ASSERT_TRUE(listedPicture);
  EXPECT_EQ(listedPicture->GetSprite(), picture->GetSprite());
  EXPECT_EQ(TextOf(listed, "pic/value"), "X " + std::to_string(OllaConditionConfig::_()->GetData(2)->ItemCnt[0]));
  panel->yaoyuemubiao->SetActive(false);

  panel->xuandifang->SetActive(true);
  // Switched on by hand, because the line shows this part only when no free refresh is left, and
  // its button has to be on the screen to be tapped.
  Part(panel->xuandifang, "content/gridxdf/refresh/valueitemcount")->GetGameObject()->SetActive(true);
  test::StepFrames(1);
  test::TapOn(Part(panel->xuandifang, "content/gridxdf/refresh/valueitemcount/add"));
  test::StepFrames(3);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<TipsToolPanel>()) << "the refresh item is not sold quickly";
}

// The line's label is a fixed text of the template, which the screen still finds by its own name.
TEST_F(OutingScreen, TheRefreshLineShowsTheFreeRefreshesWithTheirLabelWhileAnyIsLeftAndElseTheItemsCount) {
  const std::string line = "content/gridxdf/refresh/";
  const auto shown = [&](const std::string& part) { return Shown(panel->xuandifang, line + part); };
  // Three refreshes less the one used leave 2, the number before the stroke. The number after it
  // is the design's TrystFinishMaxNum and not the limit of 3 in the store.
  store->_LimitData.MaxOllaRefreshCnt = 3;
  store->InviteDailyFinishCnt = 1;
  panel->ShowRefreshLine();
  EXPECT_TRUE(shown("txtlast"));
  EXPECT_TRUE(shown("valuecount"));
  EXPECT_FALSE(shown("valueitemcount"));
  EXPECT_EQ(TextOf(panel->xuandifang, line + "valuecount"),
            "2/" + std::to_string(GlobalDesignConfig::TrystFinishMaxNum));

  // With three of three used nothing is left: the label and the count go together, and the item's
  // count takes their place.
  store->InviteDailyFinishCnt = 3;
  panel->ShowRefreshLine();
  EXPECT_FALSE(shown("txtlast"));
  EXPECT_FALSE(shown("valuecount"));
  EXPECT_TRUE(shown("valueitemcount"));
}

TEST_F(OutingScreen, HeroinesAreOrderedBySelectionThenRestThenFatigueThenFavorThenId) {
  // Makes a cell with just the values that the order looks at. The cards are static because a cell
  // keeps a pointer to its card after this returns. There are ten of them, so a hero's number must
  // stay below 10, and two cells of one hero share a card.
  const auto cell = [](int hero, bool selected, bool busy, float ratio, int favor) {
    static std::vector<CardConfig> cards(10);
    cards[hero].HeroId = hero;
    OllaPanel::HeroCell made;
    made.config = &cards[hero];
    made.isselect = selected;
    made.isbusying = busy;
    made.fatigueratio = ratio;
    made.favorlevel = favor;
    return made;
  };
  struct Case {
    OllaPanel::HeroCell first, second;
    const char* why;
  };
  // In each case but the last, the later keys speak for the second cell, so that only the key
  // named can decide. In the first case heroine 5 is busy, fully tired, without favor and of the
  // higher id, and still comes first. In the fourth, 0.4 and 0.2 are both below half, so the lower
  // share does not help heroine 1 and her lower favor puts her second. In the last, 0.5 and 0.9
  // both count as half or more.
  const std::vector<Case> cases{
      {cell(5, true, true, 1, 0), cell(1, false, false, 0, 9), "the chosen one first"},
      {cell(5, false, false, 0.9f, 0), cell(1, false, true, 0, 9), "a free one before a busy one"},
      {cell(5, false, false, 0.4f, 0), cell(1, false, false, 0.6f, 9), "below half before half or more"},
      {cell(5, false, false, 0.4f, 3), cell(1, false, false, 0.2f, 2), "the same side of half: favor decides"},
      {cell(1, false, false, 0.5f, 3), cell(5, false, false, 0.9f, 3), "then the lower id"},
  };
  for (const Case& c : cases) {
    // Both directions are asked, since a comparison that gave the same sign either way would pass
    // one of them and still break a sort.
    EXPECT_LT(c.first.CompareTo(c.second), 0) << c.why;
    EXPECT_GT(c.second.CompareTo(c.first), 0) << c.why;
  }
}

TEST_F(OutingScreen, HeroineRowsOfAStateOfNoKnownKindKeepTheirButtonsAsTheyWere) {
  panel->OpenHeroChoice();
  test::StepFrames(3);
  // The value 7 stands for a state that the screen has no case for. It is set on the store's
  // heroines after the rows were made, so that the refresh below is what meets it.
  for (const auto& [id, hero] : store->HonjinHeros()) hero->HeroState = static_cast<Game::HeroState>(7);
  const std::vector<Handle<OllaPanel::HeroCellView>> rows = panel->gridHero->GetItemList();
  ASSERT_FALSE(rows.empty());
  // The buttons are switched off beforehand, so a refresh that set them for an unknown state would
  // be seen. A row that is used again must keep what it had.
  for (const Handle<OllaPanel::HeroCellView> row : rows) row->btn->SetActive(false);
  panel->freshlist({});
  for (const Handle<OllaPanel::HeroCellView> row : rows) {
    EXPECT_FALSE(row->btn->Source()->IsActiveSelf());
    EXPECT_FALSE(row->NoYaoYue->IsActiveSelf());
  }
}

// On a stage under way the heroine cannot change: the choice stays shut, and a warning shows for a second over the
// stage panel and its pair.
TEST_F(OutingScreen, TheChoiceOfAStageUnderWayWarnsForASecondOverTheStagePanel) {
  store->dicOllaData[kStage].HeroID = kMio;
  panel->ReFreshStageShow();
  panel->OpenHeroChoice();
  EXPECT_FALSE(panel->xuanwushi->IsActiveSelf());
  ASSERT_TRUE(panel->warning->IsActiveSelf());
  // The stage panel draws by its canvas and the pair by renderers with orders of their own, so the
  // highest of both kinds is what the warning has to beat.
  int table = engine::Canvas::Above(panel->stageinfo)->SortingOrder();
  for (const auto& figure : panel->tearoot->GetComponentsInChildren<engine::Renderer>()) {
    table = std::max(table, figure->sortingOrder);
  }
  EXPECT_GT(engine::Canvas::Above(panel->warning)->SortingOrder(), table);
  test::StepSeconds(1.1);
  EXPECT_FALSE(panel->warning->IsActiveSelf());
}

// A second tap just before the first's warning goes keeps it for a full second of its own.
TEST_F(OutingScreen, ASecondTapOnAStageUnderWayKeepsTheWarningForItsOwnSecond) {
  store->dicOllaData[kStage].HeroID = kMio;
  panel->ReFreshStageShow();
  panel->OpenHeroChoice();
  // The first tap's second would end at 1.0. The second tap comes at 0.8, and the look after it at
  // 1.3 finds the warning up only if the first tap's end no longer hides it. The last look, at
  // 1.9, is a little past the second tap's end at 1.8.
  test::StepSeconds(0.8);
  panel->OpenHeroChoice();
  test::StepSeconds(0.5);
  EXPECT_TRUE(panel->warning->IsActiveSelf());
  test::StepSeconds(0.6);
  EXPECT_FALSE(panel->warning->IsActiveSelf());
}

// A tired heroine earns half: going out asks first, with the outing's own cancel caption.
TEST_F(OutingScreen, GoingOutWithATiredHeroineAsksFirst) {
  const OllaStageConfig* stage = panel->Stage();
  ASSERT_TRUE(stage);
  // The stage's cost goes into the bag first, so that a missing item cannot be what stops the
  // outing before her fatigue is asked about. The heroine is fetched after Reload, which puts the
  // changed snapshot into the store.
  snapshot.Items.push_back({.ItemID = stage->NeedItemID, .Count = stage->NeedItemCnt});
  Reload();
  const std::shared_ptr<Hero> mio = store->GetHero(kMio);
  ASSERT_TRUE(mio);
  mio->FatigueMax = 100;
  // Ninety of a hundred is far beyond half, so this heroine counts as tired.
  mio->Fatigue = 90;
  panel->_selectHero = HeroConfig::_()->GetData(kMio);
  panel->OnHalfGO();
  test::StepFrames();
  const Handle<DialogPanel> dialog = CBGameUIManager::Instance()->GetPanel<DialogPanel>();
  ASSERT_TRUE(dialog);
  EXPECT_EQ(dialog->txtContent->GetText(), ToI18n("OllaMaxRatioTips"));
  const std::string cancel = ToI18n("_txt_Cancel");
  // If the key had no text, the lookup and the button could both show the bare key, and the
  // comparison after this one would pass all the same.
  EXPECT_NE(cancel, "_txt_Cancel") << "the caption's key has its text";
  EXPECT_EQ(dialog->btnCancel->text->GetText(), cancel);
}

TEST_F(OutingScreen, TheInnkeeperSitsAtTheTableOnceHoweverOftenTheScreenShows) {
  // She already sits there when the screen has opened, so both calls come on top of that. A call
  // that seated another figure would raise the count of the seat's children.
  panel->ShowHostess();
  panel->ShowHostess();
  EXPECT_EQ(Part(panel->tearoot, "attachhostess")->ChildCount(), 1);
}

// A popup over the screen sorts it anew when it comes back, as a settlement's favor popup does; the innkeeper stays
// over the tea table, where she was left behind it.
TEST_F(OutingScreen, TheInnkeeperStaysOverTheTableWhenTheScreenIsSortedAnew) {
  const Handle<SDOllaAgent> hostess = panel->_SDOllaAgentHostess;
  ASSERT_TRUE(hostess);
  // Measured against the stage panel's canvas and not as a plain number, since sorting the screen
  // anew moves the canvas's own order too. The start at the lowest int lets figures with negative
  // orders count.
  const auto overTable = [&] {
    int highest = std::numeric_limits<int>::min();
    for (const auto& renderer : hostess->GetGameObject()->GetComponentsInChildren<engine::Renderer>()) {
      highest = std::max(highest, renderer->sortingOrder);
    }
    return highest - engine::Canvas::Above(panel->stageinfo)->SortingOrder();
  };
  const int seated = overTable();
  ASSERT_TRUE(CBGameUIManager::Instance()->OpenWindow<HelpInfoPanel>());
  // The two calls put the screen through being covered and shown again, which sorts it anew. A
  // figure whose order was set only once would end up behind the table here.
  panel->UnActive();
  panel->Active();
  EXPECT_EQ(overTable(), seated);
}

TEST_F(OutingScreen, TheBubbleCountsFullWidthCharactersTwice) {
  EXPECT_EQ(OllaPanel::getStringLength(""), 0);
  EXPECT_EQ(OllaPanel::getStringLength("abc"), 3);
  // The question mark counts as two although it is a plain ASCII character. Every other character
  // here counts one if it is ASCII and two if not, so the last line comes to 2 + 1 + 2 = 5.
  EXPECT_EQ(OllaPanel::getStringLength("?"), 2);
  EXPECT_EQ(OllaPanel::getStringLength("\u3042\u3044"), 4) << "two characters, six bytes";
  EXPECT_EQ(OllaPanel::getStringLength("\u00e9t\u00e9"), 5);
}

TEST_F(OutingScreen, TheBubbleIsAsWideAsItsLongestLineAndNeverNarrowerThanSixCharacters) {
  const Handle<RectTransform> frame = Part(panel->bubble, "attach").As<RectTransform>();
  const Handle<GameObject> label = Part(panel->bubble, "value")->GetGameObject();
  const Handle<engine::Text> text = label->GetComponent<engine::Text>();
  text->SetFontSize(20);
  // Without extra spacing a width is a plain multiple of the font size, which the cases below rely
  // on.
  text->SetCharacterSpacing(0);
  struct Case {
    std::string content;
    float width;
  };
  // The width is the longest line's count halved, rounded up and multiplied by the font size of
  // 20, with six such characters as the least. Fifteen letters give 8 x 20 = 160, nine full-width
  // characters count 18 and give 9 x 20 = 180, and both "abc" and the broken text fall back on 6 x
  // 20 = 120.
  for (const Case& c : std::vector<Case>{{"abc", 120},
                                         {std::string(15, 'a'), 160},
                                         {"\u3042\u3042\u3042\u3042\u3042\u3042\u3042\u3042\u3042", 180},
                                         {"ab\n\ncd", 120}}) {
    panel->Just(frame, text, c.content);
    EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().x, c.width) << c.content;
  }
  // The last case is still laid out: two written lines and the empty one between them make three
  // lines with two gaps.
  const float pitch = text->LineHeight();
  EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().y, 3 * pitch + 2 * text->LineSpacing())
      << "empty pieces count";
  // The text stands at 120 from the last case and goes to 300 for thirty letters, so the frame has
  // to grow by the same 180. Comparing the growth leaves the frame's own margin out of it.
  const Vector2 frameBefore = frame->Size();
  const Vector2 textBefore = label->GetTransform().As<RectTransform>()->Size();
  panel->Just(frame, text, std::string(30, 'a'));
  EXPECT_FLOAT_EQ(frame->Size().x - frameBefore.x, 300 - textBefore.x) << "the frame grows as the text does";
  // Empty content leaves the sizes as they were, so the 300 of the call before still stands.
  panel->Just(frame, text, "");
  EXPECT_FLOAT_EQ(label->GetTransform().As<RectTransform>()->Size().x, 300) << "nothing to lay out";
}

TEST_F(OutingScreen, ListsLongerThanTheirRowsShowThoseThatFit) {
  Game::OllaData& outing = store->dicOllaData[kStage];
  // Five goals meet three rows, and the eight items added below meet five slots. What has no row
  // must be left out without reaching past the last one.
  for (const int goal : {1, 2, 3, 1, 2}) outing.Cond.push_back({.ConditionID = goal, .Total = 2});
  for (const int item : {1, 20, 21, 24, 26, 27, 28})
    outing.TotalItems.ItemDatas.push_back({.ItemID = item, .Count = 1});
  outing.TotalItems.ItemDatas.push_back({.ItemID = 10008, .Count = 4});
  panel->ReFreshStageShow();
  for (const Handle<GameObject> row : {panel->Condition11, panel->Condition22, panel->Condition33}) {
    EXPECT_TRUE(row->IsActiveSelf());
  }
  panel->OpenBX();
  for (int slot = 1; slot <= 5; ++slot) {
    EXPECT_EQ(Part(panel->shijianjiangli, "root/t" + std::to_string(slot))->ChildCount(), 1) << slot;
  }
  EXPECT_FALSE(Shown(panel->shijianjiangli, "_txt_olla_bag_hint")) << "it lists, and says nothing of its own";

  // Mio stands at six posts of the area, each a row of her favor.
  store->_OllaSelectFinishData =
      Game::OllaSelectFinishData{.StageID = kStage, .Datas = {{.HeroID = kMio, .AddFavor = 5}}};
  // Null chibis will do here, since the report goes by the events and their posts and needs no
  // figures. Six entries meet its four rows.
  for (int post = 0; post < 6; ++post) store->listPostSDAgents.push_back({{.EventID = 1, .PostID = 1}, nullptr});
  panel->shijianjiangli->SetActive(false);
  panel->xuandifang->SetActive(true);
  const RoutineHandle report = Run(panel->_JBShow(kStage));
  test::StepSeconds(1);
  for (int row = 1; row <= 4; ++row) EXPECT_TRUE(Shown(panel->yanchuxianshi, "t" + std::to_string(row)));
  // The handle still runs after a second, so the report does not go by time. The tap on its
  // continue button is what ends it.
  EXPECT_TRUE(report) << "it waits for the player";
  test::TapOn(Part(panel->yanchuxianshi, "btncontinue"));
  test::StepFrames(5);
  EXPECT_FALSE(report);
}

// Each plate in turn of registration takes its chibi's place from the left as its index among the plate template's
// children, whatever that moves of the others.
TEST_F(OutingScreen, NamePlatesTakeTheirPlacesInTheOrderTheyWereRegistered) {
  const Handle<SDAgent> right = Met({.EventID = 1, .PostID = 1}, 3);
  const Handle<SDAgent> left = Met({.EventID = 2, .PostID = 2}, 1);
  const Handle<SDAgent> middle = Met({.EventID = 3, .PostID = 3}, 2);
  for (const auto& [chibi, name] : {std::pair(right, "Right"), std::pair(left, "Left"), std::pair(middle, "Middle")})
    panel->RegistOllaHead(chibi, name, "");
  // The chibi must have a plate, for the search's result is used without a look at the end of the
  // list.
  const auto plate = [&](Handle<SDAgent> chibi) {
    return std::ranges::find(panel->dicHead, chibi, &OllaPanel::Plates::value_type::first)->second->GetTransform();
  };
  const Handle<Transform> parent = plate(right)->Parent();
  // The expected order is worked out by making the same moves on a copy. Suppose a child T stands
  // before the plates R, L and M. Moving R to 2 gives T L R M, moving L to 0 gives L T R M, and
  // moving M to 1 gives L M T R. T ends up between the plates, which sorting the plates alone
  // would not show.
  std::vector<Handle<Transform>> expected = parent->Children();
  for (const auto& [chibi, rank] : {std::pair(right, 2), std::pair(left, 0), std::pair(middle, 1)}) {
    std::erase(expected, plate(chibi));
    expected.insert(expected.begin() + rank, plate(chibi));
  }
  test::StepFrames();
  EXPECT_EQ(parent->Children(), expected);
}

TEST_F(OutingScreen, ANamePlateFollowsItsChibiAndThoseFurtherRightAreDrawnOver) {
  const Handle<SDAgent> mio = Met({.EventID = 1, .PostID = 1}, 1);
  const Handle<SDAgent> akari = Met({.EventID = 3, .PostID = 3}, 3);
  panel->RegistOllaHead(mio, "Mio", "");
  panel->RegistOllaHead(akari, "Akari", "");
  const auto plate = [&](Handle<SDAgent> chibi) {
    return std::ranges::find(panel->dicHead, chibi, &OllaPanel::Plates::value_type::first)->second->GetTransform();
  };
  // The chibi and its plate are seen by different cameras, so their world positions cannot be
  // compared. Both are turned into pixels of the screen first, and the plate may be off by less
  // than half a pixel.
  const auto seenApart = [&](Handle<SDAgent> chibi) {
    const Vector3 seen = panel->_OllaSceneCamera->WorldToScreenPoint(chibi->GetTransform()->Position());
    const Vector3 shown = CBGameUIManager::Instance()->UICamera()->WorldToScreenPoint(plate(chibi)->Position());
    return glm::distance(Vector2(seen), Vector2(shown));
  };
  const Handle<Transform> picture = plate(mio)->Find("pic");
  EXPECT_FALSE(picture->GetGameObject()->IsActiveSelf());
  EXPECT_FALSE(picture->GetComponent<engine::Image>()->GetSprite()) << "a plate without a picture keeps none";
  test::StepFrames();
  EXPECT_LT(plate(mio)->SiblingIndex(), plate(akari)->SiblingIndex());
  // Mio walks on past Akari: her plate goes with her, and over Akari's.
  for (const float x : {2.0f, 4.0f}) {
    mio->GetTransform()->SetPosition({x, 0.5f, 0});
    test::StepFrames();
    EXPECT_LT(seenApart(mio), 0.5f) << "at " << x;
  }
  EXPECT_LT(seenApart(akari), 0.5f);
  EXPECT_GT(plate(mio)->SiblingIndex(), plate(akari)->SiblingIndex());
  // A camera that is only switched off still projects: the plate keeps up.
  panel->_OllaSceneCamera->GetGameObject()->SetActive(false);
  mio->GetTransform()->SetPosition({-1.0f, 0.5f, 0});
  test::StepFrames();
  EXPECT_LT(seenApart(mio), 0.5f) << "with the camera's object switched off";
}

TEST_F(OutingScreen, AStepShowsEachHeroinesFavorOverThePeopleAtHerPosts) {
  // Posts 1 and 4 are Mio's, post 2 Shion's and post 3 Akari's.
  const std::vector<Handle<SDAgent>> met = {Met({.EventID = 1, .PostID = 1}, 0), Met({.EventID = 2, .PostID = 2}, 1),
                                            Met({.EventID = 3, .PostID = 3}, 2), Met({.EventID = 1, .PostID = 4}, 3)};
  for (const Handle<SDAgent> chibi : met) panel->RegistOllaFavor(chibi, "");
  // The same chibi once more: the list must stay at four, and the text given here must not replace
  // the first.
  panel->RegistOllaFavor(met[0], "again");
  ASSERT_EQ(panel->dicFavor.size(), 4);
  const auto plate = [&](int k) { return panel->dicFavor[k].second; };
  EXPECT_FALSE(plate(0)->IsActiveSelf()) << "hidden until a step shows it";
  EXPECT_EQ(TextOf(plate(0), "txtbb"), "") << "the first registration holds";

  // Mio gained 5 and Akari 0, while Shion is not in the result at all. The step below tells these
  // last two apart: Akari's plate reads "+0", and Shion's stays hidden.
  store->_OllaSelectFinishData = Game::OllaSelectFinishData{
      .StageID = 2, .Datas = {{.HeroID = kMio, .AddFavor = 5}, {.HeroID = 1, .AddFavor = 0}}};
  panel->ShowStepFavor(kStage);
  EXPECT_FALSE(plate(0)->IsActiveSelf()) << "a result of another stage shows none";

  store->_OllaSelectFinishData->StageID = kStage;
  panel->ShowStepFavor(kStage);
  std::vector<std::string> shown;
  for (int k = 0; k < 4; ++k) shown.push_back(plate(k)->IsActiveSelf() ? TextOf(plate(k), "txtbb") : "hidden");
  // In the order of registration: Mio's first post, Shion, Akari, and Mio's second post, which
  // shows the same gain as her first.
  EXPECT_EQ(shown, (std::vector<std::string>{"+5", "hidden", "+0", "+5"}));
  test::StepFrames();
  const Vector3 feet = panel->dicFavor[0].first->GetTransform()->Position();
  // The feet go from the outing's camera to the screen and from there into the interface's world,
  // where the plate is placed. It stands 1.7 of that world's units above them.
  const Vector3 ui =
      CBGameUIManager::Instance()->UICamera()->ScreenToWorldPoint(panel->_OllaSceneCamera->WorldToScreenPoint(feet));
  EXPECT_NEAR(plate(0)->GetTransform()->Position().y, ui.y + 1.7f, 1e-3) << "it stands over its chibi";

  // The plate is kept by its own handle, because the list closes the gap when an entry goes: after
  // the call plate(1) is that of the third chibi.
  const Handle<GameObject> removed = plate(1);
  panel->UnregistOllaFavor(met[1]);
  EXPECT_EQ(panel->dicFavor.size(), 3);
  EXPECT_NE(removed->GetTransform()->Parent(), panel->tfavor->GetTransform()->Parent())
      << "it leaves the others at once";
  // Nothing is taken for a chibi that is gone, or that has no plate.
  const Handle<GameObject> left = plate(1);
  // Three calls that must take nothing follow: for a chibi whose object is destroyed, for none,
  // and for one whose plate has already gone. The destroyed chibi's own plate is the one watched,
  // and it stays.
  engine::DestroyNow(met[2]->GetGameObject());
  panel->UnregistOllaFavor(met[2]);
  panel->UnregistOllaFavor(nullptr);
  panel->UnregistOllaFavor(met[1]);
  test::StepFrames();
  EXPECT_EQ(panel->dicFavor.size(), 3);
  EXPECT_TRUE(left && left->GetTransform()->Parent() == panel->tfavor->GetTransform()->Parent());
}

TEST_F(OutingScreen, TheHeaderOpensAfterTheWalkOfAStepThatNobodyGainedFavorIn) {
  store->_OllaSelectFinishData = Game::OllaSelectFinishData{.StageID = kStage, .Datas = {{.HeroID = 1, .AddFavor = 0}}};
  panel->xuandifang->SetActive(true);
  // Switched off first, so that the header seen below was opened by the step's playback.
  panel->gridxdfhead->SetActive(false);
  panel->_OllaTimeline = nullptr;  // No zone is loaded for the pair to walk into.
  Run(panel->OpenYanch(kStage, 0));
  test::StepFrames(2);
  EXPECT_TRUE(panel->gridxdfhead->IsActiveSelf()) << "it opens as the step's playback begins";
  panel->Close();
  test::StepFrames(2);
}

TEST_F(OutingScreen, AZoneThatCannotBeShownGivesTheChoiceBack) {
  const OllaStageAreaConfig* pond = OllaStageAreaConfig::_()->GetData(1);
  OllaStageAreaConfig nowhere = *pond;
  // A copy of a real area under an id that no zone has. It lives as long as the test, since the
  // area chosen keeps only a pointer to it.
  nowhere.id = 99;
  struct Case {
    const OllaStageAreaConfig* area;
    const char* error;
  };
  // Nothing is logged of it: the test fails on any error in the log.
  for (const Case& c : {Case{&nowhere, "in no zone"}, Case{pond, "its scene not loaded"}}) {
    // The flag is down while a zone is being switched to, as a pick leaves it. If a failed switch
    // did not raise it again, no other area could be picked.
    panel->_isSceneLoadFinished = false;
    panel->_targetOPArea = OllaPanel::OPArea{._cc = c.area};
    panel->ExchangeScene();
    test::StepSeconds(0.5);
    EXPECT_FALSE(panel->SceneMask->GetGameObject()->IsActiveSelf()) << c.error;
    EXPECT_FALSE(panel->targetOPArea()) << c.error;
    EXPECT_TRUE(panel->_isSceneLoadFinished) << "picks are taken again";
    // The scale of their layer is what puts the plates away during a switch, so it is the scale
    // that has to be back at 1.
    EXPECT_EQ(panel->beforelayer->GetTransform()->LocalScale(), Vector3(1)) << "the plates come back";
  }
}

// The areas offered afresh while a picked zone arrives leave no area chosen: the zone's arrival still ends the switch,
// or no area could be picked again.
TEST_F(OutingScreen, AZoneThatArrivesAfterTheAreasWereOfferedAfreshStillEndsTheSwitch) {
  // An empty template is enough of a scene here, as only its name and its arrival matter. The
  // source hands it out for "pond" and nothing for other names.
  const engine::Owned<engine::Template> pond = engine::Template::Load("pond", engine::Json::Parse("{}"));
  engine::Scenes::SetSource([&](std::string_view name) { return name == "pond" ? pond.get() : nullptr; });
  const Handle<engine::Scene> scene = engine::Scenes::Load("pond", engine::SceneMode::Additive);
  ASSERT_TRUE(scene);
  // This sets the switch up in its middle by hand: picks are held back, the scene is awaited by
  // its name, and the area chosen is already gone, as a fresh offer leaves it.
  panel->_isSceneLoadFinished = false;
  panel->_LoadScene = "pond";
  panel->_targetOPArea.reset();
  Run(panel->OnSceneLoaded(scene, engine::SceneMode::Additive));
  test::StepFrames(4);
  EXPECT_TRUE(panel->_isSceneLoadFinished) << "picks are taken again";
}

// The people met stand at their posts, where the store puts them, each with her plates; one whose post the zone lacks,
// or whose position has no row, is still made, kept with the others and named on her plate, where she was made.
TEST_F(OutingScreen, ThePeopleMetStandAtTheirPostsAndThoseWithoutOneStayWhereTheyWereMade) {
  const OllaPostConfig& post = *OllaPostConfig::_()->GetData(1);
  // A post is found by the names of the objects: one named after the area's number holds one named
  // after the position's number. The spot is moved after it has its parent, so (2, 1, 0) is its
  // place in the world and the place where she must stand.
  const auto makeZone = [&post] {
    const Handle<GameObject> zone = GameObject::Create(std::to_string(post.Area));
    const Handle<GameObject> spot = GameObject::Create(std::to_string(post.Pos));
    spot->GetTransform()->SetParent(zone->GetTransform(), false);
    spot->GetTransform()->SetPosition({2, 1, 0});
    return zone;
  };
  store->dicOllaData[kStage].Area = {{.AreaID = 1, .OllaEvent = {{.EventID = 1, .PostID = 1}}}};
  panel->_targetOPArea = OllaPanel::OPArea{._cc = OllaStageAreaConfig::_()->GetData(1)};
  ASSERT_EQ(panel->Stage()->id, kStage);
  /// Loads the area's people as a zone's arrival does, and gives the one met, standing where she was put, with her
  /// plates.
  const auto load = [this](std::string_view why) -> Handle<SDAgent> {
    store->UnloadAllSD();
    test::StepFrames(1);
    // Unloading the people must take their three kinds of plates along, or plates of an earlier
    // load would be counted with those of the next.
    EXPECT_TRUE(panel->dicHead.empty() && panel->dicFavor.empty() && panel->dicAvg.empty()) << why;
    panel->LoadedScene();
    EXPECT_EQ(store->listPostSDAgents.size(), 1u) << why;
    EXPECT_EQ(panel->dicHead.size(), 1u) << why;
    EXPECT_EQ(panel->dicAvg.size(), 1u) << why << ": hers is a story event";
    EXPECT_EQ(panel->dicFavor.size(), 1u) << why;
    return store->listPostSDAgents.empty() ? nullptr : store->listPostSDAgents.back().second;
  };
  // The zone's camera is looked for under an object of this name, and a zone without one is given
  // up.
  const Handle<GameObject> pack = GameObject::Create("OllaLDPack");
  GameObject::Create("camera", pack->GetTransform())->AddComponent<engine::Camera>();

  SDConfig* look = SDConfig::_()->GetData(post.SD);
  // A walk set here by hand, so that the name found in her behaviour tree below must have come
  // from her figure's row.
  look->walk = "B_walk02";
  Handle<GameObject> zone = makeZone();
  Handle<SDAgent> met = load("at her post");
  ASSERT_TRUE(met);
  EXPECT_EQ(met->GetTransform()->Position(), Vector3(2, 1, 0));
  EXPECT_FALSE(met->GetTransform()->Parent()) << "she only stands there";
  const Handle<Transform> plate =
      std::ranges::find(panel->dicHead, met, &OllaPanel::Plates::value_type::first)->second->GetTransform();
  EXPECT_EQ(plate->GetGameObject()->Name(), "head" + std::to_string(post.ID));
  EXPECT_EQ(TextOf(plate->GetGameObject(), "txtheroname"),
            ExtentionNorra::ToI18n(HeroConfig::_()->GetData(kMio)->HeroName));
  // She walks as her figure does.
  const Handle<engine::BehaviourTree> tree = met->GetMainBT();
  EXPECT_EQ(tree->GetVariable("walkname").As<std::string>(), "B_walk02");
  EXPECT_EQ(tree->GetVariable("speed").As<float>(), look->speed);

  // The position's row is still there, but the object that it leads to is gone. Where she stands
  // now is the place where she was made, kept for the last part.
  Destroy(zone);
  met = load("without the post's object");
  ASSERT_TRUE(met);
  const Vector3 made = met->GetTransform()->Position();
  EXPECT_NE(made, Vector3(2, 1, 0));

  zone = makeZone();
  // Now the object is back, but the table is replaced by one whose single row, 99, is not her
  // post's. She has to be where she stood without the object.
  test::ProvideTable("OllaZonePos", "KN,N,N\nid,zoneid,areaid\n99,1,1");
  OllaZonePosConfig::InitOrReset(true);
  met = load("without the position's row");
  ASSERT_TRUE(met);
  EXPECT_EQ(met->GetTransform()->Position(), made);
}

// A zone's arrival shows its picture and places its people before it looks for the zone's camera, which is fitted to
// the screen's shape a frame later, as the pack goes to the area's place.
TEST_F(OutingScreen, AZoneArrivesWithItsPeopleBeforeItsCameraWhichIsFittedAFrameLater) {
  store->dicOllaData[kStage].Area = {{.AreaID = 1, .OllaEvent = {{.EventID = 1, .PostID = 1}}}};
  OllaStageAreaConfig area = *OllaStageAreaConfig::_()->GetData(1);
  // A copy of the area's row with a camera place of its own, so the shared table stays as it is.
  // The pack at the end stands at x = 5 for this 10.
  area.CamPos = 10;
  panel->_targetOPArea = OllaPanel::OPArea{._cc = &area};
  panel->rawImge->GetGameObject()->SetActive(false);
  EXPECT_FALSE(panel->LoadedScene()) << "a zone without its camera pack is given up, and nothing logged";
  // The people and the picture come before the search for the camera, so they are there even
  // though the zone is given up.
  EXPECT_EQ(store->listPostSDAgents.size(), 1u);
  EXPECT_EQ(panel->dicHead.size(), 1u);
  EXPECT_TRUE(panel->rawImge->GetGameObject()->IsActiveSelf());

  store->UnloadAllSD();
  panel->_targetOPArea = OllaPanel::OPArea{._cc = &area};
  const Handle<GameObject> pack = GameObject::Create("OllaLDPack");
  pack->GetTransform()->SetPosition({0, 2, 3});
  const Handle<engine::Camera> camera =
      GameObject::Create("camera", pack->GetTransform())->AddComponent<engine::Camera>();
  camera->GetGameObject()->AddComponent<engine::CameraController2D>();
  camera->fieldOfView = 30;
  panel->_LoadScene = "zone";
  const int width = engine::Screen::Width();
  const int height = engine::Screen::Height();
  // A narrower shape than the usual 1334 by 750. At the same height of 750, the angle of view
  // grows by 1334 / 1000, from 30 to about 40.02.
  engine::Screen::Resize(1000, 750);
  ASSERT_TRUE(panel->LoadedScene());
  EXPECT_EQ(camera->fieldOfView, 30) << "not before the next frame";
  test::StepFrames(1);
  EXPECT_NEAR(camera->fieldOfView, 30 * 1334.0f / 1000.0f, 1e-3);
  // Only x changes, to the area's place; the pack keeps its height and depth.
  EXPECT_EQ(pack->GetTransform()->Position(), Vector3(5, 2, 3));
  // The screen's size is shared by the tests, so it is put back for those that follow.
  engine::Screen::Resize(width, height);
}

TEST_F(OutingScreen, LeavingWhileAZoneFadesInEndsTheSwitchAndTakesPicksOnTheNextVisit) {
  panel->_isSceneLoadFinished = false;
  panel->_targetOPArea = OllaPanel::OPArea{._cc = OllaStageAreaConfig::_()->GetData(1)};
  panel->ExchangeScene();
  // Two frames in, the fade is under way and the zone has not come.
  test::StepFrames(2);
  panel->onClose();
  test::StepSeconds(0.5);
  // Leaving may take the panel itself away. Both outcomes are right, so the mask and the flag are
  // looked at only while there is a panel.
  EXPECT_FALSE(panel && panel->SceneMask->GetGameObject()->IsActiveSelf());
  EXPECT_TRUE(!panel || panel->_isSceneLoadFinished) << "picks are taken again";
}

TEST_F(OutingScreen, ScriptsLeaveTheScreenWithTheControlsEventOrWithoutOne) {
  panel->likai->SetActive(true);
  // Called by its name with one argument, as a script does it from a control's event. The popup
  // opened before it gives the call something to close.
  EXPECT_TRUE(engine::CallMethod(*panel, "onClose", std::array{Any(CBEvent{})}));
  EXPECT_FALSE(panel->likai->IsActiveSelf());
}

// A clear forgets the zone's scene and leaves its flags to the zone switch: the next pick holds confirmations back
// until its own zone has arrived. The area chosen is forgotten by the next offer, and picked anew only by a tap.
TEST_F(OutingScreen, TheStageResetForgetsTheZonesSceneAndLeavesItsFlagsAndTheAreaChosen) {
  panel->_LoadScene = "zone";
  panel->_isSceneLoaded = true;
  panel->_targetOPArea = OllaPanel::OPArea{._cc = OllaStageAreaConfig::_()->GetData(1)};
  panel->ResetStage();
  EXPECT_TRUE(panel->_LoadScene.empty());
  EXPECT_TRUE(panel->_isSceneLoaded);
  EXPECT_TRUE(panel->targetOPArea());
}

TEST(OutingScene, ItsArrivalIsHandedTheSceneAndTheModeItCameInBy) {
  // Scripts call the arrival as the scene loader calls its listeners.
  const auto arrival = engine::ClassOf<OllaPanel>().FindMethods("OnSceneLoaded").methods;
  ASSERT_EQ(arrival.size(), 1u);
  EXPECT_EQ(arrival[0]->Parameters().size(), 2u);
}

TEST_F(OutingScreen, TheAreaListTakesItsStagesBackgroundAndABlankWithoutOne) {
  // Scripts find the background by its name, as the template does.
  ASSERT_TRUE(engine::ClassOf<OllaPanel>().FindField("gridbg"));
  const Handle<engine::Image> background = Part(panel->gridxdf, "_face/gridbg")->GetComponent<engine::Image>();
  EXPECT_EQ(panel->gridbg, background);
  panel->ShowHeader(store->dicOllaData[kStage]);
  EXPECT_TRUE(background->GetSprite());
  OllaStageConfig& stage = *OllaStageConfig::_()->GetData(panel->Stage()->id);
  // The shared row loses its background for a single call and gets it back before any assertion,
  // so a failure below cannot leave the table changed for other tests.
  const std::string kept = std::exchange(stage.Bg, "");
  panel->ShowHeader(store->dicOllaData[kStage]);
  stage.Bg = kept;
  // A blank is a sprite without a texture and not the lack of a sprite.
  ASSERT_TRUE(background->GetSprite());
  EXPECT_FALSE(background->GetSprite()->texture) << "the previous stage's picture stays";
}

TEST_F(OutingScreen, ATapDuringAZoneSwitchLeavesTheMarkOnTheAreaBeingShown) {
  Game::OllaData& outing = store->dicOllaData[kStage];
  outing.HeroID = kMio;
  outing.Area = {{.AreaID = 1}, {.AreaID = 2}};
  panel->xuandifang->SetActive(true);
  panel->freshZone(kStage, -1);
  test::StepFrames(2);
  const std::vector<Handle<OllaPanel::OPAreaView>> cells = panel->gridZone->GetItemList();
  ASSERT_THAT(cells, testing::SizeIs(2));
  // The area chosen is held twice, in the panel and as the grid's mark, and the test sets both to
  // the second one. The flag then says that its zone is still on the way. A tap that moved only
  // the mark would leave the two apart, which is why both are checked.
  panel->_targetOPArea = cells[1]->Data();
  panel->gridZone->Select(1);
  panel->_isSceneLoadFinished = false;
  test::TapOn(cells[0]->btnIcon->Source()->GetTransform());
  test::StepFrames(2);
  EXPECT_EQ(panel->targetOPArea()->_cc->id, 2);
  EXPECT_EQ(panel->gridZone->selectedIndex, 1) << "the mark stays on the chosen area";
}

TEST_F(OutingScreen, ASuccessWithAnEmptyBoxStillEndsTheSettlement) {
  Finish({.Success = true});
  Run(panel->OpenJS(kStage));
  ASSERT_TRUE(test::StepUntil([&] { return panel->jiesuan->IsActiveSelf(); }, 10));
  // The end is read from both panels, since the stage choice alone could be up before the
  // settlement has closed.
  ASSERT_TRUE(test::StepUntil([&] { return panel->stageinfo->IsActiveSelf() && !panel->jiesuan->IsActiveSelf(); }, 20));
  EXPECT_FALSE(CBGameUIManager::Instance()->GetPanel<RewardPanel>()) << "no popup for an empty box";
  // The outing's result is taken from the store when the settlement ends.
  EXPECT_FALSE(store->dicOllaFinishData.contains(kStage));
}

TEST_F(OutingScreen, TheSettlementTicksGoalsReachedBeforeAtOnceAndThoseReachedOnThisOutingAfterTheirEffects) {
  // The second argument is the goal's status as a whole, the third whether this outing met it. The
  // three goals below are one met earlier, one met now and one still open.
  const auto goal = [](int id, bool reached, bool now) {
    return Game::OllaCondFinish{.CondData = {.ConditionID = id, .State = reached, .Total = 2}, .Cond = now};
  };
  Finish({.Success = false, .Conds = {goal(1, true, false), goal(2, true, true), goal(3, false, false)}});
  Run(panel->OpenJS(kStage));
  const auto row = [&](int n) { return Part(panel->jiesuan, "mbjl/Condition" + std::to_string(n))->GetGameObject(); };
  // The settlement's first parts take their time, so the clock for the effects starts when the
  // rows appear.
  ASSERT_TRUE(test::StepUntil([&] { return row(1)->IsActiveSelf(); }, 15));
  EXPECT_TRUE(Shown(row(1), "done")) << "reached before: ticked at once";
  EXPECT_FALSE(Shown(row(2), "done")) << "reached now: its effects first";
  EXPECT_TRUE(Shown(row(3), "pic")) << "unreached: its reward";
  test::StepSeconds(0.5);
  const Handle<Transform> picture = Part(row(2), "hua");
  ASSERT_TRUE(picture);
  EXPECT_GT(picture->ChildCount(), 0) << "the effect plays under the goal's picture";
  // With the 0.5 above this comes to 1.82 seconds after the rows showed, just past the 0.25 + 0.77
  // + 0.75 = 1.77 that a goal's effects take.
  test::StepSeconds(0.77 + 0.75 - 0.2);
  EXPECT_TRUE(Shown(row(2), "done"));
  EXPECT_FALSE(Shown(row(2), "pic"));
  EXPECT_FALSE(Shown(row(3), "done"));
}

// A goal that this outing reports as met ends ticked after its effects, even where its status still reads unreached.
TEST_F(OutingScreen, AGoalMetOnThisOutingIsTickedAfterItsEffectsWhateverItsStatus) {
  // The status and the report of this outing contradict each other on purpose, so the tick can
  // only follow the report.
  Finish({.Success = false,
          .Conds = {Game::OllaCondFinish{.CondData = {.ConditionID = 1, .State = false, .Total = 2}, .Cond = true}}});
  Run(panel->OpenJS(kStage));
  const Handle<GameObject> row = Part(panel->jiesuan, "mbjl/Condition1")->GetGameObject();
  ASSERT_TRUE(test::StepUntil([&] { return row->IsActiveSelf(); }, 15));
  EXPECT_TRUE(Shown(row, "pic")) << "its reward until the effects have played";
  test::StepSeconds(0.25 + 0.77 + 0.75 + 0.1);
  EXPECT_TRUE(Shown(row, "done"));
  EXPECT_FALSE(Shown(row, "pic"));
}

TEST_F(OutingScreen, AtTheTopLevelTheExperienceBarShowsItsEndWithoutAPassOverNothing) {
  const int top = GlobalDesignConfig::PlayerMaxLevel;
  store->SetPlayerLevel(top);
  // The top level has no experience left to gain, so a share of it would be a division by 0. The
  // bar has to be set to full without working one out.
  ASSERT_EQ(store->ExpMax(), 0);
  // The bar starts from the level and the experience that the panel saved before the outing, here
  // one level below the top with nothing gained.
  panel->playerLevel = top - 1;
  panel->oldCurExp = 0;
  const RoutineHandle bar =
      Run(panel->ExpPlayer(Part(panel->jiesuan, "benzhenjingyan/txtLV")->GetComponent<engine::Text>(),
                           Part(panel->jiesuan, "benzhenjingyan/txtExp")->GetComponent<engine::Text>()));
  ASSERT_TRUE(test::StepUntil([&] { return !bar; }, 5));
  EXPECT_EQ(TextOf(panel->jiesuan, "benzhenjingyan/txtExp"), ExtentionNorra::ToI18n("ReachMaxLevel"));
  EXPECT_FLOAT_EQ(panel->imgExpPlayerBar->FillAmount(), 1);
}

// An outing that takes the player to the top level writes the top at once, but the bar shows where her experience
// stood until it fills.
TEST_F(OutingScreen, ReachingTheTopLevelKeepsTheSavedBarUntilItFills) {
  const int top = GlobalDesignConfig::PlayerMaxLevel;
  store->SetPlayerLevel(top);
  panel->playerLevel = top - 1;
  // Half of what the level below the top asks for, so the bar must stand near 0.5. An odd amount
  // is halved downwards, which the small margin below allows for.
  panel->oldCurExp = PlayerLevelConfig::_()->GetData(top - 1)->ExpMax / 2;
  ASSERT_GT(panel->oldCurExp, 0);
  Finish({.Success = false});
  Run(panel->OpenJS(kStage));
  ASSERT_TRUE(test::StepUntil([&] { return panel->jiesuan->IsActiveSelf(); }, 10));
  // A second after the panel opened, the text already tells of the top level while the bar has not
  // moved yet.
  test::StepSeconds(1);
  EXPECT_EQ(TextOf(panel->jiesuan, "benzhenjingyan/txtExp"), ExtentionNorra::ToI18n("ReachMaxLevel"));
  EXPECT_NEAR(panel->imgExpPlayerBar->FillAmount(), 0.5f, 0.01f);
}

// The failure panel's button hides the panel at its tap, and the settlement ends after it.
TEST_F(OutingScreen, TheFailurePanelsButtonHidesItAtItsTap) {
  panel->xuandifang->SetActive(true);
  Finish({.Success = false});
  Run(panel->OpenJS(kStage));
  ASSERT_TRUE(test::StepUntil([&] { return panel->OverT->IsActiveSelf(); }, 20));
  test::TapOn(Part(panel->OverT, "btnOver"));
  // Looked at in the same frame as the tap: the panel must go at once, and not when the settlement
  // moves on.
  EXPECT_FALSE(panel->OverT->IsActiveSelf()) << "hidden by the tap";
  EXPECT_TRUE(test::StepUntil([&] { return panel->stageinfo->IsActiveSelf(); }, 2));
}

// Her line is that of the series that she wears now, her portrait that of her first card.
TEST_F(OutingScreen, TheSettlementsLineIsHerPresentSeriesAndHerPortraitHerFirstCard) {
  const std::shared_ptr<Hero> akari = store->GetHero(1);
  // Akari is put into the series of another heroine, so that what she wears and her first card
  // lead to different paintings. The assertion below makes sure that they differ, or the test
  // could not tell which one was used.
  akari->CurrentSeriesConf = store->GetHero(2)->CurrentSeriesConf;
  const int worn = akari->CurrentSeriesConf->PaintingID;
  const int first = akari->Config->DefaultCard()->PaintingID();
  ASSERT_NE(worn, first);
  panel->jiesuan->SetActive(true);
  panel->Play(1, true);
  const DialogConfig* line = DialogConfig::_()->GetData(PaintingConfig::_()->GetData(worn, SceneType::Normal)->ollasuc);
  ASSERT_TRUE(line);
  EXPECT_EQ(TextOf(panel->jiesuan, "Dlg/value"), line->Text());
  ASSERT_TRUE(panel->spineAnimation);
  const auto figure = panel->spineAnimation->GetComponent<engine::SkeletonGraphic>();
  ASSERT_TRUE(figure && figure->skeletonDataAsset);
  const std::string art = PaintingConfig::_()->GetData(first, SceneType::Normal)->spineRes;
  // The figure's asset is named after the last part of the painting's path.
  EXPECT_EQ(figure->skeletonDataAsset->Name(), art.substr(art.rfind('/') + 1));
}

TEST_F(OutingScreen, ClosingTheScreenInMidSettlementStopsIt) {
  Finish({.Success = false});
  const RoutineHandle settlement = Run(panel->OpenJS(kStage));
  test::StepSeconds(0.5);
  ASSERT_TRUE(settlement);
  panel->Close();
  test::StepFrames(3);
  EXPECT_FALSE(settlement);
  // The time runs on past where the settlement would have gone, so that a part of it still alive
  // would reach for the closed screen and log an error, which fails the test.
  test::StepSeconds(5);
}

// The server has given the box's rewards with the last step: an outing left before the box opens still lists them.
TEST_F(OutingScreen, LeavingASuccessfulSettlementBeforeItsBoxStillShowsWhatTheBoxHeld) {
  Finish({.Success = true, .BoxItems = {.ItemDatas = {{.ItemID = Game::GOODS_ID::GOODS_ID_OLLAREFRESH, .Count = 1}}}});
  Run(panel->OpenJS(kStage));
  // Three seconds are well into the settlement but before its box. Leaving from here must show the
  // list that the box would have opened with.
  test::StepSeconds(3);
  ASSERT_FALSE(CBGameUIManager::Instance()->GetPanel<RewardPanel>()) << "the box is still to come";
  panel->onClose();
  test::StepFrames(3);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<RewardPanel>());
}

// Leaving by the leave popup while her favor popup is up shows what the box held; her popup plays on to its end.
TEST_F(OutingScreen, LeavingTheSettlementWhileHerFavorPopupIsUpShowsTheBoxAndLetsHerPopupEnd) {
  const std::shared_ptr<Hero> mio = store->GetHero(kMio);
  ASSERT_TRUE(mio);
  // Level 1 of 5 leaves her room to gain favor, so that her popup comes up.
  mio->FavorLevel = 1;
  mio->FavorLevelMax = 5;
  panel->_selectHero = HeroConfig::_()->GetData(kMio);
  panel->xuandifang->SetActive(true);
  Finish({.Success = true,
          .Favors = {{.HeroID = kMio, .FavorAdd = 5}},
          .BoxItems = {.ItemDatas = {{.ItemID = Game::GOODS_ID::GOODS_ID_OLLAREFRESH, .Count = 1}}}});
  Run(panel->OpenJS(kStage));
  ASSERT_TRUE(
      test::StepUntil([] { return static_cast<bool>(CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>()); }, 5));
  // The zone choice's close button does not leave at once: it opens the leave popup, whose own
  // button then leaves.
  test::TapOn(panel->xdfClosed->Source()->GetComponent<RectTransform>());
  ASSERT_TRUE(panel->likai->IsActiveSelf());
  test::TapOn(Part(panel->likai, "btnleave"));
  test::StepFrames(3);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<RewardPanel>()) << "what the box held";
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>()) << "leaving does not stop her popup";
  EXPECT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<AddFavorPopPanel>(); }, 5))
      << "it ends by itself";
}

// The settlement goes on under a leave popup opened over it; once its box is closed the outing is over, and the stage
// choice comes back without a popup that would offer to give it up.
TEST_F(OutingScreen, TheEndOfASettlementTakesAwayALeavePopupOpenedOverIt) {
  panel->xuandifang->SetActive(true);
  Finish({.Success = true, .BoxItems = {.ItemDatas = {{.ItemID = Game::GOODS_ID::GOODS_ID_OLLAREFRESH, .Count = 1}}}});
  Run(panel->OpenJS(kStage));
  test::StepSeconds(2);
  // The leave popup opens over a settlement that goes on beneath it: the wait below is for the box
  // that comes without another tap.
  test::TapOn(panel->xdfClosed->Source()->GetComponent<RectTransform>());
  ASSERT_TRUE(panel->likai->IsActiveSelf());
  const auto box = [] { return CBGameUIManager::Instance()->GetPanel<RewardPanel>(); };
  ASSERT_TRUE(test::StepUntil([&] { return static_cast<bool>(box()); }, 20));
  // This closes the list of rewards, which the settlement waits for before it ends.
  box()->OnClick();
  test::StepFrames(3);
  EXPECT_TRUE(panel->stageinfo->IsActiveSelf()) << "the stage choice";
  EXPECT_FALSE(panel->likai->IsActiveSelf());
}

// A plate that follows a chibi of the home base through the home base's camera, reading the name that it was given.
TEST_F(OutingScreen, AHomeBasePlateReadsItsNameAndStandsWhereTheHomeCameraShowsItsChibi) {
  panel->xuandifang->SetActive(true);
  const Handle<GameObject> plate = engine::Instantiate(panel->theadname, panel->beforelayer->GetTransform());
  plate->SetActive(true);
  const Handle<OllaB> follower = plate->AddComponent<OllaB>();
  // A component added by hand has none of the links that a template would give it, so the label is
  // handed over here.
  follower->_Name = Part(plate, "txtheroname")->GetComponent<engine::Text>();
  const Handle<GameObject> chibi = GameObject::Create("chibi");
  follower->Refresh(nullptr, chibi->GetTransform(), "Mio");
  EXPECT_EQ(follower->_Name->GetText(), "Mio");

  // The home base's camera is made only now and is not handed to the plate, which has to find it
  // by itself in the next frame.
  const Handle<GameObject> home = GameObject::Create("home camera");
  home->AddComponent<engine::Camera>();
  home->AddComponent<engine::CameraController2D>();
  home->GetTransform()->SetPosition({0, 0, -10});
  chibi->GetTransform()->SetPosition({1, 0.5f, 0});
  test::StepFrames(1);
  const Vector3 screen = home->GetComponent<engine::Camera>()->WorldToScreenPoint({1, 0.5f, 0});
  const Vector3 ui = CBGameUIManager::Instance()->UICamera()->ScreenToWorldPoint({screen.x, screen.y, 0});
  EXPECT_NEAR(plate->GetTransform()->Position().x, ui.x, 1e-3);
  EXPECT_NEAR(plate->GetTransform()->Position().y, ui.y, 1e-3);
}

TEST_F(OutingScreen, AnOutingAgentsMoveWithoutAWalkNamesNone) {
  const Handle<SDOllaAgent> hostess = panel->_SDOllaAgentHostess;
  ASSERT_TRUE(hostess);
  hostess->MoveTo({1, 2, 0}, 1, "");
  const auto walk = hostess->GetComponent<engine::BehaviourTree>()->GetVariable("walkname").As<std::string>();
  // A variable that was never set would read "unset", so this tells an empty name from a missing
  // one.
  EXPECT_EQ(walk.value_or("unset"), "");
}

TEST_F(OutingScreen, ThePairWalkInFromTheLeftOnTheirAgentsCommands) {
  panel->ShowSD(HeroConfig::_()->GetData(kMio)->DefaultCard());
  const Handle<GameObject> pack = GameObject::Create("OllaLDPack");
  pack->GetTransform()->SetPosition({7, 2, 0});
  OllaStageAreaConfig spot = *OllaStageAreaConfig::_()->GetData(1);
  // The area's place of 10 puts the walk around x = 5, as it does the pack. The heroine sets out
  // from 5.5 and goes to 6.5. The innkeeper goes to 6, half a unit lower. The pack gives its
  // height of 2 but not its x of 7.
  spot.CamPos = 10;
  panel->_targetOPArea = OllaPanel::OPArea{._cc = &spot};
  const Handle<GameObject> tablePair = panel->xuandifang->GetTransform()->Find("bgsd")->GetGameObject();
  const RoutineHandle show = Run(panel->_OllaTimeline->StageShow(panel));
  test::StepSeconds(0.3);
  const Handle<SDOllaAgent> heroine = panel->_OllaTimeline->_SDOllaAgent;
  const Handle<SDOllaAgent> hostess = panel->_OllaTimeline->_SDOllaAgentHostess;
  ASSERT_TRUE(heroine && hostess);
  std::vector<SDStageCmd> done;
  heroine->_SDOllaAgentDone = [&](Handle<SDOllaAgent> agent, SDStageCmd cmd) {
    EXPECT_EQ(agent, heroine);
    done.push_back(cmd);
  };
  EXPECT_TRUE(tablePair->IsActiveSelf()) << "the pair at the table stay while their copies walk";
  // A target that was never set reads as the origin, which is none of the places expected.
  const auto target = [](Handle<SDOllaAgent> walker) {
    return walker->GetComponent<engine::BehaviourTree>()->GetVariable("cmdPos").As<Vector3>().value_or(Vector3(0));
  };
  EXPECT_EQ(target(heroine), Vector3(6.5f, 2, 0));
  EXPECT_EQ(target(hostess), Vector3(6, 1.5f, 0));
  // After 0.3 seconds she is still in the first half of her way, so she walks and was not simply
  // put at its end.
  EXPECT_LT(heroine->GetTransform()->Position().x, 6) << "she set out from 5.5";
  EXPECT_EQ(heroine->GetComponent<SDSpineAnimationController>()->CurrentMoveName(), "B_walk");
  EXPECT_FLOAT_EQ(heroine->GetComponent<SDSpineAnimationController>()->EditorMoveSpeed, 0.01f);
  EXPECT_FLOAT_EQ(hostess->GetComponent<SDSpineAnimationController>()->EditorMoveSpeed, 0.01f);
  EXPECT_TRUE(heroine->GetTransform()->Find("Root_Shadow")) << "with her shadow";
  test::StepSeconds(1.5);
  EXPECT_FALSE(show);
  EXPECT_NEAR(glm::distance(heroine->GetTransform()->Position(), Vector3(6.5f, 2, 0)), 0, 0.03f);
  EXPECT_NEAR(glm::distance(hostess->GetTransform()->Position(), Vector3(6, 1.5f, 0)), 0, 0.03f);
  EXPECT_EQ(heroine->GetComponent<SDSpineAnimationController>()->CurrentIdleName(), "B_idle01") << "and stands";
  EXPECT_EQ(done, std::vector{SDStageCmd::Move}) << "her agent heard the walk end";
  // The walk's end leaves the copies standing; this call is what takes them away.
  panel->_OllaTimeline->StageShowOver();
  test::StepFrames(1);
  EXPECT_FALSE(heroine);
}

// Only a tree whose asset's name begins with "SDBubble" speaks her lines; another that merely holds the word is not
// restarted for them.
TEST_F(OutingScreen, TheBubbleRestartsItsOwnTreeAndNoTreeThatOnlyHoldsItsName) {
  panel->ShowSD(HeroConfig::_()->GetData(kMio)->DefaultCard());
  const Handle<GameObject> figure = panel->_SDOllaAgent->GetGameObject();
  // The number of trees on her figure before the stranger joins. The count at the end shows that
  // her own tree was used again and no other was added.
  const size_t trees = figure->GetComponents<engine::BehaviourTree>().size();
  const Owned<engine::Asset> other =
      engine::LoadDataAsset("AI/NotSDBubble", test::Yaml("type: BehaviourTreeAsset\nroot: {task: Idle}"));
  const Handle<engine::BehaviourTree> stranger = figure->AddComponent<engine::BehaviourTree>();
  // It must not start by itself, or the check below could not tell who started it.
  stranger->startWhenEnabled = false;
  stranger->SetAsset(Handle<engine::Asset>(other).As<engine::BehaviourTreeAsset>());
  panel->updatebubble(true);
  EXPECT_FALSE(stranger->IsRunning());
  EXPECT_EQ(figure->GetComponents<engine::BehaviourTree>().size(), trees + 1) << "her own tree is found again";
  Destroy(stranger);
}

// The copies are the whole figures, her speech bubble and its tree with them; a show ends only by its own close.
TEST_F(OutingScreen, ThePairsCopiesAreWholeAndStayUntilTheShowIsOver) {
  panel->ShowSD(HeroConfig::_()->GetData(kMio)->DefaultCard());
  // An empty pack will do here: the walk needs the object for its place and not its camera.
  GameObject::Create("OllaLDPack");
  panel->_targetOPArea = OllaPanel::OPArea{._cc = OllaStageAreaConfig::_()->GetData(1)};
  Run(panel->_OllaTimeline->StageShow(panel));
  test::StepFrames(1);
  const Handle<SDOllaAgent> first = panel->_OllaTimeline->_SDOllaAgent;
  ASSERT_TRUE(first);
  EXPECT_TRUE(first->GetComponent<SDAgentBubble>());
  EXPECT_EQ(first->GetGameObject()->GetComponents<engine::BehaviourTree>().size(),
            panel->_SDOllaAgent->GetGameObject()->GetComponents<engine::BehaviourTree>().size());
  // The first show is left open on purpose: its copies belong to it until its own close, so the
  // second show has to make others.
  Run(panel->_OllaTimeline->StageShow(panel));
  test::StepFrames(1);
  EXPECT_TRUE(first) << "a new show does not close the one before";
}

TEST_F(OutingScreen, TheWalkEndsByClosingTheAreaListWithItsAnimation) {
  panel->ShowSD(HeroConfig::_()->GetData(kMio)->DefaultCard());
  GameObject::Create("OllaLDPack");
  panel->_targetOPArea = OllaPanel::OPArea{._cc = OllaStageAreaConfig::_()->GetData(1)};
  panel->gridxdf->SetActive(true);
  const RoutineHandle show = Run(panel->_OllaTimeline->StageShow(panel));
  while (show) test::StepFrames(1);
  EXPECT_TRUE(panel->gridxdf->IsActiveSelf()) << "the list is still closing";
  EXPECT_EQ(panel->gridxdf->GetComponent<Animator>()->CurrentState().name, "olla_didian02");
  // The closing takes about 0.334 seconds, so by now the list must be gone.
  test::StepSeconds(0.4);
  EXPECT_FALSE(panel->gridxdf->IsActiveSelf());
}

TEST_F(OutingScreen, AStepPlaysTheStoryOfAStoryEventOfOneOfItsHeroinesAndComesBackIntoTheOuting) {
  // Mio's story by the pond, and Shion's event, which has no story.
  store->listPostSDAgents = {{Game::OllaEventData{.EventID = 1, .PostID = 1}, nullptr},
                             {Game::OllaEventData{.EventID = 2, .PostID = 2}, nullptr}};
  struct Case {
    int stage, hero;
    std::string story;
  };
  // Mio's event has a story and plays on this stage. Heroine 6 has an event without one, and a
  // result of stage 2 gives none even for Mio, since it is not this stage's.
  for (const Case& c : {Case{kStage, kMio, "outing_mio_pond"}, Case{kStage, 6, ""}, Case{2, kMio, ""}}) {
    store->_OllaSelectFinishData = Game::OllaSelectFinishData{.StageID = c.stage, .Datas = {{.HeroID = c.hero}}};
    EXPECT_EQ(panel->StepStory(kStage), c.story) << c.stage << " " << c.hero;
  }

  const RoutineHandle none = Run(panel->_AvgPlay(""));
  EXPECT_FALSE(none) << "no story: over at once";
  // Without a story the story mode must not be entered, as nothing would leave it again.
  EXPECT_FALSE(HonJinApi::IsStage());

  const RoutineHandle story = Run(panel->_AvgPlay("outing_mio_pond"));
  test::StepSeconds(1);
  const auto storyPanel = [] { return CBGameUIManager::Instance()->GetPanel<StoryPanel>(); };
  ASSERT_TRUE(storyPanel());
  EXPECT_TRUE(panel) << "the outing stays open under the story";
  EXPECT_TRUE(story) << "the step waits for the story";
  // Taps the story through. The layer that takes the taps is not always there, so a round without
  // it just waits, and twenty rounds bound the whole.
  for (int tap = 0; tap < 20 && storyPanel(); ++tap) {
    if (storyPanel()->anyClickTalk) test::TapOn(storyPanel()->anyClickTalk->Source()->GetComponent<RectTransform>());
    test::StepSeconds(0.5);
  }
  test::StepFrames(2);
  EXPECT_FALSE(story);
  EXPECT_FALSE(HonJinApi::IsStage()) << "story mode is left";
  ASSERT_TRUE(panel);
  EXPECT_TRUE(panel->Source()->IsActiveInHierarchy());
}

TEST_F(OutingScreen, TheDoorOpensOnTheZoneChoiceAndNeverStaysShutWhenItsPanelOrTheScreenGoes) {
  const auto door = [] { return CBGameUIManager::Instance()->GetPanel<NewOpenDoorPanel>(); };
  panel->Openxuandifang();
  test::StepFrames(2);
  ASSERT_TRUE(door());
  EXPECT_FALSE(panel->xuandifang->IsActiveSelf()) << "behind the closing door";
  // The door is closed here by the test and not by its own course. The zone choice must still come
  // up, and the door returns once to play its opening.
  door()->Close();
  ASSERT_TRUE(test::StepUntil([&] { return panel->xuandifang->IsActiveSelf(); }, 5));
  EXPECT_TRUE(test::StepUntil([&] { return static_cast<bool>(door()); }, 5))
      << "opened again to show the doors opening";
  EXPECT_TRUE(test::StepUntil([&] { return !door(); }, 5)) << "and closed once they are open";

  // The screen goes while the door closes, and while the zone choice is made behind it.
  for (const bool madeBehind : {false, true}) {
    // Each round ends by closing the screen, so the next one has to open it first.
    panel = CBGameUIManager::Instance()->OpenWindow<OllaPanel>();
    test::StepFrames(2);
    panel->Openxuandifang();
    test::StepFrames(2);
    // In the second round the screen goes later, when the zone choice already stands behind the
    // shut door and the door has yet to open.
    if (madeBehind) ASSERT_TRUE(test::StepUntil([&] { return panel->xuandifang->IsActiveSelf(); }, 5));
    panel->Close();
    EXPECT_TRUE(test::StepUntil([&] { return !door(); }, 5)) << "no door stays shut: " << madeBehind;
  }
}

// The stage panel stays as it is beneath the zone choice, which draws over it and over the pair at its tea table, and
// takes the taps that fall on the stage panel's buttons.
TEST_F(OutingScreen, TheZoneChoiceOpensOverTheStagePanelAndTakesItsTaps) {
  panel->Openxuandifang();
  // The door has to be gone first, since the hits below are taken from the topmost down.
  ASSERT_TRUE(test::StepUntil([] { return !CBGameUIManager::Instance()->GetPanel<NewOpenDoorPanel>(); }, 10));
  ASSERT_TRUE(panel->xuandifang->IsActiveSelf());
  EXPECT_TRUE(panel->stageinfo->IsActiveSelf());
  int table = engine::Canvas::Above(panel->stageinfo)->SortingOrder();
  for (const auto& figure : panel->tearoot->GetComponentsInChildren<engine::Renderer>()) {
    table = std::max(table, figure->sortingOrder);
  }
  EXPECT_GT(engine::Canvas::Above(panel->xuandifang)->SortingOrder(), table);
  // Asked at the middle of the stage panel's own button, which is still switched on there. The
  // foremost hit has to belong to the zone choice, or a tap would go through to the button.
  const std::vector<engine::UiHit> hits =
      engine::GraphicRaycaster::RaycastAll(test::ScreenRectOf(panel->btnGo->Source()->GetTransform()).Center());
  ASSERT_FALSE(hits.empty());
  EXPECT_TRUE(hits.front().object->GetTransform()->IsChildOf(panel->xuandifang->GetTransform()))
      << hits.front().object->Name();
}

TEST_F(OutingScreen, LeavingInTheFrameThatTheZoneChoiceFillsStopsItsFilling) {
  store->dicOllaData[kStage].Area = {{.AreaID = 1}, {.AreaID = 2}};
  // The filling runs over more than one frame, and the screen is closed before its next part.
  Run(panel->ReFreshXDF(true));
  panel->Close();
  // Filled on, the list would reach for views that the closed screen no longer holds, and log it.
  test::StepFrames(3);
}

TEST_F(OutingScreen, TheHelpTheStaminaTipAndTheHeroineListsArrowAnswerTheirControls) {
  test::TapOn(panel->btnHelp->Source()->GetComponent<RectTransform>());
  test::StepFrames(3);
  const Handle<HelpInfoPanel> help = CBGameUIManager::Instance()->GetPanel<HelpInfoPanel>();
  ASSERT_TRUE(help);
  EXPECT_EQ(help->txtContent->GetText(), ExtentionNorra::ToI18n("help_outing"));
  help->Close();

  // An item that is due back 600 seconds after the server's present time gives the tip an entry to
  // show.
  store->itemRestoreDataList[Game::GOODS_ID::GOODS_ID_INVITEDAIBI] = {.ItemID = Game::GOODS_ID::GOODS_ID_INVITEDAIBI,
                                                                      .NextTime = store->CurServerTime() + 600};
  test::TapOn(panel->ollaStamina->Source()->GetComponent<RectTransform>());
  test::StepFrames(3);
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel<RecoveryTipsPanel>());

  panel->OpenHeroChoice();
  test::StepFrames(3);
  const Handle<engine::ScrollView> scroll = panel->gridHero->Source()->GetComponent<engine::ScrollView>();
  // The arrow has a meaning only if the list is longer than its window, so this is made sure of
  // first.
  ASSERT_GT(scroll->content->Size().y, scroll->Viewport()->Size().y) << "the veteran's heroines fill more than a page";
  EXPECT_TRUE(panel->arrow->IsActiveSelf()) << "more below";
  // A height of 0 is the lower end of the list, where nothing more is below.
  scroll->SetNormalizedPosition({0, 0});
  test::StepFrames(2);
  EXPECT_FALSE(panel->arrow->IsActiveSelf()) << "at the end";
  // The window is made 100 taller than all its rows, so everything fits and the arrow has to stay
  // away.
  scroll->Viewport()->SetSizeAlong(engine::kVertical, scroll->content->Size().y + 100);
  test::StepFrames(2);
  EXPECT_FALSE(panel->arrow->IsActiveSelf()) << "a list that fits has nothing below";
}

TEST_F(OutingScreen, TheHeroinesInfoStandsWhereTheTableHasItAndThePairOnTheZoneChoiceCastShadows) {
  const Handle<RectTransform> info = Part(panel->stageinfo, "Heroinfo").As<RectTransform>();
  const Vector3 placed = info->Position();
  const CardConfig* mio = HeroConfig::_()->GetData(kMio)->DefaultCard();
  panel->ShowSD(mio);
  test::StepFrames(2);
  EXPECT_EQ(info->Position(), placed) << "her figure does not move it";
  const Handle<Transform> seat = Part(panel->tearoot, "attachcard");
  EXPECT_NEAR(info->Position().x, seat->Position().x, 1e-3) << "over her seat";
  EXPECT_GT(info->Position().y, seat->Position().y) << "above her feet";
  // Asked, it stands over the top of her head, from where her seat stands.
  const engine::Bone* head = panel->_SDOllaAgent->GetComponent<SpineAnimationMono>()->skeleton()->FindBone("headtop");
  ASSERT_TRUE(head);
  // The info moves to her head only when this routine runs; showing her figure, as checked above,
  // leaves it where the table put it.
  Run(panel->fixpos());
  test::StepFrames(1);
  const Vector3 at = seat->LocalPosition();
  EXPECT_NEAR(info->LocalPosition().x, at.x, 1e-3);
  // The bone's height is in the figure's units, a hundred of the interface's each. Half of the
  // info's height is added so that its lower edge, and not its middle, meets the top of her head.
  EXPECT_NEAR(info->LocalPosition().y, at.y + head->worldY * 100 + info->Size().y / 2, 1e-2);

  panel->_selectHero = HeroConfig::_()->GetData(kMio);
  panel->XDFSD();
  for (const Handle<SpineAnimationMono> figure : {panel->_sdCardHeroBg, panel->_sdCardHostessBg}) {
    ASSERT_TRUE(figure);
    EXPECT_TRUE(figure->GetTransform()->Find("Root_Shadow"));
  }
  const Handle<SpineAnimationMono> hostess = panel->_sdCardHostessBg;
  // A second call with the same heroine must find the innkeeper in place and not make her anew,
  // which would leave the first handle empty.
  panel->XDFSD();
  EXPECT_EQ(panel->_sdCardHostessBg, hostess) << "the innkeeper stays while a heroine is chosen";
  // Without a heroine chosen there is no pair to show, so the innkeeper's figure is taken away. A
  // frame passes before it is looked for.
  panel->_selectHero = nullptr;
  panel->XDFSD_Hostess();
  test::StepFrames(1);
  EXPECT_FALSE(hostess) << "and goes without one";
}

// Her info tells her name and favor level in words, and her fatigue only by its bar and icon.
TEST_F(OutingScreen, TheHeroinesInfoWritesHerNameAndFavorLevelAlone) {
  const CardConfig* mio = HeroConfig::_()->GetData(kMio)->DefaultCard();
  panel->ShowHead(mio);
  const Handle<Transform> info = Part(panel->stageinfo, "Heroinfo");
  std::vector<std::string> written;
  for (const Handle<engine::Text> text : info->GetComponentsInChildren<engine::Text>(true)) {
    // Labels without any text do not count, so what is gathered is just what a player could read.
    if (!text->GetText().empty()) written.push_back(text->GetText());
  }
  const std::shared_ptr<Hero> hero = store->GetHero(kMio);
  EXPECT_THAT(written, testing::UnorderedElementsAre(mio->HeroName(), std::to_string(hero->FavorLevel)));
}

// Her fatigue over its cap, a cap of 0 included, tells the bar's colour and the icon.
TEST(OutingHeroineCell, ContentReachesItsFatigueColours) {
  // Content reaches a field by its name in a string, so a renamed colour would still compile and
  // be missed only there.
  for (const char* colour : {"greencolor", "yellowcolor", "redcolor"}) {
    EXPECT_TRUE(engine::ClassOf<OllaPanel::HeroCellView>().FindField(colour)) << colour;
  }
}

TEST_F(OutingScreen, TheHeroinesFatigueColoursHerBarAndIconByItsShareOfTheCap) {
  const CardConfig* mio = HeroConfig::_()->GetData(kMio)->DefaultCard();
  const std::shared_ptr<Hero> hero = store->GetHero(kMio);
  const Handle<Transform> info = Part(panel->stageinfo, "Heroinfo");
  const Handle<engine::Image> bar = info->Find("fatigue/track/bar")->GetComponent<engine::Image>();
  const Handle<engine::Image> icon = info->Find("fatigue/icon")->GetComponent<engine::Image>();
  struct Case {
    int fatigue, cap;
    uint32_t colour;
    const char* sprite;
    float fill;
  };
  // A cap of 0 allows no share, so any fatigue over it counts as full and none as empty: 5 of 0 is
  // red at 1, while 0 of 0 is green at 0.
  for (const Case& c : std::vector<Case>{{0, 100, OllaPanel::greencolor, "neizhi_icon_pilaodu02", 0},
                                         {50, 100, OllaPanel::yellowcolor, "neizhi_icon_pilaodu03", 0.5f},
                                         {100, 100, OllaPanel::redcolor, "neizhi_icon_pilaodu04", 1},
                                         {5, 0, OllaPanel::redcolor, "neizhi_icon_pilaodu04", 1},
                                         {0, 0, OllaPanel::greencolor, "neizhi_icon_pilaodu02", 0}}) {
    hero->Fatigue = c.fatigue;
    hero->FatigueMax = c.cap;
    panel->ShowHead(mio);
    const std::string what = fmt::format("{} of {}", c.fatigue, c.cap);
    // The colour is packed with red in the highest byte and green in the next. The bar holds it as
    // shares of 1, so it is brought back to 255 and may be off by half a step.
    EXPECT_NEAR(bar->GetColor().r * 255, static_cast<float>(c.colour >> 24), 0.5f) << what;
    EXPECT_NEAR(bar->GetColor().g * 255, static_cast<float>((c.colour >> 16) & 0xFF), 0.5f) << what;
    EXPECT_FLOAT_EQ(bar->FillAmount(), c.fill) << what;
    ASSERT_TRUE(icon->GetSprite()) << what;
    EXPECT_THAT(icon->GetSprite()->Name(), testing::HasSubstr(c.sprite)) << what;
  }
}

// Without her info on the screen, her figure still takes her seat.
TEST_F(OutingScreen, TheHeroinesFigureSitsAlsoWithoutHerInfo) {
  // Taken away at once, before her head is shown, so that the call meets a stage panel without it.
  engine::DestroyNow(Part(panel->stageinfo, "Heroinfo")->GetGameObject());
  panel->ShowHead(HeroConfig::_()->GetData(kMio)->DefaultCard());
  EXPECT_TRUE(panel->_SDOllaAgent);
  EXPECT_EQ(panel->_selectHero, HeroConfig::_()->GetData(kMio));
}

TEST_F(OutingScreen, TheFavorReportNamesTheEventsHeroineOfEachOfHerPostsAndSkipsThoseWithoutFavor) {
  // Post 1 is Mio's, with her own event; post 3 is Akari's, with an event of Mio's.
  store->_OllaSelectFinishData = Game::OllaSelectFinishData{
      .StageID = kStage, .Datas = {{.HeroID = 1, .AddFavor = 0}, {.HeroID = kMio, .AddFavor = 7}}};
  // The favor goes by the post's heroine and the name by the event's. The first entry is at
  // Akari's post, who gained 0, so it is skipped. The second is Mio's event at her own post and
  // fills the first row. The third is Shion's event at another post of Mio's, so it names Shion
  // with Mio's 7.
  store->listPostSDAgents = {{{.EventID = 1, .PostID = 3}, nullptr},
                             {{.EventID = 4, .PostID = 1}, nullptr},
                             {{.EventID = 2, .PostID = 4}, nullptr}};
  panel->xuandifang->SetActive(true);
  const RoutineHandle report = Run(panel->_JBShow(kStage));
  test::StepSeconds(1);
  const std::string mio = ExtentionNorra::ToI18n(HeroConfig::_()->GetData(kMio)->HeroName);
  const std::string shion = ExtentionNorra::ToI18n(HeroConfig::_()->GetData(6)->HeroName);
  EXPECT_EQ(TextOf(panel->yanchuxianshi, "t1"), mio);
  EXPECT_EQ(TextOf(panel->yanchuxianshi, "t2"), shion) << "the name is the event's heroine";
  EXPECT_EQ(TextOf(panel->yanchuxianshi, "add2"), ExtentionNorra::_ToI18nFormate("Olla_Add_Favor", 7));
  EXPECT_FALSE(Shown(panel->yanchuxianshi, "t3")) << "Akari gained no favor";
  test::TapOn(Part(panel->yanchuxianshi, "btncontinue"));
  test::StepFrames(3);
  EXPECT_FALSE(report);

  store->_OllaSelectFinishData->StageID = 2;
  EXPECT_FALSE(Run(panel->_JBShow(kStage))) << "a result of another stage shows nothing";
}

TEST_F(OutingScreen, TheMoodBarFillsByTheStepThenByItsMoodEventsAndPlaysTheFullBarOnlyForTheStepsOwnGain) {
  struct Case {
    int oldMood, ownGain, eventMood;
    std::string text;
    bool textShown, fullBar;
  };
  panel->xuandifang->SetActive(true);
  // The goal is 10. In the first case 3 + 2 + 4 makes 9 and the text stays. In the second the step
  // alone makes 8 + 3 = 11, so the full bar plays, the text is hidden, and the event's 4 is not
  // added to it. In the third the step makes only 9, and the event's 5 takes it to 14 without the
  // full bar.
  for (const Case& c :
       {Case{3, 2, 4, "9/10", true, false}, Case{8, 3, 4, "11/10", false, true}, Case{8, 1, 5, "14/10", true, false}}) {
    store->dicOllaData[kStage].NeedMoodPoint = 10;
    store->_OllaSelectFinishData = Game::OllaSelectFinishData{.StageID = kStage,
                                                              .OldMood = c.oldMood,
                                                              .AddMood = c.ownGain,
                                                              .Datas = {{.HeroID = 1, .AddMood = c.eventMood}}};
    // The people of the case before are dropped, or their mood events would count again.
    store->listPostSDAgents.clear();
    Met({.EventID = 3, .PostID = 3}, 0);  // Akari's mood event
    const int gain = panel->IsMood();
    EXPECT_EQ(gain, c.ownGain + c.eventMood);
    PlayUntilDone(panel->ContrlStepMood(gain, kStage));
    EXPECT_EQ(TextOf(panel->xuandifang, "content/gridxdfhead/star/moodvalue"), c.text) << c.text;
    EXPECT_EQ(Shown(panel->xuandifang, "content/gridxdfhead/star/moodvalue"), c.textShown) << c.text;
    EXPECT_EQ(Shown(panel->xuandifang, "content/gridxdfhead/star/Image/effect2"), c.fullBar) << c.text;
    // Switched off by hand, so that the next case starts without the effect that this one may have
    // left on.
    Part(panel->xuandifang, "content/gridxdfhead/star/Image/effect2")->GetGameObject()->SetActive(false);
  }
}

TEST_F(OutingScreen, TheFindsFlyToTheirCountersAndIntoTheBagAndTheCountersShowTheStepsTotals) {
  Game::OllaData& outing = store->dicOllaData[kStage];
  outing.HeroID = kMio;
  // The step's total of 12 differs from the single piece that Mio found, so the counter shows
  // which of the two it reads. The other counter has no total here and must read 0.
  store->_OllaSelectFinishData = Game::OllaSelectFinishData{
      .StageID = kStage,
      .ItemDatas = {{.ItemID = 10009, .Count = 12}},
      .Datas = {
          {.HeroID = kMio, .TotalItems = {.ItemDatas = {{.ItemID = 10009, .Count = 1}, {.ItemID = 26, .Count = 2}}}},
          {.HeroID = 1, .TotalItems = {.ItemDatas = {{.ItemID = 10010, .Count = 1}}}}}};
  panel->xuandifang->SetActive(true);
  Met({.EventID = 1, .PostID = 1}, 0);  // Mio's find
  Met({.EventID = 3, .PostID = 3}, 1);  // Akari's is a mood event: her find is listed, but does not fly
  ASSERT_TRUE(panel->IsItemshow());
  const Handle<Transform> layer = panel->tAvg->GetTransform()->Parent();
  // What is in the layer now belongs to the screen. Children from this index on were added by the
  // flight, and at the end there must be none of them left.
  const int before = layer->ChildCount();
  // The finds and the markers draw over the header that they fly to, and under the popups.
  const auto order = [](Handle<GameObject> shown) { return engine::Canvas::Above(shown)->SortingOrder(); };
  const int header = order(panel->gridxdfhead);
  const int popups = order(panel->likai);
  const OllaPanel::StepFlag flag = panel->ContrlStepItemShow(true, kStage);
  double seconds = 0;
  int lowest = std::numeric_limits<int>::max();
  int highest = std::numeric_limits<int>::min();
  // Where each marker of a find first stands: side by side, a fixed step of the screen apart.
  std::vector<std::pair<Handle<GameObject>, Vector3>> starts;
  while (!flag->IsDone && seconds < 20) {
    test::StepFrames(1);
    seconds += test::kFrame;
    for (int i = before; i < layer->ChildCount(); ++i) {
      const Handle<GameObject> child = layer->Child(i)->GetGameObject();
      // A marker is a copy of the template, so its name begins with the template's. Only its first
      // place is kept, as it moves from the next frame on.
      if (child->Name().starts_with(panel->tAvg->Name()) &&
          std::ranges::find(starts, child, &std::pair<Handle<GameObject>, Vector3>::first) == starts.end()) {
        starts.emplace_back(child, child->GetTransform()->Position());
      }
      // Each graphic is asked for its own canvas, and the extremes over the whole flight are kept,
      // so a single frame in the wrong layer would be noticed.
      for (const auto& shown : layer->Child(i)->GetGameObject()->GetComponentsInChildren<engine::Graphic>()) {
        lowest = std::min(lowest, order(shown->GetGameObject()));
        highest = std::max(highest, order(shown->GetGameObject()));
      }
    }
  }
  ASSERT_TRUE(flag->IsDone);
  ASSERT_GE(starts.size(), 2u);
  EXPECT_NEAR(starts[1].second.x - starts[0].second.x, 50, 1e-3)
      << "Mio's two finds, 50 of the interface's world units apart";
  EXPECT_GT(lowest, header);
  EXPECT_LT(highest, popups);
  // Mio's two finds take the first two slots and Akari's the third, though hers does not fly.
  EXPECT_EQ(TextOf(panel->quyujiangli, "items/3/add"), "+1") << "the list numbers the finds across heroines";
  EXPECT_TRUE(Shown(panel->quyujiangli, "items/4")) << "the slots stay";
  EXPECT_FALSE(Shown(panel->quyujiangli, "items/4/pic")) << "and one left over shows nothing";
  EXPECT_EQ(TextOf(panel->qi, "value"), "x12") << "the step's totals, not the sum of what flew";
  EXPECT_EQ(TextOf(panel->xin, "value"), "x 0");
  const double bag = panel->itemsbag->GetComponent<Animator>()->CurrentState().length;
  // The duration of the bag's clip is read from its animator, so the bound follows the clip if
  // that changes.
  EXPECT_GT(seconds, 1.3 + 0.6 + bag) << "the finds, the bag's animation and the landing";
  test::StepFrames(1);
  EXPECT_EQ(layer->ChildCount(), before) << "no marker or effect is left behind";
}

TEST_F(OutingScreen, TheMarkersOfAnEventWithoutAPictureFlyBlankRatherThanAsTheirTemplate) {
  OllaEventConfig* event = OllaEventConfig::_()->GetData(1);
  // The event's row is shared, so its picture is put back after the flight and before the first
  // assertion.
  const std::string picture = std::exchange(event->showpic, "");
  store->dicOllaData[kStage].HeroID = kMio;
  store->_OllaSelectFinishData = Game::OllaSelectFinishData{
      .StageID = kStage, .Datas = {{.HeroID = kMio, .TotalItems = {.ItemDatas = {{.ItemID = 10009, .Count = 1}}}}}};
  panel->xuandifang->SetActive(true);
  Met({.EventID = 1, .PostID = 1}, 0);
  const Handle<engine::Sprite> model = panel->tAvg->GetComponent<engine::Image>()->GetSprite();
  // The template needs a picture of its own, or a marker that was never cleared would look the
  // same as one that was.
  ASSERT_TRUE(model);
  const Handle<Transform> layer = panel->tAvg->GetTransform()->Parent();
  const int before = layer->ChildCount();
  const OllaPanel::StepFlag flag = panel->ContrlStepItemShow(true, kStage);
  std::vector<Handle<engine::Sprite>> flown;
  for (double seconds = 0; !flag->IsDone && seconds < 20; seconds += test::kFrame) {
    test::StepFrames(1);
    for (int i = before; i < layer->ChildCount(); ++i) {
      const Handle<GameObject> child = layer->Child(i)->GetGameObject();
      // The picture is taken in every frame, so a marker that showed the template's only for a
      // moment would be caught as well.
      if (child->Name().starts_with(panel->tAvg->Name()))
        flown.push_back(child->GetComponent<engine::Image>()->GetSprite());
    }
  }
  event->showpic = picture;
  ASSERT_TRUE(flag->IsDone);
  ASSERT_FALSE(flown.empty());
  for (const Handle<engine::Sprite>& sprite : flown) EXPECT_NE(sprite, model) << "the event's empty picture clears it";
}

TEST_F(OutingScreen, TheListSwapAfterAStepPlaysOnlyItsSecondHalfAndAShownHeaderOpensAtOnce) {
  panel->xuandifang->SetActive(true);
  // Gives the seconds a routine runs, counted in whole frames. Five seconds bound the wait, so one
  // that does not end misses the expected time instead of hanging the run.
  const auto timed = [&](Routine routine) {
    const RoutineHandle running = Run(std::move(routine));
    double seconds = 0;
    while (running && seconds < 5) {
      test::StepFrames(1);
      seconds += test::kFrame;
    }
    return seconds;
  };
  // The whole swap takes both halves, 0.6 and 0.55 seconds. With the second flag set the first
  // half is left out and 0.55 remain.
  EXPECT_NEAR(timed(panel->SYncReshZOne(true, false)), 0.6 + 0.55, 0.1);
  EXPECT_NEAR(timed(panel->SYncReshZOne(true, true)), 0.55, 0.1);
  EXPECT_FALSE(Shown(panel->gridZone->Source(), "gridzoneBlock"));
  // The header is already open, so asking for it must not play its opening again. The routine may
  // take two frames at most.
  panel->gridxdfhead->SetActive(true);
  EXPECT_LE(timed(panel->TitttShow(true)), 2 * test::kFrame) << "nothing to play";
  EXPECT_NEAR(timed(panel->QuyuSHow(false)), 0.334, 0.1) << "the list always plays its closing";
  EXPECT_FALSE(panel->gridxdf->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
