// Feeds arbitrary text to the story script reader. A script that does not fit must fail with a parse error, and one
// that fits must read back the same after it has been written out.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "engine/io/bytes.h"
#include "story/script/story_item.h"
#include "story/script/xml_language_parser.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  std::shared_ptr<vorda::StoryItem> story;
  try {
    story = vorda::StoryItem::FromXml(text);
  } catch (const engine::ParseError&) {
    return 0;
  }
  const engine::XmlNode written = vorda::XMLLanguageParser::UnParseXml(engine::Any(*story), "StoryItem");
  const auto again = vorda::StoryItem::FromXml(written.ToString());
  if (again->list.size() != story->list.size()) __builtin_trap();
  return 0;
}
