/*
 * Renders a set of parts twice: once coarsely to learn how far each one reaches, then at full
 * density into one trimmed page. Measure lays the parts on a grid and reads their bounds from the
 * pixels, the constructor turns these into pixel sizes, and Arrange packs them before the final
 * drawing. Attachment then turns a region into a position, a size and texture coordinates. The
 * sorted order of the part names ties the steps together, since cells and places are matched to
 * parts by order alone.
 */
#include "pack/figures/figure_atlas.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>
#include <stdexcept>
#include <vector>

#include "engine/io/json.h"
#include "engine/object/serializer.h"
#include "engine/render/bitmap.h"
#include "pack/converter.h"
#include "pack/images/shelves.h"
#include "pack/svg.h"

namespace pack {
namespace {

using namespace engine;

// Parts are measured on a coarse proof, each in a cell of its own around its origin.
constexpr int kProofUnit = 8;
// At 8 units a pixel, a cell spans 1792 units, or 896 on each side of the origin.
constexpr int kCellSide = 224;
constexpr int kProofColumns = 10;

/// Clear space around a part, in the art's units, so that filtering never reaches its neighbour.
constexpr float kMargin = 4;

// Cell 23 is in column 3 of row 2, so its corner is (672, 448).
glm::ivec2 CellCorner(int index) { return glm::ivec2(index % kProofColumns, index / kProofColumns) * kCellSide; }

std::optional<Rect> PaintedBounds(const Bitmap& proof, glm::ivec2 corner, const std::string& part) {
  // The bounds start inside out, so a cell without paint is recognised by its minimum lying beyond
  // its maximum.
  glm::ivec2 min(kCellSide), max(0);
  for (int y = 0; y < kCellSide; ++y) {
    for (int x = 0; x < kCellSide; ++x) {
      if (proof.At(corner.x + x, corner.y + y).a == 0) continue;
      min = glm::min(min, {x, y});
      // The maximum is exclusive: a single painted pixel has a size of 1.
      max = glm::max(max, {x + 1, y + 1});
    }
  }
  if (min.x > max.x) return std::nullopt;
  // Paint that touches the cell's edge may go on into the next cell, which would make both
  // measurements wrong.
  if (std::min(min.x, min.y) == 0 || std::max(max.x, max.y) == kCellSide) {
    throw std::runtime_error(fmt::format("the part \"{}\" reaches too far from its origin", part));
  }
  // The origin is at pixel 112 of the cell, so pixel 100 stands for -96 units, and the margin
  // moves that edge to -100.
  const auto toArt = [](glm::ivec2 pixel) { return Vector2((pixel - kCellSide / 2) * kProofUnit); };
  return Rect::FromMinMax(toArt(min) - kMargin, toArt(max) + kMargin);
}

/// The bounds of the parts that paint anything, by name.
Data ReadProof(const Bytes& png, const std::set<std::string>& parts) {
  const Bitmap proof = Bitmap::Decode(png);
  Data measured;
  int index = 0;
  for (const std::string& part : parts) {
    // The index advances for a part that paints nothing as well, or all later parts would be read
    // from the wrong cells.
    if (const auto bounds = PaintedBounds(proof, CellCorner(index++), part)) {
      measured.Set(part, Data::List{bounds->x, bounds->y, bounds->width, bounds->height});
    }
  }
  return measured;
}

std::map<std::string, FigureAtlas::Region> Measure(const ArtSheet& art, const std::set<std::string>& parts) {
  std::string body;
  int count = 0;
  for (const std::string& part : parts) {
    body += art.Use(part, Placement(CellCorner(count++) + kCellSide / 2, Vector2(1.0f / kProofUnit)));
  }
  // The row of the next free cell is always included. Ten parts thus get a second, empty row, and
  // no parts at all still give a valid size.
  const glm::ivec2 size(kProofColumns * kCellSide, CellCorner(count).y + kCellSide);
  const std::string svg = art.Document(size, body);
  const Data measured = Json::ParseBinary(
      Cached("figure bounds 1", AsBytes(svg), [&] { return Json::WriteBinary(ReadProof(RasteriseSvg(svg), parts)); }));

  std::map<std::string, FigureAtlas::Region> regions;
  // A part that paints nothing is missing from the measurements and so gets no region.
  for (const auto& [part, bounds] : measured.AsMap()) regions[part].bounds = FromData<Rect>(bounds);
  return regions;
}

/// Gives each region its corner, and returns the size of the page.
glm::ivec2 Arrange(std::map<std::string, FigureAtlas::Region>& regions) {
  std::vector<glm::ivec2> sizes;
  for (const auto& [part, region] : regions) sizes.push_back(region.size);
  const Shelves shelves(sizes, Bitmap::kMaxSide);
  // All regions share one picture, so a second page would have nowhere to go.
  if (shelves.pageSizes.size() != 1) throw std::runtime_error("the parts must fill exactly one atlas page");

  // The sizes were gathered in the map's order and the places come back in it, so both can be
  // walked in step.
  auto place = shelves.places.begin();
  for (auto& [part, region] : regions) region.corner = (place++)->corner;
  return shelves.pageSizes.front();
}

Data Pair(Vector2 value) { return Data::List{value.x, value.y}; }

}  // namespace

FigureAtlas::FigureAtlas(const ArtSheet& art, const std::set<std::string>& parts, float density)
    : regions(Measure(art, parts)) {
  for (auto& [part, region] : regions) {
    region.size = glm::ceil(region.bounds.Size() * density);
    // The size was rounded up to whole pixels, so the bounds grow to match and the art keeps its
    // scale. At density 0.3, 104 units need 31.2 pixels; the region gets 32 and then covers about
    // 106.7 units.
    region.bounds = Rect::FromMinMax(region.bounds.Min(), region.bounds.Min() + Vector2(region.size) / density);
  }
  size = Arrange(regions);

  std::string body;
  for (const auto& [part, region] : regions) {
    // This shift puts the minimum of the bounds exactly on the region's corner.
    body += art.Use(part, Placement(Vector2(region.corner) - region.bounds.Min() * density, Vector2(density)));
  }
  png = RasteriseSvg(art.Document(size, body));
}

Data FigureAtlas::Attachment(const std::string& part, float scale) const {
  const auto found = regions.find(part);
  if (found == regions.end()) return {};
  const Region& region = found->second;
  // Rows count down from the top of the page but v counts up from the bottom. On a page 512 high,
  // a region 128 high at the top runs from v 0.75 to 1.
  const auto uv = [&](int x, int y) { return Pair(Vector2(x, size.y - y) / Vector2(size)); };
  return Data::Map{
      {"at", Pair(region.bounds.Center() * Vector2(scale, -scale))},
      {"size", Pair(region.bounds.Size() * scale)},
      {"uvMin", uv(region.corner.x, region.corner.y + region.size.y)},
      {"uvMax", uv(region.corner.x + region.size.x, region.corner.y)},
  };
}

}  // namespace pack
