// The lists of a script screen. Each row runs the script "UIMain/<itemLuaPath>" in a table of its own:
//
//     notes = vorda.LuaGridList("NoteRow")
//     function OnShow() notes:SetDatas(unread, 0) end
//
// A list whose row script is missing throws std::invalid_argument when it is attached.
#pragma once

#include <string>

#include "ui/framework/scripted/cb_lua_cell.h"
#include "ui/framework/scripted/lua_list_item.h"
#include "ui/widgets/panels/cb_item_grid_panel.h"
#include "ui/widgets/panels/grid_form_panel.h"
#include "ui/widgets/panels/grid_list_panel.h"
#include "ui/widgets/panels/u_list.h"
#include "ui/widgets/scripted/lua_grid_item.h"

namespace vorda {

class LuaGridList : public GridListPanel<LuaGridItem> {
 public:
  explicit LuaGridList(std::string itemLuaPath);

  /// `index` counts from 0, as in `SetData`.
  void SetDatas(const LuaTable& luaTable, int index);

  std::string itemLuaPath;

 private:
  UNREFLECTED Owned<LuaGridItem> MakeItem() override;
};

class LuaGridForm : public GridFormPanel<LuaGridItem> {
 public:
  explicit LuaGridForm(std::string itemLuaPath);

  /// `index` counts from 0, as in `SetData`.
  void SetDatas(const LuaTable& luaTable, int index);

  std::string itemLuaPath;

 private:
  UNREFLECTED Owned<LuaGridItem> MakeItem() override;
};

class LuaList : public UList<LuaListItem> {
 public:
  explicit LuaList(std::string itemLuaPath);

  /// The rows beyond the data hide. There is no selection, so `index` is ignored.
  void SetDatas(const LuaTable& luaTable, int index = -1);
  /// Calls whatever each row's table holds as "OnRefresh" now.
  void Refresh();

  std::string itemLuaPath;

 private:
  UNREFLECTED Owned<LuaListItem> MakeItem(Handle<GameObject> object) override;
};

/// Holds the UI component of each child. It runs no script, but remembers the name of one for its owner.
class LuaListCom : public UListCom<engine::UiComponent> {
 public:
  explicit LuaListCom(std::string itemLuaPath);

  std::string itemLuaPath;
};

/// A looping grid of CBLuaCells.
class CBLuaGridPanel : public CBItemGridPanel<CBLuaCell, Any> {
 public:
  explicit CBLuaGridPanel(std::string luaPath, std::string controlName = "", bool isAuto = true);

 private:
  UNREFLECTED Owned<CBLuaCell> MakeCell() override;

  std::string _cellLuaPath;
};

}  // namespace vorda
