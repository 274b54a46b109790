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
  // A card or a heroine can be made before the start-up requires the module, or after a reset of the scripts has let
  // it go and before it is required again: without it she would be made from no table at all, and fail.
  if (!Tools()) Init();
  return *Tools();
}

void CallModifierFunction(std::string_view name, const Any& argument) {
  // A module without the function gives its cards and heroines no modifiers, where calling what is not there would
  // fail the making of every one of them.
  if (const auto function = modifierTools().TryGet<LuaFunction>(name)) function->Call(argument);
}

}  // namespace vorda::FestraLua
