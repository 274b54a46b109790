/*
 * Works out an actor's velocity from walking, knock-back, the forces of its move and gravity, and
 * moves its transform by it. `ApplyForces` has to run before `DoUpdatePhysicalState` in a frame,
 * as the second only uses the `Speed` that the first leaves. Walking and knock-back are kept in
 * separate vectors, so friction wears down only the knock-back. `IsGrounded` is more than a
 * question: it also lands a falling actor, and walking, friction and gravity all ask it.
 */
#include "battle/actors/physics_script.h"

#include <algorithm>
#include <cmath>
#include <glm/geometric.hpp>

#include "battle/actors/move_set.h"
#include "battle/actors/zaku.h"
#include "battle/content/character_config.h"
#include "battle/content/global_config.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "core/math/numerics.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
constexpr Vector3 kZero{0, 0, 0};
// Friction per unit of mass, in units per second squared.
constexpr float kFrictionPerMass = 40;
// Below this height an actor stands on the ground. It is a float: an actor at 0.01f is in the air.
constexpr float kGroundHeight = 0.01f;

float LengthSquared(const Vector3& v) { return glm::dot(v, v); }

bool IsUnitLength(const Vector3& direction) { return std::abs(LengthSquared(direction) - 1) <= 0.000001f; }
}  // namespace

Pulse::Pulse(int sf, int tf, AnimationCurve c, const Vector3& force)
    : curve(std::move(c)), startFrame(std::min(sf, tf)), totalFrame(tf), force(force) {}

// Started at 10 in a move of 30, frame 15 reads the curve at 5 / 20 = 0.25 and scales the whole
// force by that value.
Vector3 Pulse::GetPulse(int frame) const {
  const float span = static_cast<float>(totalFrame - startFrame);
  // A force cast at the move's last frame has no span: it stays at the curve's end.
  const float time = span > 0 ? static_cast<float>(frame - startFrame) / span : 1;
  return curve.Evaluate(time) * force;
}

void PhysicsScript::OnFirstFrame() {
  ResetWeight();
  gravity = FestraEngine::ConfigOrDefaults().gravity;
  animSpeed = 1;
}

// Looked up on first use. `IsForwarding`, `IsRunning` and `ScaleShadow` read `_zaku` directly, so
// they need an earlier call of this; `OnFirstFrame` makes one through `ResetWeight`.
Handle<Zaku> PhysicsScript::zaku() {
  if (!_zaku) _zaku = GetComponent<Zaku>();
  return _zaku;
}

void PhysicsScript::Move(Vector3 direction, float normalizedSpeed) {
  Zaku& actor = *zaku();
  // Display mode skips these checks. Elsewhere a refused walk also clears the old one, so an actor
  // that is rooted in mid-stride does not keep sliding.
  if (!actor.DisplayMode && !(IsGrounded() && !actor.isRooted() && actor.canMove(direction))) {
    moveForce = kZero;
    return;
  }
  if (!IsUnitLength(direction)) direction = glm::normalize(direction);
  actor.LocoCancel();
  actor.currentSubState = SubStates::Moving;
  const float speed = actor.unit()->Lookup("move_speed").ToFloat();
  moveForce = direction * speed * normalizedSpeed;
}

void PhysicsScript::StopMoving() {
  if (!IsGrounded()) return;
  Zaku& actor = *zaku();
  if (actor.currentSubState == SubStates::Moving) actor.currentSubState = SubStates::Resting;
  moveForce = kZero;
}

bool PhysicsScript::IsControledMoving() const { return LengthSquared(moveForce) > 0; }

bool PhysicsScript::IsForwarding() const { return moveForce.x * static_cast<float>(_zaku->mirror) > 0; }

bool PhysicsScript::IsRunning() const {
  const Handle<MoveSet> moveSet = _zaku->MoveSet();
  const float threshold =
      _zaku->thisInfo->physics.runningThrehold * (moveSet ? moveSet->locomotion_speed_multiplier : 1.0f);
  return LengthSquared(moveForce) > Numerics::SquareFloat(threshold);
}

void PhysicsScript::clearForces() {
  horizontalSpeed = kZero;
  verticalSpeed = 0;
}

void PhysicsScript::moveForceFlag(bool resetX, bool resetY) {
  for (AppliedForce* force : moveforcelist) {
    if (resetX) force->hEnable = false;
    if (resetY) force->vEnable = false;
  }
  std::erase_if(moveforcelist, [](const AppliedForce* force) { return !force->hEnable && !force->vEnable; });
}

void PhysicsScript::AddSelfForce(AppliedForce& force, float mirror, float multiplier, int currentFrame,
                                 int totalFrames) {
  force.hEnable = true;
  force.vEnable = true;
  moveForceFlag(force.resetPreviousHorizontal, force.resetPreviousVertical);
  force.actualForce = force.force * mirror * multiplier;
  if (force.useAppliedCurve && !force.pulse) {
    force.pulse = std::make_shared<Pulse>(currentFrame, totalFrames, force.appliedCurve, force.actualForce);
  }
  moveforcelist.push_back(&force);
}

// Cumulative pushes add up, and their y counts as energy. Otherwise the stronger push wins, flat
// and upward apart, and y is a speed: a flat push of 3 against a knock-back of 5 changes nothing.
void PhysicsScript::AddForce(const Vector3& push) {
  if (zaku()->isRooted()) return;
  if (_zaku->thisInfo->physics.cumulativeForce) {
    setHorizontalData(push.x, push.z);
    setVerticalData(push.y);
    return;
  }
  const Vector3 flat{push.x, 0, push.z};
  if (glm::length(flat) > glm::length(horizontalSpeed)) horizontalSpeed = flat;
  if (push.y > verticalSpeed) verticalSpeed = push.y;
}

void PhysicsScript::setHorizontalData(float xEnergy, float zEnergy) { horizontalSpeed += Vector3(xEnergy, 0, zEnergy); }

// Solves E = m * v * v / 2 for v: energy 8 at mass 4 adds sqrt(16 / 4) = 2. The root cannot take a
// negative value, so the sign is put back after it; `mass` must not be 0.
void PhysicsScript::setVerticalData(float yEnergy) {
  const float sign = yEnergy > 0 ? 1.0f : -1.0f;
  verticalSpeed += sign * std::sqrt(2 * std::abs(yEnergy) / mass);
}

void PhysicsScript::ResetWeight() { mass = zaku()->thisInfo->physics.weight; }

Vector3 PhysicsScript::SumSelfForces(MoveInfo* move) const {
  Vector3 sum = kZero;
  for (const AppliedForce* force : moveforcelist) {
    Vector3 value = force->actualForce;
    // The pulse already holds `actualForce`, so its value replaces the plain one. With no move
    // there is no frame to read the curve at, and the force is left out.
    if (force->useAppliedCurve) {
      if (!move || !force->pulse) continue;
      value = force->pulse->GetPulse(move->currentFrame);
    }
    sum += Vector3(force->hEnable ? value.x : 0, force->vEnable ? value.y : 0, force->hEnable ? value.z : 0);
  }
  return sum;
}

float PhysicsScript::Friction() {
  const float ground = mass * kFrictionPerMass;
  return IsGrounded() ? ground : ground * FestraEngine::ConfigOrDefaults().frictionFactor;
}

void PhysicsScript::ApplyForces(MoveInfo* move, float targetDeltaTime) {
  if (!GetGameObject()->IsActiveInHierarchy()) return;
  const Handle<Zaku> actor = zaku();
  // Rooting silences the move's forces without emptying their list, so they can act again once it
  // ends. Knock-back and gravity go on.
  if (actor && actor->isRooted()) {
    selfAppliedForce = kZero;
    moveForce = kZero;
  } else {
    selfAppliedForce = SumSelfForces(move);
  }
  horizontalSpeed.y = 0;
  const float friction = Friction();
  Speed = kZero;
  if (LengthSquared(horizontalSpeed) > 0) {
    const float length = glm::length(horizontalSpeed);
    // Friction 40 over 0.05 s takes 2 off a speed of 5, a factor of 3 / 5. The floor of 0 keeps
    // friction from pushing the actor backwards.
    horizontalSpeed *= std::max(0.0f, length - friction * targetDeltaTime) / length;
    horizontalSpeed.y = 0;
    Speed += horizontalSpeed;
  }
  if (LengthSquared(moveForce) > 0) {
    moveForce.y = 0;
    Speed += moveForce * animSpeed * FestraEngine::GetMoveSpeedScale(*zaku());
  }
  Speed += selfAppliedForce * animSpeed;
  // At `animSpeed` 0 gravity adds nothing and the line below moves nothing, so a frozen actor
  // hangs in the air and later falls on at its old speed.
  if (!IsGrounded()) verticalSpeed -= gravity * targetDeltaTime * animSpeed;
  Speed += Vector3(0, verticalSpeed * animSpeed, 0);
}

void PhysicsScript::DoUpdatePhysicalState(float targetDeltaTime) {
  Speed.z = 0;
  const Vector3 motion = FestraEngine::CheckMotion(*zaku(), Speed * targetDeltaTime);
  const Handle<Transform> body = GetTransform();
  body->SetPosition(body->Position() + motion);
  const Zaku& actor = *zaku();
  if (actor.character) {
    const Handle<Transform> figure = actor.character->GetTransform();
    const Vector3 local = figure->LocalPosition();
    figure->SetLocalPosition({local.x, 0, local.z});
  }
  ScaleShadow();
}

void PhysicsScript::ScaleShadow() {
  const Zaku& actor = *_zaku;
  if (!actor.blobShadow || !actor.BodyDown) return;
  const float height = actor.BodyDown->Position().y;
  // Shrinks with the height of `BodyDown`: 1 at height 0, and 1 / (10 * 0.3 + 1) = 0.25 at height
  // 10.
  actor.blobShadow->GetTransform()->SetLocalScale(Vector3(1, 1, 1) * (1 / (std::abs(height) * 0.3f + 1)));
}

bool PhysicsScript::IsGrounded() {
  const bool grounded = static_cast<double>(GetTransform()->Position().y) < static_cast<double>(kGroundHeight);
  // Only a falling actor is landed. One just launched is still below the limit with a rising
  // speed, and clearing that would stop it from leaving the ground.
  if (grounded && verticalSpeed < 0) ForceGrounded();
  return grounded;
}

void PhysicsScript::ForceGrounded() {
  verticalSpeed = 0;
  moveForceFlag(false, true);
  const Handle<Transform> body = GetTransform();
  const Vector3 position = body->Position();
  body->SetPosition({position.x, 0, position.z});
}

void PhysicsScript::Transport(const Vector3& tp) { GetTransform()->SetPosition(tp); }

void PhysicsScript::Transport(const Vector3& tp, const Quaternion& rotation) {
  Transport(tp);
  faceDirectionImmediate(rotation);
}

// Empty, so `Transport` with a rotation only moves the actor.
void PhysicsScript::faceDirectionImmediate(const Quaternion&) {}

}  // namespace vorda
