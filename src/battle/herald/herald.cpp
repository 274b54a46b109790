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
  std::map<LorkeEventType, Signal<StageContext>> eventTable;
  std::set<LorkeEventType> permanentMessages;
};

Signal<StageContext>* FindEvent(LorkeEventType eventType) {
  auto& eventTable = engine::Global<Messenger>().eventTable;
  const auto found = eventTable.find(eventType);
  return found == eventTable.end() ? nullptr : &found->second;
}

}  // namespace

void AddListener(LorkeEventType eventType, Handler handler) {
  engine::Global<Messenger>().eventTable[eventType].Add(std::move(handler));
}

void RemoveListener(LorkeEventType eventType, const Handler& handler) {
  Signal<StageContext>* event = FindEvent(eventType);
  if (!event) {
    throw ListenerException(
        fmt::format("Attempting to remove listener for type \"{0}\" but Messenger doesn't know about this event type.",
                    engine::EnumName(eventType)));
  }
  event->RemoveAll(handler);
}

BroadcastException CreateBroadcastSignatureException(LorkeEventType eventType) {
  return BroadcastException(
      fmt::format("Broadcasting message \"{0}\" but listeners have a different signature than the broadcaster.",
                  engine::EnumName(eventType)));
}

void Broadcast(LorkeEventType eventType, StageContext context) {
  if (const Signal<StageContext>* event = FindEvent(eventType)) (*event)(context);
}

void MarkAsPermanent(LorkeEventType eventType) { engine::Global<Messenger>().permanentMessages.insert(eventType); }

void Cleanup() {
  Messenger& messenger = engine::Global<Messenger>();
  std::erase_if(messenger.eventTable,
                [&](const auto& entry) { return !messenger.permanentMessages.contains(entry.first); });
}

}  // namespace vorda::Herald
