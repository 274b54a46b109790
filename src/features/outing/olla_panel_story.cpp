// The story of a step: when a heroine of the step met someone there at a story event, her story plays over the outing,
// and the step goes on when it ends.
#include <memory>

#include "design/home/olla_configs.h"
#include "engine/scene/routine.h"
#include "features/outing/olla_panel.h"
#include "home/hub/hon_jin_camera.h"
#include "player/player_resources.h"
#include "story/runner/c_process.h"
#include "story/runner/c_story_model.h"

namespace vorda {
namespace {

constexpr int kStoryEvent = 1;

}  // namespace

std::string OllaPanel::StepStory(int stageid) const {
  const std::optional<Game::OllaSelectFinishData>& step = PlayerResources::Instance()->_OllaSelectFinishData;
  if (!step || step->StageID != stageid) return "";
  // The last story event of the last heroine that has one wins.
  std::string story;
  for (const Game::OllaSelectHeroData& hero : step->Datas) {
    for (const auto& [event, chibi] : PlayerResources::Instance()->listPostSDAgents) {
      const OllaEventConfig* row = OllaEventConfig::_()->GetData(event.EventID);
      const OllaPostConfig* post = OllaPostConfig::_()->GetData(event.PostID);
      if (row && post && post->HeroID == hero.HeroID && row->Type == kStoryEvent) story = post->avg;
    }
  }
  return story;
}

Routine OllaPanel::_AvgPlay(std::string name) {
  if (name.empty()) co_return;
  // The story may end after the screen has gone, so its callback holds the flag rather than the screen.
  const auto finished = std::make_shared<bool>(false);
  const Handle<CProcess> story = CStoryModel::Instance()->CreateLivingStory(
      Game::StoryClass::StoryClass_None, name, [finished](Handle<CProcess>) { *finished = true; });
  if (!story) *finished = true;
  while (!*finished) co_await engine::NextFrame();
  HonJinApi::Quit();
}

}  // namespace vorda
