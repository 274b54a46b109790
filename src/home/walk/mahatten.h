// The walkable ground of one home-base zone, and the chibi's tracker of the cell it stands on.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/scene/game_object.h"
#include "home/walk/path_finding.h"

namespace engine {
class Text;
}

namespace vorda {

class SDAgent;
class WaypointCfg;

/// Places a zone's walk grid in the world, plans walks across it, picks cells to be born on and to walk to, and keeps
/// the cells that chibis hold.
class Mahatten : public Component {
 public:
  /// A walk as the map hands it out: its own list, shared with the caller.
  using Walk = std::shared_ptr<std::vector<Point>>;

  static constexpr float MinDelta = 0.001f;

  /// `left` and `top` are the edges of the drawn map in the world.
  void Init(Handle<WaypointCfg> cfg, float left, float top);
  void Init();

  vorda::Grid& Grid() { return *_dynamicgrid; }
  GridPlacement Placement() const { return {_x_left, _y_top, cellx, celly}; }
  int _cellx() const { return cellx; }
  int _celly() const { return celly; }
  Handle<WaypointCfg> Cfg() const { return _cfg; }

  /// The zero position for a post that no way point carries.
  Vector3 GetWayPointPos(int post) const;
  void WantTo(std::optional<Point> p) { wanted = p; }

  std::optional<Point> GetRandomWalkablePoint(std::optional<Point> curp);
  /// A free cell of value 1 to 4 off the row of `curp`, in at most 100 draws.
  Node* GetRandomWalkableNode(std::optional<Point> curp);
  /// Any cell, walkable or not.
  Node& GetRandomNode();

  /// The key cells of a walk from the cell under `t` to `top`, or to the cell the player tapped when `isCanbreak`
  /// and it can be walked on. The walk is the map's own list, which the next request of any caller empties: a chibi
  /// then takes its walk as used up. False, with a new empty walk, for a target outside.
  bool GetPath(Handle<Transform> t, const Point& top, bool isCanbreak, Walk& pathout);
  /// The A* walk, start excluded; with `keyPoint`, only the cells where it turns, and the target.
  std::vector<Point> PurePath(const Point& fromp, const Point& top, bool keyPoint);
  /// A cell `factor` of the way along the walk; `fromp` when there is none.
  Point Lerp(const Point& fromp, const Point& top, float factor);

  void Catch(std::optional<Point> p);
  void Release(std::optional<Point> p);
  bool IsCatched(const Point& p) const;
  /// Walkable with a value of 1 to 4. The cell must lie inside.
  bool IsCanBirth(const Point& p);

  // Hooks for the scripts, which do nothing here: the walk map has stopped being current, or become so; a cell is
  // held, or freed; a walk is about to be planned, or has been.
  void RealUnloaded();
  void Realloaded();
  void ActivePoint(const Point& p, const Color& c);
  void InActivePoint(const Point& p);
  void ActiveWay();
  void InActiveWay();

  static int GetStraightLine(const Point& startp, const std::vector<Point>& pathPoints);
  static float Dot(const Point& p, const Point& a, const Point& b);

  int _width = 0;
  int _height = 0;
  /// The last walk handed out.
  TRANSIENT Walk path = std::make_shared<std::vector<Point>>();
  /// Every walkable node, column by column.
  TRANSIENT std::vector<Node*> canWalkNodes;

 private:
  /// Plans the walk into `path`.
  void GetPoint(const Point& fromp, const Point& top, bool isCanbreak);
  void DefautWalkable();
  static bool IsBirthValue(float value);

  Handle<WaypointCfg> _cfg;
  int cellx = 0;
  int celly = 0;
  // The world position of the centre of cell (0, 0).
  float _x_left = 0;
  float _y_top = 0;
  std::unique_ptr<vorda::Grid> _dynamicgrid;
  std::optional<Point> wanted;
  std::vector<Point> catchPoints;
};

/// Tracks the cell that a chibi stands on, and the drawing order that the cell's ground band gives it.
class Element : public Component {
 public:
  static constexpr int FstGroud = 12000;
  static constexpr int BlackGroud = 14000;
  static constexpr int YellowGroud = 16000;
  static constexpr int BlueGroud = 18000;
  static constexpr int GreenGroud = 20000;

  /// The band of a cell value.
  static int Band(float value);

  void InitStart();
  /// True when the chibi has entered another cell.
  bool LBS();
  void Layer();
  int CLayer() const { return cLayer; }
  std::optional<Point> CurPoint() const { return _curpoint; }

  Handle<Mahatten> _Mahatten;
  Handle<SDAgent> _sdAgent;
  int dir = 1;

 private:
  void OnFrame() override;

  std::optional<Point> _curpoint = Point{};
  Handle<Transform> _T;
  int cLayer = 0;
};

/// Keeps an object's world rotation as it was at the start, whatever its parents do.
class NoRotate : public Component {
 private:
  void OnFirstFrame() override;
  void OnLateFrame() override;

  Quaternion origRotation{1, 0, 0, 0};
};

/// A label that shows a walk map's state while it is being laid out.
class MahattenDebug : public Component {
 public:
  void SetText(const std::string& t);
  void SetColor(const Color& t);

  Handle<engine::Text> _TM;
};

}  // namespace vorda
