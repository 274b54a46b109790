#include "battle/units/target.h"

#include "battle/units/targetable.h"

namespace vorda {

void Target::Register(Handle<Targetable> targetable, CampEnum camp) {
  if (HasCamp(targetable->AsFirend, camp)) friends.Add(targetable);
  if (HasCamp(targetable->AsFoe, camp)) foes.Add(targetable);
}

// From both sets, whatever the camps say now: camps changed since the registration would otherwise leave a disabled or
// dead unit among the targets.
void Target::Unregister(Handle<Targetable> targetable) {
  friends.Remove(targetable);
  foes.Remove(targetable);
}

}  // namespace vorda
