// Crossing between C++ and Lua.
//
// Lua is built as C++, so its errors unwind C++ frames properly; but it cannot read a C++ exception, and an error
// outside a protected call aborts. So every way into Lua goes through `Protected`, and every way out through
// `Translated`.
#pragma once

#include <lauxlib.h>
#include <lua.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/object/reflection.h"
#include "script/binding/lua_env.h"

namespace vorda::lua {

struct State : std::enable_shared_from_this<State> {
  State();
  ~State();

  static State& Of(lua_State* L);

  lua_State* main;
  std::vector<LuaEnv::Loader> loaders;
  std::set<const engine::Method*> replacedMethods;
  /// Texts that scripts have handed to C++ as views, which therefore must stay.
  std::set<std::string, std::less<>> viewedTexts;
  int bridgeCount = 0;
};

/// A value kept in the registry.
struct Anchor {
  Anchor(lua_State* L, int index);
  Anchor(const Anchor&) = delete;
  ~Anchor();

  /// Nil for a value of another state.
  void Push(lua_State* L) const;

  std::weak_ptr<State> state;
  const void* identity;
  bool isFunction;
  int slot;
};

/// Runs `body` in a protected call with a stack of its own. A Lua error becomes a `LuaError` with a traceback.
void Protected(State& state, const Action<lua_State*>& body);

/// As above, with the referenced value at index 1. Does nothing for an empty reference.
void Protected(const LuaReference& reference, const Action<lua_State*>& body);

/// `kFunction`, with its C++ exceptions turned into Lua errors.
template <int (*kFunction)(lua_State*)>
int Translated(lua_State* L) {
  try {
    return kFunction(L);
  } catch (const std::exception& error) {
    luaL_where(L, 1);
    lua_pushstring(L, error.what());
  }
  lua_concat(L, 2);
  return lua_error(L);
}

template <class T>
int DestroyHeld(lua_State* L) {
  std::destroy_at(static_cast<T*>(lua_touserdata(L, 1)));
  return 0;
}

/// Pushes a userdata that holds a `T` and destroys it when collected.
template <class T>
T& PushHolder(lua_State* L, T value) {
  T* held = ::new (lua_newuserdatauv(L, sizeof(T), 0)) T(std::move(value));
  if (luaL_newmetatable(L, typeid(T).name())) {
    lua_pushcfunction(L, DestroyHeld<T>);
    lua_setfield(L, -2, "__gc");
  }
  lua_setmetatable(L, -2);
  return *held;
}

/// What `PushHolder` made the first upvalue of the running closure.
template <class T>
T& Upvalue(lua_State* L) {
  return *static_cast<T*>(lua_touserdata(L, lua_upvalueindex(1)));
}

inline std::string_view ViewText(lua_State* L, int index) {
  std::size_t size = 0;
  const char* text = luaL_checklstring(L, index, &size);
  return {text, size};
}

inline void PushText(lua_State* L, std::string_view text) { lua_pushlstring(L, text.data(), text.size()); }

}  // namespace vorda::lua
