#include "story/panels/story_lists.h"

#include <algorithm>

#include "core/text/format.h"
#include "core/text/text.h"
#include "core/util/constants.h"
#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_profile_configs.h"
#include "design/home/honjin_story_configs.h"
#include "design/stories/side_story_configs.h"
#include "player/player_resources.h"
#include "story/runner/c_story_model.h"

namespace vorda::UtilGame {
namespace {

constexpr int kHomeBaseStories = -1;
constexpr int kHeroPages = 4;

int NumberOf(const CommonStoryConfig& story) { return TryParse<int>(story.storyNum).value_or(0); }

std::vector<CommonStoryConfig> HomeBaseStories(int heroID, int page) {
  std::vector<CommonStoryConfig> stories;
  const HonjinStoryChapterConfig* chapter = HonjinStoryChapterConfig::_()->GetData(page);
  // A chapter that names no stories lists none.
  if (!chapter || !chapter->SubStoryConfs) return stories;
  const Game::StoryClass kind =
      heroID == kHomeBaseStories ? Game::StoryClass::StoryClass_Honjin : Game::StoryClass::StoryClass_Olla;
  for (const HonjinStoryConfig* story : *chapter->SubStoryConfs) {
    stories.push_back({.storyID = story->storyId,
                       .storyClass = kind,
                       .storyPath = story->storyPath,
                       .storyName = story->storyName,
                       .storyNum = story->HeadIcon,
                       .storyReward = story->StoryReward});
  }
  return stories;
}

}  // namespace

Handle<CProcess> PlayeStory(Game::StoryClass storyClass, int storyID, CProcess::ProcessDelegete completeDelegate,
                            CProcess::ProcessDelegete closeDelegate, bool isReviewMode, bool isTaleBranch) {
  return CStoryModel::Instance()->CreateLivingStory(storyClass, storyID, std::move(completeDelegate),
                                                    std::move(closeDelegate), isReviewMode, isTaleBranch);
}

std::vector<CommonStoryConfig> GetStoryList(int heroID, int page) {
  if (heroID < 0) return HomeBaseStories(heroID, page);
  std::vector<CommonStoryConfig> stories;
  for (const HeroStoryConfig* story :
       HeroStoryChapterConfig::_()->GetStoryList(heroID, page).value_or(std::vector<HeroStoryConfig*>{})) {
    stories.push_back({.storyID = story->ID,
                       .storyClass = Game::StoryClass::StoryClass_Hero,
                       .storyPath = story->Path,
                       .storyName = story->Title,
                       .storyNum = std::to_string(story->IndexInChapter),
                       .heroID = story->HeroID(),
                       .storyReward = story->storyReward});
  }
  std::ranges::stable_sort(stories, [](const CommonStoryConfig& a, const CommonStoryConfig& b) {
    return std::pair(NumberOf(a), a.storyID) < std::pair(NumberOf(b), b.storyID);
  });
  return stories;
}

std::string GetHeroStoryProgress(int heroID) {
  const Handle<PlayerResources> player = PlayerResources::Instance();
  int total = 0;
  int unlocked = 0;
  for (int page = 1; page <= kHeroPages; ++page) {
    for (const HeroStoryConfig* story :
         HeroStoryChapterConfig::_()->GetStoryList(heroID, page).value_or(std::vector<HeroStoryConfig*>{})) {
      ++total;
      if (player->GetStoryState(Game::StoryClass::StoryClass_Hero, story->ID) !=
          Game::HeroInfoState::HeroInfoState_Lock) {
        ++unlocked;
      }
    }
  }
  return Format("{0}/{1}", unlocked, total);
}

std::string GetHeroInfo(const std::vector<HeroInfoConfig*>& dic, int index) {
  const auto found = std::ranges::find(dic, index, &HeroInfoConfig::infoType);
  if (found == dic.end()) return "error";
  if (index != HeroInfoConfig::kRaceEntry) return ToI18n((*found)->infoDesc);
  const std::string& race = (*found)->infoDesc;
  if (race == "1") return humanPath;
  if (race == "2") return ghostPath;
  if (race == "3") return demonPath;
  if (race == "4") return monsterPath;
  return "error";
}

}  // namespace vorda::UtilGame
