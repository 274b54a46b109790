/*
 * Answers whether a named class derives from another, either from this process's reflection or
 * from a description made in another process. Describe writes such a description, and a Learnt
 * object keeps it in a global that IsA consults first, for as long as the object lives.
 */
#include "pack/class_kinds.h"

#include <map>
#include <optional>
#include <set>
#include <string>

#include "engine/object/global.h"

namespace pack::ClassKinds {
namespace {

using namespace engine;

/// Class names to the qualified names of the class and its bases.
using Ancestry = std::map<std::string, std::set<std::string, std::less<>>, std::less<>>;

// Empty means that nothing was learnt, which differs from having learnt a description without
// classes.
struct Taught {
  std::optional<Ancestry> ancestry;
};

void AddAncestors(const Class& type, Data::List& names) {
  // A base reached along two paths is listed twice; the sets in Ancestry drop the repeat.
  names.push_back(type.qualifiedName);
  for (const Class::Base& base : type.bases) AddAncestors(*base.type, names);
}

}  // namespace

bool IsA(std::string_view name, const Class& base) {
  const std::optional<Ancestry>& taught = Global<Taught>().ancestry;
  if (!taught) {
    const Class* type = FindClass(name);
    return type && type->IsA(base);
  }
  // Once taught, a name missing from the description is no class at all, even if this process has
  // one so called.
  const auto found = taught->find(name);
  return found != taught->end() && found->second.contains(base.qualifiedName);
}

Data Describe() {
  Data::Map description;
  std::set<std::string_view> described;
  for (const Class* type : AllClasses()) {
    for (const std::string_view name : {type->qualifiedName, type->Name()}) {
      // Of several classes of one plain name, the name finds only one.
      if (FindClass(name) != type || !described.insert(name).second) continue;
      Data::List ancestors;
      AddAncestors(*type, ancestors);
      description.emplace_back(std::string(name), std::move(ancestors));
    }
  }
  return description;
}

Learnt::Learnt(const Data& description) {
  Ancestry& ancestry = Global<Taught>().ancestry.emplace();
  for (const auto& [name, ancestors] : description.AsMap()) {
    for (const Data& ancestor : ancestors.AsList()) ancestry[name].insert(ancestor.AsString());
  }
}

Learnt::~Learnt() { Global<Taught>().ancestry.reset(); }

}  // namespace pack::ClassKinds
