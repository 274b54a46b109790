// What the home base needs from the modes played in it. `app/` fills it in; left empty, a call does nothing.
#pragma once

#include <string>

#include "engine/object/action.h"

namespace vorda {

/// Reach it as `engine::Global<HomePorts>()`.
struct HomePorts {
  /// After a defeat, opens the guide to growing stronger over the home base, once.
  Action<> showDefeatGuide;
  /// The outing, where it is open, shows the bubble of that name over the chibi of that name.
  Action<const std::string&, const std::string&> showOutingBubble;
  /// Opens the board of the dispatches over the home base.
  Action<> openDispatchBoard;
  /// The board of the dispatches, where it is open, tells that a heroine has set out.
  Action<> showDispatchStarted;
  /// The board of the dispatches, where it is open, shows the activity gained.
  Action<int> showDispatchActivityGain;
};

}  // namespace vorda
