#pragma once

#include "engine/scene/game_object.h"
#include "engine/scene/routine.h"

namespace engine {
class ParticleSystem;
}

namespace vorda {

/// The effects of stroking a heroine's portrait: hearts that follow the finger, and the objects that the pet-touch
/// sequence switches. At its end it tells the server that her hair was cleaned and shows the favor that this brought.
class PaintingSpa : public engine::Component {
 public:
  /// Shows the hearts; true starts the trail unless it runs, false stops it where it is.
  void Fire(bool flag);
  void SendRPCHeroEventClenHair();
  void CallBackEventClenHair();

  Handle<GameObject> waitings;
  Handle<GameObject> heart;
  Handle<GameObject> fog;
  Handle<GameObject> qingshuang;
  Handle<GameObject> blink;
  Handle<GameObject> spaFatigueRecover;
  Handle<engine::ParticleSystem> _heartPS;

  bool IsTrailRunning() const { return bool(_C); }

 private:
  static Routine HeartTrail(Handle<PaintingSpa> self);
  void Burst();

  RoutineHandle _C;
  Vector3 _old{0};
};

}  // namespace vorda
