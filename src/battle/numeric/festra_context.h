#pragma once

#include <memory>

#include "battle/numeric/lorke_context_desc.h"
#include "engine/object/handle.h"
#include "engine/object/math.h"

namespace vorda {

class Hit;
class Modifier;
class MoveInfo;
class Zaku;
class ZionUnit;
struct ZionContext;

/// One interaction as the actors see it: who acts, who is struck, with which move, hit or modifier, and where a
/// projectile is. Where only numeric records are known it still finds their actors, and where actors are known their
/// records. Passed by value; whoever keeps one beyond the call retains it.
class FestraContext {
 public:
  /// The living caster, or else the actor of the caster's record.
  Handle<Zaku> Caster() const;
  void SetCaster(Handle<Zaku> zaku);
  Handle<Zaku> Receiver() const;
  void SetReceiver(Handle<Zaku> zaku);

  /// The record of the living caster, none while she has none, or else the one set here.
  std::shared_ptr<ZionUnit> CasterUnit() const;
  void SetCasterUnit(std::shared_ptr<ZionUnit> unit);
  std::shared_ptr<ZionUnit> ReceiverUnit() const;
  void SetReceiverUnit(std::shared_ptr<ZionUnit> unit);
  /// The record of the living move, or else the one set here.
  std::shared_ptr<ZionUnit> GetMoveZion() const;
  void SetMoveZion(std::shared_ptr<ZionUnit> record);
  /// The record of the hit, or else the one set here.
  std::shared_ptr<ZionUnit> GetHitDamage() const;
  void SetHitDamage(std::shared_ptr<ZionUnit> record);

  /// What it supplies. A projectile position it always has.
  LorkeContextDesc GetDesc() const;
  /// Whether it supplies all of `required`.
  bool AssertValid(LorkeContextDesc required) const;

  /// Counts a keeper of the move and the modifier, which return to their pools when the last lets go.
  void Retain() const;
  void Release() const;

  /// The actors, move, hit and modifier behind the records of `zctx`. The projectile position and the records set here
  /// stay as they are.
  void FromZionContext(const ZionContext& zctx);

  Handle<MoveInfo> move;
  std::shared_ptr<Hit> hit;
  Handle<Modifier> modifier;
  Vector3 projectilePosition{0, 0, 0};

 private:
  Handle<Zaku> _caster;
  Handle<Zaku> _receiver;
  std::shared_ptr<ZionUnit> _casterUnit;
  std::shared_ptr<ZionUnit> _moveZion;
  std::shared_ptr<ZionUnit> _hitDamage;
  std::shared_ptr<ZionUnit> _receiverUnit;
};

}  // namespace vorda
