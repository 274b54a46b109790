// What the effects need from the battle above them: the time that moves their sounds on. `app/` fills it in; left
// empty, the frame's time is used, which is a game without a battle.
#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Reach it as `engine::Global<EffectPorts>()`.
struct EffectPorts {
  /// The time that an effect's sounds move on by this frame: the battle's, which its slow motion and hit freezes hold
  /// back.
  Func<float()> soundDelta;
};

}  // namespace vorda
