#pragma once

#include <tsl/ordered_set.h>

#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "core/containers/pair_key.h"

namespace vorda {

/// How a key is passed to a look-up: a text as a view, so that looking one up never allocates.
template <class K>
using KeyView = std::conditional_t<std::is_same_v<K, std::string>, std::string_view, K>;

/// Numbers distinct keys 0, 1, 2... in the order in which they are added, and finds a key's number in one probe. The
/// values live in a plain list beside it, so one compiled index serves every kind of value.
template <class K>
class KeyIndex {
 public:
  static constexpr int kAbsent = -1;

  KeyIndex();
  ~KeyIndex();
  KeyIndex(KeyIndex&&) noexcept;
  KeyIndex& operator=(KeyIndex&&) noexcept;

  /// False, and no change, when the key is already there.
  bool Add(const KeyView<K>& key);
  /// The key's number, or `kAbsent`.
  int Find(const KeyView<K>& key) const;
  const std::vector<K>& Keys() const;

  void Reserve(int capacity);
  void Clear();

 private:
  struct Hash {
    // Ids come in round numbers and the set picks a bucket by the low bits, so those are mixed first.
    size_t operator()(const KeyView<K>& key) const {
      return static_cast<size_t>(static_cast<uint32_t>(HashCodeOf(key)) * uint64_t{0x9E3779B97F4A7C15} >> 32);
    }
  };

  tsl::ordered_set<K, Hash, std::equal_to<>, std::allocator<K>, std::vector<K>> keys;
};

// Defined out of line, so that the common instantiations below are compiled only once.

template <class K>
KeyIndex<K>::KeyIndex() = default;

template <class K>
KeyIndex<K>::~KeyIndex() = default;

template <class K>
KeyIndex<K>::KeyIndex(KeyIndex&&) noexcept = default;

template <class K>
KeyIndex<K>& KeyIndex<K>::operator=(KeyIndex&&) noexcept = default;

template <class K>
bool KeyIndex<K>::Add(const KeyView<K>& key) {
  return keys.insert(K(key)).second;
}

template <class K>
int KeyIndex<K>::Find(const KeyView<K>& key) const {
  const auto found = keys.find(key);
  return found == keys.end() ? kAbsent : static_cast<int>(found - keys.begin());
}

template <class K>
const std::vector<K>& KeyIndex<K>::Keys() const {
  return keys.values_container();
}

template <class K>
void KeyIndex<K>::Reserve(int capacity) {
  keys.reserve(capacity);
}

template <class K>
void KeyIndex<K>::Clear() {
  keys.clear();
}

extern template class KeyIndex<int>;
extern template class KeyIndex<std::string>;
extern template class KeyIndex<PairKey<int, int>>;

}  // namespace vorda
