// Plays stories on the real story panel, from scripts written in the test.
#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/text/text.h"
#include "story/actions/c_action_base.h"
#include "story/panels/story_panel.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"
#include "story/script/story_item.h"
#include "support/frames.h"
#include "support/panels.h"
#include "support/ui.h"

namespace vorda {

// The numbers and flags are written as fmt prints them: Clock(0.5f, true) gives a delay of 0.5,
// parallel as the word true, and a preDelayTime of 0.
inline std::string Clock(float delay, bool parallel, float preDelay = 0) {
  return fmt::format("<ClockMeta><delay>{}</delay><parallel>{}</parallel><preDelayTime>{}</preDelayTime></ClockMeta>",
                     delay, parallel, preDelay);
}

// The texts go in as they are, so a content with an ampersand or an angle bracket must come
// already escaped to be read as plain text.
inline std::string Talk(std::string_view character, std::string_view content, bool pass = true) {
  return fmt::format("<TalkMeta><character>{}</character><content>{}</content><pass>{}</pass></TalkMeta>", character,
                     content, pass);
}

// The constructor brings up the UI before a test body runs, since the stories play on its panel.
// The callbacks that Play hands over capture the fixture, so a story must not end after its test.
class StoryRunner : public testing::Test {
 protected:
  StoryRunner() { test::StartUi(); }

  /// Plays a script given as the contents of its list, and notes how it ends.
  Handle<CProcess> Play(const std::string& list, std::string_view attributes = "",
                        Game::StoryClass storyClass = Game::StoryClass::StoryClass_None, int storyId = 0) {
    auto story = StoryItem::FromXml(fmt::format("<StoryItem {}><list>{}</list></StoryItem>", attributes, list));
    return CStoryModel::Instance()->CreateAVGStory(
        storyClass, storyId, story, [this](Handle<CProcess>) { ends.push_back("complete"); },
        [this](Handle<CProcess>) { ends.push_back("close"); }, false);
  }

  static Handle<StoryPanel> Panel() { return CBGameUIManager::Instance()->GetPanel<StoryPanel>(); }

  /// Which of the story's actions have started, by position.
  static std::vector<int> Started(Handle<CProcess> process) {
    std::vector<int> started;
    // The walk stops at the first position without an action. Of three actions with the first and
    // last started, the result is 0 and 2.
    for (int i = 0; process->GetActionAt(i); ++i) {
      if (process->GetActionAt(i)->IsStart()) started.push_back(i);
    }
    return started;
  }

  static std::string Line() { return Panel()->talking->GetComponent<engine::Text>()->GetText(); }

  static void Tap() { test::TapOn(Panel()->anyClickTalk->Source()->GetComponent<engine::RectTransform>()); }

  // Holds "complete" and "close" in the order the callbacks ran, over all stories the test has
  // played.
  std::vector<std::string> ends;
};

}  // namespace vorda
