// The events of a skill-block bar. A replay applies them to a `BlockBox`.
#pragma once

#include <vector>

#include "battle/record/core_event.h"
#include "battle/record/festra_core_context.h"

namespace vorda {

class CoreEventRegisterMinecraft : public CoreEvent {
 public:
  /// `team` holds the instance ids of the heroes' units, and `captain` is a position in it.
  static CoreEventRegisterMinecraft CreateEvent(FestraCoreContext::FF ff, std::vector<int> team, int captain);

  CoreEventType GetCoreType() const override { return CoreEventType::RegisterMinecraft; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  FestraCoreContext::FF ff{};
  std::vector<int> team;
  int captain = 0;
};

class CoreEventGenBlock : public CoreEvent {
 public:
  /// A block from the bag, a block of a given hero, or her special block.
  enum class GenType { Gen, GenSpec, GenSpecSp };

  static CoreEventGenBlock CreateEventGen(FestraCoreContext::FF ff);
  static CoreEventGenBlock CreateEventGenSpec(FestraCoreContext::FF ff, int unit);
  static CoreEventGenBlock CreateEventGenSpecSp(FestraCoreContext::FF ff, int unit);

  CoreEventType GetCoreType() const override { return CoreEventType::GenBlock; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  GenType gt = GenType::Gen;
  FestraCoreContext::FF ffi{};
  int unitSeq = -1;
};

/// A block has arrived in its place.
class CoreEventBlockCackle : public CoreEvent {
 public:
  static CoreEventBlockCackle CreateEvent(FestraCoreContext::FF ff);

  CoreEventType GetCoreType() const override { return CoreEventType::BlockCackle; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  FestraCoreContext::FF ff{};
};

class CoreEventUseBlock : public CoreEvent {
 public:
  /// `combo` is the length of the run, or 0 for a special block.
  static CoreEventUseBlock CreateEvent(FestraCoreContext::FF ff, int seq, int combo, int startPos);

  CoreEventType GetCoreType() const override { return CoreEventType::UseBlockCheck; }
  bool Apply(FestraCoreEnv& env) override;
  void Decode(ZPacket& pck) override;
  void Encode(StructuralPacket& pck) const override;

  FestraCoreContext::FF ff{};
  int unitSeq = 0;
  int combo = 0;
  int startPos = 0;
};

}  // namespace vorda
