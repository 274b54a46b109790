// The zoom of the home-base camera into the spa and back.
#pragma once

#include <optional>

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class Camera;
}  // namespace engine

namespace vorda {

class HonJinManager;

/// On the home-base manager's object of the spa: zooms its camera in on the pool while the choice screen is shown,
/// and back out, and leaves the scene's default layer out meanwhile.
class SpaCamera : public Component {
 public:
  /// `cb` runs with true when the zoom has ended.
  void EnableSpa(bool flag, Action<bool> cb);
  void OnlyBlur(bool flag);

  Handle<engine::Camera> _Camera;
  Handle<Transform> _LookAt;
  Handle<HonJinManager> _HJM;
  /// The target's x when zoomed in; kept within the panorama.
  float SPA_IN = -1;

 protected:
  void OnFirstFrame() override;

 private:
  static Routine Scale(Handle<SpaCamera> self);
  static Routine NOCSale(Handle<SpaCamera> self);
  void Done();

  uint32_t _CameraLayerMask = ~0u;
  Vector3 defaultPos{0};
  Action<bool> _cb;
  /// The zoom-in, from its start until the next zoom-out.
  std::optional<RoutineHandle> _Coroutine;
  RoutineHandle _zoomOut;
};

}  // namespace vorda
