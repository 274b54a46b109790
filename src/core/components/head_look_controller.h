#pragma once

#include <vector>

#include "core/components/attach_type.h"
#include "engine/scene/game_object.h"

namespace vorda {

/// A chain of bones, from `firstTransform` down to `lastTransform`, that shares a turn. Angles are in degrees.
struct BendingSegment {
  AttachType bodyPart = AttachType::Origin;
  Handle<Transform> firstTransform;
  Handle<Transform> lastTransform;
  /// The chain does not turn for a target within this angle,
  float thresholdAngleDifference = 0;
  /// takes this share of what is beyond it,
  float bendingMultiplier = 0.6f;
  /// lags behind the target by no more than this,
  float maxAngleDifference = 30;
  /// and never turns further than this.
  float maxBendingAngle = 80;
  /// How quickly it follows, per second.
  float responsiveness = 5;

  // The state of the bending. A template may fill it like the settings; the turn goes on from the angles it gives,
  // and the rest is measured again on the first frame.
  /// The present turn, sideways and upward.
  float angleH = 0;
  float angleV = 0;
  /// The chain's up direction in the world, as it last bent.
  Vector3 dirUp{0};
  /// The chain's directions at rest, as its parent sees them.
  Vector3 referenceLookDir{0};
  Vector3 referenceUpDir{0};
  /// The bones from the first to the last.
  int chainLength = 0;
  /// The local rotations at rest, from the last bone up.
  std::vector<Quaternion> origRotations;
};

/// A joint below a bending chain, such as a shoulder, that should not turn all the way with it.
struct NonAffectedJoints {
  AttachType bodyPart = AttachType::Origin;
  Handle<Transform> joint;
  /// 0 keeps the joint's direction, 1 leaves it bent.
  float effect = 0;
};

/// Bends chains of bones from their rest pose towards a point. At rest the object looks along its z axis.
class HeadLookController : public Component {
 public:
  std::vector<BendingSegment> segments;
  std::vector<NonAffectedJoints> nonAffectedJoints;
  /// In the world.
  Vector3 target{0};

 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;
};

}  // namespace vorda
