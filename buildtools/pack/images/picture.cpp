/*
 * Reads image files into pictures with a size, settings and PNG bytes. A PNG keeps its pixels and
 * takes its settings from a YAML file beside it, while SvgFile rasterises either the whole drawing
 * or each drawing of a sheet, with settings from an attribute. In both cases the size is in
 * reference units and the density says how many pixels each unit gets. Faults are reported with
 * their line in the SVG.
 */
#include "pack/images/picture.h"

#include <algorithm>
#include <filesystem>
#include <pugixml.hpp>
#include <sstream>

#include "engine/io/file.h"
#include "engine/render/bitmap.h"
#include "pack/svg.h"

namespace pack {
namespace {

using namespace engine;

// Being small raises the default density of an SVG drawing and also makes atlas use the default.
bool IsSmall(Vector2 size) { return std::max(size.x, size.y) <= 256; }

float ReadDensity(const Node& settings, double fallback) {
  const float density = settings.Get("density", fallback).AsFloat();
  // Written as a negation so that NaN is refused too.
  if (!(density > 0)) throw PackError(settings.Where(), "the density must be above 0");
  return density;
}

Picture ReadPng(const Source& source) {
  const std::filesystem::path file = source.file;
  // The settings of "hero.png" are in "_hero.yaml" in the same folder.
  const std::string settingsFile = file.parent_path() / ("_" + file.stem().string() + ".yaml");
  const Node settings = File::Exists(settingsFile) ? Node::ParseYaml(File::ReadAllText(settingsFile), settingsFile)
                                                   : Node({}, source.Where());
  Bytes png = source.ReadBytes();
  const Bitmap pixels = Bitmap::Decode(png);
  // An image 200 pixels wide at density 2 is 100 units wide.
  return {source.path, settings, Vector2(pixels.Width(), pixels.Height()) / ReadDensity(settings, 1), std::move(png)};
}

class SvgFile {
 public:
  explicit SvgFile(const Source& source) : source(source), text(source.ReadText()) {
    if (const auto parsed = document.load_buffer(text.data(), text.size()); !parsed) {
      throw PackError(Where(parsed.offset), "{}", parsed.description());
    }
  }

  std::vector<Picture> Pictures() const {
    const pugi::xml_node root = document.document_element();
    // A root with a width of its own is one drawing, even if it has other svg elements inside.
    const bool isSheet = !root.attribute("width") && root.child("svg");
    if (!isSheet) return {Rasterise(root, source.path)};

    std::vector<Picture> pictures;
    for (const pugi::xml_node drawing : root.children("svg")) {
      const std::string id = drawing.attribute("id").value();
      if (id.empty()) throw PackError(Where(drawing), "a drawing of a sheet needs an id");
      // The id takes the place of the file's name: the drawing "ok" in the sheet "icons/ui"
      // becomes "icons/ok".
      pictures.push_back(Rasterise(drawing, std::filesystem::path(source.path).replace_filename(id)));
    }
    return pictures;
  }

 private:
  Location Where(std::ptrdiff_t offset) const {
    // Lines count from 1, so the number is one more than the line breaks before the offset. That
    // is why the text is kept after parsing.
    return source.Where(1 + std::ranges::count(text.substr(0, offset), '\n'));
  }
  Location Where(pugi::xml_node element) const { return Where(element.offset_debug()); }

  Picture Rasterise(pugi::xml_node drawing, std::string path) const {
    return Blame(Where(drawing), [&] {
      const Vector2 size(drawing.attribute("width").as_float(), drawing.attribute("height").as_float());
      // A missing attribute reads as 0 and is refused here as well.
      if (!(size.x > 0 && size.y > 0)) throw ParseError("a drawing needs a width and a height");
      const Node settings = Settings(drawing);
      // The highest density at which the longer side still fits into a bitmap; it caps even a
      // density that the settings ask for.
      const float finest = Bitmap::kMaxSide / std::max(size.x, size.y);
      const float density = std::min(ReadDensity(settings, IsSmall(size) ? 2 : 1.5), finest);
      // A very thin drawing keeps at least one texel: 30 by 0.2 units at density 2 gives 60 by 1.
      const glm::ivec2 texels = glm::max(glm::round(size * density), 1.0f);
      return Picture{std::move(path), settings, size, RasteriseSvg(AsDocument(drawing), texels)};
    });
  }

  /// Its own over those of its sheet.
  Node Settings(pugi::xml_node drawing) const {
    Node settings(Data::Map{}, Where(drawing));
    // The sheet goes first so that the drawing's settings are merged over it. For a lone drawing
    // the parent is the document itself, which has no attributes.
    for (const pugi::xml_node element : {drawing.parent(), drawing}) {
      // The attribute holds the inside of a YAML map, such as `atlas: false`; the braces are added
      // below.
      if (const pugi::xml_attribute written = element.attribute("data-sprite")) {
        const Location where = Where(element);
        // Blank lines in front make the YAML's line numbers those of this file.
        settings.Merge(Node::ParseYaml(fmt::format("{:\n<{}}{{{}}}", "", where.line - 1, written.value()), where.file));
      }
    }
    return settings;
  }

  /// The drawing alone, with the shared elements and attributes of its sheet.
  static std::string AsDocument(pugi::xml_node drawing) {
    pugi::xml_document alone;
    pugi::xml_node root = alone.append_copy(drawing);
    for (const pugi::xml_attribute inherited : drawing.parent().attributes()) {
      // An attribute that the drawing sets itself is kept.
      if (!root.attribute(inherited.name())) root.append_copy(inherited);
    }
    // Shared styles go in front of the drawing's own, because of two equally specific CSS rules
    // the later one wins.
    for (const char* kind : {"defs", "style"}) {
      for (const pugi::xml_node shared : drawing.parent().children(kind)) root.prepend_copy(shared);
    }
    // These only place it on the sheet.
    root.remove_attribute("x");
    root.remove_attribute("y");
    // The namespace usually comes from the sheet with the other attributes. A standalone SVG needs
    // one, so it is added if neither has it.
    if (!root.attribute("xmlns")) root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";

    std::ostringstream written;
    alone.save(written, "", pugi::format_raw);
    return written.str();
  }

  // Held by reference, so the source must outlive this object.
  const Source& source;
  std::string text;
  pugi::xml_document document;
};

}  // namespace

// An explicit "atlas" setting decides. Otherwise a picture with "wrap" stays out, since a texture
// repeats as a whole and not by region.
bool Picture::BelongsInAtlas() const { return settings.Get("atlas", IsSmall(size) && !settings.Find("wrap")).AsBool(); }

std::vector<Picture> ReadPictures(const Source& source) {
  if (source.extension == ".png") return {ReadPng(source)};
  return SvgFile(source).Pictures();
}

}  // namespace pack
