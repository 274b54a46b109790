// The battle's particles: made at an actor's attach point, reused by name, and given back when their time is over.
#include "battle/actors/zaku.h"
#include "battle/content/global_config.h"
#include "battle/content/hit_options.h"
#include "battle/content/particle_info.h"
#include "battle/engine/festra_engine.h"
#include "battle/hud/battle_particle_cache.h"
#include "battle/hud/scriptable_effect.h"
#include "battle/numeric/zion_context.h"
#include "battle/units/modifier.h"
#include "battle/units/time_scaled_stack.h"
#include "engine/camera/camera_controller_2d.h"
#include "engine/clock/timeline.h"
#include "engine/object/global.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/scene/transform.h"
#include "ui/effects/effect_group.h"

namespace vorda {

namespace {
// Stands in for a missing predicate. With it the loops of RecycleWhenDone and FinishWhenDone do
// not end by themselves, so a looping particle made this way stays until something else removes it
// or stops the routine.
bool Always() { return true; }

/// Whether the particle's condition holds for its owner and the modifier that makes it.
bool ConditionHolds(Zaku& owner, const Handle<Modifier>& source, const ParticleInfo& info) {
  ZionContext zctx;
  // The owner is both caster and self, so a condition that reads either sees the same unit. The
  // modifier's record is filled in just when a modifier is the source.
  zctx.caster = zctx.self = owner.unit().get();
  if (source) zctx.mzion = source->GetModifierZion().get();
  // The condition is a number: zero and negative results both mean that no particle is made.
  return info.exprCondition.Eval(zctx) > Fix64::Zero;
}
}  // namespace

void FestraEngine::CreateParticle(Zaku& owner, Handle<Modifier> source, ParticleInfo& particleEffect) {
  CreateParticle(owner, source, particleEffect, &Always);
}

// Takes one of three paths. A cut-in is queued; another scriptable effect is initialised here and
// later ended through FinishEffect; a plain particle is parented, given its clock and later handed
// to RecycleParticle. Nothing is made if the condition fails or there is no prefab.
void FestraEngine::CreateParticle(Zaku& owner, Handle<Modifier> source, ParticleInfo& particleEffect,
                                  Func<bool()> alivePredicte) {
  if (!ConditionHolds(owner, source, particleEffect) || !particleEffect.prefab) return;
  const Handle<Transform> attach = owner.GetAttachTransform(particleEffect.attachType);
  const Handle<Transform> own = particleEffect.prefab->Root()->GetTransform();
  // The prefab root's own local position is added to the attach point and the offset, so a
  // displacement built into the prefab is kept although the instance is placed in world space.
  const Vector3 position = attach->Position() + owner.CalculateOffset(particleEffect.offSet) + own->LocalPosition();
  const Quaternion rotation =
      particleEffect.upright ? Quaternion(1, 0, 0, 0) : attach->Rotation() * own->LocalRotation();
  const Handle<GameObject> particle =
      GetCachedParticle(particleEffect.PrefabName(), particleEffect.prefab, position, rotation);
  if (!particle) return;
  SetParticleMirror(owner, particle);
  if (const Handle<ScriptableEffect> effect = particle->GetComponent<ScriptableEffect>()) {
    // Tested before the general case because a cut-in is a scriptable effect as well. The queue
    // entry carries what is needed to start it later, after this call has returned.
    if (effect.As<CutinEffect>()) {
      PreplaySpCutinEffect({particle, effect, &owner, particleEffect, std::move(alivePredicte), position, rotation});
      return;
    }
    if (!particle->IsActiveSelf()) particle->SetActive(true);
    // False means that the effect asks to end at once, so the particle goes straight back and no
    // wait is started.
    if (!CreateScriptableEffect(owner, *effect, particleEffect.parameters, position, rotation)) {
      RecycleParticle(particle, false);
    } else if (particleEffect.loop) {
      // Passing the effect, not the particle, picks the overload that ends in FinishEffect; the
      // particle's overload would skip OnPlayFinished.
      DestroyLoopParticle(effect, std::move(alivePredicte));
    } else {
      DestroyNonLoopParticle(effect, particleEffect.duration);
    }
    return;
  }
  // Only a group on the particle itself orders it and sounds its cues; one further down is the child's own.
  if (particle->GetComponent<EffectGroup>()) {
    ExtentionNorra::RunTimeSetting(particle, owner._CellRuntimeProperty._chactor_order(),
                                   static_cast<int>(particleEffect._RespawnType), owner.GetTransform()->Position().z);
    EffectGroup::PlaySfx(particle);
  }
  // A stuck particle follows the attach point and runs on its owner's timeline. One with
  // followTrans follows the same point, but its clock is chosen by timeIndependency.
  if (particleEffect.stick) {
    particle->GetTransform()->SetParent(attach);
    TimeScaledFx::CreateTimedFx(particle, owner.timeline);
  } else {
    if (particleEffect.followTrans) {
      particle->GetTransform()->SetParent(attach);
    } else if (const Handle<CameraController2D> camera = CameraController2D::Instance();
               particleEffect.followCamera && camera) {
      const Handle<Transform> transform = particle->GetTransform();
      transform->SetParent(camera->GetTransform());
      const Vector3 offset = particleEffect.offSet;
      // The offset now counts from the camera: x and y replace the old position, while z is added
      // to the local z, read after the change of parent. An offset of (1, 2, 3) with a local z of
      // 10 gives (1, 2, 13).
      transform->SetLocalPosition({offset.x, offset.y, offset.z + transform->LocalPosition().z});
    }
    if (particleEffect.timeIndependency) {
      TimeScaledFx::CreateIndieTimedFx(particle);
    } else {
      TimeScaledFx::CreateNormalTimedFx(particle);
    }
  }
  // Switched on after the parent and the clock are set, so an inactive particle does not start
  // before they are in place.
  if (!particle->IsActiveSelf()) particle->SetActive(true);
  if (particleEffect.loop) {
    DestroyLoopParticle(particle, alivePredicte);
  } else {
    DestroyNonLoopParticle(particle, particleEffect.duration);
  }
}

namespace {
/// The actor's side's particles of that kind.
ParticleInfo& SideEffect(const Zaku& zaku, ParticleInfo UnitEffects::*which) {
  UnitEffects& effects =
      zaku.isHero ? FestraEngine::ConfigOrDefaults().heroEffect : FestraEngine::ConfigOrDefaults().enemyEffect;
  return effects.*which;
}
}  // namespace

void FestraEngine::CreateSpawnParticle(Zaku& zaku) {
  ParticleInfo& effect = SideEffect(zaku, &UnitEffects::SpawnEffect);
  // Testing the prefab first spares the evaluation of the condition for a side that has no such
  // effect.
  if (effect.prefab) CreateParticle(zaku, nullptr, effect);
}

void FestraEngine::CreateDeathParticle(Zaku& zaku) {
  ParticleInfo& effect = SideEffect(zaku, &UnitEffects::DeathEffect);
  if (effect.prefab) CreateParticle(zaku, nullptr, effect);
}

void FestraEngine::CreateStunParticle(Zaku& zaku) {
  ParticleInfo& effect = SideEffect(zaku, &UnitEffects::StunEffect);
  // The predicate may be asked long after this call, so it holds a handle, which turns empty when
  // the unit is gone, and not the reference. The particle ends when the stun does or when the unit
  // disappears. An effect that does not loop ignores the predicate and goes by its duration.
  const Handle<Zaku> stunned = &zaku;
  if (effect.prefab) CreateParticle(zaku, nullptr, effect, [stunned] { return stunned && stunned->isHardStunned; });
}

namespace {
// Null without a running engine or after EndBattle has dropped the cache; callers then work
// without reuse.
BattleParticleCache* RunningParticleCache() {
  const Handle<FestraEngine> running = FestraEngine::gameEngineBehaviour;
  return running && running->particleCache ? running->particleCache.Get() : nullptr;
}
}  // namespace

Handle<GameObject> FestraEngine::GetCachedParticle(const std::string& name) {
  BattleParticleCache* cache = RunningParticleCache();
  return cache ? cache->GetParticle(name) : nullptr;
}

Handle<GameObject> FestraEngine::GetCachedParticle(const std::string& prefabName, Handle<engine::Template> prefab,
                                                   Vector3 position, Quaternion rotation) {
  // This name is the key for reuse. A new instance is given it below, since RecycleParticle hands
  // the cache the object alone, with no separate key.
  const std::string name = prefabName.empty() ? prefab->Root()->Name() : prefabName;
  Handle<GameObject> instance = GetCachedParticle(name);
  if (instance) {
    // A reused instance still has the pose of its last use. Setting the rotation afresh also
    // removes an earlier half turn from SetParticleMirror, which would otherwise add up from use
    // to use.
    instance->GetTransform()->SetPosition(position);
    instance->GetTransform()->SetRotation(rotation);
  } else {
    instance = engine::Instantiate(prefab->Root(), position, rotation);
    instance->SetName(name);
    ParticleMarkCanRecycle::CheckCanRecyle(instance);
  }
  // Done for new and reused instances alike, so the cache knows of both as living.
  if (BattleParticleCache* cache = RunningParticleCache()) cache->CacheLivingParticles(instance);
  SetParticleParent(instance);
  return instance;
}

void FestraEngine::RecycleParticle(Handle<GameObject> particle, bool bSetActive) {
  if (!particle) return;
  // Comes first because the particle may still hang on an actor or the camera; left there, it
  // would share the fate of that parent.
  SetParticleParent(particle);
  if (BattleParticleCache* cache = RunningParticleCache()) {
    cache->RecycleParticle(particle, bSetActive);
  } else {
    engine::Destroy(particle);
  }
}

void FestraEngine::SetParticleParent(Handle<GameObject> particle) {
  if (BattleParticleCache* cache = RunningParticleCache(); cache && particle) cache->SetParticleParent(particle);
}

void FestraEngine::SetParticleMirror(const Zaku& owner, Handle<GameObject> particle) {
  if (owner.mirror >= 0) return;
  const Handle<Transform> transform = particle->GetTransform();
  // The half turn multiplies from the left, so it is applied about the world's vertical axis after
  // the particle's present rotation: a yaw of 30 degrees becomes 210.
  transform->SetRotation(engine::FromEuler({0, 180, 0}) * transform->Rotation());
}

void FestraEngine::PrewarmParticle(Zaku& owner, ParticleInfo& particleEffect) {
  if (particleEffect.prefab) PrewarmParticle(owner, "", particleEffect.prefab);
}

// Ensures that an instance waits in the cache before it is needed. One already there under the
// name is taken and given back, so repeated calls do not pile up copies. Without a cache the new
// instance is destroyed again by RecycleParticle.
void FestraEngine::PrewarmParticle(Zaku& owner, const std::string& particleName, Handle<engine::Template> particleObj) {
  if (!particleObj) return;
  const std::string name = particleName.empty() ? particleObj->Root()->Name() : particleName;
  Handle<GameObject> instance = GetCachedParticle(name);
  if (!instance) {
    instance = engine::Instantiate(particleObj->Root());
    instance->SetName(name);
    ParticleMarkCanRecycle::CheckCanRecyle(instance);
    if (const Handle<ScriptableEffect> effect = instance->GetComponent<ScriptableEffect>()) effect->Prewarm(owner);
  }
  RecycleParticle(instance, true);
}

// The wait needs an engine to run on. Without one the particle ends now, and since there is then
// no cache either, RecycleParticle destroys it.
void FestraEngine::DestroyNonLoopParticle(Handle<GameObject> particle, float t) {
  if (const Handle<FestraEngine> running = gameEngineBehaviour) {
    running->StartRoutine(running->RecycleAfter(particle, t));
  } else {
    RecycleParticle(particle, false);
  }
}

void FestraEngine::DestroyLoopParticle(Handle<GameObject> particle, Func<bool()> predicte) {
  if (const Handle<FestraEngine> running = gameEngineBehaviour) {
    running->StartRoutine(running->RecycleWhenDone(particle, std::move(predicte)));
  } else {
    RecycleParticle(particle, false);
  }
}

engine::Routine FestraEngine::RecycleAfter(Handle<GameObject> particle, float t) {
  // A particle that is gone or inactive by now is not waited for. An active one waits on its own
  // timeline if it has one, so slowed time lengthens its life; otherwise the engine's seconds
  // count.
  if (particle && particle->IsActiveInHierarchy()) {
    if (const Handle<engine::Timeline> own = particle->GetComponent<engine::Timeline>()) {
      co_await own->WaitForSeconds(t);
    } else {
      co_await engine::Seconds(t);
    }
  }
  RecycleParticle(particle, false);
}

// The predicate is asked before the first wait and then once per fixed step, so a particle whose
// reason has already passed is given back without delay.
engine::Routine FestraEngine::RecycleWhenDone(Handle<GameObject> particle, Func<bool()> predicte) {
  while (predicte()) co_await engine::FixedStep();
  RecycleParticle(particle, false);
}

// Scriptable effects.

bool FestraEngine::CreateScriptableEffect(Zaku& owner, ScriptableEffect& scriptableEffect,
                                          const std::vector<std::string>& parameters, Vector3 position,
                                          Quaternion rotation) {
  // The owner comes first, then the parameters, then the placement, and ForceEnd is asked last,
  // when the effect has all it needs to decide. The result is true if it should go on playing.
  scriptableEffect.BigBrotherWatching(owner);
  scriptableEffect.InitWithParameter(parameters);
  scriptableEffect.InitTransform(position, rotation);
  return !scriptableEffect.ForceEnd();
}

void FestraEngine::DestroyNonLoopParticle(Handle<ScriptableEffect> effect, float t) {
  if (const Handle<FestraEngine> running = gameEngineBehaviour) {
    running->StartRoutine(running->FinishAfter(effect, t));
  } else {
    FinishEffect(effect);
  }
}

void FestraEngine::DestroyLoopParticle(Handle<ScriptableEffect> effect, Func<bool()> predicte) {
  if (const Handle<FestraEngine> running = gameEngineBehaviour) {
    running->StartRoutine(running->FinishWhenDone(effect, std::move(predicte)));
  } else {
    FinishEffect(effect);
  }
}

void FestraEngine::StopParticleCoroutine() {
  // Stops every routine of the engine, not just those of particles: pending DelayedCall and
  // DoItAtEndOfFrame actions are lost as well. Particles that were waiting are no longer given
  // back by their routines.
  if (const Handle<FestraEngine> running = gameEngineBehaviour) running->StopAllRoutines();
}

engine::Routine FestraEngine::FinishAfter(Handle<ScriptableEffect> effect, float t) {
  if (!effect) co_await engine::NextFrame();
  if (effect && effect->GetGameObject()->IsActiveInHierarchy()) {
    // The clock is chosen in order: the effect's own timeline, the main timeline, then engine
    // seconds. RecycleAfter has no middle step, so a plain particle without a timeline does not
    // follow the main one.
    if (const Handle<engine::Timeline> own = effect->GetComponent<engine::Timeline>()) {
      co_await own->WaitForSeconds(t);
    } else if (const Handle<engine::Timeline> main = mainTimeLine()) {
      co_await main->WaitForSeconds(t);
    } else {
      co_await engine::Seconds(t);
    }
  }
  FinishEffect(effect);
}

engine::Routine FestraEngine::FinishWhenDone(Handle<ScriptableEffect> effect, Func<bool()> predicte) {
  while (predicte()) co_await engine::FixedStep();
  FinishEffect(effect);
}

// OnPlayFinished runs before CheckRecycle, while the object still exists, and the effect then
// decides between the cache and destruction. An effect that vanished during the wait is passed
// over.
void FestraEngine::FinishEffect(Handle<ScriptableEffect> effect) {
  if (!effect) return;
  effect->OnPlayFinished();
  if (effect->CheckRecycle()) {
    RecycleParticle(effect->GetGameObject(), false);
  } else {
    engine::Destroy(effect->GetGameObject());
  }
}

// Special skills' cut-ins: one at a time, each as the one before it hides.

std::deque<FestraEngine::CutinEffectParam> FestraEngine::m_cutinEffectQueue = engine::FirstValue<m_cutinEffectQueue>();

void FestraEngine::PreplaySpCutinEffect(CutinEffectParam param) {
  // Kept inactive while it is queued, so nothing of it shows before PlaySpCutinEffectNow switches
  // it on.
  param.particle->SetActive(false);
  m_cutinEffectQueue.push_back(std::move(param));
  PlaySpCutinEffectNow();
}

// Takes one entry from the front per call. If its particle, script or owner has gone since it was
// queued, the entry is dropped and the next one waits for another call.
void FestraEngine::PlaySpCutinEffectNow() {
  if (m_cutinEffectQueue.empty()) return;
  // Moved out before the pop, because pop_front destroys the element and a reference to it would
  // dangle.
  CutinEffectParam param = std::move(m_cutinEffectQueue.front());
  m_cutinEffectQueue.pop_front();
  if (!param.particle || !param.EffectScript || !param.Owner) return;
  if (!param.particle->IsActiveSelf()) param.particle->SetActive(true);
  if (!CreateScriptableEffect(*param.Owner, *param.EffectScript, param.Info.parameters, param.InitPosition,
                              param.InitQuaternion)) {
    RecycleParticle(param.particle, false);
  } else if (param.Info.loop) {
    DestroyLoopParticle(param.EffectScript, std::move(param.Predicte));
  } else {
    DestroyNonLoopParticle(param.EffectScript, param.Info.duration);
  }
}

void FestraEngine::OnBattleCutInHideCallback(const CBEvent&) { PlaySpCutinEffectNow(); }

// Null without an engine and also after EndBattle, which resets the pools made in OnCreate;
// callers must test the result.
BattleSpritePool* FestraEngine::RunningSpritePool() {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  return running ? running->SpritePool.get() : nullptr;
}

BattleSpinePool* FestraEngine::RunningSpinePool() {
  const Handle<FestraEngine> running = gameEngineBehaviour;
  return running ? running->SpinePool.get() : nullptr;
}

// The hit options.

void FestraEngine::QueryHitParticleEffects(const Flags256& context, const Action<HitParticleEffectOptions&>& player) {
  ConfigOrDefaults().hitOptions.PlayProperParticle(context, player);
}

void FestraEngine::QueryHitSoundEffects(const Flags256& context, const Action<HitSoundOptions&>& player) {
  ConfigOrDefaults().hitOptions.PlayProperSound(context, player);
}

void FestraEngine::QueryHitFreezeEffects(const Flags256& context, const Action<HitFreezeEffectOptions&>& player) {
  ConfigOrDefaults().hitOptions.PlayProperFreeze(context, player);
}

void FestraEngine::QueryHitShakeEffects(const Flags256& context, const Action<HitShakeOptions&>& player) {
  ConfigOrDefaults().hitOptions.PlayerProperShake(context, player);
}

// Camera shakes.

int FestraEngine::weight = engine::FirstValue<weight>(-1);

void FestraEngine::ResetShakeWeight() { weight = -1; }

void FestraEngine::PlayShake(const HitShakeOptions& option) {
  const Handle<CameraController2D> camera = CameraController2D::Instance();
  // A shake gives way to one of equal or greater weight. While weight is 2, an option of 1 is
  // ignored, and one of 2 or 3 replaces the running shake. At the resting value of -1, an option
  // of 0 passes.
  if (!camera || option.Weight < weight) return;
  weight = option.Weight;
  camera->StopShaking();
  engine::CameraShake shake;
  shake.duration = option.Duration;
  shake.strength = option.Strength;
  shake.vibrato = option.Vibrato;
  shake.randomness = option.Randomness;
  shake.initialAngle = option.InitialAngle;
  shake.rotation = option.Rotation;
  shake.smoothness = option.Smoothness;
  shake.ignoreTimeScale = option.IgnoreTimeScale;
  // The reset goes along as the shake's callback; without it the weight would stay up and lighter
  // shakes would remain shut out.
  camera->Shake(shake, &FestraEngine::ResetShakeWeight);
}

}  // namespace vorda
