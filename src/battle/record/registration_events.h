// The events that introduce a numeric record. Each is recorded right after its record has registered, so a replay that
// registers them in the same order hands out the same instance ids.
#pragma once

#include <memory>

#include "battle/record/core_event.h"

namespace vorda {

class HitDamage;
class ModifierZion;
class MoveZion;
class Unit;

class CoreEventCreateUnit : public CoreEvent {
 public:
  /// `pos` is 0 for the player's heroes, 1 for opposing heroes, and the wave for monsters.
  static CoreEventCreateUnit CreateEvent(std::shared_ptr<Unit> unit, int pos);

  CoreEventType GetCoreType() const override { return CoreEventType::CreateUnit; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  std::shared_ptr<Unit> unit;
  int pos = 0;
};

class CoreEventRegisterMove : public CoreEvent {
 public:
  static CoreEventRegisterMove CreateEvent(std::shared_ptr<MoveZion> munit);

  CoreEventType GetCoreType() const override { return CoreEventType::RegisterMove; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  std::shared_ptr<MoveZion> munit;
};

class CoreEventRegisterHit : public CoreEvent {
 public:
  static CoreEventRegisterHit CreateEvent(std::shared_ptr<HitDamage> hunit);

  CoreEventType GetCoreType() const override { return CoreEventType::RegisterHit; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  std::shared_ptr<HitDamage> hunit;
};

class CoreEventRegisterModifier : public CoreEvent {
 public:
  static CoreEventRegisterModifier CreateEvent(std::shared_ptr<ModifierZion> mzion);

  CoreEventType GetCoreType() const override { return CoreEventType::RegisterModifier; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  std::shared_ptr<ModifierZion> mzion;
};

}  // namespace vorda
