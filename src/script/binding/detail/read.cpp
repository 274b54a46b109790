// From Lua to C++.
#include <fmt/format.h>

#include "core/math/fix64.h"
#include "engine/object/serializer.h"
#include "script/binding/detail/calls.h"
#include "script/binding/detail/marshal.h"

namespace vorda::lua {
namespace {

using engine::Instance;
using engine::Kind;
using engine::Type;
using engine::TypeOf;

/// Puts the stack back as it was, however a conversion ends.
class StackGuard {
 public:
  explicit StackGuard(lua_State* L) : L(L), top(lua_gettop(L)) { luaL_checkstack(L, 4, nullptr); }
  ~StackGuard() {
    if (std::uncaught_exceptions() == unwinding) lua_settop(L, top);  // A Lua error keeps its message on top.
  }

 private:
  lua_State* L;
  int top;
  int unwinding = std::uncaught_exceptions();
};

/// The instance at `index` as a pointer to the class of `type`; null when it is none.
void* AddressAs(lua_State* L, int index, const Type& type) {
  const Proxy* proxy = ToProxy(L, index);
  return proxy && type.GetClass() ? proxy->instance.As(*type.GetClass()) : nullptr;
}

template <class Reference>
bool ReadReference(lua_State* L, int index, int luaType, void* target) {
  if (!lua_isnil(L, index) && lua_type(L, index) != luaType) return false;
  *static_cast<Reference*>(target) = lua_isnil(L, index) ? Reference() : Reference(std::make_shared<Anchor>(L, index));
  return true;
}

bool CanMake(const Type& type) {
  return type.kind == Kind::Record ? type.GetClass() && type.GetClass()->construct : type.construct != nullptr;
}

void Reset(const Type& type, void* value) {
  type.destroy(value);
  type.construct(value);
}

Any ProxyToAny(const Proxy& proxy) {
  if (engine::Object* object = proxy.instance.As<engine::Object>()) return object;
  const Type& type = proxy.pointerType ? *proxy.pointerType : *proxy.instance.type->type;
  Any value = Any::Make(type);
  if (proxy.pointerType) {
    type.pointer->set(value.Address(), {proxy.tenure.owner, proxy.instance.As(*type.GetClass())});
  } else {
    engine::CopyValue(type, value.Address(), proxy.instance.address, {.keepCallbacks = true});
  }
  return value;
}

}  // namespace

Any ToAny(lua_State* L, int index) {
  switch (lua_type(L, index)) {
    case LUA_TBOOLEAN: return lua_toboolean(L, index) != 0;
    case LUA_TNUMBER:
      return lua_isinteger(L, index) ? Any(static_cast<std::int64_t>(lua_tointeger(L, index))) : lua_tonumber(L, index);
    case LUA_TSTRING: return ViewText(L, index);
    case LUA_TTABLE: return LuaTable(std::make_shared<Anchor>(L, index));
    case LUA_TFUNCTION: return LuaFunction(std::make_shared<Anchor>(L, index));
    default: return ToProxy(L, index) ? ProxyToAny(*ToProxy(L, index)) : Any();
  }
}

bool Reader::Read(int index, const Type& type, void* target) const {
  index = lua_absindex(L, index);
  const StackGuard guard(L);
  switch (type.kind) {
    case Kind::Opaque:
    case Kind::Void: return false;
    case Kind::Bool:
      type.WriteInteger(target, lua_toboolean(L, index));
      return lua_isboolean(L, index) || (mode == Mode::Lenient && lua_isnil(L, index));
    case Kind::Integer:
    case Kind::Enum: return ReadInteger(index, type, target);
    case Kind::Float:
      type.WriteNumber(target, lua_tonumber(L, index));
      return lua_type(L, index) == LUA_TNUMBER && (mode == Mode::Lenient || !lua_isinteger(L, index));
    case Kind::String:
    case Kind::StringView:
    case Kind::CString: return ReadText(index, type, target);
    case Kind::Floats: return ReadFloats(index, type, static_cast<float*>(target));
    case Kind::Record: return type.GetClass() && ReadRecord(index, {type.GetClass(), target});
    case Kind::Handle: {
      const bool fits = AddressAs(L, index, type) && ToProxy(L, index)->instance.As<engine::Object>();
      *static_cast<engine::HandleBase*>(target) = fits ? ToProxy(L, index)->tenure.object : nullptr;
      return fits || lua_isnil(L, index);
    }
    case Kind::Pointer:
    case Kind::Shared:
    case Kind::Unique: return ReadPointer(index, type, target);
    case Kind::Optional:
    case Kind::List:
    case Kind::Map: return ReadContainer(index, type, target);
    case Kind::Span: return ReadSpan(index, type, target);
    case Kind::Callback: return ReadCallback(index, type, target);
    case Kind::Any: *static_cast<Any*>(target) = ToAny(L, index); return mode == Mode::Lenient;
  }
}

void* Reader::ReadArgument(int index, const engine::Parameter& parameter) const {
  const Type& type = *parameter.type;
  if (void* address = type.kind == Kind::Record ? AddressAs(L, index, type) : nullptr) {
    // A parameter taken by value is moved from, which the script's own instance should feel only if it cannot be
    // copied.
    const engine::Class& record = *type.GetClass();
    if (parameter.passing != engine::Passing::Value || record.isTrivial || !record.isCopyable) return address;
  }
  if (!CanMake(type)) return nullptr;
  void* value = scratch->emplace_back(Any::Make(type)).Address();
  return Read(index, type, value) ? value : nullptr;
}

void Reader::Expect(int index, const Type& type, void* target, std::string_view what) const {
  if (Read(index, type, target)) return;
  throw LuaError(fmt::format("{}: expected {}, got {}", what, NameForScripts(type), NameOfValue(L, index)));
}

bool Reader::ReadInteger(int index, const Type& type, void* target) const {
  std::optional<std::int64_t> number;
  if (lua_isinteger(L, index) || (mode == Mode::Lenient && lua_type(L, index) == LUA_TNUMBER)) {
    int isWhole = 0;
    if (const lua_Integer value = lua_tointegerx(L, index, &isWhole); isWhole) number = value;
  } else if (mode == Mode::Lenient && type.kind == Kind::Enum && type.GetEnum() && lua_isstring(L, index)) {
    number = type.GetEnum()->ValueOf(ViewText(L, index));
  }
  if (!number || !type.Fits(*number)) return false;
  type.WriteInteger(target, *number);
  return true;
}

bool Reader::ReadText(int index, const Type& type, void* target) const {
  if (mode == Mode::Exact ? lua_type(L, index) != LUA_TSTRING : !lua_isstring(L, index) && !lua_isnil(L, index)) {
    return false;
  }
  // Through a copy, since Lua turns a number into a text in place, which would upset a walk over keys.
  lua_pushvalue(L, index);
  const std::string_view text = lua_isnil(L, -1) ? "" : ViewText(L, -1);
  if (type.kind == Kind::String) {
    *static_cast<std::string*>(target) = text;
    return true;
  }
  const std::string& kept =
      scratch ? *scratch->emplace_back(text).Find<std::string>() : *State::Of(L).viewedTexts.emplace(text).first;
  if (type.kind == Kind::StringView) {
    *static_cast<std::string_view*>(target) = kept;
  } else {
    *static_cast<const char**>(target) = kept.c_str();
  }
  return true;
}

bool Reader::ReadFloats(int index, const Type& type, float* target) const {
  if (!lua_istable(L, index)) return false;
  const int count = static_cast<int>(type.size / sizeof(float));
  for (int i = 0; i < count; ++i) {
    const char name[] = {"xyzw"[i], '\0'};
    const bool isGiven = lua_getfield(L, index, name) != LUA_TNIL || lua_geti(L, index, i + 1) != LUA_TNIL;
    if (isGiven ? lua_type(L, -1) != LUA_TNUMBER : i < 2 || mode == Mode::Exact) return false;
    target[i] = static_cast<float>(lua_tonumber(L, -1));
    lua_pop(L, 1);
  }
  return true;
}

bool Reader::ReadRecord(int index, Instance target) const {
  const Type& type = *target.type->type;
  if (&type == &TypeOf<LuaTable>()) return ReadReference<LuaTable>(L, index, LUA_TTABLE, target.address);
  if (&type == &TypeOf<LuaFunction>()) return ReadReference<LuaFunction>(L, index, LUA_TFUNCTION, target.address);
  if (const void* source = AddressAs(L, index, type)) {
    if (!target.type->isCopyable) return false;
    if (source != target.address) engine::CopyValue(type, target.address, source, {.keepCallbacks = true});
    return true;
  }
  if (mode == Mode::Exact) return false;
  if (lua_istable(L, index)) return ReadFields(index, target);
  if (&type == &TypeOf<Fix64>() && lua_type(L, index) == LUA_TNUMBER) {
    *target.As<Fix64>() = Fix64::FromDouble(lua_tonumber(L, index));
    return true;
  }
  if (&type == &TypeOf<UnsafeFix64>() && lua_type(L, index) == LUA_TNUMBER) {
    *target.As<UnsafeFix64>() = UnsafeFix64(lua_tonumber(L, index));
    return true;
  }
  if (!target.type->fromData || lua_type(L, index) != LUA_TSTRING) return false;
  target.type->fromData(target.address, ViewText(L, index));
  return true;
}

bool Reader::ReadFields(int index, Instance target) const {
  for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
    const auto* member = lua_type(L, -2) == LUA_TSTRING ? target.type->FindField(ViewText(L, -2)) : nullptr;
    if (!member || member->field->staticAddress || member->field->Is(engine::Field::kConst)) return false;
    if (!Reader(L, mode).Read(-1, *member->field->type, member->AddressIn(target))) return false;
  }
  return true;
}

bool Reader::ReadPointer(int index, const Type& type, void* target) const {
  if (lua_isnil(L, index)) {
    Reset(type, target);
    return true;
  }
  if (lua_istable(L, index) && type.kind == Kind::Shared && mode == Mode::Lenient && type.GetClass() &&
      type.GetClass()->construct) {
    const std::shared_ptr<void> record = type.GetClass()->NewShared();
    type.pointer->set(target, record);
    return ReadFields(index, {type.GetClass(), record.get()});
  }
  void* address = AddressAs(L, index, type);
  if (!address) return false;
  Proxy& proxy = *ToProxy(L, index);
  if (type.kind == Kind::Unique) {
    if (!proxy.made) return false;
    proxy.made.release();
    type.pointer->adopt(target, address);
    return true;
  }
  if (type.kind == Kind::Shared && proxy.tenure.owner.use_count() == 0) return false;
  type.pointer->set(target, {proxy.tenure.owner, address});
  return true;
}

bool Reader::ReadContainer(int index, const Type& type, void* target) const {
  if (type.kind != Kind::Optional && !lua_istable(L, index) && !(mode == Mode::Lenient && lua_isnil(L, index))) {
    return false;
  }
  type.container->clear(target);
  if (lua_isnil(L, index)) return true;
  if (type.kind == Kind::Optional) return ReadEntry(0, index, 0, type, target);
  if (type.kind == Kind::Map) {
    for (lua_pushnil(L); lua_next(L, index); lua_pop(L, 1)) {
      if (!ReadEntry(-2, -1, 0, type, target)) return false;
    }
    return true;
  }
  for (std::size_t i = 0, count = lua_rawlen(L, index); i < count; ++i, lua_pop(L, 1)) {
    lua_rawgeti(L, index, static_cast<lua_Integer>(i + 1));
    if (!ReadEntry(0, -1, i, type, target)) return false;
  }
  return true;
}

bool Reader::ReadEntry(int keyIndex, int index, std::size_t position, const Type& type, void* target) const {
  if (!CanMake(*type.element) || (type.key && !CanMake(*type.key))) return false;
  Any key = type.key ? Any::Make(*type.key) : Any();
  Any element = Any::Make(*type.element);
  if (type.key && !Read(keyIndex, *type.key, key.Address())) return false;
  if (!Read(index, *type.element, element.Address())) return false;
  type.container->insert(target, position, key.Address(), element.Address());
  return true;
}

bool Reader::ReadSpan(int index, const Type& type, void* target) const {
  if (!scratch) return false;
  void* list = scratch->emplace_back(Any::Make(*type.backing)).Address();
  if (!Read(index, *type.backing, list)) return false;
  type.container->insert(target, 0, nullptr, list);
  return true;
}

bool Reader::ReadCallback(int index, const Type& type, void* target) const {
  if (lua_isnil(L, index)) {
    Reset(type, target);
    return true;
  }
  if (!lua_isfunction(L, index)) return false;
  type.callback->set(target, ScriptFunction{LuaFunction(std::make_shared<Anchor>(L, index)), type.callback->signature});
  return true;
}

}  // namespace vorda::lua
