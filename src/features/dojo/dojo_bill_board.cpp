/*
 * Drives the board that floats over one dojo slot. Refreash stores the slot's state, target and
 * remaining time, and HangOPRefresh picks the group to show; from then on OnFrame runs the clock
 * down locally and moves the board after its target. Clicks on the start and done buttons go to
 * DojoMgr, and the board does not change its own state on a click.
 */
#include "features/dojo/dojo_bill_board.h"

#include <charconv>
#include <cmath>

#include "core/time/util_time.h"
#include "design/framework/locale/to_i18n.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/object/time.h"
#include "engine/render/camera.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/text.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/slider.h"
#include "features/dojo/dojo_mgr.h"
#include "player/player_resources.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// The slot that an object's name gives.
std::optional<int> SlotOfName(const std::string& name) {
  int pos = 0;
  const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), pos);
  // The whole name must be a number: "12" gives 12, while "12a" stops at the letter and an empty
  // name fails to parse, so both give no slot.
  if (error != std::errc{} || end != name.data() + name.size()) return std::nullopt;
  return pos;
}

void Show(const Handle<Transform>& group, bool shown) {
  if (group) group->GetGameObject()->SetActive(shown);
}

}  // namespace

std::optional<Vector3> DojoBillBoard::ToUi(Vector3 world) {
  const Handle<engine::CameraController2D> controller = engine::CameraController2D::Instance();
  const Handle<engine::Camera> camera = controller ? controller->GameCamera() : nullptr;
  const Handle<CBGameUIManager> ui = CBGameUIManager::Instance();
  const Handle<engine::Camera> uiCamera = ui ? ui->UICamera() : nullptr;
  if (!camera || !uiCamera) return std::nullopt;
  Vector3 screen = camera->WorldToScreenPoint(world);
  // Depth is cleared before the second conversion and again after it, so the result lies at z 0
  // whatever the distance between the world point and its camera.
  screen.z = 0;
  Vector3 onUi = uiCamera->ScreenToWorldPoint(screen);
  onUi.z = 0;
  return onUi;
}

void DojoBillBoard::OnFirstFrame() {
  if (startTrans)
    startTrans->GetGameObject()->GetComponent<engine::Button>()->onClick.Add(Bind(this, &DojoBillBoard::TouchDown));
  if (doneTrans)
    doneTrans->GetGameObject()->GetComponent<engine::Button>()->onClick.Add(Bind(this, &DojoBillBoard::DoneDown));
}

// Both bounds are exclusive, which also rules out the initial -1 and a stay that has run out.
bool DojoBillBoard::IsCounting() const { return _Last > 0 && _Last < DojoMgr::kNotStarted; }

void DojoBillBoard::OnFrame() {
  // A stay that has not started stands at `kNotStarted`, which is no time to count down or to show: its whole seconds
  // do not fit an int, and converting them would be undefined.
  if (IsCounting()) {
    // The text is written before the frame's time is taken off, so a fresh value is shown in full
    // first. With 30 of 120 seconds left the bar stands at 0.25.
    ShowCountdown();
    _Last -= Time::Delta();
    // The bar holds its value to its range: time left of a stay of no length fills it.
    if (_sliderrrrrr) _sliderrrrrr->SetValue(_Last / static_cast<float>(_dojoid));
  }
  // Outside the countdown check, because the start and done buttons must follow the chibi too.
  SetPos();
}

void DojoBillBoard::ShowCountdown() {
  if (!_text) return;
  // Rounding up shows 59.2 seconds as 60 and keeps the last fraction of a second from reading as
  // zero.
  const int seconds = static_cast<int>(std::ceil(_Last));
  _text->SetText(ToI18n("Dojo_Last") + UtilNorra::TimeFormatString(seconds, 3, 3));
}

void DojoBillBoard::SetPos() {
  if (!_Root) return;
  if (const std::optional<Vector3> onUi = ToUi(_Root->Position())) GetTransform()->SetPosition(*onUi);
}

void DojoBillBoard::Refreash(CardHangOP op, int pos, Handle<Transform> root, float lasttime, int dojoid) {
  if (dojoid != -1) _dojoid = dojoid;
  _Root = std::move(root);
  _Pos = pos;
  _Op = op;
  _Last = lasttime;
  if (slott) {
    const bool debug = PlayerResources::Instance()->IsHonjinDebug();
    slott->GetGameObject()->SetActive(debug);
    if (debug) slott->SetText(std::to_string(pos));
  }
  // Must come after _Op is stored, since the groups are chosen from it.
  HangOPRefresh();
}

void DojoBillBoard::HangOPRefresh() {
  // A state ordered after HangOP_Finish leaves the groups as the previous state set them.
  if (_Op > CardHangOP::HangOP_Finish) return;
  Show(startTrans, _Op == CardHangOP::HangOP_Ready);
  Show(doingTrans, _Op == CardHangOP::HangOP_None || _Op == CardHangOP::HangOP_Start);
  Show(doneTrans, _Op == CardHangOP::HangOP_Finish);
}

void DojoBillBoard::TouchDown() {
  if (const std::optional<int> pos = SlotOfName(GetGameObject()->Name())) DojoMgr::Instance()->Hang_Up_Ready(*pos);
}

void DojoBillBoard::DoneDown() {
  // The name only gates the click here: the slot comes from _Pos, and its entry supplies the card.
  // A slot without an entry sends nothing.
  if (!SlotOfName(GetGameObject()->Name())) return;
  if (const DojoHangData* entry = DojoMgr::Instance()->SlotAt(_Pos))
    DojoMgr::Instance()->Hang_Dn(entry->_hd->CardUID, _Op);
}

}  // namespace vorda
