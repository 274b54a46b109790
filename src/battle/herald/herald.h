#pragma once

#include <map>
#include <memory>
#include <stdexcept>
#include <vector>

#include "battle/herald/knights_radiant.h"
#include "engine/object/action.h"
#include "engine/object/signal.h"

namespace vorda {

class StageStatus;
class Zaku;

/// What a stage event is about: a unit for the two deaths, else the stage.
struct StageContext {
  Handle<Zaku> owner;
  std::shared_ptr<vorda::StageStatus> StageStatus;
};

/// The messenger for the events of a stage. Unlike `WorldEvent` it is typed, and is emptied when a battle ends.
///
/// Handlers run in the order in which they were added. What is added or removed during a broadcast counts from the
/// next.
namespace Herald {

enum class LorkeEventType {
  OnDie,
  /// One of the player's heroes dies; raised just before its `OnDie`.
  OnHeroDie,
  OnStageStart,
  OnStageWaveStart,
  OnStageWaveFinish,
  OnStageFinish,
  OnShowEmergency,
};

using Handler = Action<StageContext>;
/// The handlers of one type, in the order they were added.
using LorkeEvent = Signal<StageContext>;

/// The component made with the messenger, on its first use.
extern Handle<KnightsRadiant> kor;
/// One entry per type that has had a handler since the last `Cleanup`. An entry stays when its last handler goes.
extern std::map<LorkeEventType, LorkeEvent> eventTable;
/// The types whose entries survive `Cleanup`.
extern std::vector<LorkeEventType> permanentMessages;

class ListenerException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

class BroadcastException : public std::logic_error {
 public:
  using std::logic_error::logic_error;
};

/// The fault of a broadcast whose listeners expect another context than the broadcaster gives, for a caller to throw.
BroadcastException CreateBroadcastSignatureException(LorkeEventType eventType);

void AddListener(LorkeEventType eventType, Handler handler);

/// Removes every registration equal to `handler`. Throws `ListenerException` when the type has had no listener since
/// the last `Cleanup`, so never call it from a destructor.
void RemoveListener(LorkeEventType eventType, const Handler& handler);

void Broadcast(LorkeEventType eventType, StageContext context);

/// Makes the listeners of a type survive `Cleanup`.
void MarkAsPermanent(LorkeEventType eventType);
void Cleanup();
/// A place for a hot-fix to look at the table while debugging; it writes nothing.
void PrintEventTable();

// The steps around adding, removing and broadcasting, for a hot-fix to reach.
/// Makes the type's entry when it has none.
void OnListenerAdding(LorkeEventType eventType, const Handler& listenerBeingAdded);
/// Throws `ListenerException` when the type has no entry.
void OnListenerRemoving(LorkeEventType eventType, const Handler& listenerBeingRemoved);
void OnListenerRemoved(LorkeEventType eventType);
void OnBroadcasting(LorkeEventType eventType);

}  // namespace Herald
}  // namespace vorda
