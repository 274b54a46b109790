/*
 * Routes stage events from broadcasters to handlers through one global table keyed by event type.
 * Adding a handler makes the entry, broadcasting calls what the entry holds, and Cleanup drops the
 * entries not marked as permanent. The operations first make sure that the component behind the
 * messenger exists, because its disabling is what triggers the cleanup at the end.
 */
#include "battle/herald/herald.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>

#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/signal.h"

namespace vorda::Herald {

Handle<KnightsRadiant> kor = engine::FirstValue<kor>();
std::map<LorkeEventType, LorkeEvent> eventTable = engine::FirstValue<eventTable>();
std::vector<LorkeEventType> permanentMessages = engine::FirstValue<permanentMessages>();

namespace {

/// Makes the component once, until a return to start-up.
struct Life {
  Life() { kor = GameObject::Create("KnightsRadiant")->AddComponent<KnightsRadiant>(); }
};

/// The messenger comes to life on its first use, whatever that is, also of an operation that does not need it.
void ComeToLife() { engine::Global<Life>(); }

// Gives a pointer into the table, or null for a type without an entry. It stays valid until the
// entry is erased, which Cleanup does.
LorkeEvent* FindEvent(LorkeEventType eventType) {
  ComeToLife();
  const auto found = eventTable.find(eventType);
  return found == eventTable.end() ? nullptr : &found->second;
}

}  // namespace

void AddListener(LorkeEventType eventType, Handler handler) {
  // Has to come first: it guarantees the entry that the next line dereferences.
  OnListenerAdding(eventType, handler);
  FindEvent(eventType)->Add(std::move(handler));
}

void RemoveListener(LorkeEventType eventType, const Handler& handler) {
  // Throws for a type without an entry, so the dereference below is reached only when there is
  // one.
  OnListenerRemoving(eventType, handler);
  FindEvent(eventType)->RemoveAll(handler);
  OnListenerRemoved(eventType);
}

void OnListenerAdding(LorkeEventType eventType, const Handler&) {
  ComeToLife();
  // An entry that is already there keeps its handlers; only a missing one is made, empty.
  eventTable.try_emplace(eventType);
}

void OnListenerRemoving(LorkeEventType eventType, const Handler&) {
  if (FindEvent(eventType)) return;
  throw ListenerException(
      fmt::format("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
                  engine::EnumName(eventType)));
}

void OnListenerRemoved(LorkeEventType) { ComeToLife(); }

void OnBroadcasting(LorkeEventType) { ComeToLife(); }

void PrintEventTable() {
  ComeToLife();
  for ([[maybe_unused]] const auto& entry : eventTable) {
  }
}

BroadcastException CreateBroadcastSignatureException(LorkeEventType eventType) {
  ComeToLife();
  return BroadcastException(
      fmt::format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
                  engine::EnumName(eventType)));
}

void Broadcast(LorkeEventType eventType, StageContext context) {
  OnBroadcasting(eventType);
  // A type without an entry has nobody to tell, so the broadcast passes silently rather than
  // throwing.
  if (const LorkeEvent* event = FindEvent(eventType)) (*event)(context);
}

void MarkAsPermanent(LorkeEventType eventType) {
  ComeToLife();
  // Marking a type twice stores it twice, which changes nothing, since Cleanup only asks whether
  // it is in the list. The list itself is not emptied by Cleanup.
  permanentMessages.push_back(eventType);
}

void Cleanup() {
  ComeToLife();
  // The whole entry goes, handlers included. Removing a handler of an erased type afterwards
  // throws until a listener is added for that type again.
  std::erase_if(eventTable, [](const auto& entry) {
    return std::ranges::find(permanentMessages, entry.first) == permanentMessages.end();
  });
}

}  // namespace vorda::Herald
