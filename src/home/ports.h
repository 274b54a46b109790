// What the home base needs from the modes played in it. `app/` fills it in; left empty, a call does nothing.
#pragma once

#include <string>

#include "engine/object/action.h"
#include "engine/object/handle.h"

namespace vorda {

class CBBridgePanelBase;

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
  /// Shows the task of that id on the task panel that has just opened.
  Action<Handle<CBBridgePanelBase>, int> showTask;
  /// The task panel, where it is open, shows the items of its task again.
  Action<> refreshTaskItems;
  /// The lineup runs that callback once the team is formed.
  Action<Action<>> startOnLineupFormed;
};

}  // namespace vorda
