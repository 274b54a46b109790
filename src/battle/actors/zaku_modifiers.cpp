// The modifiers that an actor carries: applying, stacking and removing them, their states, timers and listeners.
#include "battle/actors/zaku.h"
#include "battle/engine/festra_engine.h"
#include "battle/numeric/festra_context.h"
#include "battle/numeric/modifier_unit.h"
#include "battle/numeric/modifier_zion.h"
#include "battle/numeric/move_zion.h"
#include "battle/numeric/unit.h"
#include "battle/numeric/zion.h"
#include "battle/numeric/zion_context.h"
#include "battle/numeric/zion_unit.h"
#include "battle/record/festra_core_env.h"
#include "battle/record/value_events.h"
#include "battle/units/modifier.h"
#include "battle/units/move_event.h"
#include "design/battle/unit_configs.h"

namespace vorda {

namespace {
// Drops the event when no environment is current, so callers can report without checking first.
void RecordEvent(const CoreEvent& event) {
  if (const Handle<FestraCoreEnv> env = FestraCoreEnv::Current()) env->Record(event);
}

/// Walks from the last instance to the first, re-checking the index: reactions may remove others meanwhile.
template <class F>
void WalkBackwards(const std::vector<Handle<Modifier>>& modifiers, F&& visit) {
  // The index is signed so that an empty list ends the loop at once: size 0 gives i = -1, where an
  // unsigned index would wrap round.
  for (int i = static_cast<int>(modifiers.size()) - 1; i >= 0; --i) {
    // If the visit to index 4 of five instances removes three of them, two are left: indexes 3 and
    // 2 are passed over and the walk resumes at 1.
    if (i >= static_cast<int>(modifiers.size())) continue;
    // Copied rather than referenced, because the visit may erase this very slot of the vector.
    const Handle<Modifier> modifier = modifiers[i];
    visit(modifier);
  }
}
}  // namespace

// Null input apart, a call ends in one of three ways: the newcomer's stacks are merged into the
// instance already carried, it is turned away for lack of a stack, or it is listed and announced.
void Zaku::AddModifier(Handle<Zaku> caster, Handle<MoveInfo> move, Handle<Modifier> modifier) {
  if (!modifier || !caster) return;
  ModifierZion& mzion = *modifier->GetModifierZion();
  // Made anew at each application: a pooled instance must not compute with the caster of its first one.
  if (modifier->modifierPropertyKey != Modifier::NONE_UNIT)
    FestraEngineHelper::SetModifierUnit(caster, this, move, modifier);
  // A Multiple does not look for an earlier instance, so each application stands by itself with
  // its own timers. The other attributes match by entity id.
  const Handle<Modifier> existing =
      modifier->attribute == ModifierAttribute::Multiple ? nullptr : GetModifier(modifier->entityid);
  // The old instance leaves by the full path of RemoveModifier, OnDestroy included, before the new
  // one is listed.
  if (existing && modifier->attribute == ModifierAttribute::Single) RemoveModifier(existing, false);
  // The carried instance keeps its listeners, effect, caster and move; only its timers and stacks
  // change, and OnCreated is not called again. Two stacks carried and three applied give five,
  // with the timers started afresh.
  if (existing && modifier->attribute == ModifierAttribute::Stackable) {
    existing->duration = modifier->duration;
    existing->durationCurrent = modifier->duration;
    existing->thinkInterval = modifier->thinkInterval;
    existing->thinkIntervalCurrnet = modifier->thinkInterval;
    const Fix64 stacks = existing->stackCount() + modifier->stackCount();
    Zion::SetZionValue(ZionContext::Empty, *existing->GetModifierZion(), "mod_stack", ExpressionValue(stacks));
    // Must follow the reading of the newcomer's stacks and timers. It was neither listed nor
    // retained here, so there is nothing else to undo.
    FestraEngine::RecycleModifier(modifier);
    UpdateSelfProperties();
    return;
  }
  // Reached only when no instance was found to merge with, so a first application needs at least
  // one stack. A merge has no such limit: three stacks carried and -1 applied give two.
  if (modifier->attribute == ModifierAttribute::Stackable && modifier->stackCount() < Fix64::One) {
    FestraEngine::RecycleModifier(modifier);
    return;
  }
  // These fields come before the listeners and the status effect, because the reactions read the
  // caster and the move, and the status particle's condition reads isActive.
  modifier->isActive = true;
  modifier->casterZaku = caster;
  modifier->receiverZaku = this;
  modifier->moveInfo = move;
  // Paired with the Release in RemoveModifier, as is the Retain of the modifier itself below. A
  // new return between these lines and the end of the method would still have to leave the
  // modifier listed.
  if (move) move->Retain();
  modifier->durationCurrent = modifier->duration;
  modifier->thinkIntervalCurrnet = modifier->thinkInterval;
  modifiers.push_back(modifier);
  modifier->Retain();
  if (mzion.modifierUnit) unitRecord->AddModifier(mzion.modifierUnit);
  // A modifier applied without a move is recorded with move id 0.
  const int moveId = move ? ZionUnitExtent::GetInstanceId(move->GetMoveZion().get()) : 0;
  RecordEvent(CoreEventAddModifier::CreateEvent(ZionUnitExtent::GetInstanceId(caster->unit().get()), moveId,
                                                ZionUnitExtent::GetInstanceId(unitRecord.get()),
                                                ZionUnitExtent::GetInstanceId(&mzion), modifier->modifierPropertyKey));
  AddModifierMoveEvents(modifier);
  AddModifierEffect(modifier);
  // By now the modifier is listed, its unit is added and its listeners are attached, so whatever
  // reacts to its creation finds it fully in place.
  modifier->CallSuchEvent(MoveEventType::OnCreated);
  UpdateSelfProperties();
}

// Undoes AddModifier step by step. A modifier that is not listed is left alone, which makes a
// repeated call harmless to the reference counts.
void Zaku::RemoveModifier(Handle<Modifier> modifier, bool) {
  if (!modifier) return;
  const auto found = std::ranges::find(modifiers, modifier);
  if (found == modifiers.end()) return;
  // Taken off the list before events are raised: a reaction that removes the same modifier again
  // finds nothing and returns. Clearing isActive is also what ends the status particle.
  modifier->isActive = false;
  modifiers.erase(found);
  const std::shared_ptr<ModifierZion>& mzion = modifier->GetModifierZion();
  if (mzion->modifierUnit) unitRecord->RemoveModifier(mzion->modifierUnit);
  RecordEvent(CoreEventRemoveModifier::CreateEvent(ZionUnitExtent::GetInstanceId(unitRecord.get()),
                                                   ZionUnitExtent::GetInstanceId(mzion.get())));
  RemoveModifierMoveEvents(modifier);
  RemoveModifierEffect(modifier);
  modifier->CallSuchEvent(MoveEventType::OnDestroy);
  UpdateSelfProperties();
  // The holds are given up last, since the event calls above still use the modifier and its move.
  if (modifier->moveInfo) modifier->moveInfo->Release();
  modifier->Release();
}

// Does not stop at the first match, because a Multiple can be carried several times under one id.
void Zaku::RemoveModifierNamesWhat(const EntityID& entityid) {
  WalkBackwards(modifiers, [&](const Handle<Modifier>& modifier) {
    if (modifier->entityid.Is(entityid)) RemoveModifier(modifier, false);
  });
}

// Checks an amount, not mere presence: stacks for a Stackable, instances for the others. One
// Stackable with three stacks and three instances of a Multiple both put 3 to the check.
bool Zaku::HasModifier(const RequireModifier& r) const {
  if (!r.require) return false;
  switch (r.require->attribute) {
    case ModifierAttribute::Stackable: return r.Check(GetModifierStack(r.require->CachedName()));
    case ModifierAttribute::Single:
    case ModifierAttribute::Multiple: return r.Check(GetModifierCount(r.require->CachedName()));
  }
  return false;
}

// Returns at the first match instead of summing, since AddModifier merges a repeated Stackable
// into the instance it finds. The result is 0 when none is carried.
int Zaku::GetModifierStack(const std::string& modifierName) const {
  for (const Handle<Modifier>& modifier : modifiers) {
    if (modifier->attribute == ModifierAttribute::Stackable && modifier->CachedName() == modifierName) {
      return modifier->stackCount().GetIntValue();
    }
  }
  return 0;
}

// Counts instances, not stacks: a single Stackable with five stacks counts as 1.
int Zaku::GetModifierCount(const std::string& modifierName) const {
  return static_cast<int>(std::ranges::count_if(
      modifiers, [&](const Handle<Modifier>& modifier) { return modifier->CachedName() == modifierName; }));
}

// The oldest match wins, because AddModifier appends to the end of the list. Null when there is
// none.
Handle<Modifier> Zaku::GetModifier(const EntityID& id) const {
  const auto found =
      std::ranges::find_if(modifiers, [&](const Handle<Modifier>& modifier) { return modifier->entityid.Is(id); });
  return found == modifiers.end() ? nullptr : *found;
}

// An entry that exists already is kept, so the listeners under that event type survive.
void Zaku::OnListenerAdding(MoveEventType eventType) { eventTable.try_emplace(eventType); }

bool Zaku::OnListenerRemoving(MoveEventType eventType) const { return eventTable.contains(eventType); }

void Zaku::AddListener(MoveEventType eventType, const Action<const FestraContext&>& listener) {
  OnListenerAdding(eventType);
  eventTable.at(eventType).Add(listener);
}

void Zaku::RemoveListener(MoveEventType eventType, const Action<const FestraContext&>& listener) {
  if (OnListenerRemoving(eventType)) eventTable.at(eventType).Remove(listener);
}

void Zaku::AddModifierMoveEvents(Handle<Modifier> modifier) {
  for (const std::shared_ptr<MoveEvent>& event : modifier->moveEvents) {
    if (!event) continue;
    // The handler is stored in the event itself. A strong pointer here would close a cycle from
    // event to handler and back, which would last until the handler is cleared.
    const std::weak_ptr<MoveEvent> weakEvent = event;
    // Carried out in the name of the actor that applied the modifier, while this actor raises it.
    event->handler = Bind(modifier, [modifier, weakEvent](const FestraContext& ctx) {
      const std::shared_ptr<MoveEvent> reaction = weakEvent.lock();
      if (!reaction || !modifier->casterZaku) return;
      // The received context is const and belongs to whoever raised the event, so the reaction
      // names its own modifier in a copy.
      FestraContext own = ctx;
      own.modifier = modifier;
      reaction->Act(*modifier->casterZaku, modifier->moveInfo, own);
    });
    AddListener(event->moveEventType, event->handler);
  }
}

void Zaku::RemoveModifierMoveEvents(Handle<Modifier> modifier) {
  for (const std::shared_ptr<MoveEvent>& event : modifier->moveEvents) {
    // The stored handler is what identifies the listener, so it is cleared only after the removal.
    // Once cleared, it makes a second call skip the event.
    if (!event || !event->handler) continue;
    RemoveListener(event->moveEventType, event->handler);
    event->handler = {};
  }
}

void Zaku::AddModifierEffect(Handle<Modifier> modifier) {
  if (!modifier->statusParticle.prefab) return;
  // The status shows for as long as the modifier lasts, whatever its particle's own length.
  modifier->statusParticle.loop = true;
  FestraEngine::CreateParticle(*this, modifier, modifier->statusParticle,
                               [modifier] { return modifier && modifier->isActive; });
}

// Nothing to do here: the particle started by AddModifierEffect watches isActive, which
// RemoveModifier has already cleared.
void Zaku::RemoveModifierEffect(Handle<Modifier>) {}

// Rebuilt from zero, because modifiers can share a bit. With state bits 01 and 11 carried,
// dropping the second must leave 01, which merely clearing its bits would not.
void Zaku::UpdateSelfProperties() {
  modifierState = 0;
  for (const Handle<Modifier>& modifier : modifiers) modifierState |= modifier->StateBits();
}

// The ids are gathered first and the removals come last, because removing changes the list being
// read. Without the tag table nothing matches and nothing is removed.
void Zaku::RemoveModifiersByTag(int tag, int count) {
  std::vector<EntityID> tagged;
  const ModifierTagConfig* tags = ModifierTagConfig::Instance();
  for (const Handle<Modifier>& modifier : modifiers) {
    const ModifierTagConfig* row = tags ? tags->GetData({modifier->entityid.GUID_STR()}) : nullptr;
    if (row && row->tag == tag) tagged.push_back(modifier->entityid);
  }
  if (tagged.empty()) return;
  // A count below none would draw from an empty collection.
  while (count < static_cast<int>(tagged.size()) && !tagged.empty()) {
    // The draw picks an id to spare, not one to remove. With five tagged ids and a count of 2,
    // three are drawn out and the other two are removed; a count of 0 spares them all.
    const int drop = FestraEngine::RandomRange(0, static_cast<int>(tagged.size()));
    tagged.erase(tagged.begin() + drop);
  }
  for (const EntityID& id : tagged) RemoveModifierNamesWhat(id);
}

void Zaku::RemoveModifierWithSource(const EntityID& entityid, const LorkeObjectSource& source) {
  // A source that names neither a move nor a modifier identifies nothing, so it must not be
  // compared with the modifiers' own sources.
  if (!source.move && !source.modifier) return;
  WalkBackwards(modifiers, [&](const Handle<Modifier>& modifier) {
    if (modifier->entityid.Is(entityid) && modifier->source == source) RemoveModifier(modifier, false);
  });
}

void Zaku::RemoveAllModifiers() {
  // Passes over an index that a reaction has taken away, rather than stopping there, or the instances below it would
  // stay on a dead actor, with their listeners and their status particles.
  WalkBackwards(modifiers, [&](const Handle<Modifier>& modifier) { RemoveModifier(modifier, false); });
}

// Changes the stacks of an instance already carried and leaves its timers alone, unlike a new
// application. It does not add the modifier when it is missing, and a negative amount lowers the
// stacks.
void Zaku::AddModifierStack(const EntityID& entityid, int stack) {
  WalkBackwards(modifiers, [&](const Handle<Modifier>& modifier) {
    if (!modifier->entityid.Is(entityid) || modifier->attribute != ModifierAttribute::Stackable) return;
    const Fix64 stacks = modifier->stackCount() + Fix64(stack);
    Zion::SetZionValue(ZionContext::Empty, *modifier->GetModifierZion(), "mod_stack", ExpressionValue(stacks));
  });
}

void Zaku::ModifierDurationUpdate(float dt) {
  WalkBackwards(modifiers, [&](const Handle<Modifier>& modifier) { ModifierDurationUpdateOne(dt, modifier, false); });
}

// The duration itself is the countdown. One that starts at 0 or below never enters it, so such a
// modifier lasts until something else removes it, as does a passive one.
void Zaku::ModifierDurationUpdateOne(float dt, Handle<Modifier> modifier, bool) {
  if (!modifier->passive && modifier->duration > 0) {
    modifier->duration -= dt;
    if (modifier->duration <= 0) {
      RemoveModifier(modifier, true);
      // An expired modifier gets no last OnIntervalThink.
      return;
    }
  }
  if (modifier->thinkInterval <= 0) return;
  modifier->thinkIntervalCurrnet -= dt;
  // With an interval of 1 and steps of 0.4 the timer goes 0.6, 0.2, -0.2 and fires on the third
  // step. It then restarts from the full interval, so the overshoot is dropped and one step fires
  // at most once.
  if (modifier->thinkIntervalCurrnet < 0) {
    modifier->CallSuchEvent(MoveEventType::OnIntervalThink);
    modifier->thinkIntervalCurrnet = modifier->thinkInterval;
  }
}

// Returns a reference to a member that the next call overwrites, so a caller that needs the list
// for longer must copy it.
const std::vector<Handle<Modifier>>& Zaku::GetWillShowModifiers() {
  _willShowModifiers.assign(3, nullptr);
  for (const Handle<Modifier>& modifier : modifiers) {
    const int type = modifier->showType;
    if (type < 1 || type > 3) continue;
    // Show type 3 takes the first slot and type 1 the last. Within a type the earliest applied
    // modifier keeps the slot.
    Handle<Modifier>& slot = _willShowModifiers[3 - type];
    if (!slot) slot = modifier;
  }
  SortList_MoveNullLast(_willShowModifiers);
  return _willShowModifiers;
}

}  // namespace vorda
