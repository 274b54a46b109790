/*
 * Checks the story, trigger, food and weapon stage lists, the start rule they share and the stage
 * detail they draw. A list takes its chapters from static fields such as chapterList, chapter and
 * isHard, so these are set before the panel opens and outlive it. A start goes through MayStart,
 * which answers with a toast or dialog when it refuses, then through GoToLineup, which hands the
 * stage to StageLoading and opens the lineup. Other tests act as a script would, passing values
 * through Lua globals and replacing methods with hotfix, and take each replacement off again.
 */
#include <gmock/gmock.h>

#include "battle/lineup/lineup_panel.h"
#include "battle/lineup/lineup_views.h"
#include "battle/stage/stage_loading.h"
#include "core/events/event_config.h"
#include "core/events/world_event.h"
#include "design/framework/locale/to_i18n.h"
#include "design/items/item.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/stages/stage_detail_configs.h"
#include "engine/object/global.h"
#include "engine/object/reflection.h"
#include "engine/render/sprite.h"
#include "engine/ui/canvas/image.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "features/stage/play_food_panel.h"
#include "features/stage/play_story_panel.h"
#include "features/stage/play_trigger_panel.h"
#include "features/stage/play_weapon_panel.h"
#include "features/stage/stage_detail.h"
#include "home/hub/hon_jin_god.h"
#include "script/vorda_lua.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/pictures.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

TEST(TriggerStages, CountDownInWholeMinutesAndStopAtNothing) {
  // Seconds are divided by 60 and the rest dropped: 6000 gives 100, with no carry into hours, and
  // 59 gives 0, written with two digits. A time already past, such as -5, shows the same as none
  // left.
  const std::pair<int64_t, const char*> cases[] = {{3600, "60"}, {6000, "100"}, {59, "00"}, {0, "00"}, {-5, "00"}};
  for (const auto& [left, shown] : cases) {
    EXPECT_EQ(PlayTriggerPanel::TriggerStageView::LeftText(left), shown) << left << " s left";
  }
}

// The fixture shares its name with the code under test. Inside a test the bare name means the
// fixture, so calls to MayStart and GoToLineup are written with ::vorda:: in front.
class PlayStages : public testing::Test {
 protected:
  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(PlayStages, TheTriggerListHoldsOnlyTheTriggerChaptersHeldStages) {
  store->AddTriggerStage(8001, 100);
  store->AddTriggerStage(101, 100);
  const std::vector<PlayTriggerPanel::TriggerStageConfig> held = PlayTriggerPanel::GetTriggerStages();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held.front().stageConfig->id, 8001);
  EXPECT_EQ(held.front().startTime, 100);
}

// The rows go as the game starts again; the chapters that the lists keep go with them, and a list finds its chapter
// among the rows read anew.
TEST_F(PlayStages, TheChaptersThatTheListsKeepGoWithTheTablesAsTheGameStartsAgain) {
  // Called for its side effect: it looks up the trigger chapter and keeps it in the static field.
  // The weapon list's chapter is set by hand instead, and the assert below confirms that both are
  // filled before the reset.
  PlayTriggerPanel::GetTriggerStages();
  PlayWeaponPanel::chapter = ChapterConfig::_()->GetData(40001);
  ui->Open<PlayWeaponPanel>();
  test::StepFrames(2);
  ASSERT_TRUE(PlayTriggerPanel::chapter && PlayWeaponPanel::chapter);
  // The reset drops the config tables, and a static pointer left behind would lead to a row that
  // is gone. The interface and the store have to be started again before the lists are used.
  engine::ResetGlobals();
  EXPECT_EQ(PlayTriggerPanel::chapter, nullptr);
  EXPECT_EQ(PlayWeaponPanel::chapter, nullptr);

  ui = test::StartUi();
  store = test::LogInAs(test::SampleSnapshot("veteran"));
  store->AddTriggerStage(8001, 100);
  const std::vector<PlayTriggerPanel::TriggerStageConfig> held = PlayTriggerPanel::GetTriggerStages();
  ASSERT_EQ(held.size(), 1u);
  EXPECT_EQ(held.front().stageConfig, StageConfig::_()->GetData(8001));
}

TEST_F(PlayStages, TheStoryListOpensOnTheLastOpenChapterAndUnfoldsItsLatestStage) {
  // The chapters are given in reverse, so 10001 at the front afterwards shows that the panel
  // sorted its list. Index 1 is then 10002, the last open chapter.
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10002), ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  // The open chapters in order: the second is the last open one, and its first stage the last open stage.
  EXPECT_EQ(PlayStoryPanel::chapterList.front()->id, 10001);
  EXPECT_EQ(panel->gridChapter->selectedIndex, 1);
  const auto cards = panel->gridStage->GetItemList();
  ASSERT_FALSE(cards.empty());
  EXPECT_TRUE(cards.front()->isUnFolder);
  test::Picture("story_stages");
}

// A script's CompareTo may answer anything, even at random: the story list still holds every chapter once.
TEST_F(PlayStages, TheStoryListKeepsEveryChapterWhateverAScriptsCompareToAnswers) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  std::vector<ChapterConfig*> chapters;
  for (int i = 0; i < 20; ++i) {
    for (const int id : {10001, 10002}) chapters.push_back(ChapterConfig::_()->GetData(id));
  }
  // Random answers break the consistent order that std::sort demands of its comparison, and with
  // it a sort may lose entries or run past the ends. The list holds twenty pointers to each of two
  // rows, and the matcher counts repeats, so one lost or doubled entry fails. The rounds are many
  // because the answers differ each time.
  VordaLua::DoString("hotfix(vorda.ChapterConfig, 'CompareTo', function() return math.random(-1, 1) end)");
  for (int round = 0; round < 200; ++round) {
    PlayStoryPanel::chapterList = chapters;
    ui->Open<PlayStoryPanel>();
    ui->CloseWindow("PlayStoryPanel", true);
    ASSERT_THAT(PlayStoryPanel::chapterList, testing::UnorderedElementsAreArray(chapters)) << round;
  }
  // Passing nil takes the replacement off, so later tests in the same process compare chapters
  // with the built-in method again.
  VordaLua::DoString("hotfix(vorda.ChapterConfig, 'CompareTo', nil)");
}

TEST_F(PlayStages, UnfoldingAStoryCardOnlyUnfoldsIt) {
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  const auto cards = panel->gridStage->GetItemList();
  // HasData passes over spare cells that carry no stage and would otherwise count as folded cards.
  const auto folded =
      std::ranges::find_if(cards, [](const auto& card) { return card->HasData() && !card->isUnFolder; });
  ASSERT_NE(folded, cards.end());
  const StageConfig* reported = panel->stage;
  (*folded)->btnNormal->GetButton()->onClick.Raise();
  test::StepFrames(2);
  EXPECT_TRUE((*folded)->isUnFolder);
  // The card that was unfolded on opening has to fold as this one unfolds, so the count stays at
  // one.
  EXPECT_EQ(std::ranges::count_if(cards, [](const auto& card) { return card->isUnFolder; }), 1);
  // The card carries its own start: the list is not told of a stage.
  EXPECT_EQ(panel->stage, reported);
}

TEST_F(PlayStages, ATapOnACardsBossBackdropPutsItsTagDetailAway) {
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  const auto cards = panel->gridStage->GetItemList();
  const auto unfolded = std::ranges::find_if(cards, [](const auto& card) { return card->isUnFolder; });
  ASSERT_NE(unfolded, cards.end());
  // Of gathers the card's own controls, so switching the tag detail on here changes what the card
  // shows and gives the tap something to put away.
  const StageDetail detail = StageDetail::Of(**unfolded);
  detail.bossTagDetail->SetActive(true);
  test::TapOn(test::Find((*unfolded)->Source(), "bossFrame"));
  test::StepFrames(2);
  EXPECT_FALSE(detail.bossTagDetail->IsActiveSelf());
}

// A hard chapter's stages carry modifiers: the unfolded card shows one slot for each, with its icon, and no more.
TEST_F(PlayStages, AStoryCardShowsItsStagesModifiers) {
  PlayStoryPanel::isHard = true;
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(20001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  // The flag is read while the list opens and is shared by the whole class. It goes back before
  // the asserts, since a failed one leaves the test at once and would hand hard mode to the next.
  PlayStoryPanel::isHard = false;
  const auto cards = panel->gridStage->GetItemList();
  const auto unfolded = std::ranges::find_if(cards, [](const auto& card) { return card->isUnFolder; });
  ASSERT_NE(unfolded, cards.end());
  const std::vector<StageModifierConfig*>& modifiers = (*unfolded)->Data()->BuffList();
  ASSERT_FALSE(modifiers.empty()) << "the sample's hard stages have modifiers";
  ASSERT_TRUE((*unfolded)->buffList) << "the card's template has a modifier list";
  const UList<BuffView>& slots = *(*unfolded)->buffList;
  // There must be more slots than modifiers, or the loop would never reach an unused one. With two
  // modifiers and four slots, 0 and 1 have to show an icon, and 2 and 3 have to be hidden.
  ASSERT_GT(slots.Count(), std::ssize(modifiers));
  for (int i = 0; i < slots.Count(); ++i) {
    const Handle<BuffView> slot = slots.Item(i);
    ASSERT_EQ(slot->Source()->IsActiveSelf(), i < std::ssize(modifiers)) << i;
    if (i >= std::ssize(modifiers)) continue;
    const Handle<engine::Sprite> icon = slot->btnIcon->Source()->GetComponent<engine::Image>()->GetSprite();
    ASSERT_TRUE(icon) << i;
    const std::string& path = modifiers[i]->icon;
    // The sprite bears the last part of the icon's path: "a/b/fire" gives "fire". Without a slash,
    // rfind returns npos, and adding 1 wraps to 0, so the whole string is compared.
    EXPECT_EQ(icon->Name(), path.substr(path.rfind('/') + 1)) << i;
  }
}

TEST(PlayStageCards, EachCardPutsItsTipsAwayThroughItsOwnHideTips) {
  const std::pair<const char*, const engine::Class*> cards[] = {
      {"story", &engine::ClassOf<PlayStoryPanel::StoryStageView>()},
      {"trigger", &engine::ClassOf<PlayTriggerPanel::TriggerStageView>()}};
  for (const auto& [name, card] : cards) {
    const engine::Class::Overloads own = card->FindMethods("HideTips");
    // The lookup may also find a method on a base class. An owner equal to the card's own class
    // shows that the card declares HideTips itself.
    EXPECT_FALSE(own.methods.empty()) << name;
    EXPECT_EQ(own.owner, card) << name;
  }
}

TEST_F(PlayStages, AStartRefusesForTheFirstLackInTheOrderLockItemsMeans) {
  // The veteran has cleared the first chapter: the second one's first stage is open, its second not yet.
  StageConfig open = *StageConfig::_()->GetData(201);
  StageConfig closed = *StageConfig::_()->GetData(202);
  const auto lacking = std::vector{std::make_shared<Item>(10103, 1)};
  struct Case {
    const char* what;
    StageConfig* stage;
    std::vector<std::shared_ptr<Item>> needs;
    int staminaShort;
    std::string toast;
  };
  // The cases run down the order of the checks. The first lacks everything and must name only the
  // closed stage; the second is open and names the item before the stamina; the third lacks one
  // stamina; the last has exactly enough and gets no toast.
  const Case cases[] = {
      {"a closed stage, short of all", &closed, lacking, 1, ToI18n(closed.UnlockTips)},
      {"an item short and stamina too", &open, lacking, 1, ToI18n("ItemNotEnough")},
      {"one stamina short", &open, {}, 1, ToI18n("StaminaNotEnough")},
      {"stamina just enough", &open, {}, 0, ""},
  };
  for (const Case& test : cases) {
    // The needs go on copies of the rows, so the table stays unchanged. Stamina is measured
    // against allEnergy: if that is 6, then 5 is refused and 6 passes.
    test.stage->needItemList = test.needs;
    store->Stamina = test.stage->allEnergy() - test.staminaShort;
    EXPECT_EQ(::vorda::PlayStages::MayStart(*test.stage, false), test.toast.empty()) << test.what;
    test::StepFrames(2);
    const Handle<TipsToolPanel> toast = ui->GetPanel<TipsToolPanel>();
    EXPECT_EQ(toast ? toast->message->Text() : "", test.toast) << test.what;
    // A toast left open would be read as the answer to the next case.
    if (toast) ui->CloseWindow("TipsToolPanel", true);
    test::StepFrames(2);
  }
}

TEST_F(PlayStages, AStageThatMayStartGoesToTheLineupAndANamedListStaysLockedForTheReturn) {
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> list = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  // A reference to the table's own row, not a copy, since StageLoading's stage is compared by
  // address below.
  StageConfig& closed = *StageConfig::_()->GetData(202);
  ::vorda::PlayStages::GoToLineup(*list, closed, false, "PlayStoryPanel");
  test::StepFrames(2);
  EXPECT_NE(StageLoading::Instance()->StageConfig, &closed);
  EXPECT_FALSE(ui->GetPanel("LineupPanel")) << "a refused stage stays on its list";
  ui->CloseWindow("TipsToolPanel", true);

  StageConfig& open = *StageConfig::_()->GetData(201);
  // Exactly allEnergy is the least that the start rule lets through, so this call goes on to the
  // lineup. The panel name passed to it is what HonJinGod reports as locked afterwards.
  store->Stamina = open.allEnergy();
  ::vorda::PlayStages::GoToLineup(*list, open, false, "PlayStoryPanel");
  test::StepFrames(3);
  EXPECT_EQ(StageLoading::Instance()->StageConfig, &open);
  EXPECT_TRUE(ui->GetPanel("LineupPanel"));
  EXPECT_TRUE(LineupPanel::OnFormateReady) << "the lineup starts it";
  EXPECT_EQ(HonJinGod::Instance()->LockPanelName(), "PlayStoryPanel");
}

TEST_F(PlayStages, AFoodStageNeedsAFreeRunOrATicketElseItTellsWhereTicketsCome) {
  const StageConfig& food = *ChapterConfig::_()->GetData(30001)->Stages().front();
  // With no free runs left, the answer hangs on item 30, the ticket: one of them lets the stage
  // start, none refuses it.
  store->FoodChapterTimes = 0;
  store->RefreshItem(30, 1);
  EXPECT_TRUE(::vorda::PlayStages::MayStart(food, true));
  store->RefreshItem(30, 0);
  EXPECT_FALSE(::vorda::PlayStages::MayStart(food, true));
  test::StepFrames(2);
  EXPECT_TRUE(ui->GetPanel("DialogPanel") || ui->GetPanel("TipsToolPanel")) << "where tickets come from";
}

TEST_F(PlayStages, TheFoodListFollowsTheTicketsOnlyWhileItIsActive) {
  const Handle<PlayFoodPanel> panel = ui->Open<PlayFoodPanel>();
  test::StepFrames(2);
  store->RefreshItem(30, 4);
  // The label follows this event. While the panel is inactive the same event leaves it at 4
  // although the store holds 7; switching the panel on reads the store again, with no further
  // event.
  WorldEvent::Dispatcher(EventConfig::Sakura_EVENT);
  EXPECT_EQ(panel->txtItemCount->GetText(), "4");
  panel->SetActive(false);
  store->RefreshItem(30, 7);
  WorldEvent::Dispatcher(EventConfig::Sakura_EVENT);
  EXPECT_EQ(panel->txtItemCount->GetText(), "4") << "an inactive list does not listen";
  panel->SetActive(true);
  EXPECT_EQ(panel->txtItemCount->GetText(), "7") << "and catches up as it comes back";
}

TEST_F(PlayStages, TheFoodStageCellsSitOnAGreyRim) {
  const Handle<PlayFoodPanel> panel = ui->Open<PlayFoodPanel>();
  test::StepFrames(2);
  panel->OnSelectChapter(panel->gridChapter->GetItemList().front()->Data());
  test::StepFrames(2);
  const auto cells = panel->gridStage->GetItemList();
  ASSERT_FALSE(cells.empty());
  for (const auto& cell : cells) EXPECT_EQ(cell->imgbg->GetColor(), Color::kGrey);
}

TEST_F(PlayStages, AFoodChapterWithoutStagesEmptiesTheStageListAndTheDetail) {
  const Handle<PlayFoodPanel> panel = ui->Open<PlayFoodPanel>();
  test::StepFrames(2);
  panel->OnSelectChapter(panel->gridChapter->GetItemList().front()->Data());
  test::StepFrames(2);
  ASSERT_GT(panel->gridStage->dataList.Count(), 0);
  // A default-built chapter has no stages. The list was filled just before, so its emptiness, and
  // the cleared stage in both the panel and StageLoading, come from this choice.
  ChapterConfig bare;
  panel->OnSelectChapter(&bare);
  test::StepFrames(2);
  EXPECT_EQ(panel->gridStage->dataList.Count(), 0);
  EXPECT_EQ(panel->stage, nullptr);
  EXPECT_EQ(StageLoading::Instance()->StageConfig, nullptr);
}

TEST_F(PlayStages, AWeaponStageIconIsWhiteWhileSelectedAndGreyOtherwise) {
  PlayWeaponPanel::chapter = ChapterConfig::_()->GetData(40001);
  const Handle<PlayWeaponPanel> panel = ui->Open<PlayWeaponPanel>();
  test::StepFrames(3);
  // The panel has read its chapter by now. Clearing the static field before the asserts keeps it
  // from reaching later tests when one of them fails.
  PlayWeaponPanel::chapter = nullptr;
  const auto cells = panel->gridStage->GetItemList();
  ASSERT_FALSE(cells.empty());
  const auto cell = cells.front();
  ASSERT_TRUE(cell->IsSelected);
  EXPECT_EQ(cell->imgIcon->GetColor(), Color::kWhite);
  cell->IsSelected = false;
  cell->OnRefresh();
  EXPECT_EQ(cell->imgIcon->GetColor(), Color::kGrey);
}

TEST_F(PlayStages, TheStoryAndTriggerListsOfferTheirCurrencyAndHelpButtonsToTheScripts) {
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  for (const char* panel : {"PlayStoryPanel", "PlayTriggerPanel"}) {
    CBGameUIManager::Instance()->OpenWindow(panel);
    test::StepFrames(2);
    // The panel's name travels as a Lua global, so one script text serves both lists. The script
    // answers true only when none of the four buttons is nil.
    VordaLua::Globals().Set("listName", std::string(panel));
    const std::vector<Any> found = VordaLua::DoString(R"(
      local list = vorda.CBGameUIManager.Instance():GetPanel(listName)
      return list.btnAddCoin ~= nil and list.btnAddStamina ~= nil and list.btnAddDiamond ~= nil and list.btnHelp ~= nil)");
    ASSERT_EQ(found.size(), 1u) << panel;
    EXPECT_EQ(found[0].As<bool>(), true) << panel;
  }
}

// The space at the end matters: callers append further names directly, and without it "tagDes" and
// "buffList" would run together into one name that no view has.
constexpr char kDetailControls[] =
    "imgBoss txtBossName txtBossLevel txtOrder txtName imgFirstReward imgNormalReward rewardList btnBossTag "
    "bossTagDetail tagIcon2 tagDes ";

// The names of `controls` that `view`, the global of that name, lacks to a script.
std::string MissingControls(const std::string& controls) {
  // The caller sets the global `view` first. The script splits the names at white space and
  // collects those that read as nil, so an empty result means none is lacking. The two fallback
  // texts are not empty, so a script that gives no usable answer fails the comparison too.
  VordaLua::Globals().Set("controls", controls);
  const std::vector<Any> missing = VordaLua::DoString(R"(
    local missing = ""
    for name in controls:gmatch("%S+") do
      if view[name] == nil then missing = missing .. name .. " " end
    end
    return missing)");
  if (missing.size() != 1) return "no answer";
  return missing[0].As<std::string>().value_or("no text");
}

// The lists hold the detail's controls from their binding: a script that takes the place of their ready hook finds
// them already there.
TEST_F(PlayStages, TheFoodAndWeaponListsHoldTheirStageDetailControlsFromTheirBinding) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  PlayWeaponPanel::chapter = ChapterConfig::_()->GetData(40001);
  const std::pair<const char*, const char*> lists[] = {{"PlayFoodPanel", "buffList"},
                                                       {"PlayWeaponPanel", "buffList imgBossBg tagIcon"}};
  for (const auto& [panel, ownControls] : lists) {
    VordaLua::Globals().Set("listName", std::string(panel));
    // The replacement runs in place of OnReady and only stores the panel in `view`. Whatever
    // controls the script then finds cannot have been set by the built-in OnReady, so they come
    // from the binding before it.
    VordaLua::DoString("hotfix(vorda[listName], 'OnReady', function(self) view = self end)");
    CBGameUIManager::Instance()->OpenWindow(panel);
    test::StepFrames(2);
    VordaLua::DoString("hotfix(vorda[listName], 'OnReady', nil)");
    EXPECT_EQ(MissingControls(std::string(kDetailControls) + ownControls), "") << panel;
  }
  PlayWeaponPanel::chapter = nullptr;
}

TEST_F(PlayStages, TheStoryAndTriggerCardsHoldTheirStageDetailControls) {
  // The trigger list shows only stages the player holds; without this one it would have no card to
  // look at.
  store->AddTriggerStage(8001, 100);
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> story = ui->Open<PlayStoryPanel>();
  test::StepFrames(2);
  ASSERT_FALSE(story->gridStage->GetItemList().empty());
  VordaLua::Globals().Set("view", story->gridStage->GetItemList().front());
  EXPECT_EQ(MissingControls(std::string(kDetailControls) + "imgBossBg tagIcon"), "") << "story";
  const Handle<PlayTriggerPanel> trigger = ui->Open<PlayTriggerPanel>();
  test::StepFrames(2);
  ASSERT_FALSE(trigger->gridStage->GetItemList().empty());
  VordaLua::Globals().Set("view", trigger->gridStage->GetItemList().front());
  EXPECT_EQ(MissingControls(std::string(kDetailControls) + "imgBossBg tagIcon"), "") << "trigger";
}

TEST_F(PlayStages, AScriptChoosesAChapterOrAStageByItsRow) {
  ChapterConfig* food = ChapterConfig::_()->ChaptersOf(BattlePlayType::Food).back();
  VordaLua::Globals().Set("foodChapter", food->id);
  const Handle<PlayFoodPanel> pantry = ui->Open<PlayFoodPanel>();
  test::StepFrames(2);
  // The script looks the row up by id and hands it back to the panel. The check below compares
  // addresses, so the row has to pass through Lua as the table's own object, not as a copy.
  VordaLua::DoString(R"(
    local chapter = vorda.ChapterConfig._():GetData(foodChapter)
    vorda.CBGameUIManager.Instance():GetPanel("PlayFoodPanel"):OnSelectChapter(chapter))");
  EXPECT_EQ(pantry->chapter, food);
  EXPECT_TRUE(pantry->detail->IsActiveSelf());

  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001), ChapterConfig::_()->GetData(10002)};
  const Handle<PlayStoryPanel> story = ui->Open<PlayStoryPanel>();
  test::StepFrames(2);
  VordaLua::DoString(R"(
    local chapter = vorda.ChapterConfig._():GetData(10002)
    vorda.CBGameUIManager.Instance():GetPanel("PlayStoryPanel"):OnSelectChapter(chapter))");
  EXPECT_EQ(story->gridStage->dataList.Count(), std::ssize(ChapterConfig::_()->GetData(10002)->Stages()));

  PlayWeaponPanel::chapter = ChapterConfig::_()->GetData(40001);
  const Handle<PlayWeaponPanel> weapon = ui->Open<PlayWeaponPanel>();
  test::StepFrames(2);
  // The last stage is read through the static chapter, so this has to come before the chapter is
  // cleared.
  StageConfig* last = PlayWeaponPanel::chapter->Stages().back();
  PlayWeaponPanel::chapter = nullptr;
  VordaLua::Globals().Set("weaponStage", last->id);
  VordaLua::DoString(R"(
    local stage = vorda.StageConfig._():GetData(weaponStage)
    vorda.CBGameUIManager.Instance():GetPanel("PlayWeaponPanel"):OnSelectStage(stage))");
  EXPECT_EQ(weapon->stage, last);
}

TEST_F(PlayStages, AStageWithoutBossTagsHidesTheTagButtonInEveryList) {
  PlayStoryPanel::chapterList = {ChapterConfig::_()->GetData(10001)};
  const Handle<PlayStoryPanel> panel = ui->Open<PlayStoryPanel>();
  test::StepFrames(3);
  const auto cards = panel->gridStage->GetItemList();
  ASSERT_FALSE(cards.empty());
  const StageDetail detail = StageDetail::Of(*cards.front());
  // A copy of the row, so that its boss tags can be changed without touching the table the panel
  // reads.
  StageConfig stage = *StageConfig::_()->GetData(201);
  stage.bossTags = {};
  for (const auto look : {StageDetail::Look::Food, StageDetail::Look::Weapon, StageDetail::Look::Card}) {
    detail.Show(stage, look);
    EXPECT_FALSE(detail.btnBossTag->Source()->IsActiveSelf()) << static_cast<int>(look);
  }
  // With tags, the cards draw each from the list's sprite set into both rows, and tag 0 in the slots past them.
  stage.bossTags = {3};
  detail.Show(stage, StageDetail::Look::Card, panel->sprTags);
  EXPECT_TRUE(detail.btnBossTag->Source()->IsActiveSelf());
  ASSERT_TRUE(detail.tagIcon && panel->sprTags && panel->sprTags->Item(3));
  // With the single tag 3, child 0 of both rows draws sprite 3 and the children after it draw
  // sprite 0. The slots past the tags stay visible in the second row; they are not hidden.
  for (int i = 0; i < detail.tagIcon->ChildCount(); ++i) {
    const Handle<engine::Sprite> drawn = panel->sprTags->Item(i == 0 ? 3 : 0);
    EXPECT_EQ(detail.tagIcon->Child(i)->GetComponent<engine::Image>()->GetSprite(), drawn) << i;
    EXPECT_EQ(detail.tagIcon2->Child(i)->GetComponent<engine::Image>()->GetSprite(), drawn) << i;
    EXPECT_TRUE(detail.tagIcon2->Child(i)->GetGameObject()->IsActiveSelf()) << i;
  }
}

}  // namespace
}  // namespace vorda
