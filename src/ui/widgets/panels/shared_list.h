#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <type_traits>
#include <vector>

#include "engine/object/any.h"

namespace vorda {

/// The data of a list panel, which reads it anew at every binding, and removes from it. A screen that wants to see
/// those removals, or to change entries in place, passes a shared vector; one that does not passes a plain one.
template <class T>
class UNREFLECTED SharedList {
 public:
  SharedList() = default;
  SharedList(std::vector<T> own) : entries(std::make_shared<std::vector<T>>(std::move(own))) {}
  /// Null counts as empty.
  SharedList(std::shared_ptr<std::vector<T>> shared) : entries(std::move(shared)) {}

  int Count() const { return entries ? static_cast<int>(entries->size()) : 0; }
  bool HasIndex(int index) const { return index >= 0 && index < Count(); }

  /// Nothing for an index outside the list, or for a null entry.
  std::optional<T> At(int index) const {
    if (!HasIndex(index) || IsNull((*entries)[index])) return std::nullopt;
    return std::optional<T>(std::in_place, (*entries)[index]);
  }

  void RemoveAt(int index) {
    if (HasIndex(index)) entries->erase(entries->begin() + index);
  }

  static bool IsNull(const T& entry) {
    if constexpr (std::same_as<T, Any>) {
      return !entry.HasValue();
    } else if constexpr (requires { entry.operator->(); } || std::is_pointer_v<T>) {
      return !entry;
    }
    return false;
  }

 private:
  std::shared_ptr<std::vector<T>> entries;
};

}  // namespace vorda
