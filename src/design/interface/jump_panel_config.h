#pragma once

#include "design/framework/table/singleton_config.h"

namespace vorda {

/// A jump: the way from a task or a tip to the screen that it speaks of.
class JumpPanelConfig : public SingletonConfig<int, JumpPanelConfig> {
 public:
  /// Whether its function is open. A script jump always is. With `isShowTips`, a locked function says why.
  bool CanJump(bool isShowTips) const;

  COLUMN int ID = 0;
  /// The home scene to go to first; 0 for none.
  COLUMN int HonjinID = 0;
  /// "lua" for a script jump.
  COLUMN std::string PanelName;
  /// The panel's method or button to invoke; or the script's text.
  COLUMN std::string FuncName;
  COLUMN std::vector<int> Param;
  /// 0 for the function of the panel.
  COLUMN_NAMED("FuncID") int OpenFuncID = 0;

 private:
  void InitInstance() override;
};

}  // namespace vorda
