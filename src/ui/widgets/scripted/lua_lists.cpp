/*
 * Connects the list panels to Lua: tables from a script become vectors of values, and new rows or
 * cells get their script from the path that the list was built with. The base classes ask for rows
 * through MakeItem or MakeCell. The two grid lists share one way of making a row, and a LuaList
 * wraps game objects that it is handed.
 */
#include "ui/widgets/scripted/lua_lists.h"

#include "script/table_helpers.h"
#include "ui/framework/scripted/view_script.h"

namespace vorda {
namespace {

Owned<LuaGridItem> MakeGridItem(const std::string& luaPath) {
  Owned<LuaGridItem> item = MakeOwned<LuaGridItem>();
  // The table is in place before the base class receives the row, since the row reads its hooks
  // from it then and not when it is attached.
  item->SetLuaTable(ViewScript::Require(luaPath));
  return item;
}

}  // namespace

LuaGridList::LuaGridList(std::string itemLuaPath) : itemLuaPath(std::move(itemLuaPath)) {}

void LuaGridList::SetDatas(const LuaTable& luaTable, int index) {
  SetData(ExtentionBase::_ToList<Any>(luaTable), index);
}

Owned<LuaGridItem> LuaGridList::MakeItem() { return MakeGridItem(itemLuaPath); }

LuaGridForm::LuaGridForm(std::string itemLuaPath) : itemLuaPath(std::move(itemLuaPath)) {}

void LuaGridForm::SetDatas(const LuaTable& luaTable, int index) {
  SetData(ExtentionBase::_ToList<Any>(luaTable), index);
}

Owned<LuaGridItem> LuaGridForm::MakeItem() { return MakeGridItem(itemLuaPath); }

LuaList::LuaList(std::string itemLuaPath) : itemLuaPath(std::move(itemLuaPath)) {}

void LuaList::SetDatas(const LuaTable& luaTable, int) {
  std::vector<Any> data = ExtentionBase::_ToList<Any>(luaTable);
  // Matches the data to the rows that exist: with 5 rows, 3 values leave the last two rows an
  // empty value, and of 8 values the last three are dropped. The loop can then index both safely.
  data.resize(Count());
  for (int i = 0; i < Count(); ++i) Item(i)->SetData(data[i]);
}

void LuaList::Refresh() {
  // The hook is looked up by name at each call, so a function replaced in the table takes effect
  // at the next refresh.
  for (const Handle<LuaListItem> item : childList) ExtentionBase::_DoFunction(item->luaTable, "OnRefresh");
}

Owned<LuaListItem> LuaList::MakeItem(Handle<GameObject> object) {
  Owned<LuaListItem> item = MakeOwned<LuaListItem>();
  // The row has its game object before it is given its script table.
  item->SetSource(object);
  item->SetLuaTable(ViewScript::Require(itemLuaPath));
  return item;
}

LuaListCom::LuaListCom(std::string itemLuaPath) : itemLuaPath(std::move(itemLuaPath)) {}

CBLuaGridPanel::CBLuaGridPanel(std::string luaPath, std::string controlName, bool isAuto)
    : CBItemGridPanel(std::move(controlName), isAuto), _cellLuaPath(std::move(luaPath)) {}

Owned<CBLuaCell> CBLuaGridPanel::MakeCell() {
  Owned<CBLuaCell> cell = MakeOwned<CBLuaCell>(_cellLuaPath);
  // The index is set from the count before the cell is handed over to the grid.
  cell->Index = Count();
  return cell;
}

}  // namespace vorda
