// The story lists of the review screens, and the entries of a heroine's profile.
#pragma once

#include <string>
#include <vector>

#include "design/stories/story_types.h"
#include "story/runner/c_process.h"

namespace vorda {
class HeroInfoConfig;
}  // namespace vorda

namespace vorda::UtilGame {

Handle<CProcess> PlayeStory(Game::StoryClass storyClass, int storyID, CProcess::ProcessDelegete completeDelegate,
                            CProcess::ProcessDelegete closeDelegate, bool isReviewMode, bool isTaleBranch);
/// A heroine's stories of one chapter page, by their number; a negative `heroID` lists the home-base chapter `page`
/// (-1) or the outing chapter (any other).
std::vector<CommonStoryConfig> GetStoryList(int heroID, int page);
/// "unlocked/all" of a heroine's stories.
std::string GetHeroStoryProgress(int heroID);
/// The text of her profile entry of that type; for the race, its picture. "error" when there is none.
std::string GetHeroInfo(const std::vector<HeroInfoConfig*>& dic, int index);

}  // namespace vorda::UtilGame
