#include "ui/widgets/scripted/lua_grid_item.h"

#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

LuaTable LuaGridItem::luaTable() const { return m_luaTable; }

void LuaGridItem::SetLuaTable(LuaTable table) {
  m_luaTable = std::move(table);
  script = ViewScript(m_luaTable, {"OnReady", "OnEnable", "OnDisable", "OnData", "OnRefresh", "OnDispose"});
}

void LuaGridItem::SetSelectComponent(Handle<RectTransform> selectObj) { selectComponent = selectObj; }

void LuaGridItem::OnReady() {
  GridItem::OnReady();
  const LuaTable table = script.Table();
  ExtentionBase::_AutoBind(table, this);
  table.Set("Source", Source());
  table.Set("parentPanel", parentPanel);
  table.Set("panel", this);
  table.Set("Click", Action<>(Bind(this, &LuaGridItem::Click)));
  table.Set("SetSelectComponent", Action<Handle<RectTransform>>(Bind(this, &LuaGridItem::SetSelectComponent)));
  script.Call("OnReady");
}

void LuaGridItem::onActive() { script.Call("OnEnable"); }

void LuaGridItem::onUnActive() { script.Call("OnDisable"); }

void LuaGridItem::OnData() {
  GridItem::OnData();
  script.Table().Set("Data", data);
  script.Call("OnData");
}

void LuaGridItem::OnRefresh() { script.Call("OnRefresh"); }

void LuaGridItem::OnDispose() {
  GridItem::OnDispose();
  script.Call("OnDispose");
  SetLuaTable({});
}

}  // namespace vorda
