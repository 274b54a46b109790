#pragma once

#include "engine/object/action.h"
#include "engine/object/marks.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

/// How a dialog answers a button: it runs the button's action once, then closes, unless the action has shown the
/// dialog again with new actions of its own. Closing it then would take the new question off the screen as soon as it
/// showed, and its actions would never run.
class UNREFLECTED DialogReply {
 public:
  /// A new show: the actions that come with it are the ones a later answer belongs to.
  void Renew() { ++shows; }
  void Run(CBBridgePanelBase& panel, Action<>& action);

 private:
  int shows = 0;
};

}  // namespace vorda
