/*
 * Answers which particle a projectile plays at a given moment, and at what speed a homing one
 * flies. Each `GetPPP` goes to the `ParticleOf` of its own base, which fills a name cache on the
 * way and pairs the name with the template and its ordering. The formulas must be parsed by the
 * load hooks before they are read.
 */
#include "battle/content/projectile_data.h"

#include <stdexcept>

#include "battle/numeric/zion.h"
#include "core/formula/expression_parser.h"

namespace vorda {
namespace {

const std::string& CachedName(const Handle<engine::Template>& prefab, std::string& cache) {
  // A name once found is kept, even if another template is set later.
  if (cache.empty() && prefab) cache = prefab->Root()->Name();
  return cache;
}

[[noreturn]] void NoParticleFor() { throw std::logic_error("wtf"); }

}  // namespace

const std::string& ProjectileParticles::OnStartParticleName() {
  return CachedName(OnStartParticle, _OnStartParticleName);
}

const std::string& ProjectileParticles::EffectParticleName() { return CachedName(EffectParticle, _EffectParticleName); }

const std::string& ProjectileParticles::OnCollisionParticleName() {
  return CachedName(OnCollisionParticle, _OnCollisionParticleName);
}

PlayableProjectileParticle ProjectileParticles::ParticleOf(ProjectileParticleType t) {
  switch (t) {
    case ProjectileParticleType::Constant: return {EffectParticleName(), EffectParticle, EffectParticleRespawnType};
    case ProjectileParticleType::OnStart: return {OnStartParticleName(), OnStartParticle, OnStartParticleRespawnType};
    case ProjectileParticleType::OnCollision:
      return {OnCollisionParticleName(), OnCollisionParticle, OnCollisionParticleRespawnType};
    default: NoParticleFor();
  }
}

const std::string& FlightEndParticles::OnEndParticleName() { return CachedName(OnEndParticle, _OnEndParticleName); }

const std::string& FlightEndParticles::OnGroundingParticleName() {
  return CachedName(OnGroundingParticle, _OnGroundingParticleName);
}

// Hides the base's version rather than overriding it, and leaves the moments it has no case for to
// the base: `OnCollision` is answered there.
PlayableProjectileParticle FlightEndParticles::ParticleOf(ProjectileParticleType t) {
  switch (t) {
    case ProjectileParticleType::OnEnd: return {OnEndParticleName(), OnEndParticle, OnEndParticleRespawnType};
    case ProjectileParticleType::OnGrounding:
      return {OnGroundingParticleName(), OnGroundingParticle, OnGroundingParticleRespawnType};
    default: return ProjectileParticles::ParticleOf(t);
  }
}

void ProjectileEffectGroup::OnBeforeSerialize() {}

void ProjectileEffectGroup::OnAfterDeserialize() { exprCondition = ExpressionValue(condition); }

PlayableProjectileParticle ProjectileEffectGroup::GetPPP(ProjectileParticleType t) { return ParticleOf(t); }

PlayableProjectileParticle LinearProjectileData::GetPPP(ProjectileParticleType t) { return ParticleOf(t); }

void TrackingMotion::OnBeforeSerialize() {}

void TrackingMotion::OnAfterDeserialize() {
  speedExpr = std::make_shared<Expression>(Zion::CurrentParser().EvaluateExpression(speed));
}

// The expression is shared by every copy of the motion, so "t" is written anew just before each
// reading. With speed "2+t" and t 0.5 the result is 2.5; a formula without parameters, such as
// "1", skips the search for "t".
float TrackingMotion::EvalSpeed(float t) const {
  if (!speedExpr) throw std::logic_error("the speed of a tracking motion is read before it is loaded");
  if (!speedExpr->Parameters().empty()) {
    Parameter* time = speedExpr->FindParameter("t");
    if (!time) throw std::invalid_argument("the speed " + speed + " reads no \"t\"");
    time->SetValue(Fix64::FromFloat(t));
  }
  return speedExpr->Value().ToFloat();
}

// The base here has no flight-end particles, so `OnEnd` and `OnGrounding` throw.
PlayableProjectileParticle TrackingProjectileData::GetPPP(ProjectileParticleType t) { return ParticleOf(t); }

}  // namespace vorda
