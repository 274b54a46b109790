#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/io/bytes.h"

namespace engine {

/// A node of an XML document, with everything below it. White space between elements is not kept.
struct XmlNode {
  enum class Kind { Element, Text, CData, Comment };

  /// The document's root element. Throws ParseError, naming the line, unless `text` is well-formed.
  static XmlNode Parse(std::string_view text);
  static XmlNode Element(std::string name);
  static XmlNode Text(std::string value);

  /// The first child element of that name, or null.
  const XmlNode* Child(std::string_view childName) const;
  /// Every element of that name at any depth, this one included, in document order.
  std::vector<const XmlNode*> ElementsByName(std::string_view elementName) const;
  std::optional<std::string> Attribute(std::string_view attributeName) const;
  /// All text and CDATA in and below this node, joined.
  std::string InnerText() const;

  /// The node as indented XML, without a declaration.
  std::string ToString() const;

  Kind kind = Kind::Element;
  std::string name;   ///< Of an element.
  std::string value;  ///< Of the other kinds.
  std::vector<std::pair<std::string, std::string>> attributes;
  std::vector<XmlNode> children;
};

}  // namespace engine
