#pragma once

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <initializer_list>
#include <random>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>

namespace vorda {

/// Up to 16 values stored inline, so that choosing and passing the targets of an action never allocates. Slots past
/// `Length()` hold `T{}`.
template <class T>
class ParamsBuffer {
 public:
  static constexpr int SIZE_LIMIT = 16;
  /// The empty buffer.
  static const ParamsBuffer Null;

  ParamsBuffer() = default;

  /// `length` default values. Mind the brackets: `ParamsBuffer<int>{3}` holds the one value 3.
  explicit ParamsBuffer(int length) : length(length) {
    if (length < 0 || length > SIZE_LIMIT) throw std::out_of_range("ExpressionBuffer Size is limited 0 ~ 16.");
  }

  explicit ParamsBuffer(std::span<const T> collection) : ParamsBuffer(static_cast<int>(collection.size())) {
    std::copy(collection.begin(), collection.end(), slots.begin());
  }

  ParamsBuffer(std::initializer_list<T> values) : ParamsBuffer(std::span<const T>(values.begin(), values.size())) {}

  int Length() const { return length; }
  const T* begin() const { return slots.data(); }
  const T* end() const { return slots.data() + length; }

  /// Any of the 16 slots, whatever the length; `T{}` for any other index.
  T operator[](int index) const { return IsSlot(index) ? slots[index] : T{}; }
  T ElementAtOrDefault(int index) const { return index < length ? (*this)[index] : T{}; }

  /// Writes a slot without changing the length. An index outside the 16 slots is ignored.
  void Set(int index, T value) {
    if (IsSlot(index)) slots[index] = std::move(value);
  }

  /// False when the buffer is full; the item is then left out.
  bool Add(T item) {
    if (length == SIZE_LIMIT) return false;
    slots[length++] = std::move(item);
    return true;
  }

  void RemoveAt(int index) {
    if (index < 0 || index >= length) return;
    std::move(slots.begin() + index + 1, slots.begin() + length, slots.begin() + index);
    slots[--length] = T{};
  }

  /// Shortens the buffer to `newLength`; it never grows.
  void TrimTail(int newLength) {
    length = std::clamp(newLength, 0, length);
    std::fill(slots.begin() + length, slots.end(), T{});
  }

  void Clear() { TrimTail(0); }

  /// Orders by `cmp`, which answers negative, zero or positive. Not `std::sort`: the order in which this quicksort
  /// leaves ties decides who is hit, so it must be the same on every device.
  template <class Comparison>
  void Sort(Comparison cmp) {
    if (length > 1) QuickSort(0, length - 1, cmp);
  }

  /// Draws from the buffers' own generator, seeded from the clock: independent of the battle's seed, and leaving the
  /// sequence of the general generator as it was.
  void Shuffle() {
    for (int n = length; n > 1; --n) {
      std::uniform_int_distribution<int> pick(0, n - 1);
      std::swap(slots[pick(rng)], slots[n - 1]);
    }
  }

  /// "{1,2,3,}". Only for elements that fmt can print.
  std::string ToString() const {
    std::string text = "{";
    for (const T& item : *this) text += fmt::format("{},", item);
    return text + "}";
  }

 private:
  static bool IsSlot(int index) { return index >= 0 && index < SIZE_LIMIT; }

  template <class Comparison>
  void QuickSort(int left, int right, Comparison& cmp) {
    const int split = Partition(left, right, cmp);
    if (left < split - 1) QuickSort(left, split - 1, cmp);
    if (split < right) QuickSort(split, right, cmp);
  }

  template <class Comparison>
  int Partition(int left, int right, Comparison& cmp) {
    const T pivot = slots[(left + right) / 2];
    while (left <= right) {
      // The bounds only matter for a comparison that contradicts itself.
      while (left < length - 1 && cmp(slots[left], pivot) < 0) ++left;
      while (right > 0 && cmp(slots[right], pivot) > 0) --right;
      if (left <= right) std::swap(slots[left++], slots[right--]);
    }
    return left;
  }

  /// Shared by every buffer of the element type, and used only by `Shuffle`.
  static inline std::mt19937 rng{
      static_cast<std::mt19937::result_type>(std::chrono::steady_clock::now().time_since_epoch().count())};

  std::array<T, SIZE_LIMIT> slots{};
  int length = 0;
};

template <class T>
inline const ParamsBuffer<T> ParamsBuffer<T>::Null{};

}  // namespace vorda
