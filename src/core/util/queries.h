// Queries over shared objects, in a list or as the values of a map. A test is a lambda on the object, or a member.
#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

#include "core/util/collections.h"

namespace vorda {
namespace detail {

template <class T>
const std::shared_ptr<T>& Held(const std::shared_ptr<T>& entry) {
  return entry;
}

template <class Key, class T>
const std::shared_ptr<T>& Held(const std::pair<Key, std::shared_ptr<T>>& entry) {
  return entry.second;
}

template <class Objects>
using HeldType = std::remove_cvref_t<decltype(Held(*std::declval<Objects>().begin()))>;

}  // namespace detail

using ExtentionBase::_Get;

/// Null when none passes.
template <class Objects>
detail::HeldType<Objects> FirstOf(const Objects& objects, auto test) {
  for (const auto& entry : objects) {
    if (std::invoke(test, *detail::Held(entry))) return detail::Held(entry);
  }
  return nullptr;
}

bool AnyOf(const auto& objects, auto test) { return FirstOf(objects, test) != nullptr; }

bool AllOf(const auto& objects, auto test) {
  return !AnyOf(objects, [&](const auto& object) { return !std::invoke(test, object); });
}

int CountOf(const auto& objects, auto test) {
  return static_cast<int>(
      std::ranges::count_if(objects, [&](const auto& entry) { return std::invoke(test, *detail::Held(entry)); }));
}

template <class Objects>
std::vector<detail::HeldType<Objects>> Select(const Objects& objects, auto test) {
  std::vector<detail::HeldType<Objects>> selected;
  for (const auto& entry : objects) {
    if (std::invoke(test, *detail::Held(entry))) selected.push_back(detail::Held(entry));
  }
  return selected;
}

auto Values(const auto& objects) {
  return Select(objects, [](const auto&) { return true; });
}

/// The first record of a list whose `field` is `value`, or null.
auto* FindRecord(auto& records, auto field, const auto& value) {
  const auto found = std::ranges::find(records, value, field);
  return found == records.end() ? nullptr : &*found;
}

/// Replaces the record that has the same `field`, in its place, or else appends.
void PutRecord(auto& records, auto field, const auto& record) {
  if (auto* known = FindRecord(records, field, record.*field)) {
    *known = record;
  } else {
    records.push_back(record);
  }
}

bool Contains(const auto& list, const auto& value) { return std::ranges::find(list, value) != list.end(); }

}  // namespace vorda
