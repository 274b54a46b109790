// A homing projectile: it turns toward its one target at a bounded rate and strikes when close.
#pragma once

#include "battle/projectiles/projectile_script.h"

namespace vorda {

class TrackingProjectileScript : public ProjectileScript {
 public:
  void LoadConfig(Handle<Zaku> owner, Handle<TrackingProjectileData> lp, Handle<MoveInfo> move);
  /// False without a start point or a target.
  bool KickStart(Handle<Zaku> owner);
  void DoSomeUpdate(float targetDeltaTime) override;
  /// Strikes its target when within reach; `distance` plays no part.
  void TestCollision(float distance);
  void OnCollision(Zaku& enemy, const Vector3& ret);
  void EndBattle() override;
  /// Plays the particle of moment `t` from the effect group that the owner's values choose now, else the record's own.
  Handle<engine::GameObject> KickParticle(ProjectileParticleType t, Vector3 initPosition, Quaternion initRotation,
                                          bool once);

  const Vector3& Direction() const { return _direction; }

 private:
  Handle<TrackingProjectileData> _projectileInfo;
  const TrackingMotion* _motion = nullptr;
  Handle<engine::Transform> _targetTrans;
  Handle<Zaku> _target;
  Vector3 _direction{1, 0, 0};
  float _currentSpeed = 0;
  float _maxRadiusSpeed = 0;
};

}  // namespace vorda
