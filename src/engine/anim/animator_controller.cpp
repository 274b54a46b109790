/*
 * Prepares a controller after loading and looks up its layers and clips. Loading puts the
 * separately written states in front as layer 0, checks the names that states refer to, and makes
 * a clip for each state that has none. Animators rely on this: they enter state 0 of each layer
 * and follow transitions without checking again.
 */
#include "engine/anim/animator_controller.h"

#include <fmt/format.h>

#include <algorithm>

namespace engine {

void AnimatorController::OnAfterLoad() {
  // Layers written out in the data move up by one, so the first of them becomes layer 1. The
  // exchange empties `states`, so they are not inserted twice.
  if (!states.empty()) layers.insert(layers.begin(), {std::exchange(states, {})});
  if (layers.empty()) throw DataError("an animator controller needs states");

  for (AnimatorLayer& layer : layers) {
    if (layer.states.empty()) throw DataError("a layer needs states");
    for (AnimatorState& state : layer.states) {
      Check(layer, state);
      // Only the `Motion` part of the state goes into the clip, and `ownClips` keeps that clip for
      // the controller.
      if (!state.clip) state.clip = ownClips.emplace_back(MakeOwned<AnimationClip>(state.name, state));
    }
  }
}

void AnimatorController::Check(const AnimatorLayer& layer, const AnimatorState& state) const {
  const auto require = [&](bool exists, std::string_view kind, const std::string& name) {
    if (!exists) throw DataError(fmt::format("state \"{}\": there is no {} \"{}\"", state.name, kind, name));
  };
  require(state.speedParameter.empty() || floats.contains(state.speedParameter), "float", state.speedParameter);
  for (const AnimatorTransition& transition : state.transitions) {
    // A transition cannot leave its layer, so the target is sought there, while parameters belong
    // to the whole controller.
    require(std::ranges::count(layer.states, transition.to, &AnimatorState::name) > 0, "state", transition.to);
    for (const std::string& flag : {transition.when, transition.unless}) {
      require(flag.empty() || flags.contains(flag), "flag", flag);
    }
  }
}

int AnimatorController::LayerCount() const { return static_cast<int>(layers.size()); }

const AnimatorLayer& AnimatorController::Layer(int index) const { return layers.at(index); }

Handle<AnimationClip> AnimatorController::FindClip(std::string_view name) const {
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip && state.clip->ClipName() == name) return state.clip;
    }
  }
  return nullptr;
}

Handle<AnimationClip> AnimatorController::FirstClip() const {
  for (const AnimatorLayer& layer : layers) {
    for (const AnimatorState& state : layer.states) {
      if (state.clip) return state.clip;
    }
  }
  return nullptr;
}

}  // namespace engine
