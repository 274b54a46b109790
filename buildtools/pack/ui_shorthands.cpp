// The keys that keep UI templates short. docs/ui.md lists them.
#include <algorithm>
#include <map>

#include "engine/object/serializer.h"
#include "engine/ui/canvas/canvas.h"
#include "engine/ui/layout/alignment.h"
#include "pack/class_kinds.h"
#include "pack/template_expander.h"

namespace pack {
namespace {

using engine::Data;
using engine::Vector2;
using engine::Vector4;

/// A key that stands for one field of a component; without a field, for all of them.
struct FieldKey {
  std::string_view key, component, field;
};

constexpr FieldKey kFieldKeys[] = {
    {"image", "Image", "sprite"},
    {"text", "Text", "text"},
    {"fontSize", "Text", "fontSize"},
    {"bold", "Text", "bold"},
    {"align", "Text", "alignment"},
    {"outline", "Text", "outlineWidth"},
    {"outlineColor", "Text", "outlineColor"},
    {"flex", "LayoutElement", "flexible"},
    {"ignoreLayout", "LayoutElement", "ignoreLayout"},
    {"row", "RowLayout", ""},
    {"column", "ColumnLayout", ""},
    {"grid", "GridLayout", ""},
};

constexpr std::string_view kRectKeys[] = {"anchor", "pivot", "margin", "size", "width", "height"};

/// A label whose text is such a key is localised by it.
constexpr std::string_view kTextKeyPrefix = "_txt_";

template <class T>
T Read(const Node& node) {
  T value{};
  Blame(node.Where(), [&] { value = engine::FromData<T>(node.ToData()); });
  return value;
}

Node Pair(Vector2 value, const Node& source) { return Node(Data::List{value.x, value.y}, source.Where()); }

bool HasComponentOf(const Node& object, const engine::Class& base) {
  const Node components = object.Get("components");
  return std::ranges::any_of(components.AsMap(), [&](const Node& entry) { return ClassKinds::IsA(entry.Key(), base); });
}

/// A field that is written out under `components` wins over its shorthand.
void SetField(Node& object, std::string_view component, std::string_view field, Node value) {
  Node& fields = object.Edit("components").Edit(component);
  if (!fields.Find(field)) fields.Set(field, std::move(value));
}

void ExpandFields(Node& object) {
  for (const auto& [key, component, field] : kFieldKeys) {
    const std::optional<Node> value = object.Take(key);
    if (!value) continue;
    object.Edit("components").Edit(component).EditMap();
    if (!field.empty()) SetField(object, component, field, *value);
    if (field.empty()) {
      for (const Node& entry : value->AsMap()) SetField(object, component, entry.Key(), entry);
    }
  }
}

/// Whether the label was named where its text key was written: then a screen may bind it by that name. A label of a
/// kit that takes its key from the kit's user is named after the key, as is one of the kit's inner objects, whose names
/// begin with "_" so that none answers to a bound field.
bool IsNamedWithItsKey(const Node& object, const Node& key) {
  return HasWrittenName(object) && object.Get("name").Where().file == key.Where().file &&
         !object.Get("name").AsString().starts_with('_');
}

void ExpandGraphic(Node& object) {
  const std::string_view graphic = object.Get("components").Find("Text") ? "Text" : "Image";
  if (const std::optional<Node> color = object.Take("color")) SetField(object, graphic, "color", *color);
  if (const std::optional<Node> tappable = object.Take("tappable"))
    SetField(object, graphic, "raycastTarget", *tappable);

  const Node text = object.Get("components").Get("Text").Get("text");
  if (text.IsString() && text.AsString().starts_with(kTextKeyPrefix) && !IsNamedWithItsKey(object, text)) {
    object.Set("name", text);
  }
}

void ExpandFit(Node& object) {
  const std::optional<Node> fit = object.Take("fit");
  if (!fit) return;
  const std::string axes = fit->AsString();
  if (axes != "width" && axes != "height" && axes != "both")
    throw PackError(fit->Where(), "expected width, height or both");
  SetField(object, "ContentSizeFitter", "width", Node(axes != "height", fit->Where()));
  SetField(object, "ContentSizeFitter", "height", Node(axes != "width", fit->Where()));
}

/// The lower-left and upper-right anchors, as (x0, y0, x1, y1).
Vector4 ReadAnchors(const Node& anchor) {
  static const std::map<std::string, Vector4> kNamed = {
      {"top_left", {0, 1, 0, 1}},      {"top", {0.5, 1, 0.5, 1}},        {"top_right", {1, 1, 1, 1}},
      {"left", {0, 0.5, 0, 0.5}},      {"center", {0.5, 0.5, 0.5, 0.5}}, {"right", {1, 0.5, 1, 0.5}},
      {"bottom_left", {0, 0, 0, 0}},   {"bottom", {0.5, 0, 0.5, 0}},     {"bottom_right", {1, 0, 1, 0}},
      {"stretch", {0, 0, 1, 1}},       {"stretch_x", {0, 0.5, 1, 0.5}},  {"stretch_y", {0.5, 0, 0.5, 1}},
      {"stretch_top", {0, 1, 1, 1}},   {"stretch_bottom", {0, 0, 1, 0}}, {"stretch_left", {0, 0, 0, 1}},
      {"stretch_right", {1, 0, 1, 1}},
  };
  if (anchor.IsList()) {
    const Vector4 numbers = Read<Vector4>(anchor);
    return anchor.AsList().size() == 2 ? Vector4(numbers.x, numbers.y, numbers.x, numbers.y) : numbers;
  }
  const auto found = kNamed.find(anchor.AsString());
  if (found == kNamed.end()) throw PackError(anchor.Where(), "there is no anchor \"{}\"", anchor.AsString());
  return found->second;
}

/// Negative along an axis for which no size is given.
Vector2 TakeSize(Node& object) {
  Vector2 size(-1);
  if (const std::optional<Node> both = object.Take("size")) size = Read<Vector2>(*both);
  if (const std::optional<Node> width = object.Take("width")) size.x = width->AsFloat();
  if (const std::optional<Node> height = object.Take("height")) size.y = height->AsFloat();
  return size;
}

void ExpandRect(Node& object) {
  constexpr float kDefaultSize = 100;
  const Vector2 size = TakeSize(object);
  const std::optional<Node> anchor = object.Take("anchor");
  const std::optional<Node> givenPivot = object.Take("pivot");
  const std::optional<Node> givenMargin = object.Take("margin");

  // Without an anchor, an element is centred along the axes that it has a size for, and stretched along the others.
  const Vector2 centred = glm::step(0.0f, size) * 0.5f;
  const Vector4 anchors = anchor ? ReadAnchors(*anchor) : Vector4(centred, 1.0f - centred);
  const Vector2 min(anchors.x, anchors.y);
  const Vector2 max(anchors.z, anchors.w);
  const Vector2 pivot = givenPivot ? Read<Vector2>(*givenPivot) : (min + max) / 2.0f;
  const engine::Insets margin = givenMargin ? Read<engine::Insets>(*givenMargin) : engine::Insets();
  const Vector2 low(margin.left, margin.bottom);
  const Vector2 high(margin.right, margin.top);

  Vector2 position = Read<engine::Vector3>(object.Get("position", 0));
  Vector2 sizeDelta = -margin.Total();
  for (const int axis : {0, 1}) {
    const bool isPinned = min[axis] == max[axis];
    if (isPinned) sizeDelta[axis] = size[axis] >= 0 ? size[axis] : kDefaultSize;
    position[axis] += engine::LerpUnclamped(low[axis], -high[axis], isPinned ? min[axis] : pivot[axis]);
  }
  SetField(object, "RectTransform", "anchorMin", Pair(min, object));
  SetField(object, "RectTransform", "anchorMax", Pair(max, object));
  SetField(object, "RectTransform", "pivot", Pair(pivot, object));
  SetField(object, "RectTransform", "anchoredPosition", Pair(position, object));
  SetField(object, "RectTransform", "sizeDelta", Pair(sizeDelta, object));
}

bool HasTransform(const Node& object) { return HasComponentOf(object, engine::ClassOf<engine::Transform>()); }

/// Whatever stands below a UI object gets a rectangle too, so that a bare group passes its parent's size on.
void SpreadRects(Node& object) {
  if (!object.Find("children")) return;
  for (Node& child : object.Edit("children").EditList()) {
    if (HasTransform(child)) continue;
    ExpandRect(child);
    SpreadRects(child);
  }
}

void ExpandUi(Node& object) {
  ExpandFields(object);
  ExpandGraphic(object);
  ExpandFit(object);
  const bool isPlaced = std::ranges::any_of(kRectKeys, [&](std::string_view key) { return object.Find(key); });
  const bool isUi = HasComponentOf(object, engine::ClassOf<engine::UiComponent>()) ||
                    HasComponentOf(object, engine::ClassOf<engine::Canvas>());
  if (isPlaced || (isUi && !HasTransform(object))) ExpandRect(object);
  if (object.Get("components").Find("RectTransform")) SpreadRects(object);
}

const Shorthand kUi(ExpandUi);

}  // namespace
}  // namespace pack
