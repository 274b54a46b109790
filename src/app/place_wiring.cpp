// What the places where the modes are played reach above them.
#include "app/wiring.h"
#include "battle/ports.h"
#include "design/home/task_configs.h"
#include "design/stages/stage_config.h"
#include "features/dojo/dojo_mgr.h"
#include "features/incident_tasks/see_sb_accept_panel.h"
#include "features/profile/name_panel.h"
#include "features/spa/spa_mgr.h"
#include "features/stage/finish_panel.h"
#include "features/stage/lineup_panel.h"
#include "story/ports.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

namespace {

void WireStory(StoryPorts& ports) {
  ports.openLineup = [](const StageConfig& stage, Action<> onReady, Action<> onBreak) {
    LineupPanel::OnFormateReady() = std::move(onReady);
    LineupPanel::cardUpHash() = stage.cardUpHash;
    LineupPanel::recommendLev = stage.bossLevel;
    if (const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->OpenWindow<LineupPanel>()) {
      lineup->storyBreakCallback = std::move(onBreak);
    }
  };
  ports.forgetLineupBreak = [] {
    if (const Handle<LineupPanel> lineup = CBGameUIManager::Instance()->GetPanel<LineupPanel>()) {
      lineup->storyBreakCallback = nullptr;
    }
  };
  ports.askName = [](Action<> onClose) {
    const Handle<NamePanel> naming = CBGameUIManager::Instance()->OpenWindow<NamePanel>();
    if (naming) naming->OnClose = std::move(onClose);
    return static_cast<bool>(naming);
  };
  ports.askTaskQuestion = [](const TaskConfig& task, Action<> answered) {
    const Handle<SeeSbAcceptPanel> question = CBGameUIManager::Instance()->OpenWindow<SeeSbAcceptPanel>();
    if (question) question->Init(task, answered, answered);
    return static_cast<bool>(question);
  };
  ports.unloadHomeModes = [] {
    if (SpaMgr::HasInstance()) SpaMgr::Instance()->Unload();
    if (DojoMgr::HasInstance()) DojoMgr::Instance()->Unload();
  };
}

}  // namespace

void WirePlacePorts() {
  engine::Global<BattlePorts>().showStageResult = [](int center) { FinishPanel::Show(center); };
  WireStory(engine::Global<StoryPorts>());
}

}  // namespace vorda
