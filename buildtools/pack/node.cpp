/*
 * Turns YAML text into a tree of nodes that each carry a file and line, and lets callers read,
 * edit and merge that tree. ParseYaml loads the text with yaml-cpp, and FromYaml rebuilds it
 * recursively, typing unquoted scalars on the way. Lists and maps both keep their children in
 * `items`, where those of a map are told apart by `key`. Find, EditList and EditMap reach them
 * through Items, which throws a PackError at the node's own line when the shape is wrong.
 */
#include "pack/node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cctype>
#include <charconv>

namespace pack {
namespace {

using engine::Data;

/// YAML aliases can make a document contain itself.
constexpr int kMaxDepth = 128;

template <class Number>
bool ParsesAs(const std::string& text, Number& number) {
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  return error == std::errc() && stop == end;
}

/// Types an unquoted scalar. "010" and "nan" are names, not numbers.
Data PlainScalar(const std::string& text) {
  if (text == "true" || text == "false") return text == "true";
  const bool zeroPadded = text.size() > 1 && text[0] == '0' && text[1] != '.';
  if (text.empty() || zeroPadded || !std::isdigit(static_cast<unsigned char>(text.back()))) return text;
  // An integer beyond 64 bits fails here and is read as a double instead, as is "1e5", where
  // integer parsing stops at the "e".
  if (int64_t integer; ParsesAs(text, integer)) return integer;
  if (double number; ParsesAs(text, number)) return number;
  return text;
}

Node FromYaml(const YAML::Node& yaml, const Location& where, int depth) {
  if (depth > kMaxDepth) throw PackError(where, "nested too deeply");
  const auto convert = [&](const YAML::Node& child, const YAML::Node& marked) {
    return FromYaml(child, {where.file, marked.Mark().line + 1}, depth + 1);
  };
  // yaml-cpp tags an unquoted scalar "?", so a quoted "12" or "true" stays a string.
  const bool plain = yaml.Tag() == "?";
  if (yaml.IsScalar()) return {plain ? PlainScalar(yaml.Scalar()) : Data(yaml.Scalar()), where};
  Node node({}, where);
  if (yaml.IsSequence()) {
    std::vector<Node>& list = node.EditList();
    for (const YAML::Node& item : yaml) list.push_back(convert(item, item));
  } else if (yaml.IsMap()) {
    // Called for its effect on the shape: without it an empty map would stay null.
    node.EditMap();
    for (const auto& entry : yaml) {
      const std::string& key = entry.first.Scalar();
      Node value = convert(entry.second, entry.first);
      if (node.Find(key)) throw PackError(value.Where(), "\"{}\" is given twice", key);
      node.Set(key, std::move(value));
    }
  }
  return node;
}

}  // namespace

Node Node::ParseYaml(std::string_view text, const std::string& file) {
  try {
    const YAML::Node root = YAML::Load(std::string(text));
    return FromYaml(root, {file, std::max(root.Mark().line + 1, 1)}, 0);
  } catch (const YAML::Exception& error) {
    throw PackError({file, error.mark.line + 1}, "{}", error.msg);
  }
}

Node::Node(const Data& data, const Location& where) : where(where) {
  if (data.IsList()) {
    shape = Shape::List;
    for (const Data& item : data.AsList()) items.emplace_back(item, where);
  } else if (data.IsMap()) {
    shape = Shape::Map;
    for (const auto& [name, entry] : data.AsMap()) Set(name, Node(entry, where));
  } else {
    scalar = data;
  }
}

bool Node::AsBool() const {
  return Blame(where, [&] { return ToData().AsBool(); });
}

int Node::AsInt() const {
  const int64_t number = Blame(where, [&] { return ToData().AsInteger(); });
  if (!std::in_range<int>(number)) throw PackError(where, "{} is out of range", number);
  return static_cast<int>(number);
}

float Node::AsFloat() const {
  return Blame(where, [&] { return ToData().AsFloat(); });
}

std::string Node::AsString() const {
  return Blame(where, [&] { return ToData().AsString(); });
}

const std::vector<Node>& Node::AsList() const { return Items(Shape::List); }

const std::vector<Node>& Node::AsMap() const { return Items(Shape::Map); }

// Null passes for either shape and yields `items`, which is empty for a scalar.
const std::vector<Node>& Node::Items(Shape expected) const {
  if (shape != expected && !IsNull()) throw PackError(where, "expected a {}", expected == Shape::List ? "list" : "map");
  return items;
}

Data Node::ToData() const {
  if (shape == Shape::Scalar) return scalar;
  Data data = IsList() ? Data(Data::List()) : Data(Data::Map());
  for (const Node& item : items) {
    if (IsList()) {
      data.EditList().push_back(item.ToData());
    } else {
      data.EditMap().emplace_back(item.key, item.ToData());
    }
  }
  return data;
}

const Node* Node::Find(std::string_view name) const {
  const auto found = std::ranges::find(AsMap(), name, &Node::key);
  return found == items.end() ? nullptr : &*found;
}

Node* Node::Find(std::string_view name) { return const_cast<Node*>(std::as_const(*this).Find(name)); }

const Node& Node::operator[](std::string_view name) const {
  const Node* entry = Find(name);
  if (!entry) throw PackError(where, "\"{}\" is missing", name);
  return *entry;
}

// The fallback stands in only for a missing key and is blamed on this map's line; an entry that is
// present but null is returned as it is.
Node Node::Get(std::string_view name, const Data& fallback) const {
  const Node* entry = Find(name);
  return entry ? *entry : Node(fallback, where);
}

void Node::AllowOnly(std::initializer_list<std::string_view> names) const {
  for (const Node& entry : AsMap()) {
    if (std::ranges::find(names, entry.key) != names.end()) continue;
    throw PackError(entry.where, "unknown key \"{}\"; expected one of {}", entry.key, fmt::join(names, ", "));
  }
}

std::vector<Node>& Node::EditList() {
  AsList();
  shape = Shape::List;
  return items;
}

std::vector<Node>& Node::EditMap() {
  AsMap();
  shape = Shape::Map;
  return items;
}

Node& Node::Edit(std::string_view name) {
  if (Node* entry = Find(name)) return *entry;
  // Adding may move the whole vector, so references to other entries of this map do not outlive
  // the call.
  Node& entry = EditMap().emplace_back(Data(), where);
  entry.key = name;
  return entry;
}

void Node::Set(std::string_view name, Node entry) { Edit(name).Assign(std::move(entry)); }

std::optional<Node> Node::Take(std::string_view name) {
  Node* entry = Find(name);
  if (!entry) return std::nullopt;
  Node taken = std::move(*entry);
  items.erase(items.begin() + (entry - items.data()));
  return taken;
}

void Node::Assign(Node other) {
  // `other` is a separate copy, so a node can be assigned one of its own descendants. The key is
  // saved into it before everything is overwritten.
  other.key = std::move(key);
  *this = std::move(other);
}

void Node::Merge(const Node& overrides) {
  // {a: 1, b: {c: 2}} merged with {b: {d: 3}} gives {a: 1, b: {c: 2, d: 3}}. A missing key is
  // first added as null and then replaced here, so it takes the line of the override. A list
  // replaces the whole old list.
  if (!IsMap() || !overrides.IsMap()) return Assign(overrides);
  for (const Node& entry : overrides.items) Edit(entry.key).Merge(entry);
}

}  // namespace pack
