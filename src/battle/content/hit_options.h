// The effects of a landing hit, chosen by its tags: a particle, a sound, a freeze and a camera shake.
#pragma once

#include <string>
#include <vector>

#include "battle/content/particle_info.h"
#include "core/containers/flags256.h"
#include "engine/object/action.h"

namespace vorda {

class TagSystem;

/// An option for the hits that carry its tags.
class TaggedOptions {
 public:
  /// Hands this option to `player`.
  void PlayWith(const engine::Action<TaggedOptions&>& player);

  /// Hit tags. "null" is the empty set.
  std::vector<std::string> tags = {"null"};
  /// `tags` in the hit tag system, once loaded.
  TRANSIENT Flags256 flags;
  /// Plays besides the best match when the hit carries all of its tags.
  bool addible = false;
};

class HitParticleEffectOptions : public TaggedOptions {
 public:
  /// The key of the particle cache. Found once.
  const std::string& ParticleCachedName();

  Handle<engine::Template> hitParticle;
  float killTime = 1;
  bool attachToPosition = false;
  AttachType attachType = AttachType::Origin;
  ParticleInfo::RespawnType _RespawnType = ParticleInfo::RespawnType::Parent;
  bool editorToggle = true;

 private:
  std::string _particleCachedName;
};

class HitSoundOptions : public TaggedOptions {
 public:
  std::string eventName = "event:/";
  std::vector<float> paremeter;
  bool editorToggle = true;
};

/// Both fighters stand still for a moment.
class HitFreezeEffectOptions : public TaggedOptions {
 public:
  float freezingTime = 0.024f;
  float animationSpeed = 10;
  bool editorToggle = true;
};

class HitShakeOptions : public TaggedOptions {
 public:
  engine::Vector2 Strength{10, 10};
  float Duration = 0.5f;
  int Vibrato = 10;
  float Randomness = 0.1f;
  float Smoothness = 0.1f;
  float InitialAngle = -1;
  engine::Vector3 Rotation{0, 0, 0};
  bool IgnoreTimeScale = false;
  /// A shake never interrupts a heavier one.
  int Weight = 0;
  bool editorToggle = true;
};

/// The tagged options of a hit-reaction clip of a move set.
class HitAnimationOptions : public TaggedOptions {
 public:
  bool editorToggle = false;
};

class SimplePairString {
 public:
  std::string first;
  std::string second;
};

class ReversibleCaseData {
 public:
  std::vector<SimplePairString> pairs;
};

/// The pairs of tags that mirror each other, for each reversible case of the hit tag system in its order.
class ReversibleCases {
 public:
  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Imports the pairs into the cases. Imports add up for the life of the process.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  std::vector<ReversibleCaseData> cases = std::vector<ReversibleCaseData>(1);
};

class HitOptions {
 public:
  template <class T>
  using Player = engine::Action<T&>;

  /// Nothing to prepare before saving.
  void OnBeforeSerialize();
  /// Converts the tags of every option, once the hit tag system exists.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  /// Plays every additive option whose tags `context` all carries, then the option that shares most tags with it.
  void PlayProperParticle(const Flags256& context, const Player<HitParticleEffectOptions>& player);
  void PlayProperSound(const Flags256& context, const Player<HitSoundOptions>& player);
  void PlayProperFreeze(const Flags256& context, const Player<HitFreezeEffectOptions>& player);
  void PlayerProperShake(const Flags256& context, const Player<HitShakeOptions>& player);

  /// Sets the tag sets of `options`.
  template <class T>
  static void FillFlags(const TagSystem& tsys, std::vector<T>& options) {
    for (TaggedOptions& option : options) FillFlags(tsys, option);
  }
  static void FillFlags(const TagSystem& tsys, TaggedOptions& option);

  bool resetAnimationOnHit = true;
  bool useHitStunDeceleration = true;
  engine::Color globalHitColor{1, 0.2f, 0.2f, 0.2f};
  ReversibleCases rcs;
  std::vector<HitParticleEffectOptions> hitParticleEffects;
  std::vector<HitSoundOptions> hitSounds;
  std::vector<HitFreezeEffectOptions> hitFreezeEffects;
  std::vector<HitShakeOptions> hitShakeEffects;

 private:
  template <class T>
  static void PlayProperOptions(const Flags256& context, std::vector<T>& options, const Player<T>& player) {
    T* best = nullptr;
    int bestScore = -1;
    for (T& option : options) {
      const int score = Flags256::Compare(option.flags, context);
      if (option.addible && score == option.flags.PopCnt()) {
        player(option);
      } else if (score > bestScore) {
        best = &option;
        bestScore = score;
      }
    }
    if (best) player(*best);
  }
};

}  // namespace vorda
