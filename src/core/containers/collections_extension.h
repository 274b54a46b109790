#pragma once

#include <iterator>

namespace vorda::CollectionsExtension {

/// True for an empty collection, and for a pointer or optional that holds none or an empty one.
template <class Collection>
bool IsNullOrEmpty(const Collection& collection) {
  if constexpr (requires { std::empty(collection); }) {
    return std::empty(collection);
  } else {
    return !collection || std::empty(*collection);
  }
}

}  // namespace vorda::CollectionsExtension
