#pragma once

#include "battle/units/camp.h"
#include "core/containers/slot_set.h"
#include "engine/object/handle.h"

namespace vorda {

class Targetable;

/// Who counts as a friend and who as a foe of one camp. Target choice takes its candidates in the order of these sets.
class Target {
 public:
  /// Enters `targetable` wherever its masks name `camp`.
  void Register(Handle<Targetable> targetable, CampEnum camp);
  /// Takes it out of both sets.
  void Unregister(Handle<Targetable> targetable);

  SlotSet<Handle<Targetable>> friends;
  SlotSet<Handle<Targetable>> foes;
};

}  // namespace vorda
