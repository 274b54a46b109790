/*
 * Turns effect and projectile actions into calls on `FestraEngine`, which creates the particles
 * and shots. The chosen targets are where an effect plays or who shoots, not who is shot at. Both
 * projectile actions share one template and differ only in their data type and creation functions.
 */
#include "battle/units/actions/effect_actions.h"

#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"

namespace vorda {

namespace {
/// One shot from the projectile's position, or one from each target; whether a shot starts is not asked.
template <class Data>
void Shoot(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs, const ChooseOption& choice,
           bool fromProjectile, const Vector3& offset, Handle<Data> data,
           bool (*create)(Handle<Zaku>, Handle<Data>, Handle<MoveInfo>, Handle<Modifier>),
           bool (*createAt)(Handle<Zaku>, Handle<Data>, Handle<MoveInfo>, Handle<Modifier>, Vector3)) {
  // From a projectile there is one shot, owned by `self`, and the target choice is not consulted.
  // The offset counts only here: a projectile at x 4 with offset 1 shoots from x 5.
  if (fromProjectile) {
    createAt(&self, data, source, objs.modifier, objs.projectilePosition + offset);
    return;
  }
  const ParamsBuffer<Handle<Zaku>> targets = choice.GetTargets(self, objs);
  for (int i = 0; i < targets.Length(); ++i) {
    if (const Handle<Zaku> shooter = targets[i]) create(shooter, data, source, objs.modifier);
  }
}
}  // namespace

void MoveActionFireEffect::ActImpl(Zaku& self, Handle<MoveInfo>, const FestraContext& objs) {
  const ParamsBuffer<Handle<Zaku>> targets = chooseOption.GetTargets(self, objs);
  for (int i = 0; i < targets.Length(); ++i) {
    if (const Handle<Zaku> target = targets[i]) FestraEngine::CreateParticle(*target, objs.modifier, particleinfo);
  }
}

void MoveActionShootLinearProjectile::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  // The one name given twice picks two overloads: `Shoot`'s parameter types select the one without
  // a position first, then the one with it.
  Shoot<LinearProjectileData>(self, source, objs, chooseOption, ShootFromProjectile, offSet, projectileData,
                              &FestraEngine::CreateLinearProjectile, &FestraEngine::CreateLinearProjectile);
}

void MoveActionShootTrackingProjectile::ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) {
  Shoot<TrackingProjectileData>(self, source, objs, chooseOption, ShootFromProjectile, offSet, projectileData,
                                &FestraEngine::CreateTrackingProjectile, &FestraEngine::CreateTrackingProjectile);
}

}  // namespace vorda
