/*
 * Calls a table's function by name, and does nothing where the lookup finds none.
 */
#include "script/table_helpers.h"

namespace vorda::ExtentionBase {

void _DoFunction(const LuaTable& luaTable, std::string_view funcName, const std::vector<Any>& args) {
  if (const auto function = luaTable.TryGet<LuaFunction>(funcName)) function->Invoke(args);
}

}  // namespace vorda::ExtentionBase
