/*
 * Plays animations on the object's skeleton and passes its events on to callbacks. OnReady puts a
 * single listener on the animation state, which looks each event up in `_eventMap`. Play needs
 * OnReady to have run, but callbacks may be added earlier, as that only fills the map.
 */
#include "ui/framework/bridges/cb_bridge_spine.h"

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"

namespace vorda {

CBBridgeSpine::CBBridgeSpine(std::string controlName) : CBView(std::move(controlName)) {}

void CBBridgeSpine::Play(const std::string& animationName, bool loop) {
  _skAnimation->GetState()->SetAnimation(0, animationName, loop);
}

void CBBridgeSpine::AddAnimationEvent(const std::string& animationName, const std::string& eventName,
                                      Action<> callback) {
  // Missing levels of the map are created here. Further callbacks for the same pair join the same
  // signal.
  _eventMap[animationName][eventName].Add(std::move(callback));
}

void CBBridgeSpine::OnReady() {
  CBView::OnReady();
  _skAnimation = Source()->GetComponent<engine::SkeletonComponent>();
  const auto state = _skAnimation->GetState();
  if (!state) throw engine::NullError(Name() + " has no skeleton data");
  state->fired.Add(Bind(this, &CBBridgeSpine::OnAnimationEvent));
}

void CBBridgeSpine::OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  // Uses `find` and not `[]`, so that events nobody listens for add no empty entries.
  const auto animation = _eventMap.find(entry.AnimationName());
  if (animation == _eventMap.end()) return;
  const auto found = animation->second.find(event.name);
  if (found != animation->second.end()) found->second();
}

}  // namespace vorda
