/*
 * Walks down a tree of nodes along the names in an error message and returns the place of the
 * deepest node that it reached. LocateFault cuts the message into steps, and Follow tries each one
 * as a child object, a component or its field, a plain key and a list index, in that order. A step
 * that matches nothing leaves the walk where it stands, so the prose of a message is passed over.
 */
#include "pack/fault_locator.h"

#include <regex>

namespace pack {
namespace {

const Node* Entry(const Node& node, std::string_view key) { return node.IsMap() ? node.Find(key) : nullptr; }

const Node* ChildObject(const Node& node, std::string_view name) {
  const Node* children = Entry(node, "children");
  if (!children || !children->IsList()) return nullptr;
  for (const Node& child : children->AsList()) {
    const Node* childName = Entry(child, "name");
    if (childName && childName->IsString() && childName->AsString() == name) return &child;
  }
  return nullptr;
}

/// A component, or a field of one.
const Node* InComponents(const Node& node, std::string_view name) {
  const Node* components = Entry(node, "components");
  if (!components || !components->IsMap()) return nullptr;
  for (const Node& component : components->AsMap()) {
    if (component.Key() == name) return &component;
    if (const Node* field = Entry(component, name)) return field;
  }
  return nullptr;
}

const Node* Item(const Node& node, const std::string& step) {
  if (!node.IsList() || !step.starts_with('[')) return nullptr;
  // The number ends at the bracket, so "[2]: " gives 2.
  const size_t index = std::strtoul(step.c_str() + 1, nullptr, 10);
  return index < node.AsList().size() ? &node.AsList()[index] : nullptr;
}

const Node* Follow(const Node& node, const std::string& step) {
  for (const Node* next : {ChildObject(node, step), InComponents(node, step), Entry(node, step), Item(node, step)}) {
    if (next) return next;
  }
  return nullptr;
}

}  // namespace

Location LocateFault(const Node& root, std::string_view message) {
  // The first group takes a name that ends in ": " or "/", the second a quoted text. "Panel/btnOk:
  // colours: [2]: ..." gives Panel, btnOk, colours and [2].
  static const std::regex kStep(R"re(([^:/ "][^:/"]*)(?:: |/)|"([^"]*)")re");
  const Node* node = &root;
  for (std::cregex_iterator step(message.data(), message.data() + message.size(), kStep), end; step != end; ++step) {
    // Only one of the two groups takes part in a match and the other is empty, so joining them
    // gives the step.
    if (const Node* next = Follow(*node, step->str(1) + step->str(2))) node = next;
  }
  return node->Where();
}

}  // namespace pack
