/*
 * Opens the memories panel for a logged-in sample player and checks what its cells show, what a
 * tap on a cell changes and which lists a page turns on. The cell tests select a story class, hand
 * a list its rows and step frames before they read the cells. Two more tests look at the panel
 * through reflection: where its fields are stored and what form its replay handler has.
 */
#include "story/panels/memories_panel.h"

#include <gmock/gmock.h>

#include "engine/object/reflection.h"
#include "engine/ui/canvas/canvas_group.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "player/player_resources.h"
#include "script/binding/lua_env.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/ui.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

using enum Game::StoryClass;
using enum Game::HeroInfoState;

constexpr int kNewStory = 90001;

TEST(Memories, TappingANewStoryReadsItEvenWhenItCannotBePlayed) {
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
  test::StartUi();
  // The unlock gives the story its unread state before the panel opens. The same id without an
  // unlock counts as locked, as the grey cell further down shows.
  store->OnStoryUnlock({.StoryType = StoryClass_Main, .StoryID = kNewStory, .StoryState = HeroInfoState_Unread});
  const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>();
  CommonStoryConfig story;
  story.storyPath = "stories/no_such_story";
  story.storyName = "Nowhere";
  story.storyNum = "1";
  story.storyID = kNewStory;
  story.storyClass = StoryClass_Main;
  test::StepFrames();
  // SetStoryInfo can fill a list by itself, which the home base test relies on, so the hand-made
  // row goes in after it.
  memories->SetStoryInfo(StoryClass_Main, 0);
  memories->mainMemoryList->SetData(std::vector<CommonStoryConfig>{story}, 0);
  test::StepFrames();
  const std::vector<Handle<MemoryItem>> cells = memories->mainMemoryList->GetItemList();
  ASSERT_EQ(cells.size(), 1u);
  const Handle<MemoryItem> cell = cells.front();
  // These checks pin the state before the tap: unread in the store, with the new mark showing.
  // Without them, the read state and the hidden mark expected below would not prove that the tap
  // caused them.
  ASSERT_EQ(store->GetStoryState(StoryClass_Main, kNewStory), HeroInfoState_Unread);
  ASSERT_TRUE(cell && cell->HasData());
  ASSERT_TRUE(cell->imgNew->GetGameObject()->IsActiveSelf());
  test::TapOn(cell->btn->GetComponent<engine::RectTransform>());
  test::StepFrames();
  EXPECT_FALSE(MemoriesPanel::currentCProcess) << "nothing plays";
  EXPECT_EQ(store->GetStoryState(StoryClass_Main, kNewStory), HeroInfoState_Read);
  EXPECT_FALSE(cell->imgNew->GetGameObject()->IsActiveSelf());
  EXPECT_EQ(memories->lastTarget, cell);
  // Scripts read the tap's story and the replay by name.
  LuaEnv lua;
  // In Lua nil does not equal false, so the hasReward line also fails if the field cannot be
  // found. The empty process handle has to arrive as nil.
  lua.DoString(R"(
    local memories = vorda.MemoriesPanel
    assert(memories.sendStoryID == 90001)
    assert(memories.hasReward == false)
    assert(memories.currentCProcess == nil)
  )",
               "test");
}

TEST(Memories, TheReplayIsKeptInStaticFieldsOfThePanelAndTheTappedCellInItsOwn) {
  const engine::Class& panel = engine::ClassOf<MemoriesPanel>();
  const std::pair<const char*, const void*> statics[] = {{"currentCProcess", &MemoriesPanel::currentCProcess},
                                                         {"sendStoryID", &MemoriesPanel::sendStoryID},
                                                         {"hasReward", &MemoriesPanel::hasReward},
                                                         {"storyClass", &MemoriesPanel::storyClass}};
  for (const auto& [name, address] : statics) {
    const engine::Class::Member* field = panel.FindField(name);
    ASSERT_TRUE(field) << name;
    // Equal addresses mean that reflection points at the C++ static itself. With a copy, a value
    // written on one side would not be seen on the other.
    EXPECT_EQ(field->field->staticAddress, address) << name;
  }
  const engine::Class::Member* lastTarget = panel.FindField("lastTarget");
  ASSERT_TRUE(lastTarget);
  EXPECT_FALSE(lastTarget->field->staticAddress) << "each panel keeps its own";
}

TEST(Memories, TheEndOfAReplayIsAHandlerOfThePanelThatIsHandedTheRunner) {
  const auto finish = engine::ClassOf<MemoriesPanel>().FindMethods("onFinish").methods;
  // A single match is required before finish[0] is used, so an added overload of onFinish stops
  // the test here.
  ASSERT_EQ(finish.size(), 1u);
  EXPECT_FALSE(finish[0]->Is(engine::Method::kStatic));
  EXPECT_EQ(finish[0]->Parameters().size(), 1u);
}

TEST(Memories, ALockedStoryIsGreyAndAHomeBaseStoryShowsItsHeadForItsNumber) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  test::StartUi();
  const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>();
  test::StepFrames();
  CommonStoryConfig story;
  story.storyName = "Not yet";
  story.storyNum = "1";
  story.storyID = kNewStory;
  story.storyClass = StoryClass_Main;
  memories->SetStoryInfo(StoryClass_Main, 0);
  memories->mainMemoryList->SetData(std::vector<CommonStoryConfig>{story}, 0);
  test::StepFrames();
  const Handle<MemoryItem> locked = memories->mainMemoryList->GetItemList().at(0);
  // The id was not unlocked for this player, and that alone makes the cell grey; the row itself
  // carries no state.
  EXPECT_EQ(locked->imgBg->GetColor(), Color::kGrey);

  memories->SetStoryInfo(StoryClass_Honjin, 1);
  test::StepFrames();
  const auto homeBase = memories->ollaMemoryList->GetItemList();
  ASSERT_FALSE(homeBase.empty());
  // The label is judged by the alpha that its canvas groups give it and not by its active flag, so
  // it may stay active while nothing of it is seen.
  EXPECT_EQ(engine::CanvasGroup::EffectOn(homeBase.front()->txtIndex->GetGameObject()).alpha, 0)
      << "the head's path is not written out";
}

TEST(Memories, OnlyAHeroinesPagesFourAndFiveAreNumberedLists) {
  test::LogInAs(test::SampleSnapshot("veteran"));
  test::StartUi();
  const Handle<MemoriesPanel> memories = CBGameUIManager::Instance()->OpenWindow<MemoriesPanel>();
  test::StepFrames();
  // Page 6 is the contrast to 4 and 5. On 4 and 5 plain is true, so heroMemoryList and Image3 are
  // on; on 6 it is false, and heroMemoryChatperList and Image2 take their place.
  for (const int page : {4, 5, 6}) {
    memories->SetStoryInfo(StoryClass_Hero, 1, page);
    test::StepFrames();
    const bool plain = page != 6;
    EXPECT_EQ(memories->heroMemoryList->IsActive(), plain) << "page " << page;
    EXPECT_EQ(memories->heroMemoryChatperList->IsActive(), !plain) << "page " << page;
    EXPECT_EQ(memories->Image3->GetGameObject()->IsActiveSelf(), plain) << "page " << page;
    EXPECT_EQ(memories->Image2->GetGameObject()->IsActiveSelf(), !plain) << "page " << page;
  }
}

}  // namespace
}  // namespace vorda
