#pragma once

#include <string_view>
#include <vector>

#include "script/binding/lua_table.h"

namespace vorda::ExtentionBase {

/// The elements at the keys 1 to n.
template <class T>
std::vector<T> _ToList(const LuaTable& luaTable) {
  std::vector<T> list;
  for (int key = 1, length = luaTable.Length(); key <= length; ++key) list.push_back(luaTable.Get<T>(key));
  return list;
}

/// Calls the table's function of that name, if there is a table and it has one.
void _DoFunction(const LuaTable& luaTable, std::string_view funcName, const std::vector<Any>& args = {});

}  // namespace vorda::ExtentionBase
