/*
 * Turns the tag names of hit options into flag sets and plays the options that suit a landing hit.
 * Conversion has to come first, because the choice compares only the flag sets. The four play
 * methods share one selection routine and differ just in the list they pass.
 */
#include "battle/content/hit_options.h"

#include "battle/numeric/tag_system.h"
#include "battle/numeric/zion.h"

namespace vorda {

void TaggedOptions::PlayWith(const engine::Action<TaggedOptions&>& player) { player(*this); }

const std::string& HitParticleEffectOptions::ParticleCachedName() {
  // Once a name is found it is kept, even if hitParticle is set to another template later.
  if (_particleCachedName.empty() && hitParticle) _particleCachedName = hitParticle->Root()->Name();
  return _particleCachedName;
}

void ReversibleCases::OnBeforeSerialize() {}

void ReversibleCases::OnAfterDeserialize() {
  // The shorter list decides: three authored cases against two in the tag system import only the
  // first two.
  const int count = std::min(static_cast<int>(cases.size()), static_cast<int>(TagSystem::ReversibleCase::All.size()));
  for (int position = 0; position < count; ++position) {
    TagSystem::ReversibleCase& rc = TagSystem::ReversibleCase::At(position);
    for (const SimplePairString& pair : cases[position].pairs) rc.Import(pair.first, pair.second);
  }
}

void HitOptions::OnBeforeSerialize() {}

void HitOptions::OnAfterDeserialize() {
  if (!Zion::HasHitTagSystem()) return;
  const TagSystem& tags = Zion::HitTagSystem();
  FillFlags(tags, hitParticleEffects);
  FillFlags(tags, hitSounds);
  FillFlags(tags, hitFreezeEffects);
  FillFlags(tags, hitShakeEffects);
}

// The set is replaced, not extended, so converting again after a change of tags leaves no old
// flags behind.
void HitOptions::FillFlags(const TagSystem& tsys, TaggedOptions& option) { option.flags = tsys.Convert(option.tags); }

// Additive options that match in full play during the scan, before the best match. An additive
// option that matches only in part competes with the rest, and on equal scores the earlier option
// wins.
void HitOptions::PlayProperParticle(const Flags256& context, const Player<HitParticleEffectOptions>& player) {
  PlayProperOptions(context, hitParticleEffects, player);
}

void HitOptions::PlayProperSound(const Flags256& context, const Player<HitSoundOptions>& player) {
  PlayProperOptions(context, hitSounds, player);
}

void HitOptions::PlayProperFreeze(const Flags256& context, const Player<HitFreezeEffectOptions>& player) {
  PlayProperOptions(context, hitFreezeEffects, player);
}

void HitOptions::PlayerProperShake(const Flags256& context, const Player<HitShakeOptions>& player) {
  PlayProperOptions(context, hitShakeEffects, player);
}

}  // namespace vorda
