#pragma once

#include <string>
#include <vector>

#include "engine/object/asset.h"
#include "engine/object/math.h"

namespace vorda {

enum class WayPointProperty { canMove = 1, canJump = 2 };

/// A way point as the zone's walk grid was drawn with it.
struct WaypointCfgCell {
  /// Its row of the way-point table.
  int ID = -1;
  /// Its number in the drawn map, which is the way-point row's name.
  int WaypointID = -1;
  WayPointProperty _WayPointProperty{};
  float _Scale = 0;
  int Order = 0;
  std::string childs;
  int dir = 0;
  // Where it stands, in world units.
  float x = 0;
  float y = 0;
};

/// The walk grid of one zone, at "honjin/architecture/<zone>_wp": a value per cell of 32 pixels, row by row from the
/// top, and the zone's way points with their places in the world.
class WaypointCfg : public engine::Asset {
 public:
  static constexpr int kCellPixels = 32;
  static constexpr int kMaxCellValue = 8;

  int Columns() const { return width / kCellPixels; }
  int Rows() const { return height / kCellPixels; }
  /// Why the grid cannot be walked on; empty when it can. The arrays must be as long as the cells and way points,
  /// and no cell may hold a negative value.
  std::string Fault() const;

  int _HonjinID = 0;
  std::string _HonJinName;
  /// The architecture record that places the grid in the world.
  std::string _HonJinResName;
  float scene_orph_width = 0;
  // The drawn map's size in pixels.
  int width = 0;
  int height = 0;
  std::vector<int> _vals;
  std::vector<WaypointCfgCell> cells;
  /// Where each of `cells` stands.
  std::vector<Vector3> cellposs;
};

}  // namespace vorda
