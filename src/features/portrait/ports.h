// What the portrait needs from the home base behind it: to hold it still while a heroine is shown over it, and to give
// it back. `app/` fills it in; left empty, a call does nothing and answers the default, as without a home base.
#pragma once

#include "engine/object/action.h"

namespace vorda {

/// Reach it as `engine::Global<PortraitPorts>()`.
struct PortraitPorts {
  /// Whether the home base is there.
  Func<bool()> hasHome;
  /// Whether the home base is there and running.
  Func<bool()> isHomeActive;
  /// Keeps drags from moving the home base's view while the portrait is up, or lets them again.
  Action<bool> blockHomeDrag;
  /// Stops the home base, where it is there, behind its blur; `onBlurred` is called as the blur comes up.
  Action<Action<bool>> pauseHome;
  /// Runs the home base again, where it is there, and lifts its blur.
  Action<> resumeHome;
  /// Ends the interaction with the heroine that the home base began.
  Action<> endHomeInteraction;
};

}  // namespace vorda
