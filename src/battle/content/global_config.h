#pragma once

#include <vector>

#include "battle/content/hit_options.h"
#include "engine/anim/animation_curve.h"
#include "engine/object/asset.h"

namespace vorda {

class AutoCombatOptions {
 public:
  int MinBlockCount = 4;
  int MaxBlockCount = 8;
  float MaxEngageDistance = 5;
};

class CameraOptions {
 public:
  engine::Vector3 initialDistance{0, 0, 0};
  float initialFieldOfView = 0;
  float smooth = 20;
  float minZoom = 38;
  float maxZoom = 54;
};

class SoundOptions {
 public:
  std::string soundName;
  bool muteSound = false;
  float soundVolume = 1;
};

/// The particles of a side's units as they arrive, die and are stunned.
class UnitEffects {
 public:
  ParticleInfo SpawnEffect;
  ParticleInfo DeathEffect;
  ParticleInfo StunEffect;
};

class CombatEffects {
 public:
  std::vector<ParticleInfo> first = std::vector<ParticleInfo>(3);
  std::vector<ParticleInfo> second = std::vector<ParticleInfo>(3);
  std::vector<ParticleInfo> third = std::vector<ParticleInfo>(3);
};

class GlobalLightingAndEffectOptions {
 public:
  engine::Color globalSilhouettePlayer{0, 0, 0, 1};
  engine::Color globalSilhouetteEnemy{0, 0, 0, 1};
  std::vector<Handle<engine::Template>> globalLighting;
  std::vector<Handle<engine::Template>> heroLighting;
};

/// How the blocks of a skill-block bar come and move.
class SkillBlockMovingCurveOptions {
 public:
  /// A block's speed when `remaining` of a path of length `distance` is still ahead.
  float GetSpeed(float remaining, float distance) const;

  AnimationCurve scalingCurve;
  int InitActionNum = 4;
  /// Seconds between new blocks.
  float GenerateDeltatime = 1.5f;
  /// Seconds between casts.
  float SkillCD = 0.05f;
  AnimationCurve speedCurve;
  float startSpeed = 5;
};

enum class ExecutionBufferType { OnlyMoveLinks = 0, AnyMove = 1, NoBuffer = 2 };

/// The settings of every battle.
class GlobalConfig : public engine::Asset {
 public:
  /// Of move timing and input buffering.
  int fps = 60;
  float gameSpeed = 1;
  /// Frames that buffered input is held.
  int executionBufferTime = 10;
  ExecutionBufferType executionBufferType = ExecutionBufferType::OnlyMoveLinks;
  int inputBufferSize = 2;
  float ingameTriggerInterval = 0.1f;
  bool preloadStage = true;
  bool preloadHitEffects = true;
  bool warmAllShaders = true;
  int spGenerationPerBlock = 20;
  float retreatSpeed = 0.4f;
  float gravity = 10;
  float bulletGravity = 10;
  /// Air friction is ground friction times this.
  float frictionFactor = 0.5f;
  std::string pvpSceneModifiers;
  /// Seconds.
  float pvpLimitTime = 90;
  SkillBlockMovingCurveOptions skillBlockMovingCurveOptions;
  AutoCombatOptions autoCombatOptions;
  CameraOptions cameraOptions;
  GlobalLightingAndEffectOptions globalLightingAndEffectOptions;
  CombatEffects combatEffects;
  HitOptions hitOptions;
  std::vector<SoundOptions> soundOptions = std::vector<SoundOptions>(3);
  UnitEffects enemyEffect;
  UnitEffects heroEffect;
  int hitEffectCountMax_PlayerTeam = 10;
  int hitEffectCountMax_PlayerOne = 5;
  int hitEffectCountMax_EnemyTeam = 10;
  int hitEffectCountMax_EnemyOne = 5;
};

}  // namespace vorda
