// The base of the actions that move events perform.
#pragma once

#include "battle/numeric/lorke_context_desc.h"
#include "battle/record/entity_id.h"
#include "battle/units/choose_option.h"
#include "engine/object/handle.h"

namespace vorda {

class FestraContext;
class MoveInfo;
class NonRecursionActions;
class Zaku;
struct ZionContext;

enum class MoveActionType {
  Damage = 0,
  ApplyModifier = 1,
  KillCurrentMove = 2,
  RemoveModifier = 3,
  AddModifierStack = 4,
  FireEffect = 5,
  CreateRegion = 6,
  Hit = 8,
  KillUnit = 9,
  ShootLinearProjectile = 11,
  ShootTrackingProjectile = 12,
  ModValue = 13,
  ModDamage = 14,
  RemoveModifierWithSameSource = 16,
  ModMp = 17,
  GenBlock = 18,
  TriggerWaveFail = 101,
  BattleLine = 200,
};

/// One thing that a move event does, to the targets of its `chooseOption`.
class MoveAction {
 public:
  virtual ~MoveAction() = default;

  /// Nothing is written back before the action is stored.
  virtual void OnBeforeSerialize() {}
  /// Prepares the action through `Init`.
  virtual void OnAfterDeserialize();
  /// The engine's name for the hook of a record whose fields are complete.
  void OnAfterLoad() { OnAfterDeserialize(); }
  virtual void Init();
  /// Acts unless `objs` lacks what the action needs; then it does nothing, and says nothing.
  void Act(Zaku& self, Handle<MoveInfo> source, NonRecursionActions& ctx, const FestraContext& objs);
  LorkeContextDesc RequireContext() const;
  virtual void ResetData();

  /// All zero unless the move's record gives one, where a new action would take a new identity: the damage action keys
  /// its hit record by it, which goes into the battle record and the hit-damage lookup, and a new random one at every
  /// load would make the same fight of stored content record other bytes each time.
  EntityID entityID;
  ChooseOption chooseOption;
  /// For the authoring tools: the battle does not read it.
  bool moveActionFoldout = false;

 protected:
  virtual void ActImpl(Zaku& self, Handle<MoveInfo> source, const FestraContext& objs) = 0;
  virtual LorkeContextDesc RequireContextImpl() const = 0;

  /// The set that performs the action, while it acts.
  TRANSIENT NonRecursionActions* actionContext = nullptr;
};

/// The numbers of an action's targets: event CONSTANT, the context's caster, receiver, move and hit, the acting
/// actor as self, and the record of the context's modifier.
ZionContext ActionContext(const Zaku& self, const FestraContext& objs);

}  // namespace vorda
