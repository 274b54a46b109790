#pragma once

#include <string_view>

#include "script/binding/detail/proxy.h"

namespace vorda::lua {

/// Pushes the field or the methods of that name; raises an error when the class has neither. Without an address, the
/// instance stands for its class, and only static fields count.
void PushMember(lua_State* L, engine::Instance instance, const Tenure& tenure, std::string_view name);

void AssignField(lua_State* L, engine::Instance instance, std::string_view name, int valueIndex);

/// Raises an error when the value is not one of the classes in `vorda`.
const engine::Class& ExpectClass(lua_State* L, int index);

/// Registers the global `vorda`, which finds classes, namespaces and enumerations by name.
void OpenClasses(lua_State* L);

/// Registers the global `hotfix`.
void OpenHotfix(lua_State* L);

}  // namespace vorda::lua
