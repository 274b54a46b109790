/*
 * On each late frame, carries a bone's position from skeleton space through the renderer's
 * transform and moves the object there, with `FindBone` as the one step that the two classes do
 * differently.
 */
#include "engine/skeleton/bone_follower.h"

#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {

bool BoneFollower::Follow() {
  const auto skeleton = skeletonRenderer ? skeletonRenderer->GetSkeleton() : nullptr;
  const Bone* bone = skeleton ? FindBone(*skeleton) : nullptr;
  if (!bone) return false;

  const Handle<Transform> space = skeletonRenderer->GetTransform();
  const Vector2 position = space->TransformPoint({bone->WorldPosition(), 0});
  GetTransform()->SetPosition({position, GetTransform()->Position().z});
  if (followRotation) {
    // The direction is taken between two transformed points, so flips and parent rotations count:
    // a bone whose x axis ends up along (0, 2) gives 90 degrees.
    const Vector2 along = Vector2(space->TransformPoint({bone->LocalToWorld({1, 0}), 0})) - position;
    GetTransform()->SetRotation(FromEuler({0, 0, glm::degrees(std::atan2(along.y, along.x))}));
  }
  return true;
}

const Bone* BoneFollower::FindBone(Skeleton& skeleton) const { return skeleton.FindBone(boneName); }

void BoneFollower::OnLateFrame() { Follow(); }

const Bone* SlotFollower::FindBone(Skeleton& skeleton) const {
  const Slot* slot = skeleton.FindSlot(slotName);
  return slot ? &skeleton.Bones()[slot->data->boneIndex] : nullptr;
}

}  // namespace engine
