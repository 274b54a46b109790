#include "battle/numeric/festra_lua.h"

#include "engine/object/global.h"
#include "script/ports.h"
#include "script/vorda_lua.h"

namespace vorda::FestraLua {

namespace {
constexpr char kModule[] = "battle/modifier";
}  // namespace

void Init() {
  engine::Global<ScriptHostPorts>().cleanBattleScripts = &Clean;
  // The table lives in the script host, which a return to start-up ends.
  engine::ForgetAtReset<modifierTools>();
  modifierTools = VordaLua::Require(kModule);
}

void Clean() { modifierTools.reset(); }

void CallModifierFunction(std::string_view name, const Any& argument) {
  // A card or a heroine can be made before the start-up requires the module, or after a reset of the scripts has let
  // it go and before it is required again: without it she would be made from no table at all, and fail.
  if (!modifierTools) Init();
  // A module without the function gives its cards and heroines no modifiers, where calling what is not there would
  // fail the making of every one of them.
  if (const auto function = modifierTools->TryGet<LuaFunction>(name)) function->Call(argument);
}

}  // namespace vorda::FestraLua
