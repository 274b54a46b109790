#include "battle/numeric/festra_lua.h"

#include <optional>

#include "engine/object/global.h"
#include "script/ports.h"
#include "script/vorda_lua.h"

namespace vorda::FestraLua {

namespace {
constexpr char kModule[] = "battle/modifier";

std::optional<LuaTable>& Tools() { return engine::Global<std::optional<LuaTable>>(); }
}  // namespace

void Init() {
  engine::Global<ScriptHostPorts>().cleanBattleScripts = &Clean;
  Tools() = VordaLua::Require(kModule);
}

void Clean() { Tools().reset(); }

const LuaTable& modifierTools() {
  if (!Tools()) Init();
  return *Tools();
}

void CallModifierFunction(std::string_view name, const Any& argument) {
  if (const auto function = modifierTools().TryGet<LuaFunction>(name)) function->Call(argument);
}

}  // namespace vorda::FestraLua
