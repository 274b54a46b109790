#include "core/events/cb_event_dispatcher.h"

namespace vorda {

void CBEventDispatcher::ClearAllEvents() { events.ClearAllEvents(); }

void CBEventDispatcher::Dispatch(std::string_view key) { events.ActiveEvent(key, Any(), this); }

void CBEventDispatcher::Dispatch(std::string_view key, const Any& body) { events.ActiveEvent(key, body, this); }

bool CBEventDispatcher::HasRegister(std::string_view key) const { return events.HasRegister(key); }

void CBEventDispatcher::RegisterEvent(std::string_view key, EventCallBack call) {
  events.RegisterEvent(key, std::move(call));
}

void CBEventDispatcher::UnRegisterEvent(std::string_view key) { events.UnRegisterEvent(key); }

void CBEventDispatcher::UnRegisterEvent(std::string_view key, const EventCallBack& call) {
  events.UnRegisterEvent(key, call);
}

void CBEventDispatcher::Dispatch(const CBEvent& e) { events.ActiveEvent(e); }

void CBEventDispatcher::Dispatch(std::string_view key, int intBody) { events.ActiveEvent(key, intBody, this); }

void CBEventDispatcher::Dispatch(std::string_view key, const std::vector<Any>& objs) {
  events.ActiveEventWithObjs(key, this, objs);
}

void CBEventDispatcher::Dispatch(std::string_view key, std::initializer_list<Any> objs) {
  events.ActiveEventWithObjs(key, this, objs);
}

}  // namespace vorda
