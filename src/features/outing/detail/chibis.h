// What commands an outing's chibi: the tree "AI/OllaSD", the agent that writes its commands, and the animation
// controller through which the tree walks and plays.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

class SDOllaAgent;
class SDSpineAnimationController;

namespace outing {

/// The chibis walk and play through these names.
inline constexpr char kIdle[] = "B_idle01";
inline constexpr char kWalk[] = "B_walk";

/// Gives the figure the outing's tree, resting in `idle`, walking in `walk` at `speed`, and its agent. The tree waits
/// until it is started.
Handle<SDOllaAgent> GiveAgent(Handle<GameObject> figure, const std::string& idle, const std::string& walk = kWalk,
                              float speed = 1);
/// Gives the figure a controller that rests in `idle`, walks in `walk`, and plays the walk at its own pace at `pace`.
Handle<SDSpineAnimationController> GiveController(Handle<GameObject> figure, const std::string& idle,
                                                  const std::string& walk, float pace);

}  // namespace outing
}  // namespace vorda
