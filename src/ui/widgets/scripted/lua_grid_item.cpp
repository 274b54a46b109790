/*
 * Passes a grid row's life cycle on to a Lua table. SetLuaTable comes first and reads the hooks;
 * OnReady then fills the table with what the script may use, and later events call the stored
 * hooks. Where the base class handles an event too, it goes before the script.
 */
#include "ui/widgets/scripted/lua_grid_item.h"

#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

namespace {
// A copy, as the hook may dispose of the row and drop the row's own reference.
void CallHook(LuaFunction hook) { hook.Call(); }
}  // namespace

LuaTable LuaGridItem::luaTable() const { return m_luaTable; }

void LuaGridItem::SetLuaTable(LuaTable table) {
  m_luaTable = std::move(table);
  // The hooks are looked up here once, so a function that the script puts into its table later is
  // not called in their place.
  m_onReady = m_luaTable.Get<LuaFunction>("OnReady");
  m_onEnable = m_luaTable.Get<LuaFunction>("OnEnable");
  m_onData = m_luaTable.Get<LuaFunction>("OnData");
  m_onRefresh = m_luaTable.Get<LuaFunction>("OnRefresh");
  m_onDisable = m_luaTable.Get<LuaFunction>("OnDisable");
  m_onDispose = m_luaTable.Get<LuaFunction>("OnDispose");
}

void LuaGridItem::SetSelectComponent(Handle<RectTransform> selectObj) { selectComponent = selectObj; }

void LuaGridItem::OnReady() {
  GridItem::OnReady();
  const LuaTable table = m_luaTable;
  ExtentionBase::_AutoBind(table, this);
  table.Set("Source", Source());
  table.Set("parentPanel", parentPanel);
  table.Set("panel", this);
  table.Set("Click", Action<>(Bind(this, &LuaGridItem::Click)));
  table.Set("SetSelectComponent", Action<Handle<RectTransform>>(Bind(this, &LuaGridItem::SetSelectComponent)));
  // Comes last, so that the script's OnReady already finds its bound objects and every field set
  // above.
  CallHook(m_onReady);
}

void LuaGridItem::onActive() { CallHook(m_onEnable); }

void LuaGridItem::onUnActive() { CallHook(m_onDisable); }

void LuaGridItem::OnData() {
  GridItem::OnData();
  // The table gets the new data before the hook runs, as the hook takes no arguments.
  m_luaTable.Set("Data", data);
  CallHook(m_onData);
}

void LuaGridItem::OnRefresh() { CallHook(m_onRefresh); }

void LuaGridItem::OnDispose() {
  GridItem::OnDispose();
  CallHook(m_onDispose);
  // Comes after the hook, which may still need the table. Setting an empty table drops the row's
  // references to the script and all its hooks.
  SetLuaTable({});
}

}  // namespace vorda
