#include "core/events/world_event.h"

#include "core/events/cb_event_dispatcher.h"
#include "engine/object/global.h"

namespace vorda::WorldEvent {
namespace {

struct WorldBus final : CBEventDispatcher {};

CBEventDispatcher& Bus() { return engine::Global<WorldBus>(); }

}  // namespace

void RegisterEvent(std::string_view eventId, EventCallBack call) { Bus().RegisterEvent(eventId, std::move(call)); }
void UnRegisterEvent(std::string_view eventId, const EventCallBack& call) { Bus().UnRegisterEvent(eventId, call); }

void Dispatcher(std::string_view eventId) { Bus().Dispatch(eventId); }
void Dispatcher(std::string_view eventId, int intBody) { Bus().Dispatch(eventId, intBody); }
void Dispatcher(std::string_view eventId, const Any& body) { Bus().Dispatch(eventId, body); }
void Dispatcher(std::string_view eventId, const std::vector<Any>& objs) { Bus().Dispatch(eventId, objs); }
void Dispatcher(std::string_view eventId, std::initializer_list<Any> objs) { Bus().Dispatch(eventId, objs); }
void Dispatcher(const CBEvent& e) { Bus().Dispatch(e); }

void Clear() { Bus().ClearAllEvents(); }

}  // namespace vorda::WorldEvent
