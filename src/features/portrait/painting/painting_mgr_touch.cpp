// Where the portrait can be touched, and what a tap, a held finger and a lift do in each mode.
#include "core/touch/c_event_touch_distrubtion.h"
#include "engine/behaviour/behaviour_tree.h"
#include "engine/object/time.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "features/portrait/painting/painting_drag.h"
#include "features/portrait/painting/painting_fsm.h"
#include "features/portrait/painting/painting_mgr.h"
#include "features/portrait/panel/painting_panel.h"
#include "net/requests/hero_protocols.h"
#include "platform/sound/sound_manager.h"
#include "player/player_resources.h"
#include "ui/displays/scene_flags.h"
#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

// Turns touches on the portrait's colliders into state changes, behaviour tree flags and
// callbacks. SetTouchArea decides which colliders are active, and RegisterAll binds the handlers
// while the manager is enabled. A touch runs through OnTouchStart, OnTouchDown and OnTouchEnd,
// sharing isTouched and isTouchMove, and OnTouchClick handles the tap. Pet touch, touch mode, drag
// mode and the story each change what the same gesture does, so the order of the checks in the
// handlers sets which mode wins.
void ShowArea(Handle<engine::BoxCollider> area, bool show) {
  if (area) area->GetGameObject()->SetActive(show);
}

bool IsOpen(const std::string& panelName) { return bool(CBGameUIManager::Instance()->GetPanel(panelName)); }

}  // namespace

// Replaces the whole set: an area whose bit is missing is hidden. The blank area works the other
// way round and stays active unless a bit of AllCloseIncludeBlank is given.
void PaintingMgr::SetTouchArea(int areaType) {
  ShowArea(body, areaType & Body);
  ShowArea(drag, areaType & Drag);
  ShowArea(head, areaType & Head);
  ShowArea(special, areaType & Special);
  ShowArea(feed, areaType & Feed);
  ShowArea(blank, !(areaType & AllCloseIncludeBlank));
  _touchArea = areaType;
}

// Asks for an active instance first, so the request is simply dropped when there is no portrait to
// apply it to.
void PaintingMgr::SafeSetTouchArea(int areaType) {
  if (HasActiveInstance()) Instance()->SetTouchArea(areaType);
}

void PaintingMgr::SafeSetTouchAreaInside(int areaType) {
  if (UtilGame::IsHonjinInside()) SafeSetTouchArea(areaType);
}

// Registration.

void PaintingMgr::OnEnable() { RegisterAll(); }

void PaintingMgr::OnDisable() { UnRegisterAll(); }

// Starts from a clean slate, so calling it twice does not bind a handler twice. The areas listed
// here must match those in UnRegisterAll, or a handler would outlive OnDisable.
void PaintingMgr::RegisterAll() {
  UnRegisterAll();
  for (const auto& area : {body, special, feed, drag, blank}) {
    if (area) RegisterEvent(area->GetGameObject());
  }
  if (dailyCheckTips) {
    CEventTouchDistrubtion::RegisterClickEvent(dailyCheckTips->GetGameObject(),
                                               Bind(this, &PaintingMgr::OnDailyCheckClick));
  }
  CEventTouchDistrubtion::RegisterStartEvent(TouchHandler(Bind(this, &PaintingMgr::OnAnyTouchStart)));
  CEventTouchDistrubtion::RegisterUpEvent(TouchHandler(Bind(this, &PaintingMgr::OnAnyTouchEnd)));
  if (dailyCheckBox) dailyCheckBox->GetGameObject()->SetActive(false);
}

void PaintingMgr::UnRegisterAll() {
  for (const auto& area : {body, special, feed, drag, blank}) {
    if (area) UnRegisterEvent(area->GetGameObject());
  }
  if (dailyCheckTips) {
    // Removal passes a newly made Bind, so it depends on binds being matched by object and method
    // rather than by identity.
    CEventTouchDistrubtion::UnRegisterClickEvent(dailyCheckTips->GetGameObject(),
                                                 Bind(this, &PaintingMgr::OnDailyCheckClick));
  }
  CEventTouchDistrubtion::UnRegisterStartEvent(TouchHandler(Bind(this, &PaintingMgr::OnAnyTouchStart)));
  CEventTouchDistrubtion::UnRegisterUpEvent(TouchHandler(Bind(this, &PaintingMgr::OnAnyTouchEnd)));
}

void PaintingMgr::RegisterEvent(Handle<GameObject> areaGo) {
  // Replacing rather than adding, so that a tap is handled once.
  UnRegisterEvent(areaGo);
  CEventTouchDistrubtion::RegisterClickEvent(areaGo, Bind(this, &PaintingMgr::OnTouchClick));
  CEventTouchDistrubtion::RegisterStartEvent(areaGo, Bind(this, &PaintingMgr::OnTouchStart));
  CEventTouchDistrubtion::RegisterDownEvent(areaGo, Bind(this, &PaintingMgr::OnTouchDown));
  CEventTouchDistrubtion::RegisterUpEvent(areaGo, Bind(this, &PaintingMgr::OnTouchEnd));
}

void PaintingMgr::UnRegisterEvent(Handle<GameObject> areaGo) {
  CEventTouchDistrubtion::UnRegisterClickEvent(areaGo, Bind(this, &PaintingMgr::OnTouchClick));
  CEventTouchDistrubtion::UnRegisterStartEvent(areaGo, Bind(this, &PaintingMgr::OnTouchStart));
  CEventTouchDistrubtion::UnRegisterDownEvent(areaGo, Bind(this, &PaintingMgr::OnTouchDown));
  CEventTouchDistrubtion::UnRegisterUpEvent(areaGo, Bind(this, &PaintingMgr::OnTouchEnd));
}

void PaintingMgr::OnAnyTouchStart(const engine::Gesture&) { isAnyTouched = true; }

// Ends a drag even when the finger is lifted away from the area where it began. OnTouchEnd may do
// so for the same lift, and ExitDragMode lets only the first call through.
void PaintingMgr::OnAnyTouchEnd(const engine::Gesture&) {
  isAnyTouched = false;
  if (TreeFlag("isDragMode")) ExitDragMode();
}

// Taps.

bool PaintingMgr::IsFeedingPanel() const {
  const auto panel = OpenPanel();
  return panel && panel->IsFeedState();
}

void PaintingMgr::OnTouchClick(Handle<GameObject> go) {
  if (IsFeedingPanel() || isShowUIPainting || isPetTouch || TreeFlag("isDragMode")) return;
  const bool onBlank = blank && go == blank->GetGameObject();
  // In touch mode a tap means nothing but leaving, by way of the blank area, and during a story
  // even that is off.
  if (TreeFlag("isTouchMode")) {
    if (onBlank && !_isStoryClick) ExitTouch();
    return;
  }
  // A story takes the tap before the state machine sees it, so no poke or state change can happen
  // while one waits for a click.
  if (_isStoryClick) {
    if (!onBlank) InvokeStoryCallback();
    return;
  }
  if (_isShowDialog && IsOpen("IllustratedHandbookPanel")) return;
  const PaintingState state = GetFSMState();
  if (onBlank) {
    if (!IsOpen("HelpInfoPanel") && state == PaintingState::PreTouchState) ExistPokeTouchMode();
    return;
  }
  const bool onBody = body && go == body->GetGameObject();
  const bool onSpecial = special && go == special->GetGameObject();
  if (!onBody && !onSpecial) return;
  // The first tap in the main panel only enters PreTouchState; the body or head reacts from the
  // next tap on.
  if (state == PaintingState::MainPanelState) {
    m_FSMSystem->NeedStopVoice = true;
    m_FSMSystem->ChangeState(PaintingState::PreTouchState);
    return;
  }
  if (state != PaintingState::PreTouchState && state != PaintingState::NormalState) return;
  // Reset before the lock is checked, so a tap that is then ignored still counts as activity.
  m_FSMSystem->PokeIdleTime = 0;
  const float now = static_cast<float>(Time::Now());
  // With a last accepted tap at 10.0 and a lock of 0.5, taps up to and including 10.5 are ignored.
  // They do not move clickStartTime, so quick tapping cannot prolong the lock.
  if (now <= clickStartTime + clickLockTime || _isShowDialog) return;
  clickStartTime = now;
  if (onSpecial) {
    SetTreeVariable("clickHead", true);
  } else {
    SetTreeVariable("clickBody", true);
    SoundManager::Instance()->PlayUISFX(UI::ui_character);
  }
}

void PaintingMgr::OnTouchStart(Handle<GameObject>) {
  touchStartTime = static_cast<float>(Time::Now());
  // With the feeding panel open isTouched is not set, and OnTouchDown does nothing for a touch it
  // has not seen start, pet touch aside.
  if (IsFeedingPanel()) return;
  isTouched = true;
  isTouchMove = false;
}

void PaintingMgr::OnTouchDown(Handle<GameObject>) {
  const auto touch = CEventTouchDistrubtion::CurTouch();
  if (!touch) return;
  // Pet touch is served first and needs neither isTouched nor a first movement, so its delegate
  // also hears of a resting finger, with a delta of 0.
  if (isPetTouch) {
    MoveHandkerchief(touch->position);
    InvokePetTouchDrag(glm::length(touch->deltaPosition));
    return;
  }
  if (!isTouched) return;
  // A finger that has not moved yet is no drag. After the first movement the flag stays set until
  // the next touch, so later pauses still pass.
  if (!isTouchMove) {
    if (touch->deltaPosition == Vector2(0)) return;
    isTouchMove = true;
  }
  if (TreeFlag("isTouchMode")) {
    if (!TreeFlag("touchExit") && !TreeFlag("touchStart")) SetTreeVariable("touchStart", true);
  } else if (isDrag) {
    SetTreeVariable("isDragMode", true);
    // The body follows the finger only after the tree has set playedDragPreRock; until then the
    // drag is merely announced through isDragMode.
    if (TreeFlag("playedDragPreRock") && spineAnimation) spineAnimation->Drag(touch->deltaPosition.y);
  }
}

void PaintingMgr::MoveHandkerchief(Vector2 screenPoint) {
  if (!_handkerchiefTrans) return;
  const auto handkerchief = _handkerchiefTrans->GetGameObject();
  if (!_needShowHandkerchief) {
    if (handkerchief->IsActiveSelf()) HideHandkerchief();
    return;
  }
  if (!handkerchief->IsActiveSelf()) {
    handkerchief->SetActive(true);
    if (_handtipTrans) _handtipTrans->GetGameObject()->SetActive(false);
  }
  const Vector3 world = CBGameUIManager::Instance()->UICamera()->ScreenToWorldPoint({screenPoint, 0});
  // Keeps the handkerchief's own z, since the converted screen point has no useful depth and could
  // put it behind the portrait.
  _handkerchiefTrans->SetPosition({world.x, world.y, _handkerchiefTrans->Position().z});
}

void PaintingMgr::HideHandkerchief() {
  if (_handkerchiefTrans) _handkerchiefTrans->GetGameObject()->SetActive(false);
  if (_handtipTrans) _handtipTrans->GetGameObject()->SetActive(false);
}

void PaintingMgr::OnTouchEnd(Handle<GameObject>) {
  if (isPetTouch) {
    if (_needShowHandkerchief && _handkerchiefTrans && _handkerchiefTrans->GetGameObject()->IsActiveSelf()) {
      HideHandkerchief();
    }
    InvokePetTouchEnd();
    return;
  }
  if (!TreeFlag("isTouchMode") && TreeFlag("isDragMode")) ExitDragMode();
  isTouched = false;
}

// Leaving before touchStart is set raises both flags, so the tree can run through start and exit.
// Once started, the exit waits for playedPreRock, and a tap before that has no effect.
void PaintingMgr::ExitTouch() {
  if (!TreeFlag("touchStart")) {
    SetTreeVariable("touchStart", true);
    SetTreeVariable("touchExit", true);
  } else if (TreeFlag("playedPreRock")) {
    SetTreeVariable("touchExit", true);
  }
}

void PaintingMgr::ExitDragMode() {
  // Taking isDrag down in the same step makes a repeated call harmless, so isDragExit is raised
  // once per drag.
  if (!std::exchange(isDrag, false)) return;
  SetTreeVariable("isDragExit", true);
  if (!spineAnimation) return;
  // The elapsed time is read before ExitDrag ends the drag it belongs to.
  if (bt) bt->SetVariable("dragElapseTime", Any(double{spineAnimation->DragElapseTime()}));
  spineAnimation->ExitDrag();
}

// Pet touch and the story.

void PaintingMgr::OpenPetTouchMode(Action<float> dragDelegate, Action<> dragEndDelegate, bool needShowHandkerChief,
                                   int touchArea) {
  isPetTouch = true;
  _petTouchDragDelegate = std::move(dragDelegate);
  _petTouchEndDelegate = std::move(dragEndDelegate);
  _needShowHandkerchief = needShowHandkerChief;
  SetTouchArea(touchArea);
}

// Dropping the delegates releases whatever they captured. The touch areas set on opening stay in
// force, so the caller chooses the next ones.
void PaintingMgr::ClosePetTouchMode() {
  isPetTouch = false;
  _petTouchDragDelegate = nullptr;
  _petTouchEndDelegate = nullptr;
  _needShowHandkerchief = false;
  if (_handkerchiefTrans && _handkerchiefTrans->GetGameObject()->IsActiveSelf()) HideHandkerchief();
}

void PaintingMgr::InvokePetTouchDrag(float delta) {
  if (_petTouchDragDelegate) _petTouchDragDelegate(delta);
}

void PaintingMgr::InvokePetTouchEnd() {
  if (_petTouchEndDelegate) _petTouchEndDelegate();
}

void PaintingMgr::InvokeStoryCallback() {
  if (_storyCallback) _storyCallback();
}

// The daily check-in and the guard award.

void PaintingMgr::OnDailyCheckClick(Handle<GameObject>) {
  if (PlayerResources::Instance()->DailyCheckinToday) DailyCheck();
}

void PaintingMgr::DailyCheck() {
  // Closes the areas while the daily window is up; FinishDailyCheck opens them again with
  // kShownAreas.
  SetTouchArea(AllClose);
  PlayerResources::Instance()->ShowDaily();
}

void PaintingMgr::FinishDailyCheck() {
  SetTouchArea(kShownAreas);
  if (dailyCheckTips) {
    // The tip's handler is removed along with the tip, and RegisterAll binds it again the next
    // time the manager is enabled.
    CEventTouchDistrubtion::UnRegisterClickEvent(dailyCheckTips->GetGameObject(),
                                                 Bind(this, &PaintingMgr::OnDailyCheckClick));
    dailyCheckTips->GetGameObject()->SetActive(false);
  }
  if (dailyCheckBox) dailyCheckBox->GetGameObject()->SetActive(false);
}

void PaintingMgr::OnFavorCheckClick(Handle<GameObject>) {
  SetTouchArea(AllClose);
  GuardAwardProtocol::Send();
}

void PaintingMgr::RefreshFavorReward() {
  if (favorCup) favorCup->GetGameObject()->SetActive(false);
}

}  // namespace vorda
