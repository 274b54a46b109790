/*
 * Each call looks its script function up again by path in the Lua globals and keeps no handle, so
 * a function that the scripts replace is picked up at the next call.
 */
#include "features/portrait/favor/favor_scripts.h"

#include "engine/ui/canvas/image.h"
#include "script/binding/lua_table.h"
#include "script/vorda_lua.h"

namespace vorda::FavorScripts {
namespace {

LuaFunction Function(std::string_view path) { return VordaLua::Globals().GetInPath<LuaFunction>(path); }

}  // namespace

void ShowFavorLev(int favorLevel, Handle<engine::Image> badge) {
  Function("util.showFavorLev").Call(favorLevel, badge, std::string());
}

void ShowFavorInfo(Handle<GameObject> block, int heroID) { Function("util.showFavorInfo").Call(block, heroID); }

int GetFavorStep(int favorLevel) { return Function("util.getFavorStep").Call<int>(favorLevel); }

}  // namespace vorda::FavorScripts
