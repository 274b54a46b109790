/*
 * Gives a view named events by forwarding each call to its own CBEventRegister, with the view
 * passed along on each dispatch. Click handlers with and without an event argument share the CLICK
 * key. DispatchTouch puts the UI manager's lock check in front of the same dispatch.
 */
#include "ui/framework/bridges/cb_event_view.h"

#include "ui/framework/panel/cb_game_ui_manager.h"

namespace vorda {
namespace {

/// Not a lambda, so that equal actions make equal listeners.
struct WithoutEvent {
  void operator()(const CBEvent&) const { action(); }
  bool operator==(const WithoutEvent&) const = default;

  Action<> action;
};

}  // namespace

CBEventView::CBEventView(std::string controlName, bool isAuto) : CBView(std::move(controlName), isAuto) {}

void CBEventView::AddClickEvent(EventCallBack call) { RegisterEvent(CLICK, std::move(call)); }

void CBEventView::RemoveClickEvent(const EventCallBack& call) { UnRegisterEvent(CLICK, call); }

void CBEventView::AddClickEvent(Action<> call) { RegisterEvent(CLICK, WithoutEvent{std::move(call)}); }

// Builds a new wrapper to search with, as the register holds wrappers and not bare actions; the
// two match when their actions compare equal.
void CBEventView::RemoveClickEvent(const Action<>& call) { UnRegisterEvent(CLICK, WithoutEvent{call}); }

void CBEventView::ClearAllEvents() { _dispatcher.ClearAllEvents(); }

void CBEventView::Dispatch(std::string_view key) { Dispatch(key, Any()); }

void CBEventView::Dispatch(std::string_view key, const Any& body) { _dispatcher.ActiveEvent(key, body, this); }

bool CBEventView::HasRegister(std::string_view key) const { return _dispatcher.HasRegister(key); }

void CBEventView::RegisterEvent(std::string_view key, EventCallBack call) {
  _dispatcher.RegisterEvent(key, std::move(call));
}

void CBEventView::UnRegisterEvent(std::string_view key) { _dispatcher.UnRegisterEvent(key); }

void CBEventView::UnRegisterEvent(std::string_view key, const EventCallBack& call) {
  _dispatcher.UnRegisterEvent(key, call);
}

bool CBEventView::DispatchTouch(std::string_view key, const Any& body) {
  const Handle<CBGameUIManager> manager = CBGameUIManager::Instance();
  // With no manager the touch goes through. True means that the event was dispatched, even if
  // nobody was registered for the key.
  if (manager && !manager->IsObjectLockTouch(this)) return false;
  Dispatch(key, body);
  return true;
}

}  // namespace vorda
