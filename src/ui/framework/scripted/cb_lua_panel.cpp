#include "ui/framework/scripted/cb_lua_panel.h"

#include "script/table_helpers.h"
#include "script/vorda_lua.h"
#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

CBLuaPanel::CBLuaPanel(std::string file, LuaTable table)
    : _file(std::move(file)),
      _layOut(table.ContainsKey("layOut") ? table.Get<int>("layOut") : -1),
      script(table, {"OnReady", "OnShow", "OnHide", "OnEnable", "OnDisable", "BackShow", "OnUnlock", "OnDispose"}) {}

void CBLuaPanel::ExcAction(const std::string& funName, const std::vector<Any>& args) {
  ExtentionBase::_DoFunction(script.Table(), funName, args);
}

int CBLuaPanel::GetLayout() const { return _layOut > 0 ? _layOut : CBBridgePanelBase::GetLayout(); }

void CBLuaPanel::OnReady() {
  const LuaTable table = script.Table();
  ExtentionBase::_AutoBind(table, this);
  table.Set("Close", Action<>(Bind(this, &CBLuaPanel::Close)));
  table.Set("Source", Source());
  script.Call("OnReady");
}

void CBLuaPanel::OnShow() {
  if (IsDisposed()) return;  // It has closed itself on being enabled.
  script.Table().Set("panel", this);
  script.Call("OnShow");
}

void CBLuaPanel::OnHide() { script.Call("OnHide"); }

void CBLuaPanel::OnUnlock() { script.Call("OnUnlock"); }

void CBLuaPanel::onActive() { script.Call("OnEnable"); }

void CBLuaPanel::onUnActive() { script.Call("OnDisable"); }

void CBLuaPanel::BackShow() {
  CBBridgePanelBase::BackShow();
  script.Call("BackShow");
}

void CBLuaPanel::OnDispose() {
  script.Call("OnDispose");
  VordaLua::Globals().Set(_file, nullptr);
  script = {};
}

}  // namespace vorda
