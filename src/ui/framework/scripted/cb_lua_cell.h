#pragma once

#include <string>

#include "script/binding/lua_table.h"
#include "ui/framework/cells/cb_item_cell.h"

namespace vorda {

/// A cell that is written as the script "UIMain/<luaPath>", with the hooks OnReady, onActive, onUnActive,
/// onTemplate(data) and OnDispose.
class CBLuaCell : public CBItemCell<Any> {
 public:
  CBLuaCell() = default;
  explicit CBLuaCell(const std::string& luaPath, std::string controlName = "", bool isAuto = true);

  /// Throws std::invalid_argument when there is no such script.
  void LoadLua(const std::string& luaPath);

 private:
  void OnReady() override;
  void onActive() override;
  void onUnActive() override;
  void onTemplate(const Any& value) override;
  void OnDispose() override;

  /// The script's private table; empty once the cell is disposed.
  LuaTable _table;
  /// The table's hooks as the cell was given it; an empty one when the script lacks it.
  LuaFunction _OnReady, _onActive, _onUnActive, _OnDispose;
  /// Called with the cell's new data.
  LuaFunction _onTemplate;
};

}  // namespace vorda
