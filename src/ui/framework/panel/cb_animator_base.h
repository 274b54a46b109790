#pragma once

#include <string>

#include "engine/scene/game_object.h"

namespace vorda {

class CBBridgePanelBase;

/// Beside an animator, passes the clip events that call "SetAnimateStep" on to a panel's `OnAnimatorEvent`.
class CBAnimatorBase : public Component {
 public:
  void SetAnimateStep(const std::string& name);

  /// The panel sets this to itself.
  TRANSIENT Handle<CBBridgePanelBase> _CBBridgePanelBase;
};

}  // namespace vorda
