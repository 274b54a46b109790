/*
 * Maps event names to listener lists and delivers events to them synchronously. The payload forms
 * meet in Raise, which finds the listeners, borrows an event, fills it, dispatches it and gives it
 * back; a ready-made event skips the pool.
 */
#include "core/events/cb_event_register.h"

namespace vorda {

void CBEventRegister::RegisterEvent(std::string_view key, EventCallBack call) {
  // The first registration of a name creates its list.
  _map[std::string(key)].Add(std::move(call));
}

void CBEventRegister::UnRegisterEvent(std::string_view key, const EventCallBack& call) {
  const auto entry = _map.find(key);
  if (entry == _map.end()) return;
  entry->second.Remove(call);
  // Dropping an emptied list keeps HasRegister truthful, since that asks only whether the name has
  // an entry.
  if (entry->second.Empty()) _map.erase(entry);
}

void CBEventRegister::UnRegisterEvent(std::string_view key) { _map.erase(std::string(key)); }

void CBEventRegister::ClearAllEvents() {
  for (auto& [key, entry] : _map) entry.Clear();
  _map.clear();
}

bool CBEventRegister::HasRegister(std::string_view key) const { return _map.contains(key); }

// The payload is filled in after the lookup, so an event that nobody listens to costs no copy of
// its body or list.
template <class Fill>
void CBEventRegister::Raise(std::string_view key, ICBEventDispatcher* sender, Fill fillPayload) const {
  const auto entry = _map.find(key);
  if (entry == _map.end() || entry->second.Empty()) return;
  // A pooled event keeps the room for its name and its list. One that a failing listener leaves is not returned: the
  // pool makes another when it is next short.
  std::unique_ptr<CBEvent> event(_eventPool.Get().release());
  event->ID = key;
  event->sender = sender;
  fillPayload(*event);
  entry->second.Dispatch(*event);
  // Returned only after the listeners are done, so an event raised from within a listener borrows
  // another object and cannot overwrite this one.
  _eventPool.Release(std::move(event));
}

void CBEventRegister::ActiveEvent(std::string_view key, const Any& body, ICBEventDispatcher* sender) const {
  Raise(key, sender, [&](CBEvent& event) { event.Body = body; });
}

void CBEventRegister::ActiveEvent(std::string_view key, int intBody, ICBEventDispatcher* sender) const {
  Raise(key, sender, [&](CBEvent& event) { event.IntBody = intBody; });
}

void CBEventRegister::ActiveEventWithObjs(std::string_view key, ICBEventDispatcher* sender,
                                          std::span<const Any> objs) const {
  Raise(key, sender, [&](CBEvent& event) { event.objs.assign(objs.begin(), objs.end()); });
}

// Listeners receive the caller's own object, which must stay unchanged until they return.
void CBEventRegister::ActiveEvent(const CBEvent& e) const {
  if (const auto entry = _map.find(e.ID); entry != _map.end()) entry->second.Dispatch(e);
}

}  // namespace vorda
