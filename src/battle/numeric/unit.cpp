/*
 * Assembles a fighter's attributes from its level row, its rank row and its modifiers, and keeps
 * HP and MP in step with the maxima that result. A unit is built from the tables, copied for an
 * actor or decoded from a packet, and each way calls `InitHpMp` once the other parts are in place.
 * Later changes go through `AddModifier` and `RemoveModifier`, which renew the maxima. What the
 * unit cannot answer itself is asked of its actor.
 */
#include "battle/numeric/unit.h"

#include <algorithm>

#include "battle/numeric/ports.h"
#include "battle/numeric/zion.h"
#include "battle/record/festra_core_context.h"
#include "battle/record/festra_core_env.h"
#include "design/cards/star_levels.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

std::shared_ptr<const ZionUnit::Attributes> Ranking(int cmid, int rank) {
  return ZionUnit::RowAttributes(*Zion::rankings().content, Zion::rankings().GetRow(cmid, UnsafeFix64(rank)));
}

ModifierUnits DecodeModifiers(ZPacket& pck) {
  ModifierUnits modifiers(pck.GetCount());
  for (auto& modifier : modifiers) {
    modifier = std::make_shared<ModifierUnit>();
    modifier->Decode(pck);
  }
  return modifiers;
}

void EncodeModifiers(StructuralPacket& pck, std::string_view countName, std::string_view name,
                     const ModifierUnits& modifiers) {
  // The count goes first, because `DecodeModifiers` sizes its list from it before reading any
  // entry.
  pck.PutInt(countName, static_cast<int>(modifiers.size()));
  for (const auto& modifier : modifiers) pck.Enclose(name, *modifier);
}

}  // namespace

Unit::MockProxy::MockProxy(ModifierUnits mus) : mus(std::move(mus)) {}

const ModifierUnits& Unit::MockProxy::GetModifiers() const { return mus; }

Unit::Unit() = default;

// A rank of 0 or less gets an empty set instead of a row, and `QueryAdditive` then answers zero
// for each key.
Unit::Unit(int cmid, int level, int rank, std::shared_ptr<EnvModifierProxy> proxy)
    : ZionUnit(Zion::units(), cmid, level),
      envModProxy(std::move(proxy)),
      CardOrMonsterId(cmid),
      additives(rank > 0 ? Ranking(cmid, rank) : std::make_shared<Attributes>()),
      rank(rank),
      level(level) {
  InitHpMp();
}

Unit::Unit(const Unit& u, Handle<Zaku> zaku)
    : ZionUnit(u),
      localModifiers(u.localModifiers),
      envModProxy(u.envModProxy),
      CardOrMonsterId(u.CardOrMonsterId),
      additives(u.additives),
      _zaku(zaku),
      rank(u.rank),
      level(u.level) {
  InitHpMp();
  if (zaku) engine::Global<ActorPorts>().listenForDeath(zaku, hp);
}

Unit::~Unit() {
  // A weapon's modifier outlives the units that have carried it.
  for (const auto& modifier : localModifiers) {
    // Copies of a unit share its modifier objects, so the owner may be another unit by now; only a
    // pointer to this one is cleared.
    if (modifier->owner == this) modifier->owner = nullptr;
  }
}

std::shared_ptr<Unit> Unit::InstantiateForZaku(Handle<Zaku> zaku) const { return std::make_shared<Unit>(*this, zaku); }

void Unit::Register(Handle<FestraCoreEnv> env) {
  ZionUnit::Register(env);
  env->core->RegisterUnit(*this);
}

void Unit::InitHpMp() {
  hp.Init(Lookup("hp_max"));
  mp.Init(Lookup("mp_max"), Fix64::Zero);
}

void Unit::RenewHpMpMax(bool effectCur) {
  hp.SetMax(Lookup("hp_max"), effectCur);
  mp.SetMax(Lookup("mp_max"));
}

void Unit::ClearEvent() {
  hp.OnUnitDie.Clear();
  mp.OnMpChanged.Clear();
}

void Unit::AddModifier(std::shared_ptr<ModifierUnit> mu) {
  // Set before the move below, which leaves `mu` empty.
  mu->owner = this;
  localModifiers.push_back(std::move(mu));
  // Needs the modifier in the list already. HP keeps its share: at 50 of 100, a new maximum of 120
  // gives 60.
  RenewHpMpMax(true);
}

bool Unit::RemoveModifier(std::shared_ptr<ModifierUnit> mu) {
  // Compares pointers, so another modifier with equal values does not match. `mu` is held by value
  // and outlives the erased entry.
  const auto found = std::ranges::find(localModifiers, mu);
  if (found == localModifiers.end()) return false;
  localModifiers.erase(found);
  mu->owner = nullptr;
  RenewHpMpMax(false);
  return true;
}

std::vector<std::string> Unit::QueryValidAdditives(int cid, int rank) {
  const std::shared_ptr<const Attributes> row = Ranking(cid, rank);
  std::vector<std::string> names = row->Names();
  // Evaluated without caster or receiver. Zero and negative values are dropped, and the remaining
  // names keep their order.
  std::erase_if(names,
                [&](const std::string& name) { return row->Find(name)->Eval(ZionContext::Empty) <= Fix64::Zero; });
  return names;
}

void Unit::DoSomeUpdate(float targetDeltaTime) {
  thinkTimer += targetDeltaTime;
  if (thinkTimer < THINK_INTERVAL) return;
  Zion::ApplyRule({.evnt = Zion::EventType::ON_UNIT_THINK, .caster = this, .self = this});
  // The overrun is dropped, not carried over: with steps of 0.04 the timer reaches 0.12 on the
  // third, fires, and starts again from 0. A single long step fires once.
  thinkTimer = 0;
}

Fix64 Unit::LookupSpecial(std::string_view key) const {
  // Formulas see the star level that the rank stands for, while `Rank()` returns the stored
  // number.
  if (key == "rank") return Fix64(CoreUtils::GetStarLevel(rank));
  if (key == "hp") return hp.CurrentHP();
  if (key == "hp_max") return hp.Max();
  if (key == "mp") return mp.CurrentMp();
  if (key == "mp_max") return mp.Max();
  if (key == "basic_atk_speed") return LookupBasic("atk_speed");
  return LookupSpecialClientData(key);
}

void Unit::SetSpecial(const ZionContext& zctx, std::string_view key, Fix64 value) {
  if (key == "hp" && hp.CurrentHP() > Fix64::Zero) hp.SetWithContext(zctx, value);
  if (key == "mp") mp.SetMP(value);
}

Fix64 Unit::QueryAdditive(std::string_view key, bool debugMode) const {
  const ExpressionValue* additive = additives->Find(key);
  return additive ? additive->Eval(ZionContext::Empty, debugMode) : Fix64::Zero;
}

Fix64 Unit::QueryModification(const ZionContext& zctx, std::string_view key, Fix64 originValue, int tierMin,
                              int tierMax, bool noLimiter, bool debugMode) const {
  return ModifierUnit::AccumulateFor(zctx, key, this, originValue, tierMin, tierMax, noLimiter, debugMode);
}

Fix64 Unit::QueryFunction(std::string_view func, std::string_view parameter) const {
  // Extra values come from the tables by id and are not noted in the battle record here; the
  // answer to any other function is.
  return func == "ext_" ? Zion::UnitExt(CardOrMonsterId, parameter) : QueryFuncClientData(func, parameter);
}

void Unit::Decode(ZPacket& pck) {
  ZionUnit::Decode(pck);
  CardOrMonsterId = pck.GetInt();
  rank = pck.GetInt();
  level = pck.GetInt();
  localModifiers = DecodeModifiers(pck);
  // The proxy's modifiers were written out as a plain list, so a decoded unit holds them as they
  // stood at encoding.
  if (pck.GetBool()) envModProxy = std::make_shared<MockProxy>(DecodeModifiers(pck));
  additives = Ranking(CardOrMonsterId, rank);
  // Current HP and MP are not in the packet. They start afresh from the maxima, which need the
  // modifiers and the rank's attributes read above.
  InitHpMp();
}

void Unit::Encode(StructuralPacket& pck) const {
  ZionUnit::Encode(pck);
  pck.PutInt("cmid", CardOrMonsterId);
  pck.PutInt("rank", rank);
  pck.PutInt("level", level);
  EncodeModifiers(pck, "localModCount", "localMod", localModifiers);
  pck.PutBool("hasProxy", envModProxy != nullptr);
  if (envModProxy) EncodeModifiers(pck, "proxiedCount", "pMod", envModProxy->GetModifiers());
}

}  // namespace vorda
