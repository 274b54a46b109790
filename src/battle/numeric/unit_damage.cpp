// Evasion, critical hits and shields.
#include <stdexcept>

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/ports.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/record/core_events.h"
#include "core/math/mersenne_twister.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

constexpr int kRollSteps = 65536;

/// By how much one unit's attribute exceeds another's. The two are read in this order.
Fix64 Lead(const Unit& unit, std::string_view attribute, const Unit& opponent, std::string_view counter) {
  const Fix64 strength = unit.Lookup(attribute);
  return Fix64::Max(Fix64::Zero, strength - opponent.Lookup(counter));
}

/// One roll serves both chances: the lowest rolls miss, and those just above are critical. So a hit that cannot be
/// evaded is critical where it would have missed.
Flags256 RollOutcome(MersenneTwister& generator, const ZionContext& zctx) {
  HitDamage& hit = *zctx.hit;
  const Fix64 crit = Lead(*zctx.caster, "critical_chance", *zctx.receiver, "critical_resistance");
  const Fix64 evade = Lead(*zctx.receiver, "evasion", *zctx.caster, "hit_rate");
  const Fix64 roll = Fix64::FromLong(generator.NextUInt32(0, kRollSteps)) / Fix64(kRollSteps);

  if (roll < evade && hit.LookupWithContext(zctx, "evasion_disable") == Fix64::Zero) {
    hit.damage = Fix64::Zero;
    return Zion::HitTagSystem().Convert(TagSystem::ReservedTag::MISS);
  }
  if (roll < evade + crit && hit.LookupWithContext(zctx, "crit_disable") == Fix64::Zero) {
    const Fix64 factor = zctx.caster->Lookup("critical_damage");
    hit.damage = Fix64::FastMul(hit.damage, factor);
    return Zion::HitTagSystem().Convert(TagSystem::ReservedTag::CRITICAL);
  }
  return Flags256::EMPTY;
}

}  // namespace

void Unit::CalculateRealDamage(const FestraCoreContext& core, const ZionContext& zctx) {
  const RecordedOperation recorded(CoreEventCalculateRealDamage::CreateEvent(zctx.ToZionContextInt()));
  if (!zctx.hit) throw std::invalid_argument("damage needs a hit");
  const bool hurts = zctx.hit->damage >= Fix64::Zero && zctx.hit->heal == Fix64::Zero;
  if (!zctx.caster || !zctx.receiver || !hurts) return;

  const Flags256 outcome = RollOutcome(*core.BattleMersenneTwister, zctx);
  FixDamageWithShield(zctx);
  zctx.hit->currentHitTags.Union(outcome);
}

void Unit::FixDamageWithShield(const ZionContext& zctx) {
  if (zctx.hit->damage <= Fix64::Zero || !zctx.receiver) return;
  const ActorPorts& actors = engine::Global<ActorPorts>();
  const std::vector<Handle<Modifier>> shields = zctx.receiver->GetShieldModifiers();
  static constexpr std::string_view kAbsorbed[] = {"local_shield_absorbed"};
  // The newest first; the walk goes on when the damage is spent, each shield's condition deciding.
  for (auto shield = shields.rbegin(); shield != shields.rend(); ++shield) {
    if (!*shield) continue;
    ZionContext c = zctx;
    c.evnt = Zion::EventType::ON_SHIELD_ABSORB;
    c.mzion = actors.recordOf(*shield);
    if (Zion::EvalWithContext(c, *actors.shieldCondition(*shield)) > Fix64::Zero) {
      Zion::ApplyRule(c, kAbsorbed, actors.shieldCaptures);
    }
  }
}

const std::vector<Handle<Modifier>>& Unit::GetShieldModifiers() {
  _shieldModifiers.clear();
  if (_zaku) _shieldModifiers = engine::Global<ActorPorts>().shields(_zaku);
  return _shieldModifiers;
}

}  // namespace vorda
