/*
 * Finds a script by its short name, so that "Shop" is loaded from "UIMain/Shop", and gathers its
 * named hooks.
 */
#include "ui/framework/scripted/view_script.h"

#include <stdexcept>

#include "script/vorda_lua.h"

namespace vorda {

ViewScript::ViewScript(LuaTable table, std::initializer_list<std::string_view> hookNames) : table(std::move(table)) {
  // `this->` matters: the bare name is the parameter, which has been moved from.
  for (const std::string_view name : hookNames) hooks[name] = this->table.Get<LuaFunction>(name);
}

std::string ViewScript::PathOf(const std::string& name) { return "UIMain/" + name; }

LuaTable ViewScript::Require(const std::string& name) {
  if (LuaTable table = VordaLua::Load(PathOf(name))) return table;
  throw std::invalid_argument("There is no script " + PathOf(name));
}

}  // namespace vorda
