#pragma once

#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/object/data.h"
#include "pack/pack_error.h"

namespace pack {

/// A YAML value that remembers where it was written, through any amount of merging.
/// It reads like engine::Data, but a value of the wrong shape raises a PackError for its own line.
class Node {
 public:
  /// An empty document is null.
  static Node ParseYaml(std::string_view text, const std::string& file);

  Node() = default;
  /// For values that the packer makes up; they are blamed on `where`.
  Node(const engine::Data& data, const Location& where);

  const Location& Where() const { return where; }
  /// The key under which this node stands in its map.
  const std::string& Key() const { return key; }

  bool IsNull() const { return shape == Shape::Scalar && scalar.IsNull(); }
  bool IsString() const { return scalar.IsString(); }
  bool IsNumber() const { return scalar.IsNumber(); }
  bool IsList() const { return shape == Shape::List; }
  bool IsMap() const { return shape == Shape::Map; }

  bool AsBool() const;
  int AsInt() const;
  float AsFloat() const;
  std::string AsString() const;
  /// Null reads as an empty list or map. The entries of a map are told apart by Key.
  const std::vector<Node>& AsList() const;
  const std::vector<Node>& AsMap() const;
  engine::Data ToData() const;

  const Node* Find(std::string_view name) const;
  Node* Find(std::string_view name);
  /// Raises an error when the key is missing.
  const Node& operator[](std::string_view name) const;
  /// The value of an optional key.
  Node Get(std::string_view name, const engine::Data& fallback = {}) const;
  /// Raises an error for any other key, which is most likely a slip of the pen.
  void AllowOnly(std::initializer_list<std::string_view> names) const;

  /// For editing; null becomes an empty list or map.
  std::vector<Node>& EditList();
  std::vector<Node>& EditMap();
  /// The entry of that key, added as null when it is missing.
  Node& Edit(std::string_view name);
  void Set(std::string_view name, Node entry);
  /// Removes an entry and returns it.
  std::optional<Node> Take(std::string_view name);
  /// Becomes `other`, but keeps its key.
  void Assign(Node other);
  /// Lays `overrides` over this node: maps are merged key by key at every depth, anything else is replaced.
  void Merge(const Node& overrides);

 private:
  enum class Shape { Scalar, List, Map };

  const std::vector<Node>& Items(Shape expected) const;

  Location where;
  std::string key;
  Shape shape = Shape::Scalar;
  engine::Data scalar;
  std::vector<Node> items;
};

}  // namespace pack
