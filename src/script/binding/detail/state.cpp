#include "script/binding/detail/state.h"

#include <new>

#include "engine/object/replacement.h"

namespace vorda::lua {
namespace {

constexpr std::string_view kTracebackHeading = "stack traceback:";

int AddTraceback(lua_State* L) {
  const char* message = luaL_tolstring(L, 1, nullptr);
  // An error that has already crossed from Lua to C++ and back has the longer traceback.
  if (std::string_view(message).find(kTracebackHeading) == std::string_view::npos) luaL_traceback(L, L, message, 1);
  return 1;
}

int RunBody(lua_State* L) {
  const auto& body = *static_cast<const Action<lua_State*>*>(lua_touserdata(L, 1));
  lua_settop(L, 0);
  body(L);
  return 0;
}

State*& OwnerSlot(lua_State* L) { return *static_cast<State**>(lua_getextraspace(L)); }

}  // namespace

State::State() : main(luaL_newstate()) {
  if (!main) throw std::bad_alloc();
  OwnerSlot(main) = this;  // Coroutines inherit it.
}

State::~State() {
  for (const engine::Method* method : replacedMethods) engine::ReplaceMethod(*method, nullptr);
  lua_close(main);
}

State& State::Of(lua_State* L) { return *OwnerSlot(L); }

Anchor::Anchor(lua_State* L, int index)
    : state(State::Of(L).weak_from_this()), identity(lua_topointer(L, index)), isFunction(lua_isfunction(L, index)) {
  lua_pushvalue(L, index);
  slot = luaL_ref(L, LUA_REGISTRYINDEX);
  State::Of(L).bridgeCount += isFunction;
}

Anchor::~Anchor() {
  const auto owner = state.lock();
  if (!owner || !lua_checkstack(owner->main, 2)) return;
  luaL_unref(owner->main, LUA_REGISTRYINDEX, slot);
  owner->bridgeCount -= isFunction;
}

void Anchor::Push(lua_State* L) const {
  state.lock().get() == &State::Of(L) ? void(lua_rawgeti(L, LUA_REGISTRYINDEX, slot)) : lua_pushnil(L);
}

void Protected(State& state, const Action<lua_State*>& body) {
  const auto inUse = state.shared_from_this();  // A script may dispose of its own environment.
  lua_State* L = state.main;
  if (!lua_checkstack(L, 3)) throw LuaError("The script stack is full");
  const int top = lua_gettop(L);
  lua_pushcfunction(L, AddTraceback);
  lua_pushcfunction(L, Translated<RunBody>);
  lua_pushlightuserdata(L, const_cast<Action<lua_State*>*>(&body));
  const bool failed = lua_pcall(L, 1, 0, top + 1) != LUA_OK;
  const std::string message = failed && lua_isstring(L, -1) ? lua_tostring(L, -1) : "";
  lua_settop(L, top);
  if (failed) throw LuaError(message);
}

void Protected(const LuaReference& reference, const Action<lua_State*>& body) {
  if (!reference) return;
  Protected(*reference.GetAnchor()->state.lock(), [&](lua_State* L) {
    reference.GetAnchor()->Push(L);
    body(L);
  });
}

}  // namespace vorda::lua
