#pragma once

#include <tsl/ordered_map.h>

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "engine/object/marks.h"

namespace vorda {

/// A map that a template stores as two lists of one length: the keys, and the values at the same places.
template <class TKey, class TValue>
class SerializableDictionary : public tsl::ordered_map<TKey, TValue> {
 public:
  /// Before the map is stored: the lists take its pairs, in its order.
  REFLECTED void OnBeforeSerialize() {
    _keys.clear();
    _values.clear();
    _keys.reserve(this->size());
    _values.reserve(this->size());
    for (const auto& [key, value] : *this) {
      _keys.push_back(key);
      _values.push_back(value);
    }
  }

  /// Once the lists are read: the map holds their pairs, as far as the shorter list reaches. A key given twice throws
  /// `std::invalid_argument`.
  REFLECTED void OnAfterDeserialize() {
    this->clear();
    const std::size_t count = std::min(_keys.size(), _values.size());
    for (std::size_t i = 0; i < count; ++i) {
      if (!this->emplace(_keys[i], _values[i]).second) {
        throw std::invalid_argument("An item with the same key has already been added.");
      }
    }
  }
  /// The engine's name for the hook of a record whose fields are complete.
  REFLECTED void OnAfterLoad() { OnAfterDeserialize(); }

  REFLECTED std::vector<TKey> _keys;
  REFLECTED std::vector<TValue> _values;
};

}  // namespace vorda
