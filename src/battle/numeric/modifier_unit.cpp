/*
 * Works out, at the moment of a look-up, how modifiers change one attribute. Rows of "Modifiers"
 * are gathered into lists by key, and a unit made for a key adds its own stack, move GUID and
 * creation context to the shared list. AccumulateFor collects the matching entries from one owner
 * or from both sides of the context, sums them by tier and passes the value through the tier
 * formulas, so the tables must be loaded before it runs.
 */
#include "battle/numeric/modifier_unit.h"

#include <algorithm>

#include "battle/numeric/hit_damage.h"
#include "battle/numeric/local_zion_unit.h"
#include "battle/numeric/modifier_attr.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "core/packet/structural_packet.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

/// Sums, tier by tier, what modifiers add to one attribute.
class TierSums {
 public:
  TierSums(const ZionContext& zctx, std::string_view attribute)
      : zctx(zctx), attribute(attribute), sums(static_cast<int>(ModifierAttr::parsedTiers.size())) {}

  /// Without a side, all of the unit's modifiers count.
  void AddModifiersOf(const Unit* unit, std::optional<ModifierAttrAs> side) {
    if (!unit) return;
    for (const auto& modifier : unit->localModifiers) Add(*modifier, side);
    if (!unit->envModProxy) return;
    for (const auto& modifier : unit->envModProxy->GetModifiers()) Add(*modifier, side);
  }

  // Suppose tier 0 is target + p, tier 1 is target * (1 + p), and no limiter applies. With a value
  // of 100, sums of 20 and 0.5, and a range from 0 to 1, the value becomes 120, which is kept as
  // base, then 180, and the result is 60. A tierMin below 0 matches no tier, so base keeps its
  // default.
  Fix64 ApplyTo(Fix64 value, TierRange range) const {
    Fix64 base;
    for (int index = 0; index < sums.Length() && index <= range.tierMax; ++index) {
      value = ModifierAttr::parsedTiers[index]({value, sums[index]});
      if (!range.noLimiter) value = Limited(Zion::Limiters.at(index), value);
      // Taken after the clamp, so that the difference is between two limited values.
      if (index == range.tierMin) base = value;
    }
    return value - base;
  }

 private:
  Fix64 Limited(const TextMap<Limiter>& limiters, Fix64 value) const {
    const auto limiter = limiters.find(attribute);
    return limiter == limiters.end() ? value : limiter->second.Apply(value);
  }

  void Add(const ModifierUnit& modifier, std::optional<ModifierAttrAs> side) {
    for (const auto& [id, value] : modifier.attrs()) {
      const ModifierAttr* attr = ModifierAttr::Find(id);
      if (!attr || !Counts(*attr, modifier, side)) continue;
      // The value is evaluated in the context in which the modifier was applied, not in that of
      // the look-up. A value of 5 at stack 3 adds 15 to its tier.
      const Fix64 amount = Fix64::FastMul(value.Eval(modifier.CreationContext()), Fix64(modifier.stack));
      sums.Set(attr->tier, sums[attr->tier] + amount);
    }
  }

  bool Counts(const ModifierAttr& attr, const ModifierUnit& modifier, std::optional<ModifierAttrAs> side) const {
    if (attr.overrideContext != attribute) return false;
    if (attr.eventType != zctx.evnt && attr.eventType != Zion::EventType::CONSTANT) return false;
    // When the caster's modifiers are gathered, an attribute marked receiver is skipped, while one
    // marked both passes on either side.
    if (side && attr.applyAs != *side && attr.applyAs != ModifierAttrAs::both) return false;
    if (attr.applyScope == ModifierScope::global) return true;
    // In move scope both the look-up and the modifier need a move, and their GUIDs must agree. A
    // modifier applied without a move therefore does not count here.
    return zctx.move && modifier.moveEntityId && zctx.move->entityID() == modifier.moveEntityId;
  }

  // The context and the attribute name are borrowed from the caller, so this object must not
  // outlive the look-up that made it.
  const ZionContext& zctx;
  std::string_view attribute;
  ExpressionBuffer sums;
};

// A record that no shared_ptr owns gives an empty weak pointer, and so reads as absent later.
std::weak_ptr<ZionUnit> Weak(ZionUnit* record) { return record ? record->weak_from_this() : std::weak_ptr<ZionUnit>(); }

template <class Record>
Record* Peek(const std::weak_ptr<ZionUnit>& record) {
  // The lock ends with this statement, so the pointer is good only while another owner keeps the
  // record. The cast is unchecked: Record must be the type that SetCreationContext stored in that
  // member.
  return static_cast<Record*>(record.lock().get());
}

}  // namespace

void ModifierUnitConf::Decode(ZPacket& pck) {
  attrs.resize(pck.GetCount());
  for (Attr& attr : attrs) {
    attr.id = pck.GetInt();
    attr.value.Decode(pck);
  }
}

void ModifierUnitConf::Encode(StructuralPacket& pck) const {
  pck.PutInt("attrsCount", static_cast<int>(attrs.size()));
  for (const Attr& attr : attrs) {
    pck.PutInt("attrId", attr.id);
    pck.Enclose("attrValue", attr.value);
  }
}

TextMap<std::shared_ptr<ModifierUnitConf>> ModifierUnit::modifierDictionay =
    engine::FirstValue<ModifierUnit::modifierDictionay>();

ModifierUnit::ModifierUnit() : ModifierUnit(std::make_shared<ModifierUnitConf>()) {}

ModifierUnit::ModifierUnit(std::shared_ptr<ModifierUnitConf> conf) : innerConf(std::move(conf)) {}

void ModifierUnit::AddFixedIterative(const CSVInfo& content, int index) {
  auto& conf = Zion::GetOrCreate(modifierDictionay, content.Get<std::string>(index, "name"));
  // A new key starts with a null pointer. Later rows of the same key append to the list made here,
  // so units that already share it see them too.
  if (!conf) conf = std::make_shared<ModifierUnitConf>();
  conf->attrs.push_back({content.GetIntData(index, "attr"), ExpressionValue(content.Get<std::string>(index, "value"))});
}

void ModifierUnit::CreateNewUnitForModifier(std::string_view key, Unit* caster, const MoveZion* move, Unit* receiver,
                                            ModifierZion& mzion) {
  const auto conf = modifierDictionay.find(key);
  if (conf == modifierDictionay.end()) {
    // Drops the unit of an earlier key, which would otherwise go on counting as this modifier's.
    mzion.modifierUnit = nullptr;
    return;
  }
  mzion.modifierUnit = std::make_shared<ModifierUnit>(conf->second);
  ModifierUnit& unit = *mzion.modifierUnit;
  unit.stack = static_cast<int>(mzion.stack.ToLong());
  // The record must already be owned by a shared_ptr, or the weak context would lose it. The move
  // is left out of the context; its GUID alone is kept below, for the test of move scope.
  unit.SetCreationContext({.caster = caster, .receiver = receiver, .self = receiver, .mzion = &mzion});
  if (move) unit.moveEntityId = move->entityID();
}

Fix64 ModifierUnit::AccumulateFor(const ZionContext& zctx, std::string_view contextKeyName, const Unit* ownerUnit,
                                  Fix64 originValue, int tierMin, int tierMax, bool noLimiter, bool /*debugMode*/) {
  TierSums sums(zctx, contextKeyName);
  if (ownerUnit) {
    sums.AddModifiersOf(ownerUnit, std::nullopt);
  } else {
    // A hit's value depends on both actors, so each one's modifiers are filtered by the side it is
    // on. Either actor may be null and then adds nothing.
    sums.AddModifiersOf(zctx.caster, ModifierAttrAs::caster);
    sums.AddModifiersOf(zctx.receiver, ModifierAttrAs::receiver);
  }
  return sums.ApplyTo(originValue, {tierMin, tierMax, noLimiter});
}

void ModifierUnit::AddModAttr(int modattr, Fix64 value) {
  innerConf->attrs.push_back({modattr, ExpressionValue(value)});
}

void ModifierUnit::Clear() { innerConf->attrs.clear(); }

std::string ModifierUnit::FormatAttrById(int attr) const {
  const auto found = std::ranges::find(attrs(), attr, &ModifierUnitConf::Attr::id);
  return found == attrs().end() ? "0" : FormatAttrByIndex(static_cast<int>(found - attrs().begin()));
}

std::string ModifierUnit::FormatAttrByIndex(int index) const {
  const auto& [id, value] = attrs().at(index);
  // Evaluated without actors and without the stack: a value of 5 at stack 3 is still shown as 5.
  // An index outside the list throws at the line above.
  return ModifierAttr::FormatAttr(id, value.Eval(ZionContext::Empty));
}

ZionContext ModifierUnit::CreationContext() const {
  const HeldContext& held = creationContext;
  return {.evnt = held.evnt,
          .caster = Peek<Unit>(held.caster),
          .receiver = Peek<Unit>(held.receiver),
          .target = Peek<Unit>(held.target),
          .self = Peek<Unit>(held.self),
          .move = Peek<MoveZion>(held.move),
          .hit = Peek<HitDamage>(held.hit),
          .mzion = Peek<ModifierZion>(held.mzion),
          .local = Peek<LocalZionUnit>(held.local)};
}

void ModifierUnit::SetCreationContext(const ZionContext& context) {
  creationContext = {.evnt = context.evnt,
                     .caster = Weak(context.caster),
                     .receiver = Weak(context.receiver),
                     .target = Weak(context.target),
                     .self = Weak(context.self),
                     .move = Weak(context.move),
                     .hit = Weak(context.hit),
                     .mzion = Weak(context.mzion),
                     .local = Weak(context.local)};
}

void ModifierUnit::Decode(ZPacket& pck) {
  stack = pck.GetInt();
  // Replaces the held list in place, so any unit that shares it changes as well. A
  // default-constructed unit has its own list to decode into.
  innerConf->Decode(pck);
}

void ModifierUnit::Encode(StructuralPacket& pck) const {
  pck.PutInt("stack", stack);
  pck.Enclose("modattr", *innerConf);
}

}  // namespace vorda
