/*
 * Fills, empties and prints a call's argument buffer.
 */
#include "core/formula/expression_buffer.h"

#include <algorithm>

namespace vorda {

ExpressionBuffer::ExpressionBuffer(std::initializer_list<Fix64> values)
    : ExpressionBuffer(static_cast<int>(values.size())) {
  // The length was checked first, so 33 values throw before any is copied past the slots.
  std::copy(values.begin(), values.end(), slots.begin());
}

void ExpressionBuffer::Clear() { *this = ExpressionBuffer(); }

std::string ExpressionBuffer::ToString() const {
  std::string text = "{";
  for (const Fix64 value : *this) text += value.ToString() + ",";
  return text + "}";
}

}  // namespace vorda
