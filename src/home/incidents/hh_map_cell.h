#pragma once

#include <tsl/ordered_map.h>

#include <memory>
#include <vector>

#include "design/home/hon_jin_topology.h"
#include "home/walk/point.h"
#include "home/walk/wow.h"

namespace vorda {

class HeroConfig;
class HHEventCell;

/// One owner's place on the home map: a heroine, or a location that has none. It holds the event cells of the owner's
/// locations, knows where she stands, and turns a move to another location into a timed walk through the zones, one
/// section per zone. Walks exist only here: the server only says where she is.
class HHMapCell {
 public:
  void Add(int honjinid, std::shared_ptr<HHEventCell> cell);
  void Remove(int honjinid);
  /// Forgets where the owner stands, unless she is walking: a walk always ends at its target.
  void Clear();
  bool TryGetValue(int honjinid, std::shared_ptr<HHEventCell>& cell) const;

  int GetOldHonjinId() const;
  /// The target while walking, else the current location.
  int GetNewHonjinId() const;
  /// The location that stands for her on the way, when the cell holds her current one; else -1.
  int GetRunmapHonjinId() const;

  /// What a newly added location does to the owner: she stays, stands there at once, or sets out for it.
  void IsLostTemple(int honjinid);
  void HonjinBetween(int fromhonjin, int tohonjin);
  void PointToSecion(const std::vector<LostTemplePoint>& listPoints);
  void FillSection(const LostTemplePoint& p, float seciontime);

  /// Starts the walk's clock, once, at `speed` world units a second.
  void RunMapStart(float speed);
  void HHMapUpdate();
  void RunMapEnd();
  void RunMapClean();
  void RunMapTerminal();
  void RunMapCancel();

  /// Where the owner is by now in that zone, strictly inside the section's window.
  bool GetPathLerp(HonJinTopology hjt, Vector3& realpos) const;
  /// Where a running man starts and ends in that zone; once per section, while its window is open.
  bool GetPath(HonJinTopology hjt, Vector3& start, Vector3& end);

  float EndTime() const { return _EndTime; }
  void SetEndTime(float value) { _EndTime = value; }
  double TotalRoute() const { return _TotalRoute; }
  void SetTotalRoute(double value) { _TotalRoute = value; }
  float usetime() const { return _usetime; }
  void Setusetime(float value) { _usetime = value; }
  bool IsRunMap() const { return _IsRunMap; }
  void SetIsRunMap(bool value) { _IsRunMap = value; }
  const tsl::ordered_map<HonJinTopology, LostTempleSection>& DicSection() const { return dicSecion; }
  const tsl::ordered_map<int, std::shared_ptr<HHEventCell>>& Cells() const { return _dicHonJinTask; }

  /// The heroine's id, or the location's for a location without one.
  int heroinstance = 0;
  bool IsHero = true;
  const HeroConfig* _hc = nullptr;

 private:
  void UpdatePoint();
  /// Seconds of the walk so far, by the real clock.
  float Elapsed() const;
  /// The grid cells of a section's two ends; false without a loaded grid for its zone, or without both ends on it.
  static bool SectionCells(HonJinTopology hjt, const LostTempleSection& section, Point& from, Point& to);

  tsl::ordered_map<int, std::shared_ptr<HHEventCell>> _dicHonJinTask;
  int _CurHonjin = -1;
  int _TargetHonjin = -1;
  float _StartTime = -1;
  float _EndTime = 0;
  double _TotalRoute = 0;
  float _usetime = 0;
  tsl::ordered_map<HonJinTopology, LostTempleSection> dicSecion;
  bool _IsRunMap = false;
};

}  // namespace vorda
