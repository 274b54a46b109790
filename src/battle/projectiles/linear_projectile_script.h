// A projectile that flies without steering: a ballistic arc to a point, or a straight flight for a time.
#pragma once

#include "battle/projectiles/projectile_script.h"

namespace vorda {

class LinearProjectileScript : public ProjectileScript {
 public:
  void LoadConfig(Handle<Zaku> owner, Handle<LinearProjectileData> lp, Handle<MoveInfo> move);
  /// The launch velocity of an arc over the apex height.
  Vector3 CaculateVelocity(const Vector3& startPos, const Vector3& endPos) const;
  /// False without a start point or a flight.
  bool KickStart(Handle<Zaku> owner);
  void DoSomeUpdate(float targetDeltaTime) override;
  /// The ground, then the foes that its hit may strike.
  void TestCollision();
  void OnCollision(Zaku& enemy, const Vector3& ret);
  void OnGrouGrounding();
  void OnEnd();
  void EndBattle() override;
  /// Plays the particle of moment `t` from the effect group that the owner's values choose now, else the record's own.
  Handle<engine::GameObject> KickParticle(ProjectileParticleType t, Vector3 initPosition, Quaternion initRotation,
                                          bool once);

  const Vector3& Velocity() const { return _velocity; }

 private:
  void Finish();
  /// With `autoRotateToMoveDirection`, turns the travelling particle's right axis onto `direction`.
  void TurnEffectOnto(const Vector3& direction);

  Handle<LinearProjectileData> _projectileInfo;
  const ProjectileMotionControl* _motion = nullptr;
  Vector3 _endPos{0, 0, 0};
  float _totalDistance = 0;
  float _totalDuration = 0;
  Vector3 _velocity{0, 0, 0};
  float _gravity = -20;
  float _maxHeight = 5;
  bool _isGrounded = false;
};

}  // namespace vorda
