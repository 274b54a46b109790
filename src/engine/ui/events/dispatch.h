#pragma once

#include "engine/object/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/events/pointer_event.h"

namespace engine {

/// Calls `method` on each enabled handler of the object:  SendEvent(object, &IPointerUpHandler::OnPointerUp, event).
/// An exception in one is logged and does not keep the event from the others.
template <class Handler, class Result, class... Args>
void SendEvent(Handle<GameObject> object, Result (Handler::*method)(const Args&...), const Args&... args) {
  if (!object) return;
  for (const Handle<Component> component : object->GetComponents<Component>()) {
    auto* handler = dynamic_cast<Handler*>(component.Get());
    if (handler && component->IsActiveAndEnabled()) Guarded(object->Name(), [&] { (handler->*method)(args...); });
  }
}

/// The nearest object at or above `object` that has an enabled `Handler`.
template <class Handler>
Handle<GameObject> FindHandler(Handle<GameObject> object) {
  for (; object; object = object->Parent()) {
    for (const Owned<Component>& component : object->Components()) {
      if (component->IsActiveAndEnabled() && dynamic_cast<Handler*>(component.get())) return object;
    }
  }
  return nullptr;
}

}  // namespace engine
