/*
 * Loads the jump table and decides whether a jump may be taken, by asking the player's state about
 * the function behind it.
 */
#include "design/interface/jump_panel_config.h"

#include "design/interface/open_function_config.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

bool JumpPanelConfig::CanJump(bool isShowTips) const {
  if (PanelName == "lua") return true;
  // A function id of the row's own wins; with 0 the panel's name is looked up instead.
  if (OpenFuncID != 0) return !engine::Global<PlayerStatePort>().isFunctionLocked(OpenFuncID, isShowTips);
  return !engine::Global<PlayerStatePort>().isFunctionLocked(OpenFunctionConfig::GetPanelFunctionID(PanelName),
                                                             isShowTips);
}

void JumpPanelConfig::InitInstance() { ReadTable("JumpPanel", &JumpPanelConfig::ID); }

}  // namespace vorda
