/*
 * Bends bone chains towards a world point, starting from a rest pose measured on the first frame.
 * In the late step the joints' directions are noted first, then each segment is reset and bent,
 * and last the joints are turned back by their share. The two angles of a segment carry over
 * between frames, which makes the turn gradual.
 */
#include "core/components/head_look_controller.h"

#include <algorithm>
#include <cmath>

#include "engine/object/time.h"

namespace vorda {
namespace {

constexpr Quaternion kNoTurn{1, 0, 0, 0};

/// From the last bone up to the first.
std::vector<Handle<Transform>> Chain(const BendingSegment& segment) {
  std::vector<Handle<Transform>> bones;
  // Ends at the root if firstTransform is not an ancestor of lastTransform.
  for (Handle<Transform> bone = segment.lastTransform; bone; bone = bone->Parent()) {
    bones.push_back(bone);
    if (bone == segment.firstTransform) break;
  }
  return bones;
}

Quaternion ParentRotation(const BendingSegment& segment) {
  const Handle<Transform> parent = segment.firstTransform->Parent();
  return parent ? parent->Rotation() : kNoTurn;
}

void RestorePose(const BendingSegment& segment) {
  const std::vector<Handle<Transform>> bones = Chain(segment);
  for (size_t i = 0; i < std::min(bones.size(), segment.origRotations.size()); ++i) {
    bones[i]->SetLocalRotation(segment.origRotations[i]);
  }
}

/// Moves one of the segment's angles towards its share of the angle to the target.
void Follow(const BendingSegment& segment, float radiansToTarget, float& angle) {
  const float toTarget = std::abs(glm::degrees(radiansToTarget));
  const float share = std::max(toTarget - segment.thresholdAngleDifference, 0.0f) * segment.bendingMultiplier;
  // With the default settings, 50 degrees to the target gives a share of 30 and a lag limit of 20,
  // so 30 is wanted; at 120 degrees they are 72 and 90, and the cap makes it 80.
  const float wanted = std::min(std::max(share, toTarget - segment.maxAngleDifference), segment.maxBendingAngle);
  angle = engine::Lerp(angle, std::copysign(wanted, radiansToTarget), engine::Time::Delta() * segment.responsiveness);
}

void Bend(BendingSegment& segment, Vector3 target) {
  const Vector3 ahead = ParentRotation(segment) * segment.referenceLookDir;
  segment.dirUp = ParentRotation(segment) * segment.referenceUpDir;
  const Vector3 up = segment.dirUp;
  const Vector3 side = glm::cross(up, ahead);
  const Vector3 toTarget = target - segment.lastTransform->Position();
  const Vector2 level(glm::dot(toTarget, ahead), glm::dot(toTarget, side));
  Follow(segment, std::atan2(level.y, level.x), segment.angleH);
  Follow(segment, std::atan2(glm::dot(toTarget, up), glm::length(level)), segment.angleV);

  const std::vector<Handle<Transform>> bones = Chain(segment);
  // A positive turn about side would tip the chain down, hence the minus on the upward angle.
  const Quaternion turn =
      glm::angleAxis(glm::radians(segment.angleH), up) * glm::angleAxis(glm::radians(-segment.angleV), side);
  // Each bone also carries the turns of those above it, so three bones sharing 30 degrees take 10
  // each and the last ends up turned by 30.
  const Quaternion turnPerBone = glm::slerp(kNoTurn, turn, 1.0f / static_cast<float>(bones.size()));
  for (const Handle<Transform>& bone : bones) bone->SetRotation(turnPerBone * bone->Rotation());
}

Vector3 DirectionOf(Handle<Transform> joint) { return glm::normalize(joint->Child(0)->Position() - joint->Position()); }

}  // namespace

void HeadLookController::OnFirstFrame() {
  for (BendingSegment& segment : segments) {
    // Held relative to the parent, so Bend can find the rest direction in the world again however
    // the parent has turned since.
    const Quaternion rest = glm::inverse(ParentRotation(segment)) * GetTransform()->Rotation();
    segment.referenceLookDir = rest * Vector3(0, 0, 1);
    segment.referenceUpDir = rest * Vector3(0, 1, 0);
    const std::vector<Handle<Transform>> bones = Chain(segment);
    segment.chainLength = static_cast<int>(bones.size());
    segment.origRotations.clear();
    for (const Handle<Transform>& bone : bones) segment.origRotations.push_back(bone->LocalRotation());
  }
}

void HeadLookController::OnLateFrame() {
  std::vector<Vector3> directionsBefore;
  // Has to precede the bending, which carries these joints along and would hide where they
  // pointed.
  for (const NonAffectedJoints& entry : nonAffectedJoints) directionsBefore.push_back(DirectionOf(entry.joint));

  for (BendingSegment& segment : segments) {
    RestorePose(segment);
    Bend(segment, target);
  }

  for (size_t i = 0; i < nonAffectedJoints.size(); ++i) {
    const auto& [bodyPart, joint, effect] = nonAffectedJoints[i];
    // The shortest turn from the bent direction to the earlier one; an effect of 0.25 undoes three
    // quarters of it.
    const Quaternion allTheWayBack(DirectionOf(joint), directionsBefore[i]);
    joint->SetRotation(glm::slerp(allTheWayBack, kNoTurn, effect) * joint->Rotation());
  }
}

}  // namespace vorda
