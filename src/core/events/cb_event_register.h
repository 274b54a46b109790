#pragma once

#include <map>
#include <span>

#include "core/containers/object_pool.h"
#include "core/events/cb_event.h"
#include "engine/object/signal.h"

namespace vorda {

/// The listeners behind a dispatcher, by event name.
///
/// An event goes at once to the listeners that its name had when it was raised, in the order of registration. They may
/// register, unregister and raise further events. An exception ends the dispatch and reaches whoever raised it.
class CBEventRegister {
 public:
  /// A listener that is registered twice is called twice.
  void RegisterEvent(std::string_view key, EventCallBack call);
  /// Takes back the latest registration of `call`.
  void UnRegisterEvent(std::string_view key, const EventCallBack& call);
  void UnRegisterEvent(std::string_view key);
  void ClearAllEvents();
  bool HasRegister(std::string_view key) const;

  void ActiveEvent(std::string_view key, const Any& body, ICBEventDispatcher* sender) const;
  void ActiveEvent(std::string_view key, int intBody, ICBEventDispatcher* sender) const;
  void ActiveEventWithObjs(std::string_view key, ICBEventDispatcher* sender, std::span<const Any> objs) const;
  /// Raises an event that the caller has filled in, under its ID.
  void ActiveEvent(const CBEvent& e) const;

  /// The listeners of one name, in the order of registration.
  class dispatcher {
   public:
    void Add(EventCallBack call) { _call.Add(std::move(call)); }
    /// Takes back the latest addition of `call`.
    void Remove(const EventCallBack& call) { _call.Remove(call); }
    void Clear() { _call.Clear(); }
    bool Empty() const { return _call.Empty(); }
    void Dispatch(const CBEvent& e) const { _call(e); }

   private:
    Signal<const CBEvent&> _call;
  };

 private:
  template <class Fill>
  void Raise(std::string_view key, ICBEventDispatcher* sender, Fill fillPayload) const;

  std::map<std::string, dispatcher, std::less<>> _map;
  /// The events on loan to the dispatches under way, one for each level of nesting; a warm dispatch allocates nothing.
  mutable ObjectPool<CBEvent> _eventPool{{}, &CBEvent::Reset};
};

}  // namespace vorda
