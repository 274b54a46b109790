/*
 * Follows a new player through the two parts of the prologue: where a start resumes, which story
 * comes next, when a part is over and what happens at its end. The first part keeps its place in
 * local preferences, while the second goes by the main story id in the player's store. For both,
 * the order of stories comes from the story table, through each row's next id and its type. The
 * last two tests cover how the second part hands over to the loading screen.
 */
#include "story/prologue/head_story_manager.h"

#include <gmock/gmock.h>

#include "core/util/preferences.h"
#include "design/stories/story_config.h"
#include "script/vorda_lua.h"
#include "story/prologue/head_story_2part_manager.h"
#include "support/frames.h"
#include "support/isolation.h"
#include "support/panels.h"
#include "support/player.h"
#include "support/tables.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

class Prologue : public testing::Test {
 protected:
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("newcomer"));
  const int first = StoryConfig::_()->InitHeadStory->storyId;
  const int second = StoryConfig::_()->InitHeadStory->nextStoryId;
};

TEST_F(Prologue, AStartResumesAfterTheLastFinishedStory) {
  EXPECT_EQ(HeadStoryManager::LoadCurrentStoryID(), first) << "a device that has never played it";
  // The saved id is the last finished story, so the result is the one after it: 0 gives the first
  // story, and the first gives the second. A saved -1 means the part is over and stays -1; an id
  // that is not in the table also gives -1.
  const struct {
    int saved;
    int resumed;
  } cases[] = {{-1, -1}, {0, first}, {first, second}, {987654, -1}};
  for (const auto& c : cases) {
    UtilNorra::WritePlayerPrefs(HeadStoryManager::LocalSaveIDKey, c.saved);
    EXPECT_EQ(HeadStoryManager::LoadCurrentStoryID(), c.resumed) << c.saved;
  }
}

TEST_F(Prologue, TheFirstPartEndsAtAStoryThatIsNotPartOfIt) {
  // Here an unknown id leads to the first story, whereas LoadCurrentStoryID turns the same id into
  // -1.
  EXPECT_EQ(HeadStoryManager::GetNextHeadStory(987654)->storyId, first);
  EXPECT_EQ(HeadStoryManager::GetNextHeadStory(first)->storyId, second);
  const StoryConfig* last = StoryConfig::_()->GetData(second);
  // The row after the second story exists but lacks the Head flag. The flag ends the part, not a
  // missing row.
  EXPECT_FALSE(HasFlag(StoryConfig::_()->GetData(last->nextStoryId)->storyType, StoryType::Head));
  EXPECT_EQ(HeadStoryManager::GetNextHeadStory(second), nullptr);
}

TEST_F(Prologue, AReportedStoryStaysPendingLastUntilTheServiceConfirmsIt) {
  const auto pending = [] { return UtilNorra::ReadPlayerPrefs<std::string>(HeadStoryManager::UnUploadIDKey); };
  // Each pending id is stored with an underscore before it. Reporting 7 takes out that whole entry
  // and adds it again at the end, leaving 70 alone: "_7_8_70" becomes "_8_70_7". An empty id
  // changes nothing.
  UtilNorra::WritePlayerPrefs(HeadStoryManager::UnUploadIDKey, "_7_8_70");
  HeadStoryManager::UploadID("7");
  EXPECT_EQ(pending(), "_8_70_7");
  HeadStoryManager::UploadID("");
  EXPECT_EQ(pending(), "_8_70_7");
}

TEST_F(Prologue, TheSecondPartIsDueUntilTheServerHasPassedIt) {
  const StoryConfig* due = StoryConfig::_()->InitHead2PartStory;
  ASSERT_NE(due, nullptr);
  EXPECT_EQ(store->MainStoryID(), 0);
  EXPECT_EQ(HeadStory2PartManager::GetNextHeadStory(0), due);
  EXPECT_FALSE(HeadStory2PartManager::IsOver());
  EXPECT_FALSE(store->IsHeadStoryOver());

  // With a known story, only the one straight after it counts.
  EXPECT_EQ(HeadStory2PartManager::GetNextHeadStory(second), due);
  // The story after the first is the second, which still belongs to the first part, so the second
  // part has nothing to offer here.
  EXPECT_EQ(HeadStory2PartManager::GetNextHeadStory(first), nullptr);

  // Reporting the due story as read moves the main story id from 0 to that story, and the part
  // counts as over from then on.
  store->OnStoryUnlock({Game::StoryClass::StoryClass_Main, due->storyId, Game::HeroInfoState::HeroInfoState_Read, 0});
  EXPECT_EQ(store->MainStoryID(), due->storyId);
  EXPECT_TRUE(HeadStory2PartManager::IsOver());
}

TEST_F(Prologue, ScriptsReadAndMoveWhereBothPartsStand) {
  EXPECT_FALSE(HeadStoryManager::IsOver());  // the first use reads where the player stands
  const std::vector<Any> state = VordaLua::DoString(
      "local head, second = vorda.HeadStoryManager, vorda.HeadStory2PartManager "
      "return head._currentStoryID, second._currentProcOver, second._currentConfig == nil");
  EXPECT_EQ(state.at(0).As<int64_t>(), first);
  EXPECT_EQ(state.at(1).As<bool>(), true);
  EXPECT_EQ(state.at(2).As<bool>(), true);
  // -1 is the value for a finished part. IsOver sees it at once, so a place that has been read is
  // not loaded again from the preferences.
  VordaLua::DoString("vorda.HeadStoryManager._currentStoryID = -1");
  EXPECT_TRUE(HeadStoryManager::IsOver());
}

TEST(PrologueSecondPart, AStoryThatCannotBePlayedGivesThePartUpForTheLoadingScreen) {
  test::StartUi();
  // The row has to be in place before InitOrReset(true) builds the table again, so that story 501
  // becomes the one that is due. Its path leads to no story.
  test::ProvideRows("Story", "storyId,nextStory,storyType,storyPath\n501,0,9,main/missing");
  test::LogInAs(test::SampleSnapshot("newcomer"));
  StoryConfig::InitOrReset(true);
  ASSERT_FALSE(HeadStory2PartManager::IsOver());
  HeadStory2PartManager::EnterHeadStory();
  test::StepFrames();
  EXPECT_TRUE(HeadStory2PartManager::IsOver());
  EXPECT_TRUE(CBGameUIManager::Instance()->GetPanel("MainLoadingPanel")) << "not an empty screen for ever";
}

// The part's end goes back through the post-login loading step itself, so a script that takes that step over sees it.
TEST(PrologueSecondPart, ItsEndRunsThePostLoginLoadingStepThatScriptsMayReplace) {
#if !defined(__x86_64__)
  GTEST_SKIP() << "methods are hot-fixed on x86-64 only";
#endif
  test::StartUi();
  const Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("newcomer"));
  const StoryConfig* due = StoryConfig::_()->InitHead2PartStory;
  ASSERT_NE(due, nullptr);
  // With the due story read, no story of the part is left, so the acknowledgement below leads on
  // to the loading step.
  store->OnStoryUnlock({Game::StoryClass::StoryClass_Main, due->storyId, Game::HeroInfoState::HeroInfoState_Read, 0});
  ASSERT_TRUE(HeadStory2PartManager::IsOver());
  VordaLua::DoString(
      "loadingStep = 0; hotfix(vorda.MainLoadingPanel, 'Show', function() loadingStep = loadingStep + 1 end)");
  HeadStory2PartManager::OnHeadStoryServerAckAction(CBEvent{});
  // The hook is removed before the count is checked, so it does not stay in place for later tests.
  // The counter is a Lua global and outlives it.
  VordaLua::DoString("hotfix(vorda.MainLoadingPanel, 'Show', nil)");
  EXPECT_EQ(VordaLua::Globals().GetInPath<int>("loadingStep"), 1);
}

}  // namespace
}  // namespace vorda
