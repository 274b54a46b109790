#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/io/xml.h"
#include "engine/object/any.h"

/// Reads story scripts onto reflected records, and writes them back.
///
/// Each child element sets the field of its name, read by the field's type; an item of a list is named by its kind,
/// or "System.String" for a text. Numbers use "." whatever the locale. Anything that does not fit raises
/// `engine::ParseError`, and nothing partial is returned.
namespace vorda::XMLLanguageParser {

/// A new value of type `t`, or none when the node holds nothing for it. `parseComment` fills `comment` fields from XML
/// comments.
engine::Any ParseXml(const engine::XmlNode& node, const engine::Type& t, bool parseComment);

template <class T>
std::optional<T> ParseXml(const engine::XmlNode& node, bool parseComment = false) {
  engine::Any value = ParseXml(node, engine::TypeOf<T>(), parseComment);
  if (!value.HasValue()) return std::nullopt;
  return std::move(*static_cast<T*>(value.Address()));
}

/// The element `nodeName` holding `o` in the form that `ParseXml` reads.
engine::XmlNode UnParseXml(const engine::Any& o, std::string_view nodeName);

/// "<" and ">" as entities, and back.
std::string Encode(std::string_view txt);
std::string Unencode(std::string_view encoded);

/// The bytes begin with the UTF-8 byte-order mark and hold more than it.
bool IsWithBOM(std::optional<std::span<const std::byte>> bytes);

}  // namespace vorda::XMLLanguageParser
