#include "ui/framework/scripted/cb_lua_cell.h"

#include "ui/framework/scripted/auto_bind_com.h"

namespace vorda {

CBLuaCell::CBLuaCell(const std::string& luaPath, std::string controlName, bool isAuto)
    : CBItemCell(std::move(controlName), isAuto) {
  LoadLua(luaPath);
}

void CBLuaCell::LoadLua(const std::string& luaPath) {
  script = ViewScript(ViewScript::Require(luaPath), {"OnReady", "onActive", "onUnActive", "onTemplate", "OnDispose"});
}

void CBLuaCell::OnReady() {
  ExtentionBase::AutoBindViews(script.Table(), this);
  CBItemCell::OnReady();
  script.Call("OnReady");
}

void CBLuaCell::onActive() {
  CBItemCell::onActive();
  script.Call("onActive");
}

void CBLuaCell::onUnActive() {
  CBItemCell::onUnActive();
  script.Call("onUnActive");
}

void CBLuaCell::onTemplate(const Any& value) {
  CBItemCell::onTemplate(value);
  script.Call("onTemplate", value);
}

void CBLuaCell::OnDispose() {
  CBItemCell::OnDispose();
  script.Call("OnDispose");
  script = {};
}

}  // namespace vorda
