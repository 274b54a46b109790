#pragma once

#include "core/events/cb_event_register.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

/// A view that can be clicked, and has named events of its own. CBEventRegister tells the rules of a dispatch.
class CBEventView : public CBView, public ICBEventDispatcher {
 public:
  static constexpr char CLICK[] = "CLICK";
  static constexpr char DOWN[] = "DOWN";
  static constexpr char UP[] = "UP";
  static constexpr char MOVE[] = "MOVE";

  /// The event's Body is this view.
  void AddClickEvent(EventCallBack call);
  void RemoveClickEvent(const EventCallBack& call);
  /// The same for a handler that has no use for the event.
  UNREFLECTED void AddClickEvent(Action<> call);
  UNREFLECTED void RemoveClickEvent(const Action<>& call);

  void ClearAllEvents() override;
  void Dispatch(std::string_view key) override;
  void Dispatch(std::string_view key, const Any& body) override;
  bool HasRegister(std::string_view key) const override;
  void RegisterEvent(std::string_view key, EventCallBack call) override;
  void UnRegisterEvent(std::string_view key) override;
  void UnRegisterEvent(std::string_view key, const EventCallBack& call) override;

 protected:
  CBEventView(std::string controlName, bool isAuto);

  /// Dispatches unless the manager's touch lock says no. False when it does.
  bool DispatchTouch(std::string_view key, const Any& body);

 private:
  CBEventRegister _dispatcher;
};

}  // namespace vorda
