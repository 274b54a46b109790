// The battle's script module, which card and hero data ask for their modifiers.
#pragma once

#include <optional>

#include "script/binding/lua_table.h"

namespace vorda::FestraLua {

/// The table that "battle/modifier" returns: set by `Init`, and let go by `Clean`.
inline std::optional<LuaTable> modifierTools;

/// Requires "battle/modifier" again.
void Init();
/// Lets the module go; the next use requires it anew.
void Clean();
/// Calls the module's function `name` with `argument`, when the module has one. A module not yet required is
/// required first.
void CallModifierFunction(std::string_view name, const Any& argument);

}  // namespace vorda::FestraLua
