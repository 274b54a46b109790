// What content says of a projectile: its particles, its flight and its hit. Every projectile shot from one record reads
// it, and writes nothing into it but the names of its particles.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "battle/content/hit.h"
#include "battle/units/choose_option.h"
#include "engine/object/asset.h"

namespace vorda {

class Expression;
class MoveEvent;

/// The moments of a projectile's particles. `Constant` travels with it.
enum class ProjectileParticleType { Constant = 0, OnStart = 1, OnCollision = 2, OnEnd = 3, OnGrounding = 4 };

/// A particle to play: its cache key, its template, and how it is ordered.
struct PlayableProjectileParticle {
  std::string name;
  Handle<engine::Template> prefab;
  ParticleInfo::RespawnType respawnType = ParticleInfo::RespawnType::Parent;
};

/// Gives the particle of each moment. Throws `std::logic_error` for a moment that it has none for.
class PPPGetter {
 public:
  virtual ~PPPGetter() = default;
  virtual PlayableProjectileParticle GetPPP(ProjectileParticleType t) = 0;
};

/// The particles of a projectile that starts, flies and strikes. Each name is its template's, found once.
class ProjectileParticles {
 public:
  const std::string& OnStartParticleName();
  const std::string& EffectParticleName();
  const std::string& OnCollisionParticleName();

  Handle<engine::Template> OnStartParticle;
  ParticleInfo::RespawnType OnStartParticleRespawnType = ParticleInfo::RespawnType::Parent;
  Handle<engine::Template> EffectParticle;
  ParticleInfo::RespawnType EffectParticleRespawnType = ParticleInfo::RespawnType::Global;
  Handle<engine::Template> OnCollisionParticle;
  ParticleInfo::RespawnType OnCollisionParticleRespawnType = ParticleInfo::RespawnType::Parent;

 protected:
  /// Throws for a kind that it has no particle for.
  PlayableProjectileParticle ParticleOf(ProjectileParticleType t);

 private:
  std::string _OnStartParticleName;
  std::string _EffectParticleName;
  std::string _OnCollisionParticleName;
};

/// The particles of a projectile that also ends its flight and reaches the ground.
class FlightEndParticles : public ProjectileParticles {
 public:
  const std::string& OnEndParticleName();
  const std::string& OnGroundingParticleName();

  Handle<engine::Template> OnEndParticle;
  ParticleInfo::RespawnType OnEndParticleRespawnType = ParticleInfo::RespawnType::Parent;
  Handle<engine::Template> OnGroundingParticle;
  ParticleInfo::RespawnType OnGroundingParticleRespawnType = ParticleInfo::RespawnType::Parent;

 protected:
  PlayableProjectileParticle ParticleOf(ProjectileParticleType t);

 private:
  std::string _OnEndParticleName;
  std::string _OnGroundingParticleName;
};

/// Particles used in place of a projectile's own while `condition` is above 0.
class ProjectileEffectGroup : public FlightEndParticles, public PPPGetter {
 public:
  PlayableProjectileParticle GetPPP(ProjectileParticleType t) override;
  /// The record has nothing to write back before it is saved.
  virtual void OnBeforeSerialize();
  /// Makes `condition` into a value.
  virtual void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }

  /// "0" never chooses the group.
  std::string condition = "0";
  /// Made from `condition` once loaded; copies share it.
  ExpressionValue exprCondition;
};

/// `Position` flies an arc from the source to the target point; `Duration` flies straight for a time.
enum class MotionType { Position = 0, Duration = 1 };

/// The flight of a linear projectile. Offsets are authored facing right.
class ProjectileMotionControl {
 public:
  MotionType motionType = MotionType::Position;
  /// When false, the shooter gives the start point.
  bool enableMotionSource = true;
  ChooseOption source;
  AttachType sourceAttach = AttachType::Origin;
  engine::Vector3 sourceOffset{0, 0, 0};
  /// Starts from the shooter when nobody is chosen.
  bool hasDefaultSource = false;
  AttachType defaultSourceAttach = AttachType::Origin;
  engine::Vector3 defaultSourceOffset{0, 0, 0};
  ChooseOption target;
  AttachType targetAttach = AttachType::Origin;
  engine::Vector3 targetOffset{0, 0, 0};
  /// Aims at the shooter when nobody is chosen.
  bool hasDefaultTarget = false;
  AttachType defaultTargetAttach = AttachType::Origin;
  engine::Vector3 defaultTargetOffset{0, 0, 0};
  /// Seconds of a `Duration` flight; 0 or less ends it at once.
  float duration = 0;
  engine::Vector3 initDirection{1, 0, 0};
  /// Distance per sixtieth of a second.
  float standardDirectionalSpeed = 1;
  /// A factor over the flight's time from 0 to 1.
  AnimationCurve directionalSpeed = AnimationCurve::Linear(0, 1, 1, 1);
  bool rotateToDirection = true;
  bool autoRotateToMoveDirection = false;
  /// The lowest height of an arc's top.
  float maxHeight = 5;
  bool overrideGravity = false;
  float gravity = 10;
};

/// A projectile that flies an arc or a straight line.
class LinearProjectileData : public engine::Asset, public FlightEndParticles, public PPPGetter {
 public:
  PlayableProjectileParticle GetPPP(ProjectileParticleType t) override;

  std::vector<ProjectileEffectGroup> extraEffectGroups;
  ProjectileMotionControl motion;
  /// Ends at its first strike.
  bool DeleteOnHit = true;
  bool DeleteOnGrounding = false;
  bool EnableGroundingEffect = false;
  bool IgnoreCollistionParticalOnHit = false;
  bool IgnoreEndParticleOnHit = false;
  bool IgnoreEndParticleOnGrounding = false;
  /// Acted at every strike.
  std::vector<std::shared_ptr<MoveEvent>> OnProjectileHit;
  /// Acted when the flight ends.
  std::vector<std::shared_ptr<MoveEvent>> OnProjectileEnd;
  /// When false it neither strikes nor grounds.
  bool NeedHit = true;
  /// Each projectile in flight strikes with a copy of its own.
  std::shared_ptr<Hit> hit = std::make_shared<Hit>();
  bool preview = false;
  bool EffectOption = false;
  bool MotionOption = false;
  bool HitOption = false;
  bool EventOption = false;
  bool MotionSourceOption = false;
  bool MotionTargetOption = false;
};

/// The homing flight of a tracking projectile.
class TrackingMotion {
 public:
  /// The record has nothing to write back before it is saved.
  void OnBeforeSerialize();
  /// Parses `speed` with the numeric registry's parser.
  void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }
  /// Units per stepped frame, `t` seconds after the start.
  float EvalSpeed(float t) const;

  bool enableMotionSource = true;
  ChooseOption source;
  AttachType sourceAttach = AttachType::Origin;
  engine::Vector3 sourceOffset{0, 0, 0};
  bool hasDefaultSource = false;
  AttachType defaultSourceAttach = AttachType::BodyDown;
  engine::Vector3 defaultSourceOffset{0, 0, 0};
  /// The first unit chosen is the one it homes in on.
  ChooseOption target;
  AttachType targetAttach = AttachType::BodyDown;
  /// The flight reads none.
  engine::Vector3 targetOffset{0, 0, 0};
  engine::Vector3 initDirection{1, 0, 0};
  /// When false it turns to its flight.
  bool lockProjectileRotation = false;
  /// A formula over "t", the seconds since the start.
  std::string speed = "1";
  /// Made from `speed` once loaded; copies share it.
  std::shared_ptr<Expression> speedExpr;
  /// Degrees per second.
  float MaxAngularVelocity = 60;
};

/// A projectile that homes in on one unit. It starts, flies and strikes, but has no particles of its end or grounding.
class TrackingProjectileData : public engine::Asset, public ProjectileParticles, public PPPGetter {
 public:
  PlayableProjectileParticle GetPPP(ProjectileParticleType t) override;

  std::vector<ProjectileEffectGroup> extraEffectGroups;
  TrackingMotion motion;
  /// Acted at the strike.
  std::vector<std::shared_ptr<MoveEvent>> OnProjectileHit;
  /// Always dealt.
  std::shared_ptr<Hit> hit = std::make_shared<Hit>();
  bool preview = false;
  bool EffectOption = false;
  bool MotionOption = false;
  bool HitOption = false;
  bool EventOption = false;
  bool MotionSourceOption = false;
  bool MotionTargetOption = false;
};

/// Shots of a move, at a frame.
class LinearProjectile {
 public:
  int CastFrame = 1;
  Handle<LinearProjectileData> projectileData;
  TRANSIENT bool casted = false;
};

class TrackingProjectile {
 public:
  int CastFrame = 1;
  Handle<TrackingProjectileData> projectileData;
  TRANSIENT bool casted = false;
};

}  // namespace vorda
