// Actions that play an effect on actors, or shoot projectiles from them or from a projectile.
#pragma once

#include "battle/content/particle_info.h"
#include "battle/units/move_action.h"

namespace vorda {

class LinearProjectileData;
class TrackingProjectileData;

/// Plays `particleinfo` on each target, for as long as it plays.
class MoveActionFireEffect : public MoveAction {
 public:
  MoveActionFireEffect Clone() const { return *this; }
  ParticleInfo particleinfo;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster; }
};

/// One linear shot from the projectile whose event runs, or one from each target.
class MoveActionShootLinearProjectile : public MoveAction {
 public:
  MoveActionShootLinearProjectile Clone() const { return *this; }
  bool ShootFromProjectile = false;
  /// From the projectile's position.
  Vector3 offSet{0, 0, 0};
  Handle<LinearProjectileData> projectileData;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster | LorkeContextDesc::Move; }
};

/// The same with a homing shot.
class MoveActionShootTrackingProjectile : public MoveAction {
 public:
  MoveActionShootTrackingProjectile Clone() const { return *this; }
  bool ShootFromProjectile = false;
  Vector3 offSet{0, 0, 0};
  Handle<TrackingProjectileData> projectileData;

 protected:
  void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) override;
  LorkeContextDesc RequireContextImpl() const override { return LorkeContextDesc::Caster | LorkeContextDesc::Move; }
};

}  // namespace vorda
