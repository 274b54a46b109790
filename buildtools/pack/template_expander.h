#pragma once

#include <map>
#include <string>
#include <vector>

#include "pack/node.h"

namespace pack {

/// Rewrites one object of a template, after `use` and parameters have been resolved and before it is checked.
/// A shorthand takes its own keys out of `object` and puts their plain form in. To add one, add a file:
///
///   void ExpandColour(Node& object) { ... }
///   const Shorthand kColour(ExpandColour);
struct Shorthand {
  using Function = void (*)(Node& object);

  explicit Shorthand(Function expand);
};

/// Whether the object's name was written in a template, and not given it after the file it was made from.
bool HasWrittenName(const Node& object);

/// Turns a template as it is written into the plain tree of objects that the engine instantiates.
class TemplateExpander {
 public:
  explicit TemplateExpander(std::string contentRoot);

  /// The root object is named after the file unless it has a name of its own.
  Node Expand(const std::string& file);

 private:
  /// The file with every `use` resolved. Parameters are still open, so that a user of the template can set them.
  const Node& Load(const std::string& file, const Location& user);
  Node Resolve(const Node& written);
  Node LoadUsed(const Node& use);
  void Override(Node& object, const Node& written);
  void OverrideChildren(Node& object, const Node& written);

  std::string contentRoot;
  /// By file. An entry is null while its file is being resolved.
  std::map<std::string, Node> loaded;
};

}  // namespace pack
