#pragma once

#include <initializer_list>
#include <map>
#include <string>
#include <string_view>

#include "script/binding/lua_table.h"

namespace vorda {

/// The script behind a view: its private table, and its hooks as they were when the view was given that table.
class UNREFLECTED ViewScript {
 public:
  ViewScript() = default;
  /// The hook names must be literals.
  ViewScript(LuaTable table, std::initializer_list<std::string_view> hookNames);

  /// The script of a panel, cell or row of that name.
  static std::string PathOf(const std::string& name);
  /// Runs that script in a table of its own. Throws std::invalid_argument when there is none.
  static LuaTable Require(const std::string& name);

  const LuaTable& Table() const { return table; }

  /// Does nothing for a hook that the script lacks.
  template <class... Args>
  void Call(std::string_view hookName, const Args&... arguments) const {
    // A copy, as the hook may dispose of the view.
    if (const auto found = hooks.find(hookName); found != hooks.end()) LuaFunction(found->second).Call(arguments...);
  }

 private:
  LuaTable table;
  std::map<std::string_view, LuaFunction> hooks;
};

}  // namespace vorda
