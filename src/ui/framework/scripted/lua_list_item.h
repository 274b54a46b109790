#pragma once

#include "script/binding/lua_table.h"
#include "ui/framework/view/cb_view.h"

namespace vorda {

/// A row of a LuaList. Its script has the hooks OnReady, OnData, OnRefresh and OnDispose, and is given `rectTransform`,
/// `panel` (this row) and `Data`.
class LuaListItem : public CBView {
 public:
  /// Once the row has its source, and before it is attached: gives it `luaTable` and reads its hooks.
  void SetLuaTable(LuaTable table);

  /// No data hides the row; showing it again is up to the script.
  void SetData(const Any& data);

  /// The row's own script table.
  TRANSIENT LuaTable luaTable;

 private:
  void OnReady() override;
  void OnDispose() override;

  /// The table's hooks as the row was given it; an empty one when the script lacks it.
  LuaFunction m_onReady, m_onData, m_onRefresh, m_onDispose;
};

}  // namespace vorda
