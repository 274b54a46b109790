/*
 * Shows one face of a delegation at a time and turns its buttons into requests to the incident
 * manager. A Show method fills the widgets and, for the offer and the hand-over, remembers the
 * delegation that the buttons will name. Accepting only sends the request; OnOkClose later plays
 * the shrinking exit. The give and ignore buttons, the award notice and that exit all end in
 * DOnbe, which closes the panel and returns control to the home scene.
 */
#include "home/screens/honjin_dele_panel.h"

#include <cmath>

#include "core/time/coroutine_mgr.h"
#include "design/framework/locale/to_i18n.h"
#include "design/home/hon_jin_config.h"
#include "engine/render/camera.h"
#include "engine/render/screen.h"
#include "engine/scene/transform.h"
#include "engine/tween/tween.h"
#include "engine/tween/tweens.h"
#include "engine/ui/text/text.h"
#include "features/portrait/painting/painting_mgr.h"
#include "home/chibi/sd_agent.h"
#include "home/hub/hon_jin_god.h"
#include "home/hub/hon_jin_manager.h"
#include "home/incidents/incident_mgr.h"
#include "ui/framework/bridges/cb_bridge_button.h"

namespace vorda {
namespace {

using ExtentionNorra::ToI18n;

constexpr int kLayout = 1200;
constexpr float kShrinkSeconds = 0.25f;

}  // namespace

int HonjinDelePanel::GetLayout() const { return kLayout; }

void HonjinDelePanel::OnReady() {
  CBBridgePanelBase::OnReady();
  MarkFullScreen();
  btnok->AddClickEvent(Bind(this, &HonjinDelePanel::Onok));
  btngive->AddClickEvent(Bind(this, &HonjinDelePanel::Ongive));
  btnignore->AddClickEvent(Bind(this, &HonjinDelePanel::Onignore));
}

// Placed here rather than in a button handler, so the painting closes whichever way the panel is
// hidden.
void HonjinDelePanel::OnHide() {
  CBBridgePanelBase::OnHide();
  PaintingMgr::SafeClose();
}

void HonjinDelePanel::Show(Handle<CBBridgeButton> button, const std::string& captionKey) {
  button->SetActive(true);
  button->Source()->GetTransform()->Find("value")->GetComponent<engine::Text>()->SetText(ToI18n(captionKey));
}

// Faces

void HonjinDelePanel::ShowTask(int id) {
  // Stored before the row is looked up, since Onok sends this id. Without a row the method stops
  // and the button stays hidden.
  _Deleid = id;
  const HonjinDelegationConfig* row = HonjinDelegationConfig::_()->GetData(id);
  if (!row) return;
  Show(btnok, row->taskok);
  taskcontent->GetGameObject()->SetActive(true);
  taskcontent->SetText(ToI18n(row->taskcontent));
}

void HonjinDelePanel::ShowGiveTask(int id) {
  _Deleid = id;
  const HonjinDelegationConfig* row = HonjinDelegationConfig::_()->GetData(id);
  if (!row) return;
  Show(btngive, row->Deliveryyes);
  Show(btnignore, row->Deliveryno);
  isgivecontent->GetGameObject()->SetActive(true);
  isgivecontent->SetText(ToI18n(row->Deliverycontent));
}

// Does not store the id. On a newly opened panel it is therefore still -1, and the give button,
// here captioned as a way out, closes the panel without sending a request.
void HonjinDelePanel::ShowTargetTask(int id) {
  const HonjinDelegationConfig* row = HonjinDelegationConfig::_()->GetData(id);
  Show(btngive, "Button_Away");
  isgivecontent->GetGameObject()->SetActive(true);
  if (row) isgivecontent->SetText(ToI18n(row->TitleNoStart));
}

// The action is kept until DOnbe runs it, 1.333 seconds later at the latest if the panel is still
// there.
void HonjinDelePanel::ShowAward(Action<> close) {
  donetip->SetActive(true);
  task->SetActive(false);
  _awardclose = std::move(close);
  CoroutineMgr::Instance()->MyStartCoroutine(DelayDone(kDoneSeconds));
}

Routine HonjinDelePanel::DelayDone(float seconds) {
  // The wait is run by the coroutine manager and can outlast the panel. The handle is taken before
  // the wait and tested after it, so no member is touched once the panel is gone.
  const Handle<HonjinDelePanel> panel(this);
  co_await engine::Seconds(seconds);
  if (panel) panel->DOnbe();
}

// Buttons

void HonjinDelePanel::Onok() { IncidentMgr::Instance()->RequestDelegate(_Deleid, Game::HonjinOp::Honjin_Take); }

void HonjinDelePanel::Ongive() {
  if (_Deleid > 0) IncidentMgr::Instance()->RequestDelegate(_Deleid, Game::HonjinOp::Honjin_Award);
  DOnbe();
}

void HonjinDelePanel::Onignore() { DOnbe(); }

// The action is copied first because closing may end the panel's life, and nothing after Close
// reads a member. It runs last, when the panel is closed and the scene has been told.
void HonjinDelePanel::DOnbe() {
  const Action<> awarded = _awardclose;
  Close();
  HonJinGod::Instance()->EnterCharacterWBCallback();
  if (awarded) awarded();
}

// The end of a take: the panel shrinks away and the delegation's mark flies to the giver.

void HonjinDelePanel::OnOkClose(int honjinid) {
  const Handle<Transform> root = Source()->GetTransform();
  // The mark flies only after the shrink has finished and the panel has closed. FlyTarget is
  // static and needs just the captured id, so it does not depend on the panel's state by then.
  engine::Tweens::Scale(root, Vector3(0), kShrinkSeconds)
      ->SetEase(engine::Ease::Linear)
      ->OnComplete(Bind(this, [this, honjinid] {
        DOnbe();
        HonJinGod::Instance()->FlyEffect(FlyTarget(honjinid), HonJinGod::benzhen_img_weituo, nullptr);
      }));
}

Vector2 HonjinDelePanel::FlyTarget(int honjinid) {
  // The fallback is rounded down to whole pixels: a screen 1921 wide gives 960. It stays in force
  // when there is no home manager or the giver has no position.
  Vector2 target(std::floor(engine::Screen::Width() / 2.0f), std::floor(engine::Screen::Height() / 2.0f));
  Handle<SDAgent> giver;
  const Handle<HonJinManager> manager = HonJinManager::_;
  if (manager && IncidentMgr::Instance()->GetHonJinPos(honjinid, giver)) {
    // The offset raises the point from the giver's own position to where the task mark sits,
    // before the camera turns it into screen coordinates.
    const Vector3 mark = giver->GetTransform()->Position() + giver->taskheightoffset;
    const Vector3 screen = manager->ControllerCamera()->WorldToScreenPoint(mark);
    target = Vector2(screen.x, screen.y);
  }
  return target;
}

}  // namespace vorda
