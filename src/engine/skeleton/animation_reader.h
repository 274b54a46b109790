#pragma once

#include <string_view>

#include "engine/skeleton/skeleton_data.h"

namespace engine {

/// Reads one animation of a rig for the bones and slots of `skeleton`. See docs/animation.md.
AnimationPtr ReadAnimation(const SkeletonData& skeleton, std::string_view name, const Data& source);

}  // namespace engine
