#include "script/binding/lua_table.h"

#include <fmt/format.h>

#include "script/binding/detail/marshal.h"

namespace vorda {
namespace {

using lua::Protected;
using lua::Reader;

/// Calls the function at index 1, which leaves its results as the whole stack.
void CallWith(lua_State* L, std::span<const Any> arguments) {
  for (const Any& argument : arguments) lua::Push(L, argument);
  lua_call(L, static_cast<int>(arguments.size()), LUA_MULTRET);
}

/// Pushes the entry of the table at index 1; false when it is nil.
bool PushEntry(lua_State* L, const Any& key) {
  lua::Push(L, key);
  return lua_gettable(L, 1) != LUA_TNIL;
}

}  // namespace

LuaReference::LuaReference(std::shared_ptr<lua::Anchor> anchor) : anchor(std::move(anchor)) {}

LuaReference::operator bool() const { return anchor && !anchor->state.expired(); }

bool LuaReference::operator==(const LuaReference& other) const {
  return *this && other ? anchor->identity == other.anchor->identity : !*this && !other;
}

std::vector<Any> LuaFunction::Invoke(std::span<const Any> arguments) const {
  std::vector<Any> results;
  Protected(*this, [&](lua_State* L) {
    CallWith(L, arguments);
    luaL_checkstack(L, 4, nullptr);
    for (int index = 1; index <= lua_gettop(L); ++index) results.push_back(lua::ToAny(L, index));
  });
  return results;
}

void LuaFunction::InvokeInto(std::span<const Any> arguments, const engine::Type& type, void* result) const {
  Protected(*this, [&](lua_State* L) {
    CallWith(L, arguments);
    if (!lua_isnoneornil(L, 1))
      Reader(L, Reader::Mode::Lenient).Expect(1, type, result, "Bad result of a script function");
  });
}

void LuaTable::Set(const Any& key, const Any& value) const {
  Protected(*this, [&](lua_State* L) {
    lua::Push(L, key);
    lua::Push(L, value);
    lua_settable(L, 1);
  });
}

bool LuaTable::ContainsKey(const Any& key) const {
  bool isPresent = false;
  Protected(*this, [&](lua_State* L) { isPresent = PushEntry(L, key); });
  return isPresent;
}

int LuaTable::Length() const {
  int length = 0;
  Protected(*this, [&](lua_State* L) { length = static_cast<int>(luaL_len(L, 1)); });
  return length;
}

std::vector<Any> LuaTable::Keys() const {
  std::vector<Any> keys;
  Protected(*this, [&](lua_State* L) {
    for (lua_pushnil(L); lua_next(L, 1); lua_pop(L, 1)) keys.push_back(lua::ToAny(L, -2));
  });
  return keys;
}

void LuaTable::SetMetaTable(const LuaTable& meta) const {
  Protected(*this, [&](lua_State* L) {
    lua::Push(L, meta);
    lua_setmetatable(L, 1);
  });
}

bool LuaTable::Read(const Any& key, const engine::Type& type, void* value) const {
  bool isRead = false;
  Protected(*this, [&](lua_State* L) {
    isRead = PushEntry(L, key) && Reader(L, Reader::Mode::Lenient).Read(-1, type, value);
  });
  return isRead;
}

void LuaTable::ThrowWrongType(const Any& key, const engine::Type& type) {
  const std::string name = key.As<std::string>().value_or(std::to_string(key.As<std::int64_t>().value_or(0)));
  throw LuaError(fmt::format("The script entry \"{}\" is not a {}", name, lua::NameForScripts(type)));
}

}  // namespace vorda
