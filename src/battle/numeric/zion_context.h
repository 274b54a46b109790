#pragma once

namespace vorda {

class FestraCoreContext;
class HitDamage;
class LocalZionUnit;
class ModifierZion;
class MoveZion;
class StructuralPacket;
class Unit;
class ZPacket;

namespace Zion {

/// The occasions on which rules run. The tables use the names, the battle record the numbers.
enum class EventType {
  /// No occasion: a plain look-up.
  CONSTANT = 0,
  ON_DAMAGE = 1,
  ON_SHIELD_ABSORB = 2,
  ON_UNIT_THINK = 3,
  ON_DAMAGE_APPLY = 4,
  ON_MOVE_START = 5,
  ON_MOVE_END = 6,
  ON_MOVE_ACTIVE = 7,
  ON_MOVE_HIT = 8,
  ON_MOVE_FIRST_HIT = 9,
};

}  // namespace Zion

/// A `ZionContext` as the battle record holds it: instance ids, 0 for an absent member.
struct ZionContextInt {
  void Decode(ZPacket& pck);
  void Encode(StructuralPacket& pck) const;
  bool operator==(const ZionContextInt&) const = default;

  int evnt = 0;
  int caster = 0;
  int receiver = 0;
  int target = 0;
  int self = 0;
  int move = 0;
  int hit = 0;
  int mzion = 0;
};

/// Says who "caster", "hit" and the other scopes of a formula are. Any member may be absent.
///
/// It owns nothing, and lives no longer than the computation that built it.
struct ZionContext {
  static const ZionContext Empty;

  ZionContextInt ToZionContextInt() const;
  /// Leaves `local` as it is.
  void FromZionCOntextInt(const FestraCoreContext& core, const ZionContextInt& ctx);

  Zion::EventType evnt = Zion::EventType::CONSTANT;
  Unit* caster = nullptr;
  Unit* receiver = nullptr;
  /// The unit that an action has chosen.
  Unit* target = nullptr;
  /// The unit on whose behalf the value is computed.
  Unit* self = nullptr;
  MoveZion* move = nullptr;
  HitDamage* hit = nullptr;
  ModifierZion* mzion = nullptr;
  /// The scratch values of one application of rules.
  LocalZionUnit* local = nullptr;
};

inline constexpr ZionContext ZionContext::Empty{};

}  // namespace vorda
