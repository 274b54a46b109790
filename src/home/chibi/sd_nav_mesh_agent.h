#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "home/walk/point.h"

namespace vorda {

class Mahatten;

/// Gives a walking chibi its route on the walk grid of the zone it stands in, one cell at a time, and holds the cell
/// that it walks to so that other chibis' random goals avoid it. Its tree does the walking.
class SDNavMeshAgent : public Component {
 public:
  /// Makes sure there is a walk; false when none could be found.
  bool RePath();
  /// Takes the next cell of the walk as the target: its place in the world. Where the chibi stands when the walk is
  /// used up, so that it stays in place.
  Vector3 GetTargetPos();
  bool IsCloset(Vector3 targetpos, float arriveDistance) const;
  bool IsContinue() const;
  bool IsRun() const;
  bool IsPathEnd() const;
  void Catch();
  void Release();
  /// The cells still to walk, one a line.
  std::string GetPathDes() const;

  const std::vector<Point>& Path() const { return *path; }
  std::optional<Point> HeldCell() const { return _curPoint; }
  std::optional<Point> TargetCell() const { return _targetPoint; }

  /// The chibi walks to `EndAndStopPos` and stays there, instead of wandering.
  bool IsEndAndStopPos = false;
  Vector3 EndAndStopPos{0};
  /// The cell handed out last as the target, for the billboard's readout.
  TRANSIENT std::optional<Point> randowWalk;

 protected:
  void OnCreate() override;
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  std::optional<Point> CellHere() const;
  bool PlanTo(const Point& goal);

  Handle<Mahatten> _Mahatten;
  std::optional<Point> _curPoint;
  std::optional<Point> _pathendPoint;
  std::optional<Point> _targetPoint;
  /// The walk map's list, which it empties when any chibi on it plans a walk.
  std::shared_ptr<std::vector<Point>> path = std::make_shared<std::vector<Point>>();
  std::vector<Point> pathGizmos;
};

}  // namespace vorda
