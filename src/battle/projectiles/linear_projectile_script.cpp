/*
 * Flies a projectile along a path fixed at launch, either straight for a set time or on an arc to
 * a point. `LoadConfig` works out the velocity and limits, `KickStart` launches or refuses, and
 * each `DoSomeUpdate` tests for strikes and then places the body from the total flight time rather
 * than by adding to its last position. A flight ends through `Finish` when a contact removes it,
 * without end events, or through `OnEnd` when its path runs out. Both give back the move info that
 * the launch retained.
 */
#include "battle/projectiles/linear_projectile_script.h"

#include <cmath>
#include <glm/geometric.hpp>

#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/units/targetable.h"
#include "engine/scene/transform.h"

namespace vorda {

namespace {
// A linear flight's standard speed is a distance per sixtieth of a second.
constexpr float kStandardStep = 0.016666668f;

/// The turn about the battle's depth axis that takes `from` onto `to`.
Quaternion TurnOnto(Vector3 from, Vector3 to) {
  // The difference of the two angles in the x-y plane; z plays no part. From (1, 0) onto (0, 1) it
  // is 90 - 0 = 90 degrees.
  return glm::angleAxis(std::atan2(to.y, to.x) - std::atan2(from.y, from.x), Vector3(0, 0, 1));
}
}  // namespace

void LinearProjectileScript::LoadConfig(Handle<Zaku> owner, Handle<LinearProjectileData> lp, Handle<MoveInfo> move) {
  _owner = owner;
  _projectileInfo = lp;
  // Points into the record instead of copying it, so `EndBattle` drops both together.
  _motion = &lp->motion;
  _moveInfo = move;
  const ProjectileMotionControl& motion = *_motion;
  ChooseStart(*owner, motion);
  if (motion.motionType == MotionType::Duration) {
    _gravity = 0;
    Vector3 direction = motion.initDirection;
    direction.x *= static_cast<float>(owner->mirror);
    _velocity = glm::normalize(direction);
    _totalDuration = motion.duration;
    _hasTarget = true;
  } else {
    // A gravity of 20 in the data is kept as -20, a downward acceleration; `CaculateVelocity`
    // turns the sign back for its square roots.
    _gravity = -(motion.overrideGravity ? motion.gravity : FestraEngine::ConfigOrDefaults().bulletGravity);
    _maxHeight = motion.maxHeight;
    const ParamsBuffer<Handle<Zaku>> units = motion.target.GetTargets(*owner, _context);
    if (units.Length() > 0) {
      _endPos = GetPos(*units[0], motion.targetAttach, motion.targetOffset);
      _hasTarget = true;
    } else if (motion.hasDefaultTarget) {
      _endPos = GetPos(*owner, motion.defaultTargetAttach, motion.defaultTargetOffset);
      _hasTarget = true;
    }
    _velocity = CaculateVelocity(_startPos, _endPos);
    _totalDistance = std::abs(_endPos.x - _startPos.x);
  }
  // Cut after the normalising, so a straight direction with depth is slower in the plane: (3, 0,
  // 4) becomes (0.6, 0, 0.8) and flies at 0.6.
  _velocity.z = 0;
  _starttime = 0;
}

// Adds the time to rise to the apex and the time to fall from it. With g = 20, an apex of 10, both
// ends at height 0 and 8 between them, each half takes 1 second, so the result is (4, 20, 0). The
// apex is raised to the higher end when need be, which keeps both roots off negative numbers.
Vector3 LinearProjectileScript::CaculateVelocity(const Vector3& startPos, const Vector3& endPos) const {
  const float g = -_gravity;
  const float top = std::max({_maxHeight, startPos.y, endPos.y});
  const float tUp = std::sqrt(2 * (top - startPos.y) / g);
  const float tDown = std::sqrt(2 * (top - endPos.y) / g);
  return {(endPos.x - startPos.x) / (tUp + tDown), g * tUp, 0};
}

bool LinearProjectileScript::KickStart(Handle<Zaku> owner) {
  if (!_hasSource || !_hasTarget) return false;
  const Quaternion rotation = _motion->rotateToDirection
                                  ? TurnOnto(Vector3(static_cast<float>(_owner->mirror), 0, 0), _velocity)
                                  : Quaternion(1, 0, 0, 0);
  Launch(*_projectileInfo, rotation);
  // Reset here because `EndBattle` leaves it as the last flight set it.
  _isGrounded = false;
  return true;
}

void LinearProjectileScript::DoSomeUpdate(float dt) {
  if (_hasFinished) return;
  _starttime += dt;
  // Tests the place where the last step left the body, which on the first step is the start point.
  // A contact that removes the projectile stops it there.
  TestCollision();
  if (_hasFinished) return;
  const Handle<Transform> body = GetTransform();
  if (_motion->motionType == MotionType::Duration) {
    if (_totalDuration <= 0) {
      _hasFinished = true;
      // Clears `_motion` and `_projectileInfo`, so nothing after it in this step may read them.
      OnEnd();
      return;
    }
    const float k = _motion->directionalSpeed.Evaluate(_starttime / _totalDuration) * _motion->standardDirectionalSpeed;
    if (_starttime > _totalDuration) {
      _hasFinished = true;
      _starttime = _totalDuration;
    }
    // The present speed is applied to the whole flight time: at 0.1 per step, half a second is 30
    // steps and a distance of 3. A speed curve that falls can therefore draw the body back.
    body->SetPosition(_startPos + _velocity * k * (_starttime / kStandardStep));
    TurnEffectOnto(body->Position() - _startPos);
  } else {
    if (_totalDistance <= 0) {
      _hasFinished = true;
      OnEnd();
      return;
    }
    const float t = _starttime;
    Vector3 p = _startPos + Vector3(_velocity.x * t, _velocity.y * t + t * t * _gravity * 0.5f, 0);
    // Only the distance along x ends an arc. The step that overshoots is put on the end point
    // itself.
    if (std::abs(p.x - _startPos.x) > _totalDistance) {
      _hasFinished = true;
      p = _endPos;
    }
    body->SetPosition(p);
    // The velocity at this moment: a launch at 20 upward under -20 is level after 1 second and
    // falls at 10 after 1.5.
    TurnEffectOnto({_velocity.x, _velocity.y + _gravity * t, 0});
  }
  if (_hasFinished) OnEnd();
}

void LinearProjectileScript::TurnEffectOnto(const Vector3& direction) {
  // No direction, as at a flight's first step, has no turn onto it: the effect keeps its facing rather than turning
  // to the x axis.
  if (!_motion->autoRotateToMoveDirection || !_effect || glm::dot(direction, direction) <= 0) return;
  const Handle<Transform> effect = _effect->GetTransform();
  effect->SetRotation(TurnOnto(effect->Rotation() * Vector3(1, 0, 0), direction) * effect->Rotation());
}

void LinearProjectileScript::TestCollision() {
  // Without `NeedHit` the ground is not tested either.
  if (_hasFinished || !_projectileInfo->NeedHit) return;
  if (!_isGrounded && GetTransform()->Position().y <= 0) {
    OnGrouGrounding();
    _isGrounded = true;
    if (_projectileInfo->DeleteOnGrounding) {
      Finish();
      return;
    }
  }
  if (!_owner->targetable) return;
  for (const Handle<Targetable>& target : FestraEngine::GetPotentialTargets(_owner->targetable->CampSetting())
                                              .value_or(std::vector<Handle<Targetable>>{})) {
    const Handle<Zaku> actor = target ? target->GetZaku() : nullptr;
    if (!actor || !_thisHit->IsHittable(actor)) continue;
    const Vector3 ret = actor->TestCollision(_thisHit.get(), _thisHit->hurtBoxes, _owner->mirror);
    // A zero vector means no contact; any other is the point that the strike is given.
    if (glm::dot(ret, ret) <= 0) continue;
    OnCollision(*actor, ret);
    if (_projectileInfo->DeleteOnHit) {
      Finish();
      return;
    }
  }
}

// Leaves the configuration in place, since the manager's recycling calls `EndBattle`.
void LinearProjectileScript::Finish() {
  _hasFinished = true;
  _moveInfo->Release();
}

void LinearProjectileScript::OnCollision(Zaku& enemy, const Vector3& ret) {
  LinearProjectileData& data = *_projectileInfo;
  Strike(data, enemy, ret, data.NeedHit, !data.IgnoreCollistionParticalOnHit);
}

void LinearProjectileScript::OnGrouGrounding() {
  if (!_projectileInfo->EnableGroundingEffect || !_projectileInfo->OnGroundingParticle) return;
  KickParticle(ProjectileParticleType::OnGrounding, GetTransform()->Position(), GetTransform()->Rotation(), true);
}

// The broadcast, the events and the particle need the owner, the move info and the record, so they
// come before the release and `EndBattle`.
void LinearProjectileScript::OnEnd() {
  const FestraContext ctx = StrikeContext(nullptr);
  _owner->Broadcast(MoveEventType::OnProjectileFinish, ctx);
  ActEvents(_projectileInfo->OnProjectileEnd, ctx);
  const LinearProjectileData& data = *_projectileInfo;
  if (data.OnEndParticle && !data.IgnoreEndParticleOnHit && !(_isGrounded && data.IgnoreEndParticleOnGrounding)) {
    KickParticle(ProjectileParticleType::OnEnd, GetTransform()->Position(), GetTransform()->Rotation(), true);
  }
  _moveInfo->Release();
  EndBattle();
}

void LinearProjectileScript::EndBattle() {
  ProjectileScript::EndBattle();
  _projectileInfo = nullptr;
  _motion = nullptr;
  _endPos = _velocity = Vector3(0);
  _totalDistance = _totalDuration = _gravity = _maxHeight = 0;
}

Handle<GameObject> LinearProjectileScript::KickParticle(ProjectileParticleType t, Vector3 initPosition,
                                                        Quaternion initRotation, bool once) {
  return KickParticleOf(*_projectileInfo, t, initPosition, initRotation, once);
}

}  // namespace vorda
