/*
 * Holds what the projectile scripts share: the source and context of a shot, its launch, its
 * strikes and its particles. `InitContext` comes first, `Launch` sets the body off with its own
 * copy of the hit, `Strike` deals with one contact, and `EndBattle` clears the state for the next
 * use. The travelling effect belongs to the script and goes back with it, while particles played
 * once are watched by a routine that returns them when they have died out.
 */
#include "battle/projectiles/projectile_script.h"

#include "battle/actors/zaku.h"
#include "battle/content/move_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/scene/routine.h"
#include "engine/scene/transform.h"
#include "ui/effects/effect_group.h"

namespace vorda {

// A modifier takes precedence over the move as the source, though the context carries both.
void ProjectileScript::InitContext(Handle<Zaku> owner, Handle<MoveInfo> move, Handle<Modifier> modifier) {
  if (modifier) {
    projectileSource.srcType = LorkeObjectSource::SourceType::Modifier;
    projectileSource.modifier = modifier;
  } else {
    projectileSource.srcType = LorkeObjectSource::SourceType::Move;
    projectileSource.move = move;
  }
  _context = FestraContext();
  _context.SetCaster(owner);
  _context.move = move;
  _context.modifier = modifier;
}

// Does not release the move info, which has to be done before this drops the handle. Running it
// again does no harm, as the effect is already null by then.
void ProjectileScript::EndBattle() {
  projectileSource = LorkeObjectSource();
  _hasSource = _hasTarget = false;
  _moveInfo = nullptr;
  _owner = nullptr;
  RecycleEffect();
  _startPos = Vector3(0);
  _starttime = 0;
  // Marks the script as finished, so that the manager recycles one that ended itself during a
  // step.
  _hasFinished = true;
  _thisHit.reset();
}

// The owner is both caster and self. Only a value above zero holds, so 0 fails.
bool ProjectileScript::ConditionHolds(const ProjectileEffectGroup& group) const {
  ZionContext zctx;
  zctx.caster = zctx.self = _owner->unit().get();
  return group.exprCondition.Eval(zctx) > Fix64::Zero;
}

// Null when the engine gives no particle, so callers check before they place or attach it.
Handle<GameObject> ProjectileScript::PlayProjectileParticle(ProjectileParticleType t, PPPGetter& set, Vector3 position,
                                                            Quaternion rotation, bool once) {
  const PlayableProjectileParticle chosen = set.GetPPP(t);
  const Handle<GameObject> particle = FestraEngine::GetCachedParticle(chosen.name, chosen.prefab, position, rotation);
  if (!particle) return nullptr;
  particle->SetActive(true);
  FestraEngine::SetParticleMirror(*_owner, particle);
  // Only a group on the particle itself orders it and sounds its cues; one further down is the child's own.
  if (particle->GetComponent<EffectGroup>()) {
    ExtentionNorra::RunTimeSetting(particle, _owner->_CellRuntimeProperty._chactor_order(),
                                   static_cast<int>(chosen.respawnType), _owner->GetTransform()->Position().z);
    EffectGroup::PlaySfx(particle);
  }
  playParticle(particle, once);
  return particle;
}

// Takes its arguments by value because it runs on after the caller has returned. References would
// dangle at the first wait.
engine::Routine ProjectileScript::_particleLoop(Handle<GameObject> particle, Func<bool()> predicate) {
  while (predicate()) co_await engine::NextFrame();
  FestraEngine::RecycleParticle(particle, false);
}

void ProjectileScript::playParticle(Handle<GameObject> effect, bool once) {
  std::vector<Handle<engine::ParticleSystem>> systems;
  for (const Handle<engine::ParticleSystem>& system : effect->GetComponentsInChildren<engine::ParticleSystem>(false)) {
    systems.push_back(system);
    if (!system->playOnEnable) system->Play();
  }
  // A lasting effect is not watched; whoever started it must recycle it, as `RecycleEffect` does
  // for the travelling one.
  if (!once) return;
  // Each handle is tested before use, since a system may be gone while the routine still waits.
  Func<bool()> alive = [systems] {
    return std::ranges::any_of(
        systems, [](const Handle<engine::ParticleSystem>& system) { return system && system->IsAlive(); });
  };
  // Nothing to watch: each check counts a fixed step's length, for five seconds.
  if (systems.empty()) alive = [waited = 0.0f]() mutable { return (waited += engine::Time::kFixedDelta) <= 5; };
  // Run by the engine's behaviour and not by the projectile, which may be recycled and switched
  // off before the particle ends.
  FestraEngine::gameEngineBehaviour->StartRoutine(_particleLoop(effect, std::move(alive)));
}

void ProjectileScript::RecycleEffect() {
  if (_effect) FestraEngine::RecycleParticle(_effect, false);
  _effect = nullptr;
}

// A position as of now: an actor that moves later does not shift a point already taken.
Vector3 ProjectileScript::GetPos(const Zaku& z, AttachType at, const Vector3& offset) {
  return z.GetAttachTransform(at)->Position() + z.FlipOffset(offset);
}

// Also counts as having a source, so a shot whose data give no start point can still launch. Call
// it before `KickStart`, which places the body there.
void ProjectileScript::OverrideMotionSource(const Vector3& newPos) {
  _startPos = newPos;
  _hasSource = true;
}

// A null receiver, as at the end of a flight, leaves the hit out as well.
FestraContext ProjectileScript::StrikeContext(Handle<Zaku> receiver) const {
  FestraContext ctx;
  ctx.SetCaster(_owner);
  ctx.move = _moveInfo;
  ctx.SetReceiver(receiver);
  ctx.hit = receiver ? _thisHit : nullptr;
  ctx.modifier = projectileSource.modifier;
  ctx.projectilePosition = GetTransform()->Position();
  return ctx;
}

void ProjectileScript::ActEvents(const std::vector<std::shared_ptr<MoveEvent>>& events, const FestraContext& ctx) {
  if (!_owner) return;
  for (const std::shared_ptr<MoveEvent>& event : events) {
    if (event) event->Act(*_owner, _moveInfo, ctx);
  }
}

template <class Data>
void ProjectileScript::Launch(Data& data, Quaternion rotation) {
  // Matched by a single release when the flight ends.
  _moveInfo->Retain();
  GetTransform()->SetPosition(_startPos);
  // A copy for this flight, so the targets it records are not noted on the hit in the shared data.
  _thisHit = data.hit->RuntimeClone();
  // Ties the boxes to the body, so they travel with it.
  for (HurtBox& box : _thisHit->hurtBoxes) box.parent = GetTransform();
  if (data.EffectParticle) {
    // `rotation` turns only this effect; the body keeps its own, which the start particle uses.
    _effect = KickParticleOf(data, ProjectileParticleType::Constant, _startPos, rotation, false);
    if (_effect) _effect->GetTransform()->SetParent(GetTransform());
  }
  if (data.OnStartParticle) {
    KickParticleOf(data, ProjectileParticleType::OnStart, GetTransform()->Position(), GetTransform()->Rotation(), true);
  }
  _hasFinished = false;
}

// Without `deal` the enemy takes no hit, but the contact is still recorded, broadcast and followed
// by the events. The owner hears of it before the enemy, and the projectile's own events come
// last.
template <class Data>
void ProjectileScript::Strike(Data& data, Zaku& enemy, const Vector3& point, bool deal, bool particle) {
  if (deal) enemy.GetHit(_owner, _moveInfo, _thisHit, projectileSource.modifier, 0, point);
  _thisHit->RecordHit(Handle<Zaku>(&enemy));
  if (particle && data.OnCollisionParticle) {
    const Handle<GameObject> played =
        KickParticleOf(data, ProjectileParticleType::OnCollision, Vector3(0), Quaternion(1, 0, 0, 0), true);
    if (played) played->GetTransform()->SetPosition(point);
  }
  const FestraContext ctx = StrikeContext(&enemy);
  _owner->Broadcast(MoveEventType::OnProjectileHitUnit, ctx);
  enemy.Broadcast(MoveEventType::OnHitByProjectile, ctx);
  ActEvents(data.OnProjectileHit, ctx);
}

// The template bodies are in this .cpp, so each kind of data that other sources use needs its
// instantiation here, or the program does not link.
template void ProjectileScript::Launch(LinearProjectileData&, Quaternion);
template void ProjectileScript::Launch(TrackingProjectileData&, Quaternion);
template void ProjectileScript::Strike(LinearProjectileData&, Zaku&, const Vector3&, bool, bool);
template void ProjectileScript::Strike(TrackingProjectileData&, Zaku&, const Vector3&, bool, bool);

}  // namespace vorda
