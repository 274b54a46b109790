#pragma once

#include <cstdint>
#include <span>
#include <typeinfo>
#include <vector>

namespace engine {

class Component;

/// A small number for each class that a search may ask for: the classes of components, their bases and interfaces.
/// The numbers are facts of the program's classes, the same after `ResetGlobals`, so that a search can keep its own.
using KindId = std::uint16_t;

/// The kind of `Component` and `Object`, which every component is, and which no count holds.
constexpr KindId kAnyKind = 0;

/// The kind of a class, numbered when first asked for.
KindId KindIdOf(const std::type_info& type);

template <class T>
KindId KindIdOf() {
  static const KindId kind = KindIdOf(typeid(T));
  return kind;
}

/// How many components of each kind a tree holds. `kAnyKind` is held by every tree and counted by none.
class KindCounts {
 public:
  KindCounts() = default;
  /// Once each of the kinds, which are given in increasing order.
  explicit KindCounts(std::span<const KindId> kinds);

  bool Holds(KindId kind) const { return kind == kAnyKind || Count(kind) > 0; }
  std::uint32_t Count(KindId kind) const;

  void Add(const KindCounts& other);
  /// Raises `std::logic_error` when these counts never held the other's.
  void Remove(const KindCounts& other);

 private:
  struct Entry {
    KindId kind;
    std::uint32_t count;
  };

  /// By kind, without noughts.
  std::vector<Entry> entries;
};

/// Everything that a component's class can be seen as, once each: the class itself and its public bases, found without
/// a cast in the description of the class that the compiler writes for `typeid`. Made once for each class.
class ComponentKinds {
 public:
  /// Those of the component's run-time class.
  static const ComponentKinds& Of(const Component& component);

  bool Has(KindId kind) const { return counts.Holds(kind); }
  const KindCounts& Counts() const { return counts; }

 private:
  explicit ComponentKinds(const std::type_info& type);

  KindCounts counts;
};

}  // namespace engine
