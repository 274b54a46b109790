#pragma once

#include "battle/units/camp.h"
#include "engine/scene/component.h"
#include "engine/scene/routine.h"

namespace vorda {

class Zaku;

/// Makes an actor a possible target: its camp, and the camps for which it is a friend or a foe. It is known to the
/// battle from its start until it is disabled, and again whenever it is enabled.
class Targetable : public engine::Component {
 public:
  CampEnum CampSetting() const { return camp; }
  void SetCampSetting(CampEnum value);
  /// Takes effect at the next start or enabling.
  void SetCampData(CampEnum asFirend, CampEnum asFoe, CampEnum camp);

  /// Registers anew, with the present masks.
  void GameStart();
  bool IsGameStarted() const { return m_gameStart; }
  Handle<Zaku> GetZaku() const { return zaku; }

  /// Leaves the battle at the end of the frame, as a dying actor does.
  engine::Routine OnDisableCo();

  CampEnum AsFirend = CampEnum::None;
  CampEnum AsFoe = CampEnum::None;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;

 private:
  void Register();
  void Unregister();

  CampEnum camp = CampEnum::None;
  Handle<Zaku> zaku;
  bool m_gameStart = false;
};

}  // namespace vorda
