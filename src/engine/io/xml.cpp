/*
 * Converts between XML text and a tree of `XmlNode`, with pugixml doing the parsing and the
 * printing. `Parse` loads a pugixml document and `Read` copies it node by node, since its strings
 * die with it. `ToString` goes the other way through `Write`. The searches walk the copied tree
 * and hand out pointers into it, which hold only while the tree stays unchanged.
 */
#include "engine/io/xml.h"

#include <fmt/core.h>

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace engine {
namespace {

using Kind = XmlNode::Kind;

/// Keeps a hostile document from exhausting the stack.
constexpr int kMaxDepth = 256;

Kind KindOf(pugi::xml_node_type type) {
  switch (type) {
    case pugi::node_pcdata: return Kind::Text;
    case pugi::node_cdata: return Kind::CData;
    case pugi::node_comment: return Kind::Comment;
    default: return Kind::Element;
  }
}

XmlNode Read(pugi::xml_node source, int depth) {
  // The root element has depth 0, so a node at depth 256 is still read and one at 257 is refused.
  // Texts and comments count as levels too.
  if (depth > kMaxDepth) throw ParseError("XML is nested too deeply");
  XmlNode node;
  node.kind = KindOf(source.type());
  node.name = source.name();
  node.value = source.value();
  for (const auto attribute : source.attributes()) node.attributes.emplace_back(attribute.name(), attribute.value());
  for (const auto child : source.children()) node.children.push_back(Read(child, depth + 1));
  return node;
}

void Write(const XmlNode& node, pugi::xml_node parent) {
  if (node.kind != Kind::Element) {
    const auto type = node.kind == Kind::Text    ? pugi::node_pcdata
                      : node.kind == Kind::CData ? pugi::node_cdata
                                                 : pugi::node_comment;
    parent.append_child(type).set_value(node.value.c_str());
    return;
  }
  pugi::xml_node element = parent.append_child(node.name.c_str());
  for (const auto& [name, value] : node.attributes) element.append_attribute(name.c_str()) = value.c_str();
  for (const XmlNode& child : node.children) Write(child, element);
}

// Adds a node before its children, so the matches come in document order, and the node that the
// search starts from can be one of them.
void Collect(const XmlNode& node, std::string_view name, std::vector<const XmlNode*>& found) {
  if (node.kind == Kind::Element && node.name == name) found.push_back(&node);
  for (const XmlNode& child : node.children) Collect(child, name, found);
}

}  // namespace

XmlNode XmlNode::Parse(std::string_view text) {
  pugi::xml_document document;
  // The default options drop text that is only white space between tags; comments have to be asked
  // for.
  const auto result =
      document.load_buffer(text.data(), text.size(), pugi::parse_default | pugi::parse_comments, pugi::encoding_utf8);
  if (!result) {
    const auto line = std::ranges::count(text.substr(0, result.offset), '\n') + 1;
    throw ParseError(fmt::format("bad XML at line {}: {}", line, result.description()));
  }
  // Comments outside the root element are not kept.
  return Read(document.document_element(), 0);
}

XmlNode XmlNode::Element(std::string name) {
  XmlNode node;
  node.name = std::move(name);
  return node;
}

XmlNode XmlNode::Text(std::string value) {
  XmlNode node;
  node.kind = Kind::Text;
  node.value = std::move(value);
  return node;
}

const XmlNode* XmlNode::Child(std::string_view childName) const {
  for (const XmlNode& child : children) {
    if (child.kind == Kind::Element && child.name == childName) return &child;
  }
  return nullptr;
}

std::vector<const XmlNode*> XmlNode::ElementsByName(std::string_view elementName) const {
  std::vector<const XmlNode*> found;
  Collect(*this, elementName, found);
  return found;
}

// An attribute that is there but empty gives an empty text, not `nullopt`.
std::optional<std::string> XmlNode::Attribute(std::string_view attributeName) const {
  for (const auto& [key, text] : attributes) {
    if (key == attributeName) return text;
  }
  return std::nullopt;
}

std::string XmlNode::InnerText() const {
  // An element with the text x, a child element with y, a comment and the text w gives xyw.
  std::string text = kind == Kind::Comment ? "" : value;
  for (const XmlNode& child : children) text += child.InnerText();
  return text;
}

std::string XmlNode::ToString() const {
  pugi::xml_document document;
  Write(*this, document);
  std::ostringstream text;
  // Unlike `save`, `print` puts no XML declaration in front.
  document.print(text, "  ");
  return text.str();
}

}  // namespace engine
