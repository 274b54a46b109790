#pragma once

#include <algorithm>
#include <stdexcept>
#include <vector>

#include "core/containers/list_pool.h"

namespace vorda {

/// A list that a query can return without allocating: `Get()` lends a recycled one. It is a vector, so sorting,
/// searching and slicing are the standard algorithms' work.
template <class T>
class PoolList : public std::vector<T> {
 public:
  using std::vector<T>::vector;

  static Pooled<PoolList> Get() { return ContainerPool<PoolList>::Get(); }
  static void Release(Pooled<PoolList> toRelease) { toRelease.reset(); }

  /// An index outside the list throws std::out_of_range.
  T& operator[](int index) { return this->at(index); }
  const T& operator[](int index) const { return this->at(index); }

  int Count() const { return static_cast<int>(this->size()); }
  bool IsReadOnly() const { return false; }
  /// These two have no answer: the list neither locks nor has a fixed size.
  bool IsSynchronized() const { throw std::logic_error("The method or operation is not implemented."); }
  bool IsFixedSize() const { throw std::logic_error("The method or operation is not implemented."); }
  void Add(T item) { this->push_back(std::move(item)); }
  bool Contains(const T& item) const { return IndexOf(item) >= 0; }

  /// The position of the first equal element, or -1.
  int IndexOf(const T& item) const {
    const auto found = std::find(this->begin(), this->end(), item);
    return found == this->end() ? -1 : static_cast<int>(found - this->begin());
  }

  /// Removes the first equal element and tells whether there was one.
  bool Remove(const T& item) {
    const int index = IndexOf(item);
    if (index >= 0) this->erase(this->begin() + index);
    return index >= 0;
  }

  /// Unlike a range-for, this walk lets `action` change the list; what it appends is visited too.
  template <class Visitor>
  void ForEach(Visitor action) {
    for (size_t i = 0; i < this->size(); ++i) action(T((*this)[i]));
  }
};

}  // namespace vorda
