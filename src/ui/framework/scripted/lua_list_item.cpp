#include "ui/framework/scripted/lua_list_item.h"

#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

void LuaListItem::SetLuaTable(LuaTable table) {
  luaTable = std::move(table);
  luaTable.Set("rectTransform", GetRectTransform());
  script = ViewScript(luaTable, {"OnReady", "OnData", "OnRefresh", "OnDispose"});
}

void LuaListItem::SetData(const Any& data) {
  if (!data.HasValue()) return SetVisible(false);
  script.Table().Set("Data", data);
  script.Call("OnData");
  script.Call("OnRefresh");
}

void LuaListItem::OnReady() {
  CBView::OnReady();
  ExtentionBase::_AutoBind(script.Table(), this);
  script.Table().Set("panel", this);
  script.Call("OnReady");
}

void LuaListItem::OnDispose() {
  CBView::OnDispose();
  script.Call("OnDispose");
  script = {};
  luaTable = {};
}

}  // namespace vorda
