#pragma once

#include "engine/scene/game_object.h"

namespace vorda {

/// Passes the repeating hooks on to a view, which is no component and has none of its own.
class UpdateHandle : public Component {
 public:
  Action<> UpdateDelegete;
  Action<> LateUpdateDelegete;
  Action<> FixedUpdateDelegete;

 private:
  void OnFixedStep() override;
  void OnFrame() override;
  void OnLateFrame() override;
};

/// A view adds one to its source to run routines, which then end with that object.
class MonoEmpty : public Component {};

}  // namespace vorda
