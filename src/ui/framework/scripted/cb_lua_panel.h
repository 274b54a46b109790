#pragma once

#include <string>
#include <vector>

#include "script/binding/lua_table.h"
#include "ui/framework/panel/cb_bridge_panel_base.h"

namespace vorda {

/// A screen that is written as the script "UIMain/<name>". docs/ui.md tells what such a script can define.
class CBLuaPanel : public CBBridgePanelBase {
 public:
  CBLuaPanel(std::string file, LuaTable table);

  /// Calls a function of the script, if it has one of that name.
  void ExcAction(const std::string& funName, const std::vector<Any>& args = {});
  /// An entry of the script's table; empty when there is none.
  template <class T>
  T GetCustomFunc(const std::string& funcName) const {
    return _table.Get<T>(funcName);
  }

  void BackShow() override;

 private:
  int GetLayout() const override;
  void OnReady() override;
  void OnShow() override;
  void OnHide() override;
  void OnUnlock() override;
  void onActive() override;
  void onUnActive() override;
  void OnDispose() override;

  /// The script's private table; empty once the panel is disposed.
  LuaTable _table;
  /// The script's "layOut"; -1 when it gives none.
  int _layOut = -1;
  /// The script's name, by which its table is a global while the panel lives.
  std::string _file;
  /// The table's hooks as the panel was made; an empty one when the script lacks it.
  LuaFunction m_onReady, m_onShow, m_onHide, m_onEnable, m_onDisable, m_onBackshow, m_onDispose, m_onUnlock;
};

}  // namespace vorda
