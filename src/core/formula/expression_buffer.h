#pragma once

#include <algorithm>
#include <array>
#include <initializer_list>
#include <string>

#include "core/math/fix64.h"

namespace vorda {

/// The arguments of one call inside a formula, stored inline so that evaluating never allocates. Slots and length are
/// independent: writing a slot does not lengthen the buffer.
class ExpressionBuffer {
 public:
  static constexpr int kCapacity = 32;
  /// Length 0, every slot zero: what a constant is called with.
  static const ExpressionBuffer Null;

  ExpressionBuffer() = default;
  /// `length` zeros. Throws `std::out_of_range` outside 0 to 32.
  explicit ExpressionBuffer(int length) : _Length(length) {
    if (length < 0 || length > kCapacity) throw std::out_of_range("ExpressionBuffer Size is limited 0 ~ 32.");
  }
  ExpressionBuffer(std::initializer_list<Fix64> values);

  int Length() const { return _Length; }
  const Fix64* begin() const { return slots.data(); }
  /// A length that a script wrote outside the slots walks those there are.
  const Fix64* end() const { return slots.data() + std::clamp(_Length, 0, kCapacity); }

  /// Any of the 32 slots, whatever the length; zero for any other index.
  Fix64 operator[](int index) const { return IsSlot(index) ? slots[index] : Fix64::Zero; }
  /// Zero for an argument that was not given.
  Fix64 ElementAtOrDefault(int index) const { return index < _Length ? (*this)[index] : Fix64::Zero; }
  /// An index outside the 32 slots is ignored.
  void Set(int index, Fix64 value) {
    if (IsSlot(index)) slots[index] = value;
  }

  void Clear();
  /// "{1,2.5,}"
  std::string ToString() const;

 private:
  static bool IsSlot(int index) { return index >= 0 && index < kCapacity; }

  std::array<Fix64, kCapacity> slots{};
  int _Length = 0;
};

inline const ExpressionBuffer ExpressionBuffer::Null{};

}  // namespace vorda
