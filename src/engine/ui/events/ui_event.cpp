/*
 * Calls a method by name on the bound target, trying its components first and the object itself
 * last. The first success ends the search, and an unset target is passed over silently.
 */
#include "engine/ui/events/ui_event.h"

#include "engine/object/log.h"
#include "engine/object/reflection.h"
#include "engine/scene/game_object.h"

namespace engine {

void BoundCall::Call() const { CallWith(Any()); }
void BoundCall::Call(bool value) const { CallWith(value); }
void BoundCall::Call(int value) const { CallWith(value); }
void BoundCall::Call(float value) const { CallWith(value); }
void BoundCall::Call(Vector2 value) const { CallWith(value); }
void BoundCall::Call(const std::string& value) const { CallWith(value); }

void BoundCall::CallWith(const Any& value) const {
  if (!target) return;
  // Not a message: the target hears of the event while it is hidden, too.
  const auto tryOn = [&](const Object& object) {
    // The value is offered first, then the call is repeated without it, so a method without
    // parameters can serve an event that has a value.
    return CallMethod(object, method, {&value, 1}) || CallMethod(object, method);
  };
  for (const Handle<Component> component : target->GetComponents<Component>()) {
    if (tryOn(*component)) return;
  }
  if (!tryOn(*target)) Log::Error("\"{}\" has no method {}", target->Path(), method);
}

}  // namespace engine
