#pragma once

#include <cstddef>
#include <deque>
#include <iterator>
#include <vector>

#include "core/containers/key_index.h"

namespace vorda {

class SingletonConfigBase;

/// The rows of a table class in table order, without their type, so that all tables share one compiled container.
using UntypedRows = std::vector<SingletonConfigBase*>;

/// A view of a table's rows as `T*`, in table order.
template <class T>
class RowRange {
 public:
  struct Iterator {
    using iterator_category = std::forward_iterator_tag;
    using value_type = T*;
    using pointer = void;
    using reference = T*;
    using difference_type = std::ptrdiff_t;

    T* operator*() const { return static_cast<T*>(*position); }
    Iterator& operator++() {
      ++position;
      return *this;
    }
    Iterator operator++(int) { return {position++}; }
    bool operator==(const Iterator&) const = default;

    SingletonConfigBase* const* position = nullptr;
  };

  explicit RowRange(const UntypedRows& rows) : rows(&rows) {}

  Iterator begin() const { return {rows->data()}; }
  Iterator end() const { return {rows->data() + rows->size()}; }
  size_t size() const { return rows->size(); }
  bool empty() const { return rows->empty(); }
  T* operator[](size_t position) const { return static_cast<T*>(rows->at(position)); }

 private:
  const UntypedRows* rows;
};

/// Logs that a row was added before its table made a dictionary.
void ReportMissingDictionary();

/// One row for each key, in the order in which they were added.
template <class K>
class RowDictionary {
 public:
  /// Rows are refused until this has been called.
  void Open(int capacity);
  /// False when the key is taken: the first row wins.
  bool TryAdd(const KeyView<K>& key, SingletonConfigBase* row);
  SingletonConfigBase* Find(const KeyView<K>& key) const;
  void Clear();

  bool IsOpen() const { return open; }
  const std::vector<K>& Keys() const { return keys.Keys(); }
  const UntypedRows& Rows() const { return rows; }

 private:
  bool open = false;
  KeyIndex<K> keys;
  UntypedRows rows;
};

/// Any number of rows for each key.
template <class K>
class RowGroups {
 public:
  void Open(int /*capacity*/) { open = true; }
  bool IsOpen() const { return open; }
  bool Add(const KeyView<K>& key, SingletonConfigBase* row);
  /// Empty for an unknown key.
  const UntypedRows& Find(const KeyView<K>& key) const;
  void Clear();

 private:
  bool open = false;
  KeyIndex<K> keys;
  /// Those of earlier loads are kept, since callers hold views of them.
  std::deque<UntypedRows> groups;
  size_t firstGroup = 0;
  UntypedRows none;
};

template <class K>
void RowDictionary<K>::Open(int capacity) {
  open = true;
  if (!rows.empty()) return;
  keys.Reserve(capacity);
  rows.reserve(capacity);
}

template <class K>
bool RowDictionary<K>::TryAdd(const KeyView<K>& key, SingletonConfigBase* row) {
  if (!open) ReportMissingDictionary();
  if (!open || !keys.Add(key)) return false;
  rows.push_back(row);
  return true;
}

template <class K>
SingletonConfigBase* RowDictionary<K>::Find(const KeyView<K>& key) const {
  const int position = keys.Find(key);
  return position < 0 ? nullptr : rows[position];
}

template <class K>
void RowDictionary<K>::Clear() {
  keys.Clear();
  rows.clear();
}

template <class K>
bool RowGroups<K>::Add(const KeyView<K>& key, SingletonConfigBase* row) {
  if (!open) {
    ReportMissingDictionary();
    return false;
  }
  if (keys.Add(key)) groups.emplace_back();
  groups[firstGroup + keys.Find(key)].push_back(row);
  return true;
}

template <class K>
const UntypedRows& RowGroups<K>::Find(const KeyView<K>& key) const {
  const int position = keys.Find(key);
  return position < 0 ? none : groups[firstGroup + position];
}

template <class K>
void RowGroups<K>::Clear() {
  keys.Clear();
  firstGroup = groups.size();
}

extern template class RowDictionary<int>;
extern template class RowDictionary<std::string>;
extern template class RowDictionary<PairKey<int, int>>;

}  // namespace vorda
