#pragma once

#include <string>

#include "engine/skeleton/skeleton_renderer.h"

namespace engine {

/// Keeps its object on a bone of a scene skeleton, in x and y.
class BoneFollower : public Component {
 public:
  /// Moves to the bone at once. False when there is no such skeleton or bone.
  bool Follow();

  Handle<SkeletonRenderer> skeletonRenderer;
  std::string boneName;
  bool followRotation = false;

 protected:
  UNREFLECTED virtual const Bone* FindBone(Skeleton& skeleton) const;

 private:
  void OnLateFrame() override;
};

/// Follows the bone that carries a slot, in place of the one that `boneName` names.
class SlotFollower : public BoneFollower {
 public:
  std::string slotName;

 protected:
  UNREFLECTED const Bone* FindBone(Skeleton& skeleton) const override;
};

}  // namespace engine
