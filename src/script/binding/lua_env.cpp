#include "script/binding/lua_env.h"

#include <lualib.h>

#include "engine/object/log.h"
#include "script/binding/detail/classes.h"
#include "script/binding/detail/marshal.h"

namespace vorda {
namespace {

using lua::Protected;
using lua::Translated;

void LoadChunk(lua_State* L, std::string_view chunk, const std::string& name) {
  if (luaL_loadbuffer(L, chunk.data(), chunk.size(), ('@' + name).c_str()) != LUA_OK) lua_error(L);
}

int SearchLoaders(lua_State* L) {
  const std::string name(lua::ViewText(L, 1));
  for (const LuaEnv::Loader& loader : lua::State::Of(L).loaders) {
    if (const std::optional<std::string> chunk = loader(name)) {
      LoadChunk(L, *chunk, name);
      return 1;
    }
  }
  lua_pushfstring(L, "no script '%s'", name.c_str());
  return 1;
}

/// Modules come through the loaders alone, never from the file system or from native libraries.
void ReplaceSearchers(lua_State* L) {
  lua_getglobal(L, LUA_LOADLIBNAME);
  lua_newtable(L);
  lua_pushcfunction(L, Translated<SearchLoaders>);
  lua_rawseti(L, -2, 1);
  lua_setfield(L, -2, "searchers");
}

int Print(lua_State* L) {
  std::string line;
  for (int index = 1, count = lua_gettop(L); index <= count; ++index, lua_pop(L, 1)) {
    if (index > 1) line += '\t';
    line += luaL_tolstring(L, index, nullptr);
  }
  Log::Info("{}", line);
  return 0;
}

}  // namespace

LuaEnv::LuaEnv() : state(std::make_shared<lua::State>()) {
  Protected(*state, [](lua_State* L) {
    luaL_openlibs(L);
    ReplaceSearchers(L);
    lua_register(L, "print", Translated<Print>);
    lua::OpenProxies(L);
    lua::OpenClasses(L);
    lua::OpenHotfix(L);
  });
}

LuaEnv::~LuaEnv() = default;

void LuaEnv::AddLoader(Loader loader) { state->loaders.push_back(std::move(loader)); }

std::vector<Any> LuaEnv::DoString(std::string_view chunk, const std::string& chunkName, const LuaTable& environment) {
  LuaFunction function;
  Protected(*state, [&](lua_State* L) {
    LoadChunk(L, chunk, chunkName);
    if (environment) {
      lua::Push(L, environment);
      lua_setupvalue(L, 1, 1);  // A chunk's one upvalue is _ENV.
    }
    function = lua::Expect<LuaFunction>(L, 1);
  });
  return function.Invoke({});
}

LuaTable LuaEnv::Global() const {
  LuaTable table;
  Protected(*state, [&](lua_State* L) {
    lua_pushglobaltable(L);
    table = lua::Expect<LuaTable>(L, 1);
  });
  return table;
}

LuaTable LuaEnv::NewTable() const {
  LuaTable table;
  Protected(*state, [&](lua_State* L) {
    lua_newtable(L);
    table = lua::Expect<LuaTable>(L, 1);
  });
  return table;
}

void LuaEnv::Tick() {
  Protected(*state, [](lua_State* L) { lua_gc(L, LUA_GCSTEP, 0); });
}

void LuaEnv::FullGc() {
  Protected(*state, [](lua_State* L) { lua_gc(L, LUA_GCCOLLECT); });
}

int LuaEnv::MemoryKilobytes() const { return lua_gc(state->main, LUA_GCCOUNT); }

int LuaEnv::BridgeCount() const { return state->bridgeCount; }

}  // namespace vorda
