#pragma once

#include "ui/framework/scripted/cb_lua_panel.h"
#include "ui/widgets/panels/grid_item.h"

namespace vorda {

/// A row of a LuaGridList or a LuaGridForm. Its script has the hooks OnReady, OnEnable, OnDisable, OnData, OnRefresh
/// and OnDispose. It is given `Source`, `parentPanel`, `panel` (this row), `Data`, `Click()` and
/// `SetSelectComponent(rectangle)`.
class LuaGridItem : public GridItem<Any, CBLuaPanel> {
 public:
  /// The row's own script table.
  LuaTable luaTable() const;
  /// Before the row is attached: gives it its table and reads its hooks. None leaves it without hooks.
  void SetLuaTable(LuaTable table);
  void SetSelectComponent(Handle<RectTransform> selectObj);

  void OnRefresh() override;

 private:
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void OnData() override;
  void OnDispose() override;

  TRANSIENT LuaTable m_luaTable;
  /// The table's hooks as the row was given it; an empty one when the script lacks it.
  LuaFunction m_onReady, m_onEnable, m_onData, m_onRefresh, m_onDisable, m_onDispose;
};

}  // namespace vorda
