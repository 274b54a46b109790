#pragma once

#include <unordered_set>
#include <vector>

#include "core/containers/object_pool.h"

namespace vorda {

template <class Container>
void ClearContainer(Container& container) {
  container.clear();
}

/// Scratch containers for paths that run every frame. They come empty and keep the capacity they once reached:
///
///     auto targets = ListPool<int>::Get();
///     targets->push_back(id);
template <class Container>
using ContainerPool = SharedPool<Container, &ClearContainer<Container>>;

template <class T>
using ListPool = ContainerPool<std::vector<T>>;

template <class T>
using HashSetPool = ContainerPool<std::unordered_set<T>>;

}  // namespace vorda
