// The way points of a zone as objects of its scene, and the step that bakes their places into the zone's walk grid.
#pragma once

#include <string>
#include <vector>

#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"
#include "home/walk/waypoint_cfg.h"

namespace vorda {

class SDAgent;

/// One way point of a scene.
class WaypointAgent : public Component {
 public:
  /// Records the chibi standing here.
  bool SetSD(Handle<SDAgent> agent);

  int ID = -1;
  int WaypointID = -1;
  WayPointProperty _WayPointProperty{};
  float _Scale = 0;
  Handle<SDAgent> _Agent;
  int Order = 0;
};

/// The root of a scene's way points.
class WayPointMono : public Component {
 public:
  /// Every transform below this object, made on the first call.
  const std::vector<Handle<Transform>>& Get();
  void CollectChild(const std::string& zonename);
  /// Makes one way-point object per record of `cfg` and writes their places back into it.
  void CollectBy(WaypointCfg& cfg);
  /// Hears of every scene that loads while the way points are there, and does nothing with it.
  void OnSceneLoaded(Handle<engine::Scene> scene, engine::SceneMode mode);

  std::vector<Handle<WaypointAgent>> _WayPoints;
  std::string _HonjinName;

 protected:
  void OnFirstFrame() override;
  void OnDestroy() override;

 private:
  std::vector<Handle<Transform>> _list;
  bool listed = false;
};

}  // namespace vorda
