/*
 * Turns script text into a `StoryItem` in two passes: the reflected reader fills fields from child
 * elements, then the root's attributes are laid over them.
 */
#include "story/script/story_item.h"

#include <fmt/format.h>

#include "core/text/text.h"
#include "engine/io/bytes.h"
#include "engine/io/xml.h"
#include "story/script/xml_language_parser.h"

namespace vorda {
namespace {

// An absent attribute gives `fallback`, but a present one must be readable: " True " is true,
// while "1" raises.
bool ReadFlag(const engine::XmlNode& root, std::string_view name, bool fallback) {
  const std::optional<std::string> text = root.Attribute(name);
  if (!text) return fallback;
  const std::string value = ToLower(Trim(*text));
  if (value == "true") return true;
  if (value == "false") return false;
  throw engine::ParseError(fmt::format("{}=\"{}\" is neither true nor false", name, *text));
}

}  // namespace

std::shared_ptr<StoryItem> StoryItem::FromXml(std::string_view text) {
  const engine::XmlNode root = engine::XmlNode::Parse(text);
  if (root.name != "StoryItem") throw engine::ParseError(fmt::format("the root is <{}>, not <StoryItem>", root.name));
  auto story = std::make_shared<StoryItem>(XMLLanguageParser::ParseXml<StoryItem>(root).value_or(StoryItem()));
  // This has to follow the parse, or child elements would overwrite the attributes.
  story->ReadAttributes(root);
  return story;
}

void StoryItem::ReadAttributes(const engine::XmlNode& root) {
  HasStartEffect = ReadFlag(root, "startEffect", false);
  HasEndEffect = ReadFlag(root, "endEffect", false);
  ShowSkipBtn = ReadFlag(root, "showSkip", true);
  // Lower case lets "Honjin2" match `BackHonjin2`.
  BackType = ToLower(root.Attribute("backHonjin").value_or(""));
  HasHonjinUnlockEffect = ReadFlag(root, "HasHonjinUnlockEffect", false);
  EnableSpaClothesLock = ReadFlag(root, "enableSpaClothesLock", false);
}

}  // namespace vorda
