#include "design/interface/jump_panel_config.h"

#include "design/detail/player_queries.h"
#include "design/interface/open_function_config.h"

namespace vorda {

namespace Player = detail::PlayerQueries;

bool JumpPanelConfig::CanJump(bool isShowTips) const {
  if (PanelName == "lua") return true;
  if (OpenFuncID != 0) return Player::IsFunctionOpen(OpenFuncID, isShowTips);
  return !Player::IsFunctionLocked(OpenFunctionConfig::GetPanelFunctionID(PanelName), isShowTips);
}

void JumpPanelConfig::InitInstance() { ReadTable("JumpPanel", &JumpPanelConfig::ID); }

}  // namespace vorda
