// The events that change battle values or draw random numbers. A "seq" is an instance id, and 0 names nothing.
#pragma once

#include <optional>
#include <string>

#include "battle/numeric/expression_value.h"
#include "battle/numeric/zion_context.h"
#include "battle/record/core_event.h"

namespace vorda {

// Puts a modifier on a unit. The modifier record must be registered before this event, as Apply
// finds it by id and does not create it.
class CoreEventAddModifier : public CoreEvent {
 public:
  static CoreEventAddModifier CreateEvent(int caster, int move, int receiver, int mzion,
                                          std::optional<std::string> mukey);

  CoreEventType GetCoreType() const override { return CoreEventType::AddModifier; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  // May name nothing, as may moveSeq: Apply then passes null for it. The receiver and the modifier
  // record must both be found.
  int casterSeq = 0;
  int receiverSeq = 0;
  int moveSeq = 0;
  int mzionSeq = 0;
  /// The modifier's key in the table "Modifiers".
  std::optional<std::string> muKey;
};

// Takes a modifier off a unit. The modifier is named by its record's id, and Apply reaches the
// modifier unit through that record.
class CoreEventRemoveModifier : public CoreEvent {
 public:
  static CoreEventRemoveModifier CreateEvent(int unit, int mzion);

  CoreEventType GetCoreType() const override { return CoreEventType::RemoveModifier; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  // The unit that loses the modifier.
  int unitSeq = 0;
  int mzionSeq = 0;
};

// Sets one value, named by a key, on a numeric record of any kind, with the context in which it
// was set.
class CoreEventSetValue : public CoreEvent {
 public:
  static CoreEventSetValue CreateEvent(const ZionContextInt& ctx, int targetZu, std::string_view key,
                                       const ExpressionValue& value);

  CoreEventType GetCoreType() const override { return CoreEventType::SetValue; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  // Holds ids instead of pointers, so it can be written out and resolved again against the core of
  // a replay.
  ZionContextInt context;
  int targetZionUnit = 0;
  std::string key;
  // The value itself is recorded, and Apply hands it on with the restored context.
  ExpressionValue expr;
};

/// An operation of which the record needs nothing but the context.
class CoreEventInContext : public CoreEvent {
 public:
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  ZionContextInt context;
};

// Has the rules applied again in the recorded context. Their results are not stored in the event,
// so a replay works them out from its own state.
class CoreEventApplyRules : public CoreEventInContext {
 public:
  static CoreEventApplyRules CreateEvent(const ZionContextInt& ctx);

  CoreEventType GetCoreType() const override { return CoreEventType::ApplyRule; }
  bool Apply(FestraCoreEnv& env) override;
};

// Has the damage calculated again from the recorded context, against the core of the replay. The
// event does not hold the resulting number.
class CoreEventCalculateRealDamage : public CoreEventInContext {
 public:
  static CoreEventCalculateRealDamage CreateEvent(const ZionContextInt& ctx);

  CoreEventType GetCoreType() const override { return CoreEventType::CalculateRealDamage; }
  bool Apply(FestraCoreEnv& env) override;
};

/// A formula has drawn from the battle's generator.
class CoreEventNextRandom : public CoreEvent {
 public:
  static CoreEventNextRandom CreateEvent() { return {}; }

  CoreEventType GetCoreType() const override { return CoreEventType::NextRandom; }
  bool Apply(FestraCoreEnv& env) override;
  // There is nothing to read or write, because the event type alone says what happened. Both
  // bodies must stay empty together, or the reader would lose its place in the record.
  void Decode(ZPacket&) override {}
  void Encode(StructuralPacket&) const override {}
};

}  // namespace vorda
