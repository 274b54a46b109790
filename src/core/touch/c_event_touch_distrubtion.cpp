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

/// The callbacks for one kind of event, by object.
class Chains {
 public:
  void Add(Handle<GameObject> go, TouchEventDistrubtionCall call) {
    // Objects are often destroyed without being unregistered.
    std::erase_if(chains, [](const auto& entry) { return !entry.first; });
    if (go) chains[go].push_back(std::move(call));
  }

  bool AddAtHead(Handle<GameObject> go, TouchEventDistrubtionCall call) {
    if (!Has(go)) return false;
    chains[go].insert(chains[go].begin(), std::move(call));
    return true;
  }

  void Remove(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
    if (!Has(go)) return;
    Chain& chain = chains[go];
    const auto latest = std::find(chain.rbegin(), chain.rend(), call);
    if (latest != chain.rend()) chain.erase(std::next(latest).base());
    if (chain.empty()) Drop(go);
  }

  void Drop(Handle<GameObject> go) { chains.erase(go); }

  bool Has(Handle<GameObject> go) const { return go && chains.contains(go); }

  void Run(Handle<GameObject> go) const {
    if (!Has(go)) return;
    // A copy, since a callback may change the chain.
    for (const TouchEventDistrubtionCall& call : Chain(chains.at(go))) call(go);
  }

 private:
  using Chain = std::vector<TouchEventDistrubtionCall>;

  std::map<Handle<GameObject>, Chain> chains;
};

struct SharedState {
  Chains click, start, down, up;
  std::optional<Gesture> curTouch;
  bool isSpecialStatus = false;
  Handle<GameObject> specialObj;
};

SharedState& Shared() { return engine::Global<SharedState>(); }

/// Notes the first finger's event. False for any other finger.
bool Follow(const Gesture& gesture) {
  if (gesture.fingerIndex > 0) return false;
  Shared().curTouch = gesture;
  return true;
}

}  // namespace

void CEventTouchDistrubtion::OnCreate() { EndSpecialStatus(); }

void CEventTouchDistrubtion::OnFirstFrame() {
  RegisterStartEvent(Bind(this, &CEventTouchDistrubtion::On_TouchStart));
  RegisterDownEvent(Bind(this, &CEventTouchDistrubtion::On_TouchDown));
  RegisterUpEvent(Bind(this, &CEventTouchDistrubtion::On_TouchUp));
}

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

bool CEventTouchDistrubtion::HasAnyTouchUp() {
  const std::span<const engine::Touch> touches = Input::Touches();
  return !touches.empty() && touches.front().phase == engine::TouchPhase::Ended;
}

void CEventTouchDistrubtion::GetTouchPos(Vector2& pos) {
  const std::span<const engine::Touch> touches = Input::Touches();
  if (!touches.empty()) pos = touches.front().position;
}

void CEventTouchDistrubtion::On_TouchStart(const Gesture& gesture) {
  if (!Follow(gesture)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kPressReach);
  if (CanHandleTouch(touched)) Shared().start.Run(_current = touched);
}

void CEventTouchDistrubtion::On_TouchDown(const Gesture& gesture) {
  if (!Follow(gesture)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kPressReach);
  if (CanHandleTouch(touched)) Shared().down.Run(_current = touched);
}

void CEventTouchDistrubtion::On_TouchUp(const Gesture& gesture) {
  if (!Follow(gesture)) return;
  const Handle<GameObject> touched = Pick(gesture.position, kLiftReach);
  TouchSfx();
  if (!CanHandleTouch(touched)) return;
  if (touched == _current && gesture.actionTime < ControlConf::MaxDurationForTap) Shared().click.Run(touched);
  Shared().up.Run(touched);
}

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
  return obj && (!Shared().isSpecialStatus || obj == Shared().specialObj);
}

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

void CEventTouchDistrubtion::AddCamera(Handle<Camera> newCamera) {
  if (newCamera) _activeCameras.push_back(newCamera);
}

void CEventTouchDistrubtion::RemoveCamera(Handle<Camera> removeCamera) {
  const auto found = std::ranges::find(_activeCameras, removeCamera);
  if (found != _activeCameras.end()) _activeCameras.erase(found);
}

std::optional<Gesture> CEventTouchDistrubtion::CurTouch() { return Shared().curTouch; }

void CEventTouchDistrubtion::SetEnabled(bool v) { Gestures::SwitchOn(v); }

bool CEventTouchDistrubtion::IsEnable() { return Gestures::IsSwitchedOn(); }

void CEventTouchDistrubtion::RegisterClickEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Shared().click.Add(go, std::move(call));
}

void CEventTouchDistrubtion::RegisterStartEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Shared().start.Add(go, std::move(call));
}

void CEventTouchDistrubtion::RegisterDownEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Shared().down.Add(go, std::move(call));
}

void CEventTouchDistrubtion::RegisterUpEvent(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  Shared().up.Add(go, std::move(call));
}

bool CEventTouchDistrubtion::RegisterClickEventAtHead(Handle<GameObject> go, TouchEventDistrubtionCall call) {
  return Shared().click.AddAtHead(go, std::move(call));
}

void CEventTouchDistrubtion::UnRegisterClickEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Shared().click.Remove(go, call);
}

void CEventTouchDistrubtion::UnRegisterStartEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Shared().start.Remove(go, call);
}

void CEventTouchDistrubtion::UnRegisterDownEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Shared().down.Remove(go, call);
}

void CEventTouchDistrubtion::UnRegisterUpEvent(Handle<GameObject> go, const TouchEventDistrubtionCall& call) {
  Shared().up.Remove(go, call);
}

void CEventTouchDistrubtion::UnRegisterClickEvent(Handle<GameObject> go) { Shared().click.Drop(go); }
void CEventTouchDistrubtion::UnRegisterStartEvent(Handle<GameObject> go) { Shared().start.Drop(go); }
void CEventTouchDistrubtion::UnRegisterDownEvent(Handle<GameObject> go) { Shared().down.Drop(go); }
void CEventTouchDistrubtion::UnRegisterUpEvent(Handle<GameObject> go) { Shared().up.Drop(go); }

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
  if (target && (target->Tag().empty() || target->Tag() == UntaggedTag)) target->SetTag(DisableTouchEffectTag);
}

void CEventTouchDistrubtion::EnableTouchEffect(Handle<GameObject> target) {
  if (!IsTouchEffectEnabled(target)) target->SetTag(UntaggedTag);
}

bool CEventTouchDistrubtion::IsTouchEffectEnabled(Handle<GameObject> target) {
  return !target || target->Tag() != DisableTouchEffectTag;
}

bool CEventTouchDistrubtion::StartSpecialStatus(Handle<GameObject> specialObj) {
  if (!specialObj) return false;
  SharedState& shared = Shared();
  shared.isSpecialStatus = true;
  const bool isRegistered = shared.click.Has(specialObj) || shared.start.Has(specialObj) ||
                            shared.down.Has(specialObj) || shared.up.Has(specialObj);
  if (isRegistered) shared.specialObj = specialObj;
  return isRegistered;
}

bool CEventTouchDistrubtion::EndSpecialStatus() {
  Shared().isSpecialStatus = false;
  return std::exchange(Shared().specialObj, nullptr) != nullptr;
}

}  // namespace vorda
