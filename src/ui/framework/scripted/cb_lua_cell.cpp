/*
 * Lets a script table play the part of a list cell. Loading takes the table and its hooks; each
 * overridden step then runs the base class and after it the script's hook of the same name. The
 * table has to be loaded before the cell becomes ready, as both binding and the hooks work from
 * it.
 */
#include "ui/framework/scripted/cb_lua_cell.h"

#include "ui/framework/scripted/auto_bind_com.h"
#include "ui/framework/scripted/view_script.h"

namespace vorda {

namespace {
// A copy, as the hook may dispose of the cell and drop the cell's own reference.
void CallHook(LuaFunction hook) { hook.Call(); }
}  // namespace

CBLuaCell::CBLuaCell(const std::string& luaPath, std::string controlName, bool isAuto)
    : CBItemCell(std::move(controlName), isAuto) {
  LoadLua(luaPath);
}

void CBLuaCell::LoadLua(const std::string& luaPath) {
  _table = ViewScript::Require(luaPath);
  _OnReady = _table.Get<LuaFunction>("OnReady");
  _onActive = _table.Get<LuaFunction>("onActive");
  _onUnActive = _table.Get<LuaFunction>("onUnActive");
  _onTemplate = _table.Get<LuaFunction>("onTemplate");
  _OnDispose = _table.Get<LuaFunction>("OnDispose");
}

void CBLuaCell::OnReady() {
  ExtentionBase::AutoBindViews(_table, this);
  CBItemCell::OnReady();
  CallHook(_OnReady);
}

void CBLuaCell::onActive() {
  CBItemCell::onActive();
  CallHook(_onActive);
}

void CBLuaCell::onUnActive() {
  CBItemCell::onUnActive();
  CallHook(_onUnActive);
}

void CBLuaCell::onTemplate(const Any& value) {
  CBItemCell::onTemplate(value);
  // Copied for the same reason as in CallHook, which has no way to pass the data on.
  LuaFunction(_onTemplate).Call(value);
}

void CBLuaCell::OnDispose() {
  CBItemCell::OnDispose();
  CallHook(_OnDispose);
  // Dropped last, as the hook may still use the table.
  _table = {};
}

}  // namespace vorda
