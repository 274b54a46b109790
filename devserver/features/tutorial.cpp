// The tutorial's progress: the last sub-step of each big step that the client has uploaded. A new account starts the
// tutorial; the veteran's account comes with it finished.
#include "design/game_design.h"
#include "design/interface/guide_config.h"
#include "devserver/handler.h"
#include "devserver/sample_accounts.h"

namespace vorda::devserver {
namespace {

Game::IntPairWrap& ProgressOf(Game::PlayerWrap& player, int32_t bigStepID) {
  std::vector<Game::IntPairWrap>& progress = player.TutorialData;
  const auto found = std::ranges::find(progress, bigStepID, &Game::IntPairWrap::Key);
  return found != progress.end() ? *found : progress.emplace_back(Game::IntPairWrap{.Key = bigStepID});
}

bool IsTutorialFinished(const Game::PlayerWrap& player) {
  return std::ranges::all_of(GuideBigStepConfig::_()->Rows(), [&](const GuideBigStepConfig* bigStep) {
    const GuideConfig* last = bigStep->LastSubStepConf();
    return !last || std::ranges::any_of(player.TutorialData, [&](const Game::IntPairWrap& step) {
      return step.Key == bigStep->ID && step.Value == last->ID;
    });
  });
}

/// The client repeats an upload until this confirmation arrives, so a repeat is answered the same way.
void UploadProgress(Context& context, const Game::IntPairWrap& step) {
  GameDesign::Init();
  const GuideBigStepConfig* bigStep = GuideBigStepConfig::_()->GetData(step.Key);
  Require(bigStep && bigStep->GetSubStepIndex(step.Value) >= 0, ErrCode::ERR_UNKNOWN);
  Game::PlayerWrap& player = context.Player();
  ProgressOf(player, step.Key).Value = step.Value;
  context.Push<&IClientCmds::TutorialNtf>(step);
  if (player.InitialTaskFinish || !IsTutorialFinished(player)) return;
  player.InitialTaskFinish = true;
  context.Push<&IClientCmds::InitialTaskFinishNtf>(true);
}

const Registration kTutorial({.requests = {{ServerCSCmdsCodes::UPLOAD_TUTORIALID, UploadProgress}}});

}  // namespace
}  // namespace vorda::devserver
