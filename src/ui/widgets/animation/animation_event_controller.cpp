/*
 * Ties callbacks to moments in animator states by polling: each frame the check reads the current
 * state and runs the listeners whose time has passed. `Play` and the check share the tracked state
 * name, and the check also picks up a watched state entered without `Play`. Clip events bypass
 * both and go straight to a signal.
 */
#include "ui/widgets/animation/animation_event_controller.h"

#include "engine/anim/animator.h"

namespace vorda {

void AnimationEventController::OnCreate() { _anim = GetComponent<Animator>(); }

// A view may play an object that has not been active yet, before the component is made.
Handle<Animator> AnimationEventController::Anim() const { return _anim ? _anim : GetComponent<Animator>(); }

void AnimationEventController::Play(const std::string& stateName, float ntime) {
  Anim()->SetEnabled(true);
  Anim()->Play(stateName, 0, ntime);
  _curStateName = stateName;
  if (const auto listened = _events.find(stateName); listened != _events.end()) {
    for (EventListener& listener : listened->second) listener.Reset();
  }
}

void AnimationEventController::SetBool(const std::string& name, bool value) { Anim()->SetBool(name, value); }

void AnimationEventController::SetFloat(const std::string& name, float value) { Anim()->SetFloat(name, value); }

void AnimationEventController::AddFrameEvent(const std::string& stateName, float time, Action<> call) {
  _events[stateName].push_back({time, std::move(call)});
}

void AnimationEventController::AddAnimationClipEvent(OnAnimationClipEvent call) {
  _animationListender.Add(std::move(call));
}

void AnimationEventController::ClearAnimationClipEvent() { _animationListender.Clear(); }

void AnimationEventController::OnReceiveAnimtionClipEvent(int eventTag) { _animationListender(eventTag); }

void AnimationEventController::EventListener::Excute() {
  // Copied because the callback may add a listener to the same state, which can reallocate the
  // vector and destroy this object. No member may be used after the call.
  const Action<> call = Call;
  _isExcuted = true;
  call();
}

void AnimationEventController::OnFirstFrame() { CheckFrameEvents(); }

void AnimationEventController::OnFrame() { CheckFrameEvents(); }

void AnimationEventController::CheckFrameEvents() {
  if (!Anim() || !Anim()->Controller()) return;
  const engine::AnimatorStateInfo state = Anim()->CurrentState();
  // A change of state is only recorded, so its listeners wait for the next check. Listeners that
  // have already run are not reset here.
  if (_curStateName.empty() || _curStateName != state.name) {
    _curStateName = _events.contains(state.name) ? state.name : "";
    return;
  }
  const auto watched = _events.find(_curStateName);
  if (watched == _events.end()) return;

  // By index, as a listener may add another.
  std::vector<EventListener>& listeners = watched->second;
  for (size_t i = 0; i < listeners.size(); ++i) {
    // Strictly past: a listener at 0.5 is still waiting at 0.5 and runs at 0.6.
    if (listeners[i].FrameTime < state.normalizedTime && !listeners[i]._isExcuted) listeners[i].Excute();
  }
}

}  // namespace vorda
