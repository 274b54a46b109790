/*
 * Init stores the two callbacks and fills the texts; a click then runs the matching callback, if
 * there is one, and closes the panel by its name.
 */
#include "features/incident_tasks/see_sb_accept_panel.h"

#include "design/framework/locale/to_i18n.h"
#include "design/heroes/hero_config.h"
#include "design/home/task_configs.h"
#include "engine/ui/text/text.h"
#include "ui/framework/bridges/cb_bridge_button.h"
#include "ui/framework/panel/cb_game_ui_manager.h"
#include "ui/widgets/text/text_alpha_moving_controller.h"

namespace vorda {

int SeeSbAcceptPanel::GetLayout() const { return 4; }

void SeeSbAcceptPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnAccept->AddClickEvent(Bind(this, &SeeSbAcceptPanel::OnAccept));
  btnReject->AddClickEvent(Bind(this, &SeeSbAcceptPanel::OnReject));
}

void SeeSbAcceptPanel::Init(const TaskConfig& taskConfig, Action<> acceptCallback, Action<> rejectCallback) {
  _acceptCallback = std::move(acceptCallback);
  _rejectCallback = std::move(rejectCallback);
  acceptText->SetText(ToI18n("task-answer-1"));
  rejectText->SetText(ToI18n("task-answer-2"));
  characterName->SetText(taskConfig.Hero() ? taskConfig.Hero()->HeroName : "");
  // The question is typed out where talkingText carries a controller for it; otherwise it appears
  // at once.
  if (const Handle<TextAlphaMovingController> typing = talkingText->GetComponent<TextAlphaMovingController>()) {
    typing->StartMoving(XmlString(taskConfig.Question), nullptr);
  } else {
    talkingText->SetText(taskConfig.Question);
  }
}

void SeeSbAcceptPanel::Answer(Action<> callback) {
  if (callback) callback();
  CBGameUIManager::Instance()->CloseWindow(PanelName());
}

// The field is emptied before the callback runs, so a second click finds null and cannot answer
// twice, and callbacks that a new Init stores meanwhile are not wiped.
void SeeSbAcceptPanel::OnAccept() { Answer(std::exchange(_acceptCallback, nullptr)); }

void SeeSbAcceptPanel::OnReject() { Answer(std::exchange(_rejectCallback, nullptr)); }

}  // namespace vorda
