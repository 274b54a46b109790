#include "battle/units/target.h"

#include "battle/units/targetable.h"

namespace vorda {

void Target::Register(Handle<Targetable> targetable, CampEnum camp) {
  if (HasCamp(targetable->AsFirend, camp)) friends.Add(targetable);
  if (HasCamp(targetable->AsFoe, camp)) foes.Add(targetable);
}

void Target::Unregister(Handle<Targetable> targetable) {
  friends.Remove(targetable);
  foes.Remove(targetable);
}

}  // namespace vorda
