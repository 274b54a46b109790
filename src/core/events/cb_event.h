#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/action.h"
#include "engine/object/any.h"

namespace vorda {

class ICBEventDispatcher;

/// What a listener is told. The object is reused after the call, so a listener copies what it wants to keep.
struct CBEvent {
  void Reset();

  /// A dispatch fills at most one of Body, objs and IntBody.
  Any Body;
  std::vector<Any> objs;
  std::string ID;
  ICBEventDispatcher* sender = nullptr;
  int IntBody = 0;
};

using EventCallBack = Action<const CBEvent&>;

/// A source of named events.
class ICBEventDispatcher {
 public:
  virtual ~ICBEventDispatcher() = default;

  virtual void ClearAllEvents() = 0;
  virtual void Dispatch(std::string_view key) = 0;
  virtual void Dispatch(std::string_view key, const Any& body) = 0;
  virtual bool HasRegister(std::string_view key) const = 0;
  virtual void RegisterEvent(std::string_view key, EventCallBack call) = 0;
  virtual void UnRegisterEvent(std::string_view key) = 0;
  virtual void UnRegisterEvent(std::string_view key, const EventCallBack& call) = 0;
};

/// Payloads that the language would quietly turn into an int. They travel in Body.
template <class T>
concept IntLikeBody = std::is_convertible_v<T, int> && !std::is_same_v<T, int>;

}  // namespace vorda
