/*
 * Routes the first finger's gestures to callbacks registered for scene objects. OnFirstFrame hooks
 * the component to the gesture events; each event then picks an object by casting rays through the
 * added cameras, checks it against the special status and runs its chain from the matching map.
 * Start and down also note the object in _current, which a lift compares to decide on a click. The
 * maps and the special status are static, so registering needs no instance. Apart from the
 * gestures, OnFrame watches the raw touches to give the tap its effect and sound.
 */
#include "core/touch/c_event_touch_distrubtion.h"

#include <algorithm>
#include <map>

#include "core/events/world_event.h"
#include "core/objects/search.h"
#include "core/ports.h"
#include "core/sound/cues.h"
#include "core/util/constants.h"
#include "engine/input/input.h"
#include "engine/physics/box_collider.h"
#include "engine/render/camera.h"
#include "engine/ui/events/event_system.h"
#include "engine/ui/widgets/button.h"
#include "engine/ui/widgets/toggle.h"

namespace vorda {
namespace {

using engine::Gesture;
using Gestures = engine::TouchGestures;

constexpr float kPressReach = 1000;
constexpr float kLiftReach = 1'000'000;

constexpr char kTapEffect[] = "Effect/Prefabe/uieffect_dianji";
constexpr float kTapEffectSeconds = 1;
constexpr float kTapEffectDistance = 10;

bool Has(const TouchListeners& listeners, Handle<GameObject> go) { return go && listeners.contains(go); }

void Add(TouchListeners& listeners, Handle<GameObject> go, TouchEventDistrubtionCall call) {
  if (go) listeners[go].push_back(std::move(call));
}

// Joins only a chain that exists, so the call can go before others but never be an object's first.
bool AddAtHead(TouchListeners& listeners, Handle<GameObject> go, TouchEventDistrubtionCall call) {
  if (!Has(listeners, go)) return false;
  auto& chain = listeners[go];
  chain.insert(chain.begin(), std::move(call));
  return true;
}

void Remove(TouchListeners& listeners, Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  if (!Has(listeners, go)) return;
  auto& chain = listeners[go];
  // Searched from the back, so of equal calls the one added last goes: A, B, A without A leaves A,
  // B. A reverse iterator's base lies one past its element, hence the next.
  const auto latest = std::find(chain.rbegin(), chain.rend(), call);
  if (latest != chain.rend()) chain.erase(std::next(latest).base());
  // Has takes a key to mean that there is a callback, and StartSpecialStatus relies on that, so no
  // empty chain may stay.
  if (chain.empty()) listeners.erase(go);
}

/// A destroyed object is absent here too, so its entry stays.
void Drop(TouchListeners& listeners, Handle<GameObject> go) {
  if (go) listeners.erase(go);
}

void RunChain(const TouchListeners& listeners, Handle<GameObject> go) {
  if (!Has(listeners, go)) return;
  // A copy, since a callback may change the chain.
  const std::vector<TouchEventDistrubtionCall> chain = listeners.at(go);
  // A callback that an earlier one removes still runs in this pass, and one that it adds waits for
  // the next.
  for (const TouchEventDistrubtionCall& call : chain) call(go);
}

/// Notes the first finger's event. False for any other finger.
bool Follow(const Gesture& gesture, std::optional<Gesture>& curTouch) {
  if (gesture.fingerIndex > 0) return false;
  curTouch = gesture;
  return true;
}

}  // namespace

std::optional<Gesture> CEventTouchDistrubtion::_curTouch = engine::FirstValue<_curTouch>();
TouchListeners CEventTouchDistrubtion::_clickListeners = engine::FirstValue<_clickListeners>();
TouchListeners CEventTouchDistrubtion::_touchStartListeners = engine::FirstValue<_touchStartListeners>();
TouchListeners CEventTouchDistrubtion::_touchDownListeners = engine::FirstValue<_touchDownListeners>();
TouchListeners CEventTouchDistrubtion::_touchUpListeners = engine::FirstValue<_touchUpListeners>();
bool CEventTouchDistrubtion::_isSpecialStatus = engine::FirstValue<_isSpecialStatus>(false);
Handle<GameObject> CEventTouchDistrubtion::_specialObj = engine::FirstValue<_specialObj>();

// The status is static and may be left over from an earlier component; it would go on blocking the
// touches of other objects.
void CEventTouchDistrubtion::OnCreate() { EndSpecialStatus(); }

void CEventTouchDistrubtion::OnFirstFrame() {
  RegisterStartEvent(Bind(this, &CEventTouchDistrubtion::On_TouchStart));
  RegisterDownEvent(Bind(this, &CEventTouchDistrubtion::On_TouchDown));
  RegisterUpEvent(Bind(this, &CEventTouchDistrubtion::On_TouchUp));
}

// The gesture events are static and would go on holding handlers bound to this component.
void CEventTouchDistrubtion::OnDestroy() {
  UnRegisterStartEvent(Bind(this, &CEventTouchDistrubtion::On_TouchStart));
  UnRegisterDownEvent(Bind(this, &CEventTouchDistrubtion::On_TouchDown));
  UnRegisterUpEvent(Bind(this, &CEventTouchDistrubtion::On_TouchUp));
}

// From the raw input, so that a tap is answered while the gestures are switched off too.
void CEventTouchDistrubtion::OnFrame() {
  if (!HasAnyTouchUp()) return;
  Vector2 pos;
  GetTouchPos(pos);
  if (engine::Global<BundlePort>().inited()) {
    engine::Global<TouchFeedbackPort>().playEffect(kTapEffect, kTapEffectSeconds, Vector3(pos, kTapEffectDistance));
  }
  TouchSfx();
}

// Looks at the first touch alone, so another finger's lift does not count.
bool CEventTouchDistrubtion::HasAnyTouchUp() {
  const std::span<const engine::Touch> touches = Input::Touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
}

void CEventTouchDistrubtion::GetTouchPos(Vector2& pos) {
  const std::span<const engine::Touch> touches = Input::Touches();
  if (!touches.empty()) pos = touches.front().position;
}

void CEventTouchDistrubtion::On_TouchStart(const Gesture& gesture) {
  if (!Follow(gesture, _curTouch)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kPressReach);
  if (CanHandleTouch(touched)) RunChain(_touchStartListeners, _current = touched);
}

void CEventTouchDistrubtion::On_TouchDown(const Gesture& gesture) {
  if (!Follow(gesture, _curTouch)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kPressReach);
  // This moves _current as well: once a down event is reported over another object that can be
  // handled, a lift over the first one is no click.
  if (CanHandleTouch(touched)) RunChain(_touchDownListeners, _current = touched);
}

void CEventTouchDistrubtion::On_TouchUp(const Gesture& gesture) {
  if (!Follow(gesture, _curTouch)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kLiftReach);
  TouchSfx();
  if (!CanHandleTouch(touched)) return;
  // Click runs before up. Should it destroy the object or drop its up listeners, the up chain is
  // skipped, since RunChain looks the object up afresh.
  if (touched == _current && gesture.actionTime < ControlConf::MaxDurationForTap) RunChain(_clickListeners, touched);
  RunChain(_touchUpListeners, touched);
}

// Cameras are tried in the order of AddCamera, and a later hit wins only if its camera has a
// greater depth and the hit is also nearer. The order therefore counts: with a hit at 50 through
// depth 0 and one at 80 through depth 1, whichever camera was added first wins. A camera that hits
// nothing leaves the depth to beat unchanged.
Handle<GameObject> CEventTouchDistrubtion::Pick(Vector2 screenPoint, float reach) const {
  Handle<GameObject> best;
  float bestDistance = kLiftReach;
  // A camera at a depth of -1 or less is never picked through.
  float bestDepth = -1;
  for (const Handle<Camera> camera : _activeCameras) {
    if (!camera || camera->depth <= bestDepth) continue;
    const auto hit = engine::Physics::Raycast(camera->ScreenPointToRay(screenPoint), reach, camera->cullingMask);
    if (!hit || hit->distance >= bestDistance) continue;
    best = hit->collider->GetGameObject();
    bestDistance = hit->distance;
    bestDepth = camera->depth;
  }
  return best;
}

bool CEventTouchDistrubtion::CanHandleTouch(Handle<GameObject> obj) {
  return obj && (!_isSpecialStatus || obj == _specialObj);
}

// The object comes from the UI's selection, not from Pick. A button only has its path announced as
// an event, while a toggle gets its sound here.
void CEventTouchDistrubtion::TouchSfx() {
  const Handle<engine::EventSystem> events = engine::EventSystem::Current();
  const Handle<GameObject> selected = events ? events->Selected() : nullptr;
  if (!selected) return;
  if (selected->GetComponent<engine::Button>()) {
    WorldEvent::Dispatcher(EventConfig::CLICK_BUTTON, UtilGame::GetPath(selected->GetTransform()));
  } else if (selected->GetComponent<engine::Toggle>()) {
    engine::Global<TouchFeedbackPort>().playUISFX(UI::ui_tab);
  }
}

// Duplicates are kept, and RemoveCamera takes away one at a time.
void CEventTouchDistrubtion::AddCamera(Handle<Camera> newCamera) {
  if (newCamera) _activeCameras.push_back(newCamera);
}

void CEventTouchDistrubtion::RemoveCamera(Handle<Camera> removeCamera) {
  const auto found = std::ranges::find(_activeCameras, removeCamera);
  if (found != _activeCameras.end()) _activeCameras.erase(found);
}

std::optional<Gesture> CEventTouchDistrubtion::CurTouch() { return _curTouch; }

void CEventTouchDistrubtion::SetEnabled(bool v) { Gestures::SwitchOn(v); }

bool CEventTouchDistrubtion::IsEnable() { return Gestures::IsSwitchedOn(); }

// Calls run in the order of registration. The same call registered twice runs twice and needs two
// removals.
void CEventTouchDistrubtion::RegisterClickEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Add(_clickListeners, go, std::move(call));
}

void CEventTouchDistrubtion::RegisterStartEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Add(_touchStartListeners, go, std::move(call));
}

void CEventTouchDistrubtion::RegisterDownEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Add(_touchDownListeners, go, std::move(call));
}

void CEventTouchDistrubtion::RegisterUpEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Add(_touchUpListeners, go, std::move(call));
}

bool CEventTouchDistrubtion::RegisterClickEventAtHead(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  return AddAtHead(_clickListeners, go, std::move(call));
}

void CEventTouchDistrubtion::UnRegisterClickEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Remove(_clickListeners, go, call);
}

void CEventTouchDistrubtion::UnRegisterStartEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Remove(_touchStartListeners, go, call);
}

void CEventTouchDistrubtion::UnRegisterDownEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Remove(_touchDownListeners, go, call);
}

void CEventTouchDistrubtion::UnRegisterUpEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Remove(_touchUpListeners, go, call);
}

// Drops the object's whole chain, whoever registered the calls.
void CEventTouchDistrubtion::UnRegisterClickEvent(Handle<GameObject> go) { Drop(_clickListeners, go); }
void CEventTouchDistrubtion::UnRegisterStartEvent(Handle<GameObject> go) { Drop(_touchStartListeners, go); }
void CEventTouchDistrubtion::UnRegisterDownEvent(Handle<GameObject> go) { Drop(_touchDownListeners, go); }
void CEventTouchDistrubtion::UnRegisterUpEvent(Handle<GameObject> go) { Drop(_touchUpListeners, go); }

// Handlers without an object go straight to the gesture events, past Pick, the special status and
// the first-finger check, which the component's own handlers apply for themselves.
void CEventTouchDistrubtion::RegisterStartEvent(TouchHandler handler) {
  Gestures::TouchStart().Add(std::move(handler));
}
void CEventTouchDistrubtion::RegisterDownEvent(TouchHandler handler) { Gestures::TouchDown().Add(std::move(handler)); }
void CEventTouchDistrubtion::RegisterUpEvent(TouchHandler handler) { Gestures::TouchUp().Add(std::move(handler)); }

void CEventTouchDistrubtion::UnRegisterStartEvent(const TouchHandler& handler) {
  Gestures::TouchStart().Remove(handler);
}
void CEventTouchDistrubtion::UnRegisterDownEvent(const TouchHandler& handler) { Gestures::TouchDown().Remove(handler); }
void CEventTouchDistrubtion::UnRegisterUpEvent(const TouchHandler& handler) { Gestures::TouchUp().Remove(handler); }

void CEventTouchDistrubtion::DisableTouchEffect(Handle<GameObject> target) {
  // The tag serves as the mark, so an object with a tag of its own is left alone and its effect
  // stays on.
  if (target && (target->Tag().empty() || target->Tag() == UntaggedTag)) target->SetTag(DisableTouchEffectTag);
}

void CEventTouchDistrubtion::EnableTouchEffect(Handle<GameObject> target) {
  // A null target counts as enabled, so none gets as far as SetTag.
  if (!IsTouchEffectEnabled(target)) target->SetTag(UntaggedTag);
}

bool CEventTouchDistrubtion::IsTouchEffectEnabled(Handle<GameObject> target) {
  return !target || target->Tag() != DisableTouchEffectTag;
}

// False means that the object is null or has no listener. In the second case the status is on all
// the same, and touches reach only the special object set before, if there is one.
bool CEventTouchDistrubtion::StartSpecialStatus(Handle<GameObject> specialObj) {
  if (!specialObj) return false;
  _isSpecialStatus = true;
  const bool isRegistered = Has(_clickListeners, specialObj) || Has(_touchStartListeners, specialObj) ||
                            Has(_touchDownListeners, specialObj) || Has(_touchUpListeners, specialObj);
  if (isRegistered) _specialObj = specialObj;
  return isRegistered;
}

bool CEventTouchDistrubtion::EndSpecialStatus() {
  _isSpecialStatus = false;
  // Tells whether a special object was set, not whether the status was on.
  return std::exchange(_specialObj, nullptr) != nullptr;
}

}  // namespace vorda
