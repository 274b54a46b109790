/*
 * Drives the campaign map through the running interface and checks its chapter and stage lists,
 * star chests, story guide, back button and level-up prompt. The first fixture loads the veteran's
 * snapshot into the store; its tests then open the map and step frames before they read its
 * controls. They reach the same config rows and store that the panel reads, so a change goes in
 * before the step that makes the panel read it, and a changed row is put back as the last step.
 * The closing test logs in over a session instead, because a chest claim needs an answer to its
 * request.
 */
#include "features/stage/battle_map_panel.h"

#include <gmock/gmock.h>

#include "core/objects/search.h"
#include "design/items/item.h"
#include "design/items/reward_config.h"
#include "design/stages/chapter_config.h"
#include "design/stages/stage_config.h"
#include "design/stories/story_config.h"
#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/object/reflection.h"
#include "engine/scene/template.h"
#include "engine/ui/text/text.h"
#include "net/session_fixture.h"
#include "net/transport/request_codes.h"
#include "platform/sound/sound_manager.h"
#include "player/progress/chapter_wrap.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/dialogs/level_up_panels.h"
#include "ui/dialogs/tips_panels.h"
#include "ui/displays/reward_panels.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/bridges/cb_bridge_label.h"
#include "ui/widgets/holders/holders.h"

namespace vorda {
namespace {

// The veteran has cleared the first chapter; its last stage costs 5 stamina, and one more on a first clear.
constexpr int kStage = 104;

class ChapterMap : public testing::Test {
 protected:
  /// The first chapter's stages, with its last one selected.
  Handle<BattleMapPanel> OpenFirstChapter() {
    // The grid has to hold its cells before the first one is asked for, hence the frames after
    // opening; thirty more let the map settle on its stage list before a test reads it.
    const Handle<BattleMapPanel> map = ui->Open<BattleMapPanel>();
    test::StepFrames(2);
    map->OnChapter(map->gridChapter->GetItem(0));
    test::StepFrames(30);
    return map;
  }

  bool LineupOpened() const { return static_cast<bool>(ui->GetPanel("LineupPanel")); }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(ChapterMap, ListsTheOpenChaptersAndOpensOnTheirLastStage) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  ASSERT_EQ(map->chapterList.size(), 2u) << "both chapters are open, so none is previewed";
  EXPECT_TRUE(map->InStageList());
  EXPECT_FALSE(map->isHard);
  EXPECT_EQ(map->gridStage->selectedData->id, kStage);
}

TEST_F(ChapterMap, TheStoryLinesPlacesShareItsStoriesInOneClassWideList) {
  const Handle<BattleMapPanel> map = ui->Open<BattleMapPanel>();
  test::StepFrames(2);
  int storyChapter = 0;
  std::vector<StoryConfig*> stories;
  for (const StoryConfig* story : StoryConfig::_()->Rows()) {
    // The chapter id is assigned inside the call, so after the break it belongs to the list just
    // found, and InitStoryDes below gets the matching chapter. An empty list sends the search on
    // to the next row.
    stories = StoryConfig::GetDataListByChatperID(storyChapter = story->chapterID);
    if (!stories.empty()) break;
  }
  ASSERT_FALSE(stories.empty());
  map->InitStoryDes(storyChapter);
  EXPECT_EQ(BattleMapPanel::StoryDesTransVars::listData, stories);
  const auto* member = engine::ClassOf<BattleMapPanel::StoryDesTransVars>().FindField("listData");
  ASSERT_NE(member, nullptr);
  EXPECT_NE(member->field->staticAddress, nullptr) << "scripts read it from the class";
}

TEST_F(ChapterMap, TheWaysIntoThePlayModesShowOverTheChaptersAlone) {
  const Handle<BattleMapPanel> map = ui->Open<BattleMapPanel>();
  test::StepFrames(2);
  const Handle<GameObject> plays = map->Source()->FindChild("BL");
  ASSERT_TRUE(plays);
  EXPECT_TRUE(plays->IsActiveSelf());
  map->OnChapter(map->gridChapter->GetItem(0));
  test::StepFrames(30);
  EXPECT_FALSE(plays->IsActiveSelf()) << "the stage list";
  map->onBack();
  test::StepFrames(30);
  EXPECT_TRUE(plays->IsActiveSelf()) << "back on the chapters";
}

TEST_F(ChapterMap, ALevelGainedWaitsForTheMapToBecomeActiveAgain) {
  const Handle<CBBridgePanelBase> map = ui->Open<BattleMapPanel>();
  test::StepFrames(2);
  // A raised level in the store opens nothing by itself, and neither does Active on a map already
  // active. The change from inactive to active brings the level-up panel, so UnActive has to come
  // before the second Active.
  store->SetPlayerLevel(store->PlayerLevel() + 1);
  map->Active();
  EXPECT_FALSE(ui->GetPanel<PlayerLevelUpPanel>()) << "asked to activate while active, it stays as it is";
  map->UnActive();
  map->Active();
  EXPECT_TRUE(ui->GetPanel<PlayerLevelUpPanel>());
}

// One button does two things, by what the map shows: on the stage list it returns to the chapters,
// on the chapters it closes the panel. The thirty frames let the first move end before the second
// tap.
TEST_F(ChapterMap, ItsScriptLeadsTheBackButtonFromTheStagesToTheChaptersAndOut) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  const Handle<Transform> back = ExtentionNorra::FindTransform(map->Source(), "btnBack");
  ASSERT_TRUE(back);
  test::TapOn(back);
  test::StepFrames(30);
  EXPECT_FALSE(map->InStageList());
  test::TapOn(back);
  test::StepFrames(2);
  EXPECT_FALSE(ui->GetPanel("BattleMapPanel"));
}

TEST_F(ChapterMap, AStageThatNeedsAnItemTheVeteranLacksGoesNowhere) {
  StageConfig* stage = StageConfig::_()->GetData(kStage);
  stage->needItemList = {std::make_shared<Item>(10103, 1)};
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  map->OnLineup();
  test::StepFrames(2);
  const Handle<TipsToolPanel> toast = ui->GetPanel<TipsToolPanel>();
  ASSERT_TRUE(toast);
  EXPECT_EQ(toast->message->Text(), "You lack what this stage needs.");
  EXPECT_FALSE(LineupOpened());
  stage->needItemList.clear();
}

TEST_F(ChapterMap, TheStaminaTestIsOfTheNormalCostAlone) {
  const StageConfig* stage = StageConfig::_()->GetData(kStage);
  // With equal costs the test could not tell which one OnLineup compares. With 5 normally and 6 in
  // all, 4 must be refused and 5 let through, though 5 is still below allEnergy.
  ASSERT_GT(stage->allEnergy(), stage->costEnergy);
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  store->Stamina = stage->costEnergy - 1;
  map->OnLineup();
  test::StepFrames(2);
  EXPECT_FALSE(LineupOpened()) << "one short";
  // The name given is that of the panel to keep: what the refusal put up goes away, and the map is
  // used again below.
  ui->ClosePanels("BattleMapPanel");
  test::StepFrames(2);
  store->Stamina = stage->costEnergy;
  map->OnLineup();
  test::StepFrames(2);
  EXPECT_TRUE(LineupOpened()) << "the first clear's stamina is not asked for";
}

// The last stage waits for a story, and its hint is the story's, whether or not she has the story's level yet.
TEST_F(ChapterMap, AStageBehindAStoryGivesTheStorysHint) {
  StoryConfig* story = StageConfig::_()->GetData(kStage)->mainStorys.at(0);
  const int level = story->level;
  // The first round uses the level she has, the second one above it. For a player of level 20 the
  // hints must name 20 and then 21, so a hint that drops a level already reached fails.
  for (const int storyLevel : {store->PlayerLevel(), store->PlayerLevel() + 1}) {
    story->level = storyLevel;
    const Handle<BattleMapPanel> map = OpenFirstChapter();
    const Handle<BattleMapPanel::StageView> cell = map->gridStage->GetItemList().back();
    EXPECT_EQ(cell->txtStoryNameFolder->GetText(),
              "Opens once the stage before it is cleared (level " + std::to_string(storyLevel) + " and up).")
        << "story level " << storyLevel;
    ui->ClosePanels();
    test::StepFrames(2);
  }
  story->level = level;
}

// The guide points to the next story of the main road, with its chapter's name, whether or not that chapter is open
// yet.
TEST_F(ChapterMap, TheStoryGuideNamesTheNextStoryInAChapterNotOpenYet) {
  constexpr int kLastOfTheFirstChapter = 10013;
  constexpr int kSecondChapter = 10002;
  store->SetMainStoryID(kLastOfTheFirstChapter);
  const StoryConfig* next = store->NextMainStory();
  ASSERT_TRUE(next && next->needShowGuide);
  // Stories number their chapters apart from ChapterConfig; the offset turns a story's chapterID
  // into the id of the chapter's row.
  const ChapterConfig* chapter = ChapterConfig::_()->GetData(next->chapterID + StoryConfig::kChapterIdOffset);
  ASSERT_TRUE(chapter && chapter->id == kSecondChapter);
  StageConfig* gate = chapter->Stages().front();
  const int level = gate->NeedLevel;
  // Closes the chapter through its first stage by asking for one level more than she has, 21 for a
  // player of level 20. Were the chapter open, the guide's showing would prove nothing here.
  gate->NeedLevel = store->PlayerLevel() + 1;
  ASSERT_FALSE(chapter->IsOpen());
  const Handle<BattleMapPanel> map = ui->Open<BattleMapPanel>();
  test::StepFrames(2);
  EXPECT_TRUE(map->btnStoryGuide->Source()->IsActiveSelf()) << "the guide waited for the chapter to open";
  EXPECT_EQ(map->txtSGTitle->GetText(), chapter->IndexName() + "   " + chapter->Name());
  gate->NeedLevel = level;
}

// The slide sound goes with every selection of a stage, also of the one already selected, as a script may ask.
TEST_F(ChapterMap, SelectingAStagePlaysTheSlideSoundEachTime) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  const Handle<BattleMapPanel::StageView> selected = map->gridStage->selectView;
  ASSERT_TRUE(selected && selected->IsSelected);
  const Handle<SoundManager> sound = SoundManager::Instance();
  ASSERT_TRUE(sound);
  const auto slideCue = [&] {
    std::string cue;
    for (const auto source : sound->GetGameObject()->GetComponents<engine::AudioSource>()) {
      if (source->CueName() == "ui_battle_slide") cue = source->CueName();
    }
    return cue;
  };
  // Opening the map has already selected a stage, so the slide cue may still stand in a source.
  // The click sound replaces it, and the empty answer asserted next means that a later slide cue
  // comes from Select.
  sound->PlayUISFX(UI::ui_click);
  ASSERT_EQ(slideCue(), "");
  selected->Select();
  EXPECT_EQ(slideCue(), "ui_battle_slide");
}

// She has 11 of the normal stages' 12 stars, and none of the hard ones'.
TEST_F(ChapterMap, AStageShowsEachStarEarnedOrNotAndNoOtherStar) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  const std::vector<Handle<BattleMapPanel::StageView>> cells = map->gridStage->GetItemList();
  ASSERT_FALSE(cells.empty());
  // A template may give more unearned stars than earned ones: those beyond stay hidden.
  const Handle<Transform> undone = cells.front()->rtfmStarUndone;
  // The copy goes under the same parent, which then has one unearned star more than the template.
  // It is switched on first, so it ends up hidden only if the refill turns it off.
  const Handle<GameObject> extra = engine::Instantiate(undone->Child(0)->GetGameObject(), undone);
  extra->SetActive(true);
  // Group 0, the normal stages, is already shown; clicking it still fills the cells again, and the
  // check relies on that.
  map->OnGroupClick(0);
  test::StepFrames();
  EXPECT_FALSE(extra->IsActiveSelf());
}

TEST_F(ChapterMap, AChestStillClosedTellsHowManyStarsOfItsDifficultyOpenIt) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  // Taps one chest, reads its dialog and closes it, so that the next tap reaches the map. No
  // dialog gives an empty string, which then fails the comparison.
  const auto tip = [&](int chest) {
    test::TapOn(map->rewardList->Item(chest)->btnClick->Source()->GetTransform());
    test::StepFrames(2);
    const Handle<RewardDialogPanel> dialog = ui->GetPanel<RewardDialogPanel>();
    const std::string shown = dialog ? dialog->txtStatus->GetText() : "";
    ui->ClosePanels("BattleMapPanel");
    test::StepFrames(2);
    return shown;
  };
  EXPECT_EQ(tip(2), "Stars to collect in this chapter to open it: 12.");
  map->OnGroupClick(1);
  ASSERT_TRUE(map->isHard);
  // The hard chapter's two chests stand anew in the middle of their row.
  test::StepFrames(2);
  EXPECT_EQ(tip(0), "Stars to collect in this chapter's hard stages to open it: 3.");
}

TEST_F(ChapterMap, AChapterWithAStarEntryButNoChestsStillShowsItsProgress) {
  const Handle<BattleMapPanel> map = OpenFirstChapter();
  // The pointer leads to the store's own entry, so clearing its list takes the chests away while
  // the chapter keeps its entry. The group click below makes the row read that entry again.
  const std::shared_ptr<ChapterStarChest> chests = store->chapterStarDict.at(map->chapter->config->id);
  chests->starChestList.clear();
  map->OnGroupClick(0);
  EXPECT_TRUE(map->rewardList->Source()->IsActiveSelf());
  for (int i = 0; i < map->rewardList->Count(); ++i) EXPECT_FALSE(map->rewardList->Item(i)->Source()->IsActiveSelf());
}

class ChapterMapAgainstTheStandIn : public SessionTest {
 protected:
  // The body runs after the members below are built, so the interface and the store exist before
  // the login. The name is set before LogIn, and the store is filled from the host's player after
  // it.
  ChapterMapAgainstTheStandIn() {
    session->UserData().username = "veteran";
    LogIn();
    store->Init(host->player);
  }

  Handle<CBGameUIManager> ui = test::StartUi();
  Handle<PlayerResources> store = PlayerResources::Instance();
};

TEST_F(ChapterMapAgainstTheStandIn, AClaimedChestStopsAloneAsTheStoreHasItAndTheOthersGoOnAsTheyWere) {
  const Handle<BattleMapPanel> map = ui->Open<BattleMapPanel>();
  RunFor(0.1);
  map->OnChapter(map->gridChapter->GetItem(0));
  RunFor(1);
  std::vector<Handle<BattleMapPanel::RewardView>> open;
  for (int i = 0; i < map->rewardList->Count(); ++i) {
    const Handle<BattleMapPanel::RewardView> chest = map->rewardList->Item(i);
    if (chest->Source()->IsActiveSelf() && chest->reward->state == RewardState::CanGet) open.push_back(chest);
  }
  ASSERT_GE(open.size(), 2u) << "two chests that can be opened";
  // The whole part of normalizedTime counts finished swings, the fraction is the current one. A
  // chest left alone goes from 1.4 to, say, 1.9, while a restarted one falls back to near 0, below
  // the value noted before the claim.
  const auto swing = [](Handle<BattleMapPanel::RewardView> chest) {
    return chest->rewardBox->GetGameObject()->GetComponent<engine::Animator>()->CurrentState().normalizedTime;
  };
  const float before = swing(open[1]);
  ASSERT_GT(before, 1) << "past its first swing";

  test::TapOn(open[0]->btnClick->Source()->GetTransform());
  // A reconnect's login while the request is under way brings the chests anew; the chest the view held stays behind.
  const std::shared_ptr<RewardWrap> held = open[0]->reward;
  store->chapterStarDict[open[0]->chapterID] = std::make_shared<ChapterStarChest>(*map->chapter->config);
  // The claim counts as unacknowledged until its reply has come. The checks after this line
  // therefore see the view once it has taken its reward anew from the store.
  ASSERT_TRUE(RunUntil([&] { return !session->IsOpCodeUnAcked(ServerCSCmdsCodes::CHAPTER_STAR_AWARD); }));
  EXPECT_NE(open[0]->reward, held);
  EXPECT_EQ(open[0]->reward->state, RewardState::Got) << "as the store has it";
  EXPECT_FALSE(open[0]->rfmEffect->GetGameObject()->IsActiveSelf());
  EXPECT_GT(swing(open[1]), before) << "the other chest swings on, not from its start";
  EXPECT_TRUE(open[1]->rfmEffect->GetGameObject()->IsActiveSelf());
}

}  // namespace
}  // namespace vorda
