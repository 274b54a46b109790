#pragma once

#include <algorithm>
#include <optional>
#include <vector>

namespace vorda {

/// A set that lists its members by slot: a newcomer takes the slot that was freed last, or else a new one at the end.
/// Without departures that is the order of arrival. Battle target choice depends on this order, so it is part of a
/// battle's result.
template <class T>
class SlotSet {
 public:
  /// False when it is a member already.
  bool Add(const T& value) {
    if (Contains(value)) return false;
    if (freed.empty()) {
      slots.emplace_back(value);
    } else {
      slots[freed.back()] = value;
      freed.pop_back();
    }
    ++count;
    return true;
  }

  /// False when it is no member.
  bool Remove(const T& value) {
    const auto found = std::ranges::find(slots, std::optional<T>(value));
    if (found == slots.end()) return false;
    found->reset();
    freed.push_back(static_cast<int>(found - slots.begin()));
    --count;
    return true;
  }

  bool Contains(const T& value) const { return std::ranges::find(slots, std::optional<T>(value)) != slots.end(); }
  int Count() const { return count; }

  void Clear() {
    slots.clear();
    freed.clear();
    count = 0;
  }

  /// Calls `visit` with each member in slot order.
  template <class F>
  void ForEach(F&& visit) const {
    for (const std::optional<T>& slot : slots) {
      if (slot) visit(*slot);
    }
  }

  /// The members in slot order.
  std::vector<T> ToVector() const {
    std::vector<T> members;
    members.reserve(count);
    ForEach([&](const T& member) { members.push_back(member); });
    return members;
  }

 private:
  std::vector<std::optional<T>> slots;
  std::vector<int> freed;
  int count = 0;
};

}  // namespace vorda
