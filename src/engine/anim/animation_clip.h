#pragma once

#include <string_view>

#include "engine/anim/motion.h"
#include "engine/object/asset.h"

namespace engine {

class GameObject;

/// A motion as an asset. One without tracks stands for the skeleton's animation of its name; see `Animator::Pose`.
class AnimationClip : public Asset, public Motion {
 public:
  AnimationClip() = default;
  AnimationClip(std::string name, Motion motion);

  /// The asset's name without its folders.
  std::string_view ClipName() const;

  /// Poses `root` as at that time, in seconds, without an animator and without raising events.
  void Sample(Handle<GameObject> root, float time) const;
};

}  // namespace engine

namespace vorda {
using engine::AnimationClip;
}
