/*
 * Turns a zone's cell values into a walk grid, plans walks over it, and derives a chibi's drawing
 * order from the cell it stands on. The map has to be initialised first, since the grid and its
 * list of walkable nodes exist only afterwards. A walk request goes from a world position to a
 * cell, through the A* search, and is thinned to its turning cells. The last walk, the wanted cell
 * and the held cells belong to the map, so its callers share them.
 */
#include "home/walk/mahatten.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "engine/object/random.h"
#include "engine/ui/text/text.h"
#include "home/walk/waypoint_cfg.h"

namespace vorda {
namespace {

constexpr int kRandomDraws = 100;
constexpr float kHalfCell = TiledExtension::kCellSize / 2;
/// The colour in which a tool would show a held cell.
constexpr Color kHeldCell{1, 0, 0, 1};

}  // namespace

// Making the map.

void Mahatten::Init(Handle<WaypointCfg> cfg, float left, float top) {
  _cfg = cfg;
  cellx = cfg->Columns();
  celly = cfg->Rows();
  _width = cfg->width;
  _height = cfg->height;
  // Moves from the map's edge to the centre of cell (0, 0), because WorldToCell rounds to the
  // nearest centre. With `left` 0 the centre is 0.16, and x = 0.40 gives 0.75, so column 1.
  _x_left = left + kHalfCell;
  _y_top = top - kHalfCell;
  Init();
}

void Mahatten::Init() {
  CellTable<float> tilesmap(cellx, std::vector<float>(celly));
  for (int y = 0; y < celly; ++y) {
    // The values lie row by row, while the grid wants columns first.
    for (int x = 0; x < cellx; ++x) tilesmap[x][y] = static_cast<float>(_cfg->_vals[x + y * cellx]);
  }
  _dynamicgrid = std::make_unique<vorda::Grid>(tilesmap, _cfg->Name());
  // The node list points into the grid, so it must be refilled whenever the grid is replaced.
  DefautWalkable();
}

void Mahatten::DefautWalkable() {
  canWalkNodes.clear();
  for (Node& node : _dynamicgrid->Nodes()) {
    if (node.walkable) canWalkNodes.push_back(&node);
  }
}

Vector3 Mahatten::GetWayPointPos(int post) const {
  for (size_t i = 0; i < _cfg->cells.size(); ++i) {
    if (_cfg->cells[i].ID == post) return _cfg->cellposs[i];
  }
  return Vector3(0);
}

// Cells to be born on and to walk to.

bool Mahatten::IsBirthValue(float value) {
  // Whole values only: 2.0005 passes, 2.5 does not, and ground of 5 to 8 can be walked on but not
  // chosen.
  return std::ranges::any_of(std::array{1.0f, 2.0f, 3.0f, 4.0f},
                             [&](float band) { return std::abs(value - band) < MinDelta; });
}

bool Mahatten::IsCanBirth(const Point& p) {
  const Node& node = _dynamicgrid->At(p);
  return node.walkable && IsBirthValue(node.price);
}

std::optional<Point> Mahatten::GetRandomWalkablePoint(std::optional<Point> curp) {
  const Node* node = GetRandomWalkableNode(curp);
  if (!node) return std::nullopt;
  return Point{node->gridX, node->gridY};
}

Node* Mahatten::GetRandomWalkableNode(std::optional<Point> curp) {
  if (canWalkNodes.empty()) return nullptr;
  for (int draw = 0; draw < kRandomDraws; ++draw) {
    Node* node = canWalkNodes[engine::Random::Range(0, static_cast<int>(canWalkNodes.size()))];
    // Rejects the whole row of `curp`, not just its cell. A rejected draw still counts, so null
    // can come back although a suitable cell exists.
    if (curp && node->gridY == curp->y) continue;
    const Point cell{node->gridX, node->gridY};
    if (_dynamicgrid->IsValid(cell) && !IsCatched(cell) && node->walkable && IsBirthValue(node->price)) return node;
  }
  return nullptr;
}

Node& Mahatten::GetRandomNode() {
  const int x = engine::Random::Range(0, cellx);
  const int y = engine::Random::Range(0, celly);
  return _dynamicgrid->At(x, y);
}

// Walks.

bool Mahatten::GetPath(Handle<Transform> t, const Point& top, bool isCanbreak, Walk& pathout) {
  try {
    // The start is clamped into the grid, so only a target or wanted cell outside throws. An
    // unreachable target does not: it gives true with an empty walk.
    GetPoint(TiledExtension::WorldToCell(t->Position(), Placement()), top, isCanbreak);
  } catch (const std::out_of_range&) {
    pathout = std::make_shared<std::vector<Point>>();
    return false;
  }
  // Any planned walk uses up the wanted cell, followed or not; a failed request keeps it.
  wanted.reset();
  pathout = path;
  return true;
}

void Mahatten::GetPoint(const Point& fromp, const Point& top, bool isCanbreak) {
  Point target = top;
  if (isCanbreak && wanted && _dynamicgrid->At(*wanted).walkable) target = *wanted;
  InActiveWay();
  // The caller that holds the last walk finds it empty.
  path->clear();
  // A new list, so that the holder of the old one does not see this walk appear in it.
  path = std::make_shared<std::vector<Point>>(PurePath(fromp, target, true));
  ActiveWay();
}

std::vector<Point> Mahatten::PurePath(const Point& fromp, const Point& top, bool keyPoint) {
  std::vector<Point> walk = Pathfinding::FindPath(*_dynamicgrid, fromp, top);
  if (!keyPoint) return walk;
  std::vector<Point> keys;
  Point from = fromp;
  auto rest = walk.begin();
  while (rest != walk.end()) {
    const std::vector<Point> remaining(rest, walk.end());
    // From (0, 0), the walk (1, 0), (2, 0), (3, 1) gives index 1, then 0, and so the keys (2, 0)
    // and (3, 1).
    const int i = GetStraightLine(from, remaining);
    from = remaining[i];
    keys.push_back(from);
    rest += i + 1;
  }
  return keys;
}

// Index of the last cell in a straight line from `startp`. The list must not be empty, or the
// result is -1.
int Mahatten::GetStraightLine(const Point& startp, const std::vector<Point>& pathPoints) {
  const int count = static_cast<int>(pathPoints.size());
  if (count == 1) return 0;
  for (int i = 0; i + 1 < count; ++i) {
    if (Dot(startp, pathPoints[i], pathPoints[i + 1]) != 0) return i;
  }
  return count - 1;
}

// Not a dot product: 0 when `a` and `b` lie in the same direction from `p`, otherwise -1.
float Mahatten::Dot(const Point& p, const Point& a, const Point& b) {
  const auto unit = [&](const Point& to) {
    const Vector2 difference(static_cast<float>(to.x - p.x), static_cast<float>(to.y - p.y));
    const float length = glm::length(difference);
    return length > 1e-5f ? difference / length : Vector2(0);
  };
  const Vector2 gap = unit(a) - unit(b);
  return glm::dot(gap, gap) < 9.99999944e-11f ? 0.0f : -1.0f;
}

Point Mahatten::Lerp(const Point& fromp, const Point& top, float factor) {
  if (fromp == top) return fromp;
  try {
    const std::vector<Point> walk = PurePath(fromp, top, false);
    if (walk.size() <= 1) return fromp;
    const int last = static_cast<int>(walk.size()) - 1;
    // The start is not in the walk, so factor 0 gives the first cell after it. With five cells,
    // 0.5 gives index 2.
    const int index = std::clamp(static_cast<int>(std::floor(last * std::clamp(factor, 0.0f, 1.0f))), 0, last);
    return walk[index];
  } catch (const std::out_of_range&) {
    return fromp;
  }
}

// Held cells.

bool Mahatten::IsCatched(const Point& p) const { return std::ranges::find(catchPoints, p) != catchPoints.end(); }

void Mahatten::Catch(std::optional<Point> p) {
  if (!p) return;
  // A cell is listed once however often it is caught, so a single release frees it.
  if (!IsCatched(*p)) catchPoints.push_back(*p);
  ActivePoint(*p, kHeldCell);
}

void Mahatten::Release(std::optional<Point> p) {
  if (!p) return;
  const auto held = std::ranges::find(catchPoints, *p);
  if (held == catchPoints.end()) return;
  catchPoints.erase(held);
  InActivePoint(*p);
}

void Mahatten::RealUnloaded() {}

void Mahatten::Realloaded() {}

void Mahatten::ActivePoint(const Point& /*p*/, const Color& /*c*/) {}

void Mahatten::InActivePoint(const Point& /*p*/) {}

void Mahatten::ActiveWay() {}

void Mahatten::InActiveWay() {}

// The chibi's cell.

int Element::Band(float v) {
  // Values above 4 repeat the bands of 1 to 4, and fractions count upwards: 1.5 and 5.5 are both
  // blue.
  if ((v > 0 && v <= 1) || (v > 4 && v <= 5)) return GreenGroud;
  if ((v > 1 && v <= 2) || (v > 5 && v <= 6)) return BlueGroud;
  if ((v > 2 && v <= 3) || (v > 6 && v <= 7)) return YellowGroud;
  if ((v > 3 && v <= 4) || (v > 7 && v <= 8)) return BlackGroud;
  if (v == 0) return FstGroud;
  return GreenGroud;
}

void Element::InitStart() {
  // No real cell matches this, so the first look at a map counts as a move.
  _curpoint = Point{-1, -1};
  _T = GetTransform();
  LBS();
  Layer();
}

bool Element::LBS() {
  if (!_Mahatten) return false;
  // Set before the cell is compared, so that turning on the spot is noticed too.
  dir = GetTransform()->LocalScale().x < 0 ? -1 : 1;
  const Point cell = TiledExtension::WorldToCell(GetTransform()->Position(), _Mahatten->Placement());
  if (_curpoint == cell) return false;
  _curpoint = cell;
  return true;
}

void Element::Layer() {
  if (!_Mahatten || !_curpoint || !_Mahatten->Grid().IsValid(*_curpoint)) return;
  const float value = _Mahatten->Grid().At(*_curpoint).price;
  // A row weighs as much as five columns: value 2 at (3, 4) gives 18000 + 20 + 3 - 1000 = 17023.
  cLayer = Band(value) + 5 * _curpoint->y + _curpoint->x - 1000;
}

void Element::OnFrame() {
  if (_T && LBS()) Layer();
}

void NoRotate::OnFirstFrame() { origRotation = GetTransform()->Rotation(); }

void NoRotate::OnLateFrame() { GetTransform()->SetRotation(origRotation); }

void MahattenDebug::SetText(const std::string& t) {
  if (_TM) _TM->SetText(t);
}

void MahattenDebug::SetColor(const Color& t) {
  if (_TM) _TM->SetColor(t);
}

}  // namespace vorda
