#pragma once

#include <string_view>
#include <vector>

#include "engine/io/bytes.h"

namespace vorda::Stuff {

/// Element-wise equality, where an absent array equals only another absent one.
template <class T>
bool ArraysEqual(const std::vector<T>* a1, const std::vector<T>* a2) {
  return a1 == a2 || (a1 && a2 && *a1 == *a2);
}

/// Decodes pairs of hexadecimal digits; throws for anything else.
engine::Bytes StringToByteArray(std::string_view hex);

}  // namespace vorda::Stuff
