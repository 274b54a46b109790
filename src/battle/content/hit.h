#pragma once

#include <map>
#include <memory>
#include <vector>

#include "battle/content/move_pieces.h"
#include "battle/record/entity_id.h"

namespace vorda {

class HitDamage;

enum class HitStrengh { Weak = 0, Medium = 1, Heavy = 2 };
/// The unit of a hit's stun.
enum class HitStunType { FrameAdvantage = 0, Frames = 1, Seconds = 2 };
/// A `NoEffect` hit deals its numbers, but neither stuns, pushes nor plays a reaction.
enum class HitType { Normal = 0, NoEffect = 1 };

/// One way in which a move strikes: when, where, how often the same target, and with which stun and push. Its numbers
/// are those of its `hitDamage`. It also counts, per target, the strikes that it may still land in this run.
class Hit {
 public:
  /// A copy from the pool of run-time hits, which it returns to when its last holder lets go. It shares the identity
  /// and the numeric record, and has hurt boxes of its own. A projectile that ends lets go of its copy; a strike's
  /// planned unlock may still hold it, and a copy given back before that would let the unlock free a target of the
  /// next projectile that takes it.
  std::shared_ptr<Hit> RuntimeClone() const;
  /// A copy with the same numeric record and boxes of its own, anchored nowhere and not yet triggered, which has struck
  /// no target yet.
  Hit Clone() const;
  /// Forgets every target, for a new run.
  void Reset();

  // Each takes the handle of an actor; they count by its identity.
  /// Whether `z` may be struck now.
  bool IsHittable(const engine::HandleBase& z) const;
  /// Counts a strike on `z`, which locks it.
  void RecordHit(const engine::HandleBase& z);
  /// Ends the lock of the last strike on `z`; the counter then holds the strikes left, negated.
  void ResetHit(const engine::HandleBase& z);

  /// Each list of hurt boxes that strikes at `currentFrame`: its own, then the timed ones.
  std::vector<std::vector<HurtBox>> GetActiveHurtBoxes(int currentFrame) const;

  /// Also keys its row of "HitDamage".
  EntityID entityID;
  bool tagsOptionToggle = false;
  int activeFramesBegin = 0;
  /// The first frame after the window.
  int activeFramesEnd = 0;
  std::vector<HurtBox> hurtBoxes;
  std::vector<TimedHurtBoxes> timedHurtBoxes;
  /// Seconds before the same target can be struck again, when it can.
  float spaceBetweenHits = 0.5f;
  /// How often one target can be struck.
  int maxHitCount = 1;
  bool groundHit = true;
  bool airHit = true;
  bool stunHit = true;
  /// Its stun replaces what remains of the target's; otherwise the longer stays.
  bool resetPreviousHitStun = false;
  HitStrengh hitStrength = HitStrengh::Weak;
  HitStunType hitStunType = HitStunType::Frames;
  float hitStunOnHit = 0;
  int frameAdvantageOnHit = 0;
  HitType hitType = HitType::Normal;
  bool isHardStun = false;
  /// The attacker's own push follows its facing, rather than the way back from the strike.
  bool useAttackDirection = true;
  bool resetPreviousHorizontalPush = false;
  bool resetPreviousVerticalPush = false;
  /// Given to the struck; x follows the attacker's facing.
  engine::Vector3 pushForce{0, 0, 0};
  bool resetPreviousHorizontal = false;
  bool resetPreviousVertical = false;
  /// Given to the attacker at each strike.
  engine::Vector3 appliedForce{0, 0, 0};
  /// A strike raises no damage, heal, evasion or critical events.
  bool blockDamageEvent = false;
  bool damageOptionsToggle = false;
  bool hitStunOptionsToggle = false;
  bool forceOptionsToggle = false;
  bool hitConditionsToggle = false;
  bool hurtBoxesToggle = false;

  /// Of the last hit freeze.
  TRANSIENT float freezeAnimationSpeed = 0;
  TRANSIENT float freezingTime = 0;
  /// Set by the move that holds the hit.
  TRANSIENT std::shared_ptr<HitDamage> hitDamage;
  /// The window has begun in this run.
  TRANSIENT bool isTriggered = false;

 private:
  /// By actor: positive while locked after a strike; negated, the strikes left.
  UNREFLECTED std::map<engine::ObjectId, int> hitTargets;
};

}  // namespace vorda
