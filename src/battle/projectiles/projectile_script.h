// What both kinds of projectile share: what shot them, the interaction of the shot, their particles.
#pragma once

#include "battle/content/combat_enums.h"
#include "battle/content/projectile_data.h"
#include "battle/engine/battle_component.h"
#include "battle/numeric/festra_context.h"
#include "battle/units/lorke_object_source.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorda {

class Hit;
class Modifier;
class MoveInfo;
class Zaku;

/// A projectile in flight, stepped by the battle's projectile manager.
class ProjectileScript : public engine::Component, public IBattleComponent {
 public:
  /// The modifier that shot it, else the move.
  void InitContext(Handle<Zaku> owner, Handle<MoveInfo> move, Handle<Modifier> modifier);
  void Initialize() override {}
  void DoSomeUpdate(float deltaTime) override {}
  /// Lets go of the shot, its shooter and its travelling particle, ready to be shot again.
  void EndBattle() override;

  /// The world position of `z`'s attach point, offset by `offset` turned to its side.
  static Vector3 GetPos(const Zaku& z, AttachType at, const Vector3& offset);
  void OverrideMotionSource(const Vector3& newPos);
  bool HasFinished() const { return _hasFinished; }

  LorkeObjectSource projectileSource;

 protected:
  bool ConditionHolds(const ProjectileEffectGroup& group) const;
  Handle<engine::GameObject> PlayProjectileParticle(ProjectileParticleType t, PPPGetter& set, Vector3 position,
                                                    Quaternion rotation, bool once);
  static void playParticle(Handle<engine::GameObject> effect, bool once);
  /// Checks `predicate` at every rendered frame, starting at once, and gives `particle` back to the cache when it
  /// fails.
  static engine::Routine _particleLoop(Handle<engine::GameObject> particle, Func<bool()> predicate);
  /// Gives the travelling particle back to the cache.
  void RecycleEffect();
  /// The events of `events` that the record runs, in order, in the owner's name.
  void ActEvents(const std::vector<std::shared_ptr<MoveEvent>>& events, const FestraContext& ctx);
  FestraContext StrikeContext(Handle<Zaku> receiver) const;
  /// Plays the particle of moment `t` there: that of the first of the record's effect groups whose condition holds for
  /// the owner, else the record's own, chosen anew at each call. A particle played `once` goes back to the cache when
  /// it has died. Each kind's `KickParticle` calls it with its own record.
  template <class Data>
  Handle<engine::GameObject> KickParticleOf(Data& data, ProjectileParticleType t, Vector3 position, Quaternion rotation,
                                            bool once) {
    PPPGetter* set = &data;
    for (ProjectileEffectGroup& group : data.extraEffectGroups) {
      if (ConditionHolds(group)) {
        set = &group;
        break;
      }
    }
    return PlayProjectileParticle(t, *set, position, rotation, once);
  }
  /// Sets off from the start point: holds the move until the flight ends, arms a copy of the record's hit on the
  /// projectile, and plays the record's travelling particle, turned by `rotation`, and its start particle.
  template <class Data>
  void Launch(Data& data, Quaternion rotation);
  /// Strikes `enemy` at `point`: deals the hit when `deal`, records it, plays the collision particle there when
  /// `particle`, and tells both sides and the record's hit events.
  template <class Data>
  void Strike(Data& data, Zaku& enemy, const Vector3& point, bool deal, bool particle);
  /// Starts the flight at the first unit that the motion chooses, or at the shooter when the motion has a default.
  template <class Motion>
  void ChooseStart(Zaku& owner, const Motion& motion) {
    if (!motion.enableMotionSource) return;
    const auto units = motion.source.GetTargets(owner, _context);
    if (units.Length() > 0) {
      _startPos = GetPos(*units[0], motion.sourceAttach, motion.sourceOffset);
      _hasSource = true;
    } else if (motion.hasDefaultSource) {
      _startPos = GetPos(owner, motion.defaultSourceAttach, motion.defaultSourceOffset);
      _hasSource = true;
    }
  }

  /// The travelling particle, a child of the projectile.
  Handle<engine::GameObject> _effect;
  FestraContext _context;
  Handle<Zaku> _owner;
  Handle<MoveInfo> _moveInfo;
  Vector3 _startPos{0, 0, 0};
  bool _hasSource = false;
  bool _hasTarget = false;
  bool _hasFinished = false;
  float _starttime = 0;
  std::shared_ptr<Hit> _thisHit;
};

}  // namespace vorda
