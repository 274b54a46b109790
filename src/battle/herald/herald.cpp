#include "battle/herald/herald.h"

#include <fmt/format.h>

#include <map>
#include <set>

#include "battle/herald/knights_radiant.h"
#include "engine/object/enum_names.h"
#include "engine/object/global.h"
#include "engine/object/signal.h"

namespace vorda::Herald {
namespace {

struct Messenger {
  Handle<KnightsRadiant> kor = GameObject::Create("KnightsRadiant")->AddComponent<KnightsRadiant>();
  /// An entry stays when its last handler goes.
  std::map<LorkeEventType, LorkeEvent> eventTable;
  std::set<LorkeEventType> permanentMessages;
};

/// The messenger comes to life on its first use, whatever that is, also of an operation that does not need it.
void ComeToLife() { engine::Global<Messenger>(); }

LorkeEvent* FindEvent(LorkeEventType eventType) {
  auto& eventTable = engine::Global<Messenger>().eventTable;
  const auto found = eventTable.find(eventType);
  return found == eventTable.end() ? nullptr : &found->second;
}

}  // namespace

void AddListener(LorkeEventType eventType, Handler handler) {
  OnListenerAdding(eventType, handler);
  FindEvent(eventType)->Add(std::move(handler));
}

void RemoveListener(LorkeEventType eventType, const Handler& handler) {
  OnListenerRemoving(eventType, handler);
  FindEvent(eventType)->RemoveAll(handler);
  OnListenerRemoved(eventType);
}

void OnListenerAdding(LorkeEventType eventType, const Handler&) {
  engine::Global<Messenger>().eventTable.try_emplace(eventType);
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
  for ([[maybe_unused]] const auto& entry : engine::Global<Messenger>().eventTable) {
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
  if (const LorkeEvent* event = FindEvent(eventType)) (*event)(context);
}

void MarkAsPermanent(LorkeEventType eventType) { engine::Global<Messenger>().permanentMessages.insert(eventType); }

void Cleanup() {
  Messenger& messenger = engine::Global<Messenger>();
  std::erase_if(messenger.eventTable,
                [&](const auto& entry) { return !messenger.permanentMessages.contains(entry.first); });
}

}  // namespace vorda::Herald
