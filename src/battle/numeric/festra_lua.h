// The battle's script module, which card and hero data ask for their modifiers.
#pragma once

#include "script/binding/lua_table.h"

namespace vorda::FestraLua {

/// Requires "battle/modifier" again.
void Init();
/// Lets the module go; the next use requires it anew.
void Clean();
/// The table that "battle/modifier" returns; it is required on first use. Empty when no bundle holds the script.
const LuaTable& modifierTools();
/// Calls the module's function `name` with `argument`, when the module has one.
void CallModifierFunction(std::string_view name, const Any& argument);

}  // namespace vorda::FestraLua
