#include "pack/label_binding.h"

#include <algorithm>

namespace pack {
namespace {

constexpr std::string_view kKeyPrefix = "_txt_";

/// Whether the object is marked afterwards; it may have been by hand.
bool MarkLabel(Node& object) {
  Node* components = object.Find("components");
  if (!components) return false;
  if (components->Find("LoadTextValue")) return true;
  const Node text = components->Get("Text").Get("text");
  if (!text.IsString() || !text.AsString().starts_with(kKeyPrefix)) return false;
  components->Set("LoadTextValue", Node(engine::Data::Map{{"TextKey", text.AsString()}}, text.Where()));
  return true;
}

bool MarkLabels(Node& object) {
  bool any = MarkLabel(object);
  if (Node* children = object.Find("children")) {
    for (Node& child : children->EditList()) any |= MarkLabels(child);
  }
  return any;
}

}  // namespace

void BindLabels(Node& root) {
  if (!MarkLabels(root) || root.Get("components").Find("AutoBindClassMono")) return;
  Node& components = root.Edit("components");
  components.Set("AutoBindClassMono", Node(engine::Data::Map(), root.Where()));
  // First in line, so that what the view's own components write into a label stays.
  std::ranges::rotate(components.EditMap(), components.EditMap().end() - 1);
}

}  // namespace pack
