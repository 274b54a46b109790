#include "pack/converter.h"

namespace pack {
namespace {

constexpr int kCellPixels = 32;

/// The rows of the grid, one digit a cell from 0 (blocked) to 8.
engine::Data::List CellValues(const Node& grid, int& columns, int& rows) {
  engine::Data::List values;
  columns = 0;
  rows = 0;
  const std::string source = grid.AsString();
  std::string_view text = source;
  while (!text.empty()) {
    const size_t end = text.find('\n');
    const std::string_view line = text.substr(0, end);
    text = end == std::string_view::npos ? "" : text.substr(end + 1);
    if (line.empty()) continue;
    if (rows > 0 && static_cast<int>(line.size()) != columns) {
      throw PackError(grid.Where(), "row {} of the walk grid has {} cells, not {}", rows + 1, line.size(), columns);
    }
    columns = static_cast<int>(line.size());
    for (const char cell : line) {
      if (cell < '0' || cell > '8') throw PackError(grid.Where(), "'{}' is no cell value from 0 to 8", cell);
      values.emplace_back(cell - '0');
    }
    ++rows;
  }
  if (rows == 0) throw PackError(grid.Where(), "the walk grid has no cells");
  return values;
}

/// A zone's walk grid, written as rows of cell values with its way points beside it. The way points' places are baked
/// into the asset as they are written.
class WalkGridConverter : public Converter {
  void Convert(const Source& source, Output& output) override {
    Node fields = source.ReadYaml();
    const Location where = source.Where();
    int columns = 0;
    int rows = 0;
    const Node grid = *fields.Take("grid");
    fields.Set("_vals", Node(CellValues(grid, columns, rows), grid.Where()));
    fields.Set("width", Node(columns * kCellPixels, where));
    fields.Set("height", Node(rows * kCellPixels, where));

    engine::Data::List positions;
    if (const Node* cells = fields.Find("cells")) {
      for (const Node& cell : cells->AsList()) {
        positions.emplace_back(engine::Data::List{cell["x"].AsFloat(), cell["y"].AsFloat(), 0.0});
      }
    }
    fields.Set("cellposs", Node(positions, where));
    output.AddAsset(AssetPath(source.path), "WaypointCfg", std::move(fields));
  }

  static std::string AssetPath(const std::string& path) { return "honjin/architecture/" + path + "_wp"; }
};

const Registration<WalkGridConverter> kWalkGrids("walkgrids", {".yaml"});

}  // namespace
}  // namespace pack
