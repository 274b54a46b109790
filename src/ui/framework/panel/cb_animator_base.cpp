/*
 * Hands a clip's step name to the linked panel, or drops it without one.
 */
#include "ui/framework/panel/cb_animator_base.h"

#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

void CBAnimatorBase::SetAnimateStep(const std::string& name) {
  if (_CBBridgePanelBase) _CBBridgePanelBase->OnAnimatorEvent(name);
}

}  // namespace vorda
