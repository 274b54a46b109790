// How an actor moves on the battle plane: walking, knock-back, the forces of its moves, gravity and friction.
#pragma once

#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/object/math.h"
#include "engine/scene/component.h"

namespace vorda {

class AppliedForce;
class MoveInfo;
class Zaku;

/// A move's force shaped by a curve over the frames from its start to the move's end.
class Pulse {
 public:
  Pulse(int sf, int tf, AnimationCurve c, const Vector3& force);

  Vector3 GetPulse(int frame) const;

  AnimationCurve curve;
  /// Never above `totalFrame`.
  int startFrame = 0;
  int totalFrame = 0;
  /// Already turned to the actor's facing and scaled.
  Vector3 force{0, 0, 0};
};

/// The movement of one actor. x runs along the field and y is the height above the ground at 0; the actor never
/// leaves its plane. Each frame `ApplyForces` works out the velocity and `DoUpdatePhysicalState` moves by it.
class PhysicsScript : public engine::Component {
 public:
  /// Walks in `direction`, when the actor may.
  void Move(Vector3 direction, float normalizedSpeed);
  /// Stops walking; only on the ground.
  void StopMoving();
  bool IsControledMoving() const;
  /// Walking the way the actor faces.
  bool IsForwarding() const;
  bool IsRunning() const;
  Vector3 InstantaneousForce() const { return moveForce + horizontalSpeed + selfAppliedForce; }
  /// Drops the knock-back and the vertical speed; the move's forces stay.
  void clearForces();

  /// Disables the horizontal or vertical parts of the move's forces, and drops those left with neither.
  void moveForceFlag(bool resetX, bool resetY);
  /// A force of the running move from its casting frame on.
  void AddSelfForce(AppliedForce& force, float mirror, float multiplier, int currentFrame, int totalFrames);
  /// A knock-back push. Ignored while rooted.
  void AddForce(const Vector3& push);
  void setHorizontalData(float xEnergy, float zEnergy);
  /// An energy, turned into a velocity by the mass.
  void setVerticalData(float yEnergy);

  /// Scales all but the knock-back: 0 freezes the actor.
  void SetFreezeMagnibute(float speed) { animSpeed = speed; }
  void ResetFreezeMagnibute() { animSpeed = 1; }
  void ApplyNewWeight(float newWeight) { mass = newWeight; }
  void ResetWeight();

  /// Works out `Speed` for this frame.
  void ApplyForces(MoveInfo* move, float targetDeltaTime);
  /// Moves the actor by `Speed`.
  void DoUpdatePhysicalState(float targetDeltaTime);
  /// Below 0.01; lands a falling actor on the way.
  bool IsGrounded();
  void ForceGrounded();

  void Transport(const Vector3& tp);
  void Transport(const Vector3& tp, const Quaternion& rotation);
  /// Actors do not turn.
  void faceDirectionImmediate(const Quaternion& rotation);
  /// Drops the move's forces when it ends.
  void KillCurrentMove() { moveforcelist.clear(); }

  Handle<Zaku> zaku();

  TRANSIENT Vector3 moveForce{0, 0, 0};
  TRANSIENT Vector3 horizontalSpeed{0, 0, 0};
  TRANSIENT float verticalSpeed = 0;
  TRANSIENT float mass = 1;
  /// The battle's, taken at start.
  TRANSIENT float gravity = 10;
  TRANSIENT Vector3 selfAppliedForce{0, 0, 0};
  TRANSIENT Vector3 Speed{0, 0, 0};
  TRANSIENT float animSpeed = 1;

 protected:
  void OnFirstFrame() override;

 private:
  Vector3 SumSelfForces(MoveInfo* move) const;
  float Friction();
  void ScaleShadow();

  TRANSIENT Handle<Zaku> _zaku;
  /// The forces of the running move, owned by its instance, in the order they were added.
  std::vector<AppliedForce*> moveforcelist;
};

}  // namespace vorda
