/*
 * Passes registrations and dispatches on to the register it owns. The forms that take a key add
 * this object as sender, so a listener can tell which dispatcher raised the event.
 */
#include "core/events/cb_event_dispatcher.h"

namespace vorda {

void CBEventDispatcher::ClearAllEvents() { _dispatcher.ClearAllEvents(); }

// An empty Any means no payload; the event's list is empty and IntBody is 0.
void CBEventDispatcher::Dispatch(std::string_view key) { _dispatcher.ActiveEvent(key, Any(), this); }

void CBEventDispatcher::Dispatch(std::string_view key, const Any& body) { _dispatcher.ActiveEvent(key, body, this); }

bool CBEventDispatcher::HasRegister(std::string_view key) const { return _dispatcher.HasRegister(key); }

void CBEventDispatcher::RegisterEvent(std::string_view key, EventCallBack call) {
  _dispatcher.RegisterEvent(key, std::move(call));
}

void CBEventDispatcher::UnRegisterEvent(std::string_view key) { _dispatcher.UnRegisterEvent(key); }

void CBEventDispatcher::UnRegisterEvent(std::string_view key, const EventCallBack& call) {
  _dispatcher.UnRegisterEvent(key, call);
}

// The event goes out as the caller filled it: its ID picks the listeners, and `sender` is not set
// here.
void CBEventDispatcher::Dispatch(const CBEvent& e) { _dispatcher.ActiveEvent(e); }

void CBEventDispatcher::Dispatch(std::string_view key, int intBody) { _dispatcher.ActiveEvent(key, intBody, this); }

void CBEventDispatcher::Dispatch(std::string_view key, const std::vector<Any>& objs) {
  _dispatcher.ActiveEventWithObjs(key, this, objs);
}

// The temporary list need only live through this call, as the register copies it into the event
// and dispatches at once.
void CBEventDispatcher::Dispatch(std::string_view key, std::initializer_list<Any> objs) {
  _dispatcher.ActiveEventWithObjs(key, this, objs);
}

}  // namespace vorda
