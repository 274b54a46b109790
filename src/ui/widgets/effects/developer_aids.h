// Components for the developers' own scenes.
#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace engine {
class Toggle;
}

namespace vorda {

/// Opens one panel as its scene starts.
class TESTUI_DEBUG : public Component {
 public:
  std::string PanelName;

 private:
  void OnFirstFrame() override;
};

/// Mirrors four toggles into the switches by which a test battle decides what to sound.
class TestSoundCtrl : public Component {
 public:
  // The switches, which the toggles write.
  static bool NormalAttack;
  static bool SPAttack;
  static bool PassiveAttack;
  static bool Hit;

  Handle<engine::Toggle> TNormalAttack;
  Handle<engine::Toggle> TSPAttack;
  Handle<engine::Toggle> TPassiveAttack;
  Handle<engine::Toggle> THit;

 private:
  void OnFirstFrame() override;
};

}  // namespace vorda
