/*
 * Gives the program one event dispatcher and forwards the free functions of the bus to it. They
 * all go through instance(), which makes the dispatcher when it is missing, so no set-up call is
 * needed before the first use.
 */
#include "core/events/world_event.h"

#include "core/events/cb_event_dispatcher.h"
#include "engine/object/global.h"

namespace vorda::WorldEvent {
namespace {

// The unnamed namespace keeps this type to the file, so no other file can ask `Global` for it.
struct WorldBus final : CBEventDispatcher {};

}  // namespace

CBEventDispatcher& instance() {
  if (!_instance) {
    _instance = &engine::Global<WorldBus>();
    engine::ForgetAtReset<_instance>();
  }
  return *_instance;
}

void RegisterEvent(std::string_view eventId, EventCallBack call) { instance().RegisterEvent(eventId, std::move(call)); }
void UnRegisterEvent(std::string_view eventId, const EventCallBack& call) { instance().UnRegisterEvent(eventId, call); }

void Dispatcher(std::string_view eventId) { instance().Dispatch(eventId); }
void Dispatcher(std::string_view eventId, int intBody) { instance().Dispatch(eventId, intBody); }
void Dispatcher(std::string_view eventId, const Any& body) { instance().Dispatch(eventId, body); }
void Dispatcher(std::string_view eventId, const std::vector<Any>& objs) { instance().Dispatch(eventId, objs); }
void Dispatcher(std::string_view eventId, std::initializer_list<Any> objs) { instance().Dispatch(eventId, objs); }
void Dispatcher(const CBEvent& e) { instance().Dispatch(e); }

void Clear() { instance().ClearAllEvents(); }

}  // namespace vorda::WorldEvent
