#include "engine/io/json.h"
#include "engine/io/xml.h"
#include "pack/converter.h"

namespace pack {
namespace {

/// Packs a file as it is, as a text asset. XML and JSON must be well-formed.
class TextConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    try {
      if (source.extension == ".xml") engine::XmlNode::Parse(source.ReadText());
      if (source.extension == ".json") engine::Json::Parse(source.ReadText());
    } catch (const engine::ParseError& error) {
      throw PackError(source.Where(LineNamedIn(error.what())), "{}", error.what());
    }
    const std::string path = source.folder == "stories" ? "stories/" + source.path : source.path;
    output.AddAsset(source.Where(), {.path = path, .type = "TextAsset", .payload = source.ReadBytes()});
  }

  static int LineNamedIn(const std::string& message) {
    constexpr std::string_view kMark = "at line ";
    const size_t mark = message.find(kMark);
    return mark == message.npos ? 1 : std::stoi(message.substr(mark + kMark.size()));
  }
};

const Registration<TextConverter> kTexts("text", {".txt", ".json", ".xml", ".bytes"});
const Registration<TextConverter> kStories("stories", {".xml"});

}  // namespace
}  // namespace pack
