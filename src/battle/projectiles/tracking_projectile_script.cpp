/*
 * Flies one shot at a single unit picked when the shot is loaded. `LoadConfig` picks the start and
 * the target, `KickStart` launches only if both were found, and `DoSomeUpdate` then steps the
 * flight until a strike ends it. Each step tests for a strike, moves, turns and reads the next
 * speed, so a new heading or speed first counts in the following step.
 */
#include "battle/projectiles/tracking_projectile_script.h"

#include <cmath>
#include <glm/geometric.hpp>
#include <numbers>

#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
// Within this squared distance of its target's point, it strikes.
constexpr float kStrikeDistanceSquared = 0.1f;

/// `from` turned toward `to` by at most `maxRadians`, keeping its length.
Vector3 RotateTowards(const Vector3& from, const Vector3& to, float maxRadians) {
  const float length = glm::length(from);
  // A zero vector has no heading: `atan2(0, 0)` gives 0, which would pull the shot toward +x.
  if (length <= 0 || glm::dot(to, to) <= 0) return from;
  const float current = std::atan2(from.y, from.x);
  const float wanted = std::atan2(to.y, to.x);
  // `remainder` picks the shorter way round. From 170 to -170 degrees the plain difference is
  // -340, which becomes +20, so a limit of 5 degrees turns the shot to 175.
  float delta = std::remainder(wanted - current, 2 * std::numbers::pi_v<float>);
  delta = std::clamp(delta, -maxRadians, maxRadians);
  const float angle = current + delta;
  return {std::cos(angle) * length, std::sin(angle) * length, 0};
}
}  // namespace

void TrackingProjectileScript::LoadConfig(Handle<Zaku> owner, Handle<TrackingProjectileData> lp,
                                          Handle<MoveInfo> move) {
  _owner = owner;
  _projectileInfo = lp;
  _motion = &lp->motion;
  _moveInfo = move;
  const TrackingMotion& motion = *_motion;
  ChooseStart(*owner, motion);
  // The choice of start and target both read `_context`, so it must be set before this call. Only
  // the first unit found is followed.
  const ParamsBuffer<Handle<Zaku>> targets = motion.target.GetTargets(*owner, _context);
  if (targets.Length() > 0) {
    _target = targets[0];
    _targetTrans = _target->GetAttachTransform(motion.targetAttach);
    _hasTarget = true;
  }
  Vector3 direction = motion.initDirection;
  // With a mirror of -1, an initial direction of (0.6, 0.8) becomes (-0.6, 0.8).
  direction.x *= static_cast<float>(owner->mirror);
  _direction = glm::normalize(direction);
  _direction.z = 0;
  // Degrees become radians here, and each step scales them by its frame time: 90 gives about 1.57,
  // or 9 degrees in a step of 0.1.
  _maxRadiusSpeed = motion.MaxAngularVelocity / 180 * std::numbers::pi_v<float>;
  _starttime = 0;
}

bool TrackingProjectileScript::KickStart(Handle<Zaku>) {
  // Refusing before `Launch` means that a shot which cannot fly never takes hold of the move.
  if (!_hasSource || !_hasTarget) return false;
  Launch(*_projectileInfo, Quaternion(1, 0, 0, 0));
  _currentSpeed = _motion->EvalSpeed(0);
  return true;
}

void TrackingProjectileScript::DoSomeUpdate(float dt) {
  if (_hasFinished) return;
  TestCollision(_currentSpeed * dt);
  if (_hasFinished) {
    // Pairs with the hold taken in `Launch`. The early return above keeps later updates from
    // releasing the move twice.
    _moveInfo->Release();
    return;
  }
  _direction.z = 0;
  const Handle<Transform> body = GetTransform();
  // The speed is a distance per step, whatever the frame's time. A stopped main time line (the pause) holds the
  // flight: a step each frame would fly on, and strike, while the battle is paused.
  if (dt > 0) body->SetPosition(body->Position() + _direction * _currentSpeed);
  if (_targetTrans) {
    const Vector3 toTarget = _targetTrans->Position() - body->Position();
    _direction = RotateTowards(_direction, {toTarget.x, toTarget.y, 0}, _maxRadiusSpeed * dt);
  }
  if (!_motion->lockProjectileRotation) {
    body->SetEulerAngles({0, 0, std::atan2(_direction.y, _direction.x) * 57.29578f});
  }
  _starttime += dt;
  _currentSpeed = _motion->EvalSpeed(_starttime);
}

void TrackingProjectileScript::TestCollision(float) {
  if (_hasFinished || !_targetTrans || !_target) return;
  const Vector3 offset = _targetTrans->Position() - GetTransform()->Position();
  // The limit is squared, so the reach is about 0.32: an offset of (0.2, 0.2, 0) gives 0.08 and
  // strikes, while (0.3, 0.2, 0) gives 0.13 and does not. A target that cannot be hit now leaves
  // the shot flying, to be tested again next step.
  if (glm::dot(offset, offset) < kStrikeDistanceSquared && _thisHit->IsHittable(_target)) {
    OnCollision(*_target, _targetTrans->Position());
    _hasFinished = true;
  }
}

void TrackingProjectileScript::OnCollision(Zaku& enemy, const Vector3& ret) {
  Strike(*_projectileInfo, enemy, ret, true, true);
}

void TrackingProjectileScript::EndBattle() {
  ProjectileScript::EndBattle();
  _target = nullptr;
  _projectileInfo = nullptr;
  // `_motion` points into the record held by `_projectileInfo`, so the two are dropped together.
  _motion = nullptr;
  _currentSpeed = 0;
  _direction = {1, 0, 0};
  _maxRadiusSpeed = 0;
}

Handle<GameObject> TrackingProjectileScript::KickParticle(ProjectileParticleType t, Vector3 initPosition,
                                                          Quaternion initRotation, bool once) {
  return KickParticleOf(*_projectileInfo, t, initPosition, initRotation, once);
}

}  // namespace vorda
