#include "story/panels/story_loading_panel.h"

#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/i18n.h"
#include "design/framework/locale/to_i18n.h"
#include "design/stories/story_config.h"
#include "net/session/player_net_work.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {

bool StoryLoadingPanel::IgnoreLayerCount() const { return true; }

void StoryLoadingPanel::OnShow() {
  CBBridgePanelBase::OnShow();
  _routine = CoroutineMgr::Instance()->MyStartCoroutine(ShowRoutine());
}

void StoryLoadingPanel::OnHide() {
  CBBridgePanelBase::OnHide();
  if (_routine) CoroutineMgr::Instance()->MyStopCoroutine(_routine);
  _routine = nullptr;
}

Routine StoryLoadingPanel::ShowRoutine() {
  co_await engine::Wait{.kind = engine::Wait::For::GameTime, .seconds = kIndicatorDelay};
  loading->GetGameObject()->SetActive(true);
  co_await engine::Wait{.kind = engine::Wait::For::GameTime, .seconds = kPatience};
  PlayerNetWork::Instance()->ShowReturnLoginUIMsg(ToI18n("DisconnectTips"));
  Close();
}

void StoryNullPanel::Show(const StoryConfig& sc, Action<> onOk) {
  const Handle<StoryNullPanel> panel = CBGameUIManager::Instance()->Open<StoryNullPanel>();
  if (!panel) return;
  panel->txtContent->SetText(I18n::Instance()->__(sc.warningContent).value_or(""));
  panel->onOk = onOk;
}

void StoryNullPanel::OnReady() {
  CBBridgePanelBase::OnReady();
  btnOk->AddClickEvent(Bind(this, &StoryNullPanel::OnOk));
}

void StoryNullPanel::OnOk() {
  const Action<> call = onOk;
  call();
  Close();
}

}  // namespace vorda
