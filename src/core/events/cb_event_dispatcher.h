#pragma once

#include <initializer_list>

#include "core/events/cb_event_register.h"

namespace vorda {

/// An object with named events of its own: the world's bus, and the base of the screens' data models.
/// CBEventRegister tells the rules of a dispatch.
class CBEventDispatcher : public engine::Object, public ICBEventDispatcher {
 public:
  void ClearAllEvents() override;
  void Dispatch(std::string_view key) override;
  void Dispatch(std::string_view key, const Any& body) override;
  bool HasRegister(std::string_view key) const override;
  void RegisterEvent(std::string_view key, EventCallBack call) override;
  void UnRegisterEvent(std::string_view key) override;
  void UnRegisterEvent(std::string_view key, const EventCallBack& call) override;

  void Dispatch(const CBEvent& e);
  void Dispatch(std::string_view key, int intBody);
  void Dispatch(std::string_view key, const std::vector<Any>& objs);
  UNREFLECTED void Dispatch(std::string_view key, std::initializer_list<Any> objs);
  void Dispatch(std::string_view key, IntLikeBody auto body) { Dispatch(key, Any(body)); }

 private:
  CBEventRegister _dispatcher;
};

}  // namespace vorda
