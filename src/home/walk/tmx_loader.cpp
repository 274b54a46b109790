/*
 * Reads a drawn map's XML into a cell grid and a list of way points, both kept in `_Map`. LoadMap
 * passes the same text through three steps, each of which parses it anew and visits the children
 * of the map elements. The first step keeps nothing, so a malformed document throws before `_Map`
 * changes. The attribute helpers turn a missing or unreadable value into an exception, so a throw
 * in a later step can leave `_Map` partly filled.
 */
#include "home/walk/tmx_loader.h"

#include <stdexcept>

#include "core/text/format.h"
#include "core/text/text.h"
#include "engine/io/xml.h"
#include "engine/object/log.h"

namespace vorda {
namespace {

using engine::XmlNode;

std::string Required(const XmlNode& node, std::string_view name) {
  std::optional<std::string> value = node.Attribute(name);
  if (!value) throw std::invalid_argument(Format("<{0}> lacks the attribute {1}", node.name, name));
  return *value;
}

int RequiredInt(const XmlNode& node, std::string_view name) {
  const std::string text = Required(node, name);
  if (const std::optional<int> value = TryParse<int>(text)) return *value;
  throw std::invalid_argument(Format("<{0}> {1}=\"{2}\" is no integer", node.name, name, text));
}

float RequiredFloat(const XmlNode& node, std::string_view name) {
  const std::string text = Required(node, name);
  if (const std::optional<float> value = TryParse<float>(text)) return *value;
  throw std::invalid_argument(Format("<{0}> {1}=\"{2}\" is no number", node.name, name, text));
}

// Only a missing attribute gives 0; one that is present but no integer throws through RequiredInt.
int OptionalInt(const XmlNode& node, std::string_view name) {
  return node.Attribute(name) ? RequiredInt(node, name) : 0;
}

/// The children of every "map" element, in document order.
template <class Visit>
void ForEachMapChild(std::string_view text, Visit visit) {
  // `root` owns the nodes that the pointers below refer to, so a visitor must not keep a reference
  // past its call.
  const XmlNode root = XmlNode::Parse(text);
  for (const XmlNode* map : root.ElementsByName("map")) {
    for (const XmlNode& child : map->children) {
      if (child.kind == XmlNode::Kind::Element) visit(child);
    }
  }
}

std::string_view TrimLineFeeds(std::string_view text) {
  text = Trim(text);
  while (!text.empty() && text.front() == '\n') text.remove_prefix(1);
  // Removing the line feeds can bare an indent, which this second pass takes: "\n  1,2\n" ends as
  // "1,2".
  text = Trim(text);
  while (!text.empty() && text.back() == '\n') text.remove_suffix(1);
  return text;
}

const XmlNode* FirstElement(const XmlNode& node) {
  for (const XmlNode& child : node.children) {
    if (child.kind == XmlNode::Kind::Element) return &child;
  }
  return nullptr;
}

}  // namespace

void TMXLoader::Layer2D::Create(int newWidth, int newHeight, int newOffsetx, int newOffsety) {
  width = newWidth;
  height = newHeight;
  offsetx = newOffsetx;
  offsety = newOffsety;
  _vals.assign(static_cast<size_t>(width) * height, 0);
}

int TMXLoader::Layer2D::Get(int x, int y) const {
  // Each axis is tested on its own, since a wrong x can still give a valid index: with width 4,
  // (4,0) would read index 4, which is cell (0,1).
  if (x < 0 || y < 0 || x >= width || y >= height) return -1;
  return _vals[static_cast<size_t>(x + y * width)];
}

void TMXLoader::Layer2D::Set(int x, int y, int val) {
  if (x < 0 || y < 0 || x >= width || y >= height) return;
  _vals[static_cast<size_t>(x + y * width)] = val;
}

void TMXLoader::Layer2D::Dump() const {
  engine::Log::Info("[Layer2D] (w,h)=({},{})", width, height);
  for (int y = 0; y < height; ++y) {
    std::string row;
    for (int x = 0; x < width; ++x) row += Format("{0},", Get(x, y));
    engine::Log::Info("{}", row);
  }
}

void TMXLoader::LoadMap(std::string_view text) {
  LoadMapBase(text);
  LoadTMLLayer(text);
  LoadTMLWaypoint(text);
}

void TMXLoader::LoadMapBase(std::string_view text) {
  ForEachMapChild(text, [](const XmlNode&) {});
}

void TMXLoader::LoadTMLLayer(std::string_view text) {
  ForEachMapChild(text, [&](const XmlNode& child) {
    if (child.name != "layer" || child.Attribute("name") != "groud") return;
    // Create zeroes the grid, so cells the data leaves out stay 0, and of several matching layers
    // the last one stands.
    _Map.map.Create(RequiredInt(child, "width"), RequiredInt(child, "height"), RequiredInt(child, "offsetx"),
                    RequiredInt(child, "offsety"));
    const XmlNode* cells = FirstElement(child);
    if (!cells) throw std::invalid_argument("<layer name=\"groud\"> holds no cell data");
    ReadCells(cells->InnerText());
  });
  _Map.map.Dump();
}

// Rows count the non-empty lines and columns the pieces that parse, so an empty piece after a
// trailing comma takes no column. In a 2x2 layer, "1,2," over "3,4," puts 3 at (0,1) and 4 at
// (1,1); values beyond the layer are dropped by Set.
void TMXLoader::ReadCells(std::string_view data) {
  const std::vector<std::string> lines = SplitAny(TrimLineFeeds(data), "\n");
  engine::Log::Info("Split CSV lines_{}", lines.size());
  int row = 0;
  for (const std::string& line : lines) {
    if (line.empty()) continue;
    const std::vector<std::string> pieces = SplitAny(line, ",");
    engine::Log::Info("line.{}:{}cols_{}", row, line, pieces.size());
    int column = 0;
    for (const std::string& piece : pieces) {
      if (const std::optional<int> value = TryParse<int>(piece)) _Map.map.Set(column++, row, *value);
    }
    ++row;
  }
}

void TMXLoader::LoadTMLWaypoint(std::string_view text) {
  WaypointLayer2D& layer = _Map._WaypointLayer2D;
  // Cleared once before the walk, so several groups named waypoint add to one list, while the
  // offsets are those of the last.
  layer.list.clear();
  ForEachMapChild(text, [&](const XmlNode& child) {
    if (child.name != "objectgroup" || child.Attribute("name") != "waypoint") return;
    layer.offsetx = OptionalInt(child, "offsetx");
    layer.offsety = OptionalInt(child, "offsety");
    for (const XmlNode& point : child.children) {
      if (point.kind != XmlNode::Kind::Element) continue;
      layer.list.push_back({.name = RequiredInt(point, "name"),
                            .t = point.Attribute("type"),
                            .x = RequiredFloat(point, "x"),
                            .y = RequiredFloat(point, "y")});
    }
  });
}

}  // namespace vorda
