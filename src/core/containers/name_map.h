#pragma once

#include <tsl/ordered_map.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/containers/key_index.h"

namespace vorda {

/// Hashes a text alike whether it is held or viewed.
struct TextHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view text) const noexcept { return std::hash<std::string_view>()(text); }
};

/// Values by text in the order in which they were added, as scripts index a table; a look-up by a view does not
/// allocate.
template <class T>
using TextMap = tsl::ordered_map<std::string, T, TextHash, std::equal_to<>>;

/// Values by name, in the order in which they were added. A look-up takes a view and never allocates. Adding moves the
/// values, so a pointer or reference to one is good only until then.
template <class T>
class NameMap {
 public:
  /// Null for an absent name.
  const T* Find(std::string_view name) const {
    const int index = names.Find(name);
    return index == KeyIndex<std::string>::kAbsent ? nullptr : &values[index];
  }
  bool Contains(std::string_view name) const { return Find(name) != nullptr; }

  /// False, and no change, when the name is taken.
  bool Add(std::string_view name, T value) {
    if (!names.Add(name)) return false;
    values.push_back(std::move(value));
    return true;
  }

  T& GetOrCreate(std::string_view name) {
    if (!Contains(name)) Add(name, T());
    return values[names.Find(name)];
  }

  const std::vector<std::string>& Names() const { return names.Keys(); }
  int Count() const { return static_cast<int>(values.size()); }

  void Clear() {
    names.Clear();
    values.clear();
  }

 private:
  KeyIndex<std::string> names;
  std::vector<T> values;
};

}  // namespace vorda
