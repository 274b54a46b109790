#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/object/action.h"

namespace engine {

/// An ordered list of callbacks, called as one.
///
/// A call runs the list as it stood when the call began, so listeners may add, remove, or destroy the signal itself.
/// An exception ends the call and reaches the caller.
template <class... Args>
class Signal {
 public:
  using Listener = Action<Args...>;

  void Add(Listener listener) {
    if (!listener) return;
    List& list = Edit();
    std::erase_if(list, [](const Listener& old) { return !old; });
    list.push_back(std::move(listener));
  }

  /// Removes the most recently added equal listener, if there is one.
  void Remove(const Listener& listener) {
    List& list = Edit();
    const auto found = std::find(list.rbegin(), list.rend(), listener);
    if (found != list.rend()) list.erase(std::next(found).base());
  }

  void RemoveAll(const Listener& listener) { std::erase(Edit(), listener); }
  void Clear() { listeners.reset(); }

  bool Contains(const Listener& listener) const {
    return listeners && std::ranges::find(*listeners, listener) != listeners->end();
  }

  bool Empty() const {
    return !listeners || std::ranges::none_of(*listeners, [](const Listener& listener) { return bool(listener); });
  }

  void operator()(Args... args) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const Listener& listener : *snapshot) listener(args...);
  }

 private:
  using List = std::vector<Listener>;

  /// Copies the list only while a call, or a copy of the signal, shares it.
  List& Edit() {
    if (listeners.use_count() != 1) listeners = std::make_shared<List>(listeners ? *listeners : List());
    return *listeners;
  }

  std::shared_ptr<List> listeners;
};

}  // namespace engine

namespace vorda {
using engine::Signal;
}
