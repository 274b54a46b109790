// From C++ to Lua.
#include <fmt/format.h>

#include <algorithm>

#include "engine/object/serializer.h"
#include "script/binding/detail/calls.h"
#include "script/binding/detail/marshal.h"

namespace vorda::lua {
namespace {

using engine::Instance;
using engine::Kind;
using engine::Type;
using engine::TypeOf;

bool IsReference(const Type& type) { return &type == &TypeOf<LuaTable>() || &type == &TypeOf<LuaFunction>(); }

bool IsConvertible(const Type& type, bool isByValue) {
  switch (type.kind) {
    case Kind::Opaque: return false;
    case Kind::Record: return type.GetClass() && (!isByValue || type.GetClass()->destroy);
    case Kind::Handle:
    case Kind::Pointer:
    case Kind::Shared:
    case Kind::Unique: return type.GetClass() != nullptr;
    case Kind::Map: return IsConvertible(*type.key, true) && IsConvertible(*type.element, true);
    case Kind::Optional:
    case Kind::List:
    case Kind::Span: return IsConvertible(*type.element, true);
    case Kind::Callback: return lua::IsConvertible(*type.callback->signature);
    default: return true;
  }
}

const engine::Class& RequireClass(const Type& type) {
  if (!type.GetClass()) throw LuaError(fmt::format("Scripts cannot use a {}", NameForScripts(type)));
  return *type.GetClass();
}

void PushFloats(lua_State* L, std::span<const float> components) {
  lua_createtable(L, 0, static_cast<int>(components.size()));
  for (std::size_t i = 0; i < components.size(); ++i) {
    const char name[] = {"xyzw"[i], '\0'};
    lua_pushnumber(L, components[i]);
    lua_setfield(L, -2, name);
  }
}

void PushHandle(lua_State* L, const engine::HandleBase& handle) {
  if (!handle) return lua_pushnil(L);
  PushProxy(L, engine::InstanceOf(*engine::detail::FindObject(handle.Id())), {}, Identity::Kept);
}

void PushPointer(lua_State* L, const Type& type, const void* pointer, const Tenure& tenure) {
  const std::shared_ptr<void> target = type.pointer->get(pointer);
  if (!target) return lua_pushnil(L);
  const Instance instance{&RequireClass(type), target.get()};
  if (type.kind == Kind::Unique) return void(PushProxy(L, instance, tenure, Identity::Ignored));
  // A plain pointer that a method of a script's own record gives may point into it, and keeps it alive.
  Tenure kept{.owner = tenure.owner && type.kind == Kind::Pointer ? std::shared_ptr<void>(tenure.owner, target.get())
                                                                  : target};
  if (type.kind == Kind::Pointer) kept.era = CurrentEra();
  PushProxy(L, instance, std::move(kept), Identity::Kept).pointerType = &type;
}

void PushRecordCopy(lua_State* L, const Type& type, const void* record) {
  if (IsReference(type)) {
    const Anchor* anchor = static_cast<const LuaReference*>(record)->GetAnchor();
    return anchor ? anchor->Push(L) : lua_pushnil(L);
  }
  const Instance source = Instance{&RequireClass(type), const_cast<void*>(record)}.MostDerived();
  if (source.As<engine::Object>()) return void(PushProxy(L, source, {}, Identity::Kept));
  if (!source.type->isCopyable || (!source.type->construct && !source.type->isTrivial)) {
    throw LuaError(fmt::format("A {} cannot be copied to a script", source.type->Name()));
  }
  const Type& whole = *source.type->type;
  Any copy = source.type->isTrivial ? Any::Emplace(whole, [](void*) {}) : Any::Make(whole);
  engine::CopyValue(whole, copy.Address(), source.address, {.keepCallbacks = true});
  PushTemporary(L, std::move(copy));
}

/// Each element keeps the list or map as its holder, so that a script's hold on one ends when the container drops it.
void PushUniqueElements(lua_State* L, const Type& type, const void* container, const Tenure& tenure) {
  lua_newtable(L);
  lua_Integer count = 0;
  type.ForEach(container, [&](const void* key, const void* element) {
    key ? Push(L, *type.key, key) : lua_pushinteger(L, ++count);
    Tenure held = tenure;
    held.holders.push_back({&type, container, type.element->pointer->get(element).get()});
    PushPointer(L, *type.element, element, held);
    lua_rawset(L, -3);
  });
}

void PushContainer(lua_State* L, const Type& type, const void* container) {
  type.kind == Kind::Optional ? lua_pushnil(L) : lua_newtable(L);
  lua_Integer count = 0;
  type.ForEach(container, [&](const void* key, const void* element) {
    if (type.kind == Kind::Optional) {
      Push(L, *type.element, element);
      return lua_replace(L, -2);
    }
    key ? Push(L, *type.key, key) : lua_pushinteger(L, ++count);
    Push(L, *type.element, element);
    lua_rawset(L, -3);
  });
}

}  // namespace

bool IsConvertible(const engine::Parameter& parameter) {
  return IsConvertible(*parameter.type, parameter.passing == engine::Passing::Value);
}

bool IsConvertible(const engine::Signature& signature) {
  return IsConvertible(signature.result) &&
         std::ranges::all_of(signature.parameters, [](const auto& parameter) { return IsConvertible(parameter); });
}

std::string NameForScripts(const Type& type) {
  switch (type.kind) {
    case Kind::Opaque: return "value that scripts cannot make";
    case Kind::Void: return "nil";
    case Kind::Bool: return "boolean";
    case Kind::Integer: return "integer";
    case Kind::Float: return "number";
    case Kind::String:
    case Kind::StringView:
    case Kind::CString: return "string";
    case Kind::Floats: return "vector";
    case Kind::Optional: return NameForScripts(*type.element) + " or nil";
    case Kind::List:
    case Kind::Span: return "list of " + NameForScripts(*type.element);
    case Kind::Map: return "map of " + NameForScripts(*type.element);
    case Kind::Callback: return "function";
    case Kind::Any: return "any value";
    default: return std::string(engine::WithoutScope(type.name));
  }
}

std::string NameOfValue(lua_State* L, int index) {
  if (const Proxy* proxy = ToProxy(L, index)) return std::string(proxy->instance.type->Name());
  return lua_isinteger(L, index) ? "integer" : luaL_typename(L, index);
}

void Push(lua_State* L, const Type& type, const void* value) {
  luaL_checkstack(L, 4, nullptr);
  switch (type.kind) {
    case Kind::Opaque: throw LuaError("Scripts cannot use a value of this type");
    case Kind::Void: return lua_pushnil(L);
    case Kind::Bool: return lua_pushboolean(L, type.ReadInteger(value) != 0);
    case Kind::Integer:
    case Kind::Enum: return lua_pushinteger(L, type.ReadInteger(value));
    case Kind::Float: return lua_pushnumber(L, type.ReadNumber(value));
    case Kind::String: return PushText(L, *static_cast<const std::string*>(value));
    case Kind::StringView: return PushText(L, *static_cast<const std::string_view*>(value));
    case Kind::CString: return void(lua_pushstring(L, *static_cast<const char* const*>(value)));
    case Kind::Floats: return PushFloats(L, {static_cast<const float*>(value), type.size / sizeof(float)});
    case Kind::Record: return PushRecordCopy(L, type, value);
    case Kind::Handle: return PushHandle(L, *static_cast<const engine::HandleBase*>(value));
    case Kind::Pointer:
    case Kind::Shared:
    case Kind::Unique: return PushPointer(L, type, value, {});
    case Kind::Optional:
    case Kind::List:
    case Kind::Map:
    case Kind::Span: return PushContainer(L, type, value);
    case Kind::Callback: return PushCallback(L, type, value);
    case Kind::Any: return Push(L, *static_cast<const Any*>(value));
  }
}

void Push(lua_State* L, const Any& value) {
  Push(L, value.HasValue() ? *value.GetType() : TypeOf<void>(), value.Address());
}

void PushTemporary(lua_State* L, Any value, const Tenure& self) {
  const Type& type = *value.GetType();
  if (type.kind == Kind::Pointer) return PushPointer(L, type, value.Address(), self);
  if (type.kind != Kind::Record && type.kind != Kind::Unique) return Push(L, value);
  const auto keeper = std::make_shared<Any>(std::move(value));
  PushInPlace(L, type, keeper->Address(), {.owner = keeper});
}

void PushInPlace(lua_State* L, const Type& type, void* value, const Tenure& tenure) {
  if (type.kind == Kind::Unique) {
    Tenure held = tenure;
    held.holders.push_back({&type, value, type.pointer->get(value).get()});
    return PushPointer(L, type, value, held);
  }
  if ((type.kind == Kind::List || type.kind == Kind::Map) && type.element->kind == Kind::Unique) {
    return PushUniqueElements(L, type, value, tenure);
  }
  if (type.kind != Kind::Record || IsReference(type)) return Push(L, type, value);
  PushProxy(L, {&RequireClass(type), value}, tenure, Identity::Ignored);
}

}  // namespace vorda::lua
