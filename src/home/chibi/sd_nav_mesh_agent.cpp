/*
 * Plans walks on the zone's grid and hands out their cells from the front of a shared list.
 * `RePath` comes first, then `GetTargetPos` takes a cell, and `Catch` claims that cell as the held
 * one. `Release` gives the held cell back, at the latest when the component is destroyed.
 */
#include "home/chibi/sd_nav_mesh_agent.h"

#include <glm/geometric.hpp>

#include "core/text/format.h"
#include "home/walk/mahatten.h"
#include "home/walk/wow.h"

namespace vorda {

void SDNavMeshAgent::OnCreate() { _Mahatten = WoW::Current(); }

void SDNavMeshAgent::OnFirstFrame() {
  if (!_Mahatten) return;
  _curPoint = CellHere();
  _Mahatten->Catch(_curPoint);
}

void SDNavMeshAgent::OnDestroy() { Release(); }

std::optional<Point> SDNavMeshAgent::CellHere() const {
  if (!_Mahatten) return std::nullopt;
  return TiledExtension::WorldToCell(GetTransform()->Position(), _Mahatten->Placement());
}

bool SDNavMeshAgent::PlanTo(const Point& goal) {
  Mahatten::Walk walk;
  if (!_Mahatten->GetPath(GetTransform(), goal, false, walk)) return false;
  // Shares the list instead of copying it, so the walk can become empty without a step here.
  // `pathGizmos` is a copy and keeps the whole route, starting cell included.
  path = std::move(walk);
  pathGizmos = *path;
  pathGizmos.insert(pathGizmos.begin(), *CellHere());
  _pathendPoint = goal;
  return true;
}

bool SDNavMeshAgent::RePath() {
  if (!_Mahatten) return false;
  // A fixed goal is planned anew on each call; a wanderer keeps its walk until the cells run out.
  if (IsEndAndStopPos) return PlanTo(TiledExtension::WorldToCell(EndAndStopPos, _Mahatten->Placement()));
  if (!path->empty()) return true;
  const std::optional<Point> goal = _Mahatten->GetRandomWalkablePoint(_curPoint);
  return goal && PlanTo(*goal);
}

Vector3 SDNavMeshAgent::GetTargetPos() {
  // With nothing to hand out the chibi stays where it stands. The origin of the world, the old answer, sent a wanderer
  // whose planning found no goal walking off its zone towards it, as the patrol takes this as its next target.
  if (!_Mahatten || path->empty()) return GetTransform()->Position();
  _targetPoint = path->front();
  randowWalk = _targetPoint;
  path->erase(path->begin());
  return TiledExtension::CellToWorld(*_targetPoint, _Mahatten->Placement());
}

bool SDNavMeshAgent::IsCloset(Vector3 targetpos, float arriveDistance) const {
  return glm::distance(GetTransform()->Position(), targetpos) <= arriveDistance;
}

bool SDNavMeshAgent::IsContinue() const {
  if (!_Mahatten) return false;
  // Goes by the cell the chibi stands in, not by the list. Before the first plan there is no end
  // cell, so this is true.
  if (IsEndAndStopPos) return CellHere() != _pathendPoint;
  return !path->empty();
}

bool SDNavMeshAgent::IsRun() const { return _Mahatten && !path->empty(); }

bool SDNavMeshAgent::IsPathEnd() const { return _Mahatten && CellHere() == _pathendPoint; }

void SDNavMeshAgent::Catch() {
  if (!_Mahatten || !_targetPoint) return;
  _Mahatten->Catch(_targetPoint);
  _curPoint = _targetPoint;
}

void SDNavMeshAgent::Release() {
  if (!_Mahatten || !_curPoint) return;
  _Mahatten->Release(_curPoint);
  // Forgetting the cell makes a second call harmless, such as the one from `OnDestroy`.
  _curPoint.reset();
}

std::string SDNavMeshAgent::GetPathDes() const {
  std::string text;
  for (const Point& cell : *path) text += Format("({0},{1})\n", cell.x, cell.y);
  return text;
}

}  // namespace vorda
