/*
 * Checks the story lists, the progress text and the profile entries that UtilGame makes from the
 * design tables and the player's story states. GetStoryList serves two kinds of story: with a hero
 * id its second argument is a page, and with -1 it is a home base chapter.
 */
#include "story/panels/story_lists.h"

#include <gmock/gmock.h>

#include "core/util/constants.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/stories/side_story_configs.h"
#include "support/player.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Field;

class StoryLists : public testing::Test {
 protected:
  Handle<PlayerResources> store = test::LogInAs(test::SampleSnapshot("veteran"));
};

TEST_F(StoryLists, AHeroPageListsItsStoriesByTheirNumber) {
  const int hero = HeroStoryChapterConfig::SortedHeroList.front()->HeroID;
  const std::vector<CommonStoryConfig> stories = UtilGame::GetStoryList(hero, 1);
  ASSERT_FALSE(stories.empty());
  // The numbers are compared as integers, since as text "10" would come before "2". Stories with
  // the same number are ordered by id. std::stoi throws on a number that does not start with
  // digits.
  EXPECT_TRUE(std::ranges::is_sorted(
      stories, {}, [](const CommonStoryConfig& story) { return std::pair(std::stoi(story.storyNum), story.storyID); }));
  EXPECT_THAT(stories, testing::Each(Field(&CommonStoryConfig::storyClass, Game::StoryClass::StoryClass_Hero)));
  // An unknown page or chapter gives an empty list, not an error.
  EXPECT_THAT(UtilGame::GetStoryList(hero, 99), ElementsAre());
  EXPECT_THAT(UtilGame::GetStoryList(-1, 123456), ElementsAre());
}

TEST_F(StoryLists, AHomeBaseChapterListsItsStoriesWithoutAHeroine) {
  const std::vector<CommonStoryConfig> stories = UtilGame::GetStoryList(-1, 1);
  ASSERT_FALSE(stories.empty());
  EXPECT_THAT(stories, testing::Each(Field(&CommonStoryConfig::storyClass, Game::StoryClass::StoryClass_Honjin)));
  EXPECT_THAT(stories, testing::Each(Field(&CommonStoryConfig::heroID, -1)));
}

TEST_F(StoryLists, AProgressCountsTheStoriesThatAreNotLocked) {
  const int hero = HeroStoryChapterConfig::SortedHeroList.front()->HeroID;
  int total = 0;
  int open = 0;
  for (int page = 1; page <= 4; ++page) {
    // A page without a list counts as empty. The loop covers pages 1 to 4, and the text is open
    // over total: 3 open stories out of 12 give "3/12".
    for (const HeroStoryConfig* story :
         HeroStoryChapterConfig::_()->GetStoryList(hero, page).value_or(std::vector<HeroStoryConfig*>{})) {
      ++total;
      open +=
          store->GetStoryState(Game::StoryClass::StoryClass_Hero, story->ID) != Game::HeroInfoState::HeroInfoState_Lock;
    }
  }
  EXPECT_EQ(UtilGame::GetHeroStoryProgress(hero), std::to_string(open) + "/" + std::to_string(total));
}

TEST_F(StoryLists, TheRaceEntryIsAPicture) {
  HeroInfoConfig race;
  race.infoType = HeroInfoConfig::kRaceEntry;
  const struct {
    const char* code;
    std::string picture;
  } cases[] = {{"1", UtilGame::humanPath}, {"3", UtilGame::demonPath}, {"5", "error"}};
  // Codes 1 and 3 have a picture of their own, while 5 falls through to "error". The same word
  // comes back below when no entry of the wanted type is in the list.
  for (const auto& c : cases) {
    race.infoDesc = c.code;
    EXPECT_EQ(UtilGame::GetHeroInfo({&race}, HeroInfoConfig::kRaceEntry), c.picture);
  }
  EXPECT_EQ(UtilGame::GetHeroInfo({&race}, 7), "error");
}

}  // namespace
}  // namespace vorda
