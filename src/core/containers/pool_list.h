#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <ranges>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

#include "core/containers/list_pool.h"

namespace vorda {

/// A list that a query can return without allocating: `Get()` lends a recycled one. It is a vector with the list
/// operations that callers know by name; an index or a range outside the list throws std::out_of_range, and a search
/// that finds nothing answers -1, or the default value for an element.
template <class T>
class PoolList : public std::vector<T> {
 public:
  /// A predicate on one element.
  using Match = std::function<bool(const T&)>;
  /// Negative, zero or positive, as the first is ordered before, with or after the second.
  using Comparison = std::function<int(const T&, const T&)>;

  PoolList() = default;
  /// Empty, with room for `capacity` elements.
  explicit PoolList(int capacity) { this->reserve(capacity); }
  /// A copy of the collection, in order.
  explicit PoolList(const std::ranges::input_range auto& collection)
      : std::vector<T>(std::ranges::begin(collection), std::ranges::end(collection)) {}
  PoolList(std::initializer_list<T> collection) : std::vector<T>(collection) {}

  static Pooled<PoolList> Get() { return ContainerPool<PoolList>::Get(); }
  static void Release(Pooled<PoolList> toRelease) { toRelease.reset(); }
  /// A list made with a constructor joins the pool as well.
  static void Release(std::unique_ptr<PoolList> toRelease) { ContainerPool<PoolList>::Release(std::move(toRelease)); }

  T& operator[](int index) { return this->at(index); }
  const T& operator[](int index) const { return this->at(index); }

  int Count() const { return static_cast<int>(this->size()); }
  int Capacity() const { return static_cast<int>(this->capacity()); }
  /// Below the count it throws; lower than the capacity it gives memory back.
  void SetCapacity(int value) {
    if (value < Count()) throw std::out_of_range("value");
    if (value == Capacity()) return;
    std::vector<T> resized;
    resized.reserve(value);
    std::ranges::move(*this, std::back_inserter(resized));
    this->swap(resized);
  }
  bool IsReadOnly() const { return false; }
  /// These two have no answer: the list neither locks nor has a fixed size.
  bool IsSynchronized() const { throw std::logic_error("The method or operation is not implemented."); }
  bool IsFixedSize() const { throw std::logic_error("The method or operation is not implemented."); }

  void Add(T item) { this->push_back(std::move(item)); }
  void AddRange(const std::ranges::input_range auto& collection) { InsertRange(Count(), collection); }
  void Insert(int index, T item) {
    CheckPlace(index);
    this->insert(this->begin() + index, std::move(item));
  }
  void InsertRange(int index, const std::ranges::input_range auto& collection) {
    CheckPlace(index);
    const std::vector<T> copy(std::ranges::begin(collection), std::ranges::end(collection));  // It may be this list.
    this->insert(this->begin() + index, copy.begin(), copy.end());
  }
  void Clear() { this->clear(); }
  void TrimExcess() { this->shrink_to_fit(); }

  bool Contains(const T& item) const { return IndexOf(item) >= 0; }
  int IndexOf(const T& item) const { return IndexOf(item, 0, Count()); }
  int IndexOf(const T& item, int index) const { return IndexOf(item, index, Count() - CheckPlace(index)); }
  int IndexOf(const T& item, int index, int count) const {
    return FindIndex(index, count, [&](const T& element) { return element == item; });
  }
  int LastIndexOf(const T& item) const { return LastIndexOf(item, Count() - 1, Count()); }
  int LastIndexOf(const T& item, int index) const {
    if (index >= Count()) throw std::out_of_range("index");
    return LastIndexOf(item, index, index + 1);
  }
  int LastIndexOf(const T& item, int index, int count) const {
    if (this->empty()) return -1;
    return FindLastIndex(index, count, [&](const T& element) { return element == item; });
  }

  /// Removes the first equal element and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) RemoveAt(index);
    return index >= 0;
  }
  void RemoveAt(int index) { this->erase(this->begin() + CheckIndex(index)); }
  void RemoveRange(int index, int count) {
    CheckRange(index, count);
    this->erase(this->begin() + index, this->begin() + index + count);
  }
  /// How many were removed.
  int RemoveAll(const Match& match) { return static_cast<int>(std::erase_if(*this, match)); }

  bool Exists(const Match& match) const { return FindIndex(match) >= 0; }
  bool TrueForAll(const Match& match) const { return std::ranges::all_of(*this, match); }
  T Find(const Match& match) const {
    const int index = FindIndex(match);
    return index >= 0 ? (*this)[index] : T{};
  }
  T FindLast(const Match& match) const {
    const int index = FindLastIndex(match);
    return index >= 0 ? (*this)[index] : T{};
  }
  /// An ordinary list, not a pooled one.
  std::vector<T> FindAll(const Match& match) const {
    std::vector<T> found;
    std::ranges::copy_if(*this, std::back_inserter(found), match);
    return found;
  }
  int FindIndex(const Match& match) const { return FindIndex(0, Count(), match); }
  int FindIndex(int startIndex, const Match& match) const {
    return FindIndex(startIndex, Count() - CheckPlace(startIndex), match);
  }
  int FindIndex(int startIndex, int count, const Match& match) const {
    CheckRange(startIndex, count);
    for (int i = startIndex; i < startIndex + count; ++i) {
      if (match((*this)[i])) return i;
    }
    return -1;
  }
  int FindLastIndex(const Match& match) const { return FindLastIndex(Count() - 1, Count(), match); }
  int FindLastIndex(int startIndex, const Match& match) const {
    return FindLastIndex(startIndex, startIndex + 1, match);
  }
  /// Searches the `count` elements that end at `startIndex`, backwards. Only an empty list starts at -1.
  int FindLastIndex(int startIndex, int count, const Match& match) const {
    if (this->empty() ? startIndex != -1 : startIndex < 0 || startIndex >= Count()) {
      throw std::out_of_range("startIndex");
    }
    CheckRange(startIndex - count + 1, count);
    for (int i = startIndex; i > startIndex - count; --i) {
      if (match((*this)[i])) return i;
    }
    return -1;
  }

  /// The action runs on every element in order. Unlike a range-for, this walk lets `action` change the list; what it
  /// appends is visited too.
  template <class Action>
  void ForEach(Action action) {
    for (size_t i = 0; i < this->size(); ++i) action(T((*this)[i]));
  }

  void CopyTo(std::span<T> array, int arrayIndex = 0) const { CopyTo(0, array, arrayIndex, Count()); }
  void CopyTo(int index, std::span<T> array, int arrayIndex, int count) const {
    CheckRange(index, count);
    if (arrayIndex < 0 || std::cmp_greater(int64_t{arrayIndex} + count, array.size())) {
      throw std::out_of_range("arrayIndex");
    }
    std::copy_n(this->begin() + index, count, array.begin() + arrayIndex);
  }

  void Reverse() { std::reverse(this->begin(), this->end()); }
  void Reverse(int index, int count) {
    CheckRange(index, count);
    std::reverse(this->begin() + index, this->begin() + index + count);
  }

  /// The sorts are not stable.
  void Sort() { Sort(0, Count(), Ascending); }
  void Sort(const Comparison& comparison) { Sort(0, Count(), comparison); }
  void Sort(int index, int count, const Comparison& comparison) {
    CheckRange(index, count);
    std::sort(this->begin() + index, this->begin() + index + count,
              [&](const T& a, const T& b) { return comparison(a, b) < 0; });
  }

  /// In a list sorted by the ordering used: the place of an equal element, or else the bitwise complement of the place
  /// where `item` would go.
  int BinarySearch(const T& item) const { return BinarySearch(0, Count(), item, Ascending); }
  int BinarySearch(const T& item, const Comparison& comparison) const {
    return BinarySearch(0, Count(), item, comparison);
  }
  int BinarySearch(int index, int count, const T& item, const Comparison& comparison) const {
    CheckRange(index, count);
    int low = index;
    for (int high = index + count - 1; low <= high;) {
      const int middle = low + (high - low) / 2;
      const int order = comparison((*this)[middle], item);
      if (order == 0) return middle;
      if (order < 0) {
        low = middle + 1;
      } else {
        high = middle - 1;
      }
    }
    return ~low;
  }

  /// A walk that reads the list as it is at every step: what is appended during it is visited, and a removal moves the
  /// rest under it.
  class Enumerator {
   public:
    explicit Enumerator(const PoolList& list) : m_list(&list) {}

    bool MoveNext() {
      if (m_list && m_index >= 0 && m_index < m_list->Count()) {
        m_current = (*m_list)[m_index++];
        return true;
      }
      m_index = m_list ? m_list->Count() + 1 : 0;
      m_current = T{};
      return false;
    }
    /// The element last returned, or the default value before the first and after the last.
    const T& Current() const { return m_current; }
    void Reset() {
      m_index = 0;
      m_current = T{};
    }
    void Dispose() {
      m_list = nullptr;
      Reset();
    }

   private:
    const PoolList* m_list;
    int m_index = 0;
    T m_current{};
  };

  Enumerator GetEnumerator() const { return Enumerator(*this); }

 private:
  static int Ascending(const T& a, const T& b) { return a < b ? -1 : b < a ? 1 : 0; }

  int CheckIndex(int index) const {
    if (index < 0 || index >= Count()) throw std::out_of_range("index");
    return index;
  }
  /// A place between elements, the end included.
  int CheckPlace(int index) const {
    if (index < 0 || index > Count()) throw std::out_of_range("index");
    return index;
  }
  void CheckRange(int index, int count) const {
    if (index < 0 || count < 0 || Count() - index < count) throw std::out_of_range("index");
  }
};

}  // namespace vorda
