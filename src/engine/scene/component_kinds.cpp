#include "engine/scene/component_kinds.h"

#include <cxxabi.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <ranges>
#include <stdexcept>
#include <typeindex>
#include <unordered_map>

#include "engine/scene/component.h"

namespace engine {
namespace {

/// Facts of the program's classes, which no reset changes, so it is not a `Global`. Objects live on the main thread.
struct KindTable {
  KindTable() {
    ids.emplace(typeid(Object), kAnyKind);
    ids.emplace(typeid(Component), kAnyKind);
  }

  KindId Number(const std::type_info& type) {
    const auto [place, isNew] = ids.try_emplace(type, next);
    if (isNew && next++ == std::numeric_limits<KindId>::max()) throw std::length_error("Too many component kinds");
    return place->second;
  }

  /// By name, which is what tells two classes apart.
  std::unordered_map<std::type_index, KindId> ids;
  KindId next = kAnyKind + 1;
  /// By the address of the class's description, which is quicker to find. A class with two would have two entries
  /// of the same kinds.
  std::unordered_map<const std::type_info*, std::unique_ptr<ComponentKinds>> classes;
};

KindTable& TheTable() {
  // Never destroyed, since a component may be let go of at the process's exit.
  static KindTable& table = *new KindTable;
  return table;
}

/// The class and the bases that a pointer to it converts to, as `dynamic_cast` finds them.
void AddPublicBases(const std::type_info& type, std::vector<KindId>& kinds) {
  kinds.push_back(TheTable().Number(type));
  if (const auto* single = dynamic_cast<const abi::__si_class_type_info*>(&type)) {
    AddPublicBases(*single->__base_type, kinds);
  } else if (const auto* multiple = dynamic_cast<const abi::__vmi_class_type_info*>(&type)) {
    for (const abi::__base_class_type_info& base : std::span(multiple->__base_info, multiple->__base_count)) {
      if (base.__is_public_p()) AddPublicBases(*base.__base_type, kinds);
    }
  }
}

std::vector<KindId> PublicKinds(const std::type_info& type) {
  std::vector<KindId> kinds;
  AddPublicBases(type, kinds);
  std::ranges::sort(kinds);
  const auto [from, to] = std::ranges::unique(kinds);
  kinds.erase(from, to);
  std::erase(kinds, kAnyKind);
  return kinds;
}

}  // namespace

KindId KindIdOf(const std::type_info& type) { return TheTable().Number(type); }

// KindCounts

KindCounts::KindCounts(std::span<const KindId> kinds) {
  for (const KindId kind : kinds) entries.push_back({kind, 1});
}

std::uint32_t KindCounts::Count(KindId kind) const {
  const auto found = std::ranges::lower_bound(entries, kind, {}, &Entry::kind);
  return found != entries.end() && found->kind == kind ? found->count : 0;
}

void KindCounts::Add(const KindCounts& other) {
  // Raises the kinds already held, then grows once and merges the new ones in from the back.
  std::size_t fresh = 0;
  auto mine = entries.begin();
  for (const Entry& entry : other.entries) {
    while (mine != entries.end() && mine->kind < entry.kind) ++mine;
    const bool isHeld = mine != entries.end() && mine->kind == entry.kind;
    isHeld ? void(mine->count += entry.count) : void(++fresh);
  }
  if (fresh == 0) return;

  auto held = static_cast<std::ptrdiff_t>(entries.size()) - 1;
  entries.resize(entries.size() + fresh);
  auto to = entries.rbegin();
  for (const Entry& entry : other.entries | std::views::reverse) {
    while (held >= 0 && entries[held].kind > entry.kind) *to++ = entries[held--];
    if (held >= 0 && entries[held].kind == entry.kind) {
      *to++ = entries[held--];
    } else {
      *to++ = entry;
    }
  }
}

void KindCounts::Remove(const KindCounts& other) {
  auto mine = entries.begin();
  for (const Entry& entry : other.entries) {
    while (mine != entries.end() && mine->kind < entry.kind) ++mine;
    if (mine == entries.end() || mine->kind != entry.kind || mine->count < entry.count) {
      throw std::logic_error("The counts of a tree's components have gone wrong");
    }
    mine->count -= entry.count;
  }
  std::erase_if(entries, [](const Entry& entry) { return entry.count == 0; });
}

// ComponentKinds

const ComponentKinds& ComponentKinds::Of(const Component& component) {
  std::unique_ptr<ComponentKinds>& kinds = TheTable().classes[&typeid(component)];
  if (!kinds) kinds.reset(new ComponentKinds(typeid(component)));
  return *kinds;
}

ComponentKinds::ComponentKinds(const std::type_info& type) : counts(PublicKinds(type)) {}

}  // namespace engine
