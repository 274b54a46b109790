#include "ui/framework/bridges/cb_bridge_spine.h"

#include "engine/skeleton/animation_state.h"
#include "engine/skeleton/skeleton_component.h"

namespace vorda {

CBBridgeSpine::CBBridgeSpine(std::string controlName) : CBView(std::move(controlName)) {}

void CBBridgeSpine::Play(const std::string& animationName, bool loop) {
  skAnimation->GetState()->SetAnimation(0, animationName, loop);
}

void CBBridgeSpine::AddAnimationEvent(const std::string& animationName, const std::string& eventName,
                                      Action<> callback) {
  eventMap[{animationName, eventName}].Add(std::move(callback));
}

void CBBridgeSpine::OnReady() {
  skAnimation = Source()->GetComponent<engine::SkeletonComponent>();
  const auto state = skAnimation->GetState();
  if (!state) throw engine::NullError(Name() + " has no skeleton data");
  state->fired.Add(Bind(this, &CBBridgeSpine::OnAnimationEvent));
}

void CBBridgeSpine::OnAnimationEvent(engine::TrackEntry& entry, const engine::SkeletonEvent& event) {
  const auto found = eventMap.find({entry.AnimationName(), event.name});
  if (found != eventMap.end()) found->second();
}

}  // namespace vorda
