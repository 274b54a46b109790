#include "design/interface/jump_panel_config.h"

#include "design/interface/open_function_config.h"
#include "player/player_resources.h"

namespace vorda {

bool JumpPanelConfig::CanJump(bool isShowTips) const {
  if (PanelName == "lua") return true;
  if (OpenFuncID != 0) return PlayerResources::Instance()->IsFunctionOpen(OpenFuncID, isShowTips, false);
  return !PlayerResources::Instance()->IsFunctionLocked(OpenFunctionConfig::GetPanelFunctionID(PanelName), isShowTips);
}

void JumpPanelConfig::InitInstance() { ReadTable("JumpPanel", &JumpPanelConfig::ID); }

}  // namespace vorda
