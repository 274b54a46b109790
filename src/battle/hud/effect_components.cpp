/*
 * Moves and tints battle visuals over time. One component scrolls a particle texture along two
 * curves in fixed steps, one copies a list of points into line renderers and follower objects
 * every frame, and one fades a figure and its shadow by turning an angle whose cosine gives the
 * alpha.
 */
#include "battle/hud/effect_components.h"

#include <cmath>
#include <numbers>

#include "battle/actors/zaku.h"
#include "battle/hud/actor.h"
#include "engine/object/serializer.h"
#include "engine/object/time.h"
#include "engine/particles/particle_system.h"
#include "engine/render/line_renderer.h"
#include "engine/render/material.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/skeleton/skeleton.h"
#include "engine/skeleton/skeleton_animation.h"
#include "engine/skeleton/skeleton_animator.h"

namespace vorda {

ParticleUVAnimator::ParticleUVAnimator() = default;
ParticleUVAnimator::~ParticleUVAnimator() = default;

Handle<engine::ParticleSystem> ParticleUVAnimator::GetParticleSystem() const {
  return GetComponent<engine::ParticleSystem>();
}

void ParticleUVAnimator::OnCreate() {
  hasInstiated = false;
  SetUp();
}

void ParticleUVAnimator::SetUp() {
  // Without a material the flag stays unset, so a later call can still do the setup; once it is
  // set, further calls change nothing.
  if (hasInstiated || !material) return;
  hasInstiated = true;
  particle = GetComponent<engine::ParticleSystem>();
  if (!particle) return;
  lifeTime = particle->startLifetime.multiplier;
  loop = particle->loop;
  render = particle;
  // The scrolling writes to the material, so it works on a copy and leaves the other users of the
  // original alone.
  ownMaterial = engine::CopyAsset(material);
  render->SetSharedMaterial(ownMaterial);
  time = 0;
  ScrollTo(0);
}

void ParticleUVAnimator::ScrollTo(float share) {
  const Vector4 tilingAndOffset = ownMaterial->GetVector(kTextureOffset);
  ownMaterial->SetVector(kTextureOffset, {tilingAndOffset.x, tilingAndOffset.y, tilingCurveX.Evaluate(share),
                                          tilingCurveY.Evaluate(share)});
}

void ParticleUVAnimator::OnFixedStep() {
  if (!particle || !ownMaterial) return;
  if (time < particle->duration) {
    // With a duration of 5 and a lifetime of 2, the texture scrolls for 2 seconds, holds its last
    // offset for 3, then starts again if the system loops. The test also keeps a zero lifetime
    // from being a divisor.
    if (lifeTime > time) ScrollTo(time / lifeTime);
    time += engine::Time::kFixedDelta;
  } else if (loop) {
    time = 0;
    ScrollTo(0);
  }
}

void LineRendererScript::OnFrame() {
  for (std::size_t i = 0; i < v.size(); ++i) {
    for (const Handle<engine::LineRenderer>& line : r) {
      if (!line) continue;
      if (line->positions.size() <= i) line->positions.resize(i + 1);
      line->positions[i] = v[i];
    }
    if (i < o.size() && o[i]) o[i]->GetTransform()->SetPosition(v[i]);
  }
}

void HeroColorController::OnCreate() {
  color = Color::kWhite;
  // On a fighter, the skeleton and the shadow come from its character and blob shadow; elsewhere
  // the object's own skeleton animation is tinted, without a shadow.
  if (const Handle<Zaku> zaku = GetComponent<Zaku>()) {
    const Handle<Actor> actor = zaku->character ? zaku->character->GetComponent<Actor>() : nullptr;
    if (actor) _skeleton = actor->Skeleton();
    if (zaku->blobShadow) _shadow = zaku->blobShadow->GetComponentInChildren<engine::SpriteRenderer>(true);
    return;
  }
  _skeleton = GetComponent<engine::SkeletonAnimation>();
}

std::shared_ptr<engine::Skeleton> HeroColorController::TintedSkeleton() const {
  if (const auto animator = _skeleton.As<engine::SkeletonAnimator>()) return animator->GetSkeleton();
  if (const auto animation = _skeleton.As<engine::SkeletonAnimation>()) return animation->GetSkeleton();
  return nullptr;
}

// Leaves the color field as it is, so the next step of a running fade replaces this tint.
void HeroColorController::SetColor(Color v) { updateColor(v); }

void HeroColorController::updateColor(Color value) {
  if (const auto skeleton = TintedSkeleton()) skeleton->color = value;
  if (_shadow) _shadow->color = value;
}

// Alpha is (cos(angle) + 1) / 2: opaque at 0 and at 2 pi, clear at pi. Fading out from 0 over 2
// seconds reaches pi / 2 after 1 second, which is alpha 0.5, and pi at the end, which is alpha 0.
void HeroColorController::StartFade(float delay, float sa, float turn) {
  _fadeTime = delay;
  _startAngle = sa;
  _deltalValue = turn - sa;
  _easay = 0;
  FadeStep(engine::Time::Delta());
}

void HeroColorController::FadeOut(float delay, float sa) { StartFade(delay, sa, std::numbers::pi_v<float>); }

void HeroColorController::FadeIn(float delay, float sa) { StartFade(delay, sa, 2 * std::numbers::pi_v<float>); }

void HeroColorController::StopFade() {
  color.a = (std::cos(_deltalValue + _startAngle) + 1) * 0.5f;
  SetColor(color);
}

void HeroColorController::OnFrame() { FadeStep(engine::Time::Delta()); }

void HeroColorController::FadeStep(float deltaTime) {
  if (_fadeTime <= 0) return;
  _easay += deltaTime;
  color.a = (std::cos(_startAngle + _deltalValue * _easay / _fadeTime) + 1) * 0.5f;
  // Cleared only after the division above has used it; from then on the check at the top ends
  // every step until a new fade starts.
  if (_easay >= _fadeTime) _fadeTime = 0;
  SetColor(color);
}

}  // namespace vorda
