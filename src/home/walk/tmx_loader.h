// The reader of the map editor's files in which the walk grids are drawn.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vorda {

/// Reads the ground layer "groud" and the object group "waypoint" of a map. Throws on a malformed document, or on a
/// required attribute that is missing or no number.
class TMXLoader {
 public:
  struct Layer2D {
    void Create(int newWidth, int newHeight, int newOffsetx, int newOffsety);
    /// -1 outside the layer.
    int Get(int x, int y) const;
    /// Ignored outside the layer.
    void Set(int x, int y, int val);
    void Dump() const;

    int width = 0;
    int height = 0;
    int offsetx = 0;
    int offsety = 0;
    std::vector<int> _vals;
  };

  struct Waypoint2D {
    int name = 0;
    std::optional<std::string> t;
    float x = 0;
    float y = 0;
  };

  struct WaypointLayer2D {
    int offsetx = 0;
    int offsety = 0;
    std::vector<Waypoint2D> list;
  };

  struct Map {
    Layer2D map;
    WaypointLayer2D _WaypointLayer2D;
  };

  void LoadMap(std::string_view text);
  void LoadMapBase(std::string_view text);
  void LoadTMLLayer(std::string_view text);
  void LoadTMLWaypoint(std::string_view text);

  Map _Map;

 private:
  /// Fills the ground layer from the text of its data.
  void ReadCells(std::string_view data);
};

}  // namespace vorda
