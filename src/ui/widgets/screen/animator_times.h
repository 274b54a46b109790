// How long an animator's clips run, for screens that wait for one to end.
#pragma once

#include <string_view>

#include "engine/object/handle.h"

namespace engine {
class Animator;
}  // namespace engine

namespace vorda::UtilGame {

/// The length in seconds of the clip that the first layer plays; 0 when none plays.
float GetAnimatorTime(Handle<engine::Animator> animator);
/// The length in seconds of the controller's clip of that name; 0 when it has none.
float GetAnimatorTime(Handle<engine::Animator> animator, std::string_view name);
/// How far the first layer's current state has come, 1 being one pass, when it has that name; 0 otherwise.
float GetAnimatorPlayTime(Handle<engine::Animator> animator, std::string_view name);

}  // namespace vorda::UtilGame
