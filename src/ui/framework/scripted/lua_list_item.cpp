/*
 * Feeds one row's data to its script table. SetLuaTable stores the table and its hooks, OnReady
 * binds the table's entries and runs the script's hook, and SetData puts a value under `Data`
 * before it runs OnData and then OnRefresh.
 */
#include "ui/framework/scripted/lua_list_item.h"

#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

namespace {
// A copy, as the hook may dispose of the row and drop the row's own reference.
void CallHook(LuaFunction hook) { hook.Call(); }
}  // namespace

void LuaListItem::SetLuaTable(LuaTable table) {
  luaTable = std::move(table);
  luaTable.Set("rectTransform", GetRectTransform());
  m_onReady = luaTable.Get<LuaFunction>("OnReady");
  m_onData = luaTable.Get<LuaFunction>("OnData");
  m_onRefresh = luaTable.Get<LuaFunction>("OnRefresh");
  m_onDispose = luaTable.Get<LuaFunction>("OnDispose");
}

void LuaListItem::SetData(const Any& data) {
  // Returns before the table is touched, so `Data` keeps its previous value and neither hook runs.
  if (!data.HasValue()) return SetVisible(false);
  luaTable.Set("Data", data);
  CallHook(m_onData);
  CallHook(m_onRefresh);
}

void LuaListItem::OnReady() {
  CBView::OnReady();
  ExtentionBase::_AutoBind(luaTable, this);
  luaTable.Set("panel", this);
  CallHook(m_onReady);
}

void LuaListItem::OnDispose() {
  CBView::OnDispose();
  CallHook(m_onDispose);
  for (LuaFunction* hook : {&m_onReady, &m_onData, &m_onRefresh, &m_onDispose}) *hook = {};
  luaTable = {};
}

}  // namespace vorda
