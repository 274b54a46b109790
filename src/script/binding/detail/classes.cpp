#include "script/binding/detail/classes.h"

#include <fmt/format.h>

#include "engine/object/object.h"
#include "script/binding/detail/calls.h"
#include "script/binding/detail/marshal.h"

namespace vorda::lua {
namespace {

using engine::Class;
using engine::Instance;
using engine::Kind;
using engine::Type;

constexpr const char* kMetatable = "class";

[[noreturn]] void ThrowNoMember(const Class& type, std::string_view kind, std::string_view name) {
  throw LuaError(fmt::format("{} has no {} \"{}\"", type.Name(), kind, name));
}

const Class::Member* FindUsableField(Instance instance, std::string_view name) {
  const Class::Member* member = instance.type->FindField(name);
  return member && (instance.address || member->field->staticAddress) ? member : nullptr;
}

/// The functions of namespaces marked as methods of the class or one of its bases, under that name.
Class::Overloads FindFunctionsAsMethods(const Class& type, std::string_view name) {
  Class::Overloads found;
  for (const Class* space : engine::AllClasses()) {
    if (space->type) continue;
    for (const engine::Method& function : space->methodRows) {
      const std::optional<std::string_view> of = function.marks.Find("method_of");
      const Class* target = of ? engine::FindClass(*of) : nullptr;
      if (function.name != name || !target || !type.IsA(*target)) continue;
      found.owner = space;
      found.methods.push_back(&function);
    }
  }
  return found;
}

/// The functions are kept in the registry, in a table for each class, so that a call makes no closure.
bool PushCachedMethods(lua_State* L, const Class& type, std::string_view name) {
  if (lua_rawgetp(L, LUA_REGISTRYINDEX, &type) == LUA_TNIL) {
    lua_newtable(L);
    lua_pushvalue(L, -1);
    lua_rawsetp(L, LUA_REGISTRYINDEX, &type);
  }
  const int cache = lua_gettop(L);
  PushText(L, name);
  if (lua_rawget(L, cache) != LUA_TNIL) return true;

  Class::Overloads overloads = type.FindMethods(name);
  if (overloads.methods.empty()) overloads = FindFunctionsAsMethods(type, name);
  std::erase_if(overloads.methods, [](const engine::Method* method) { return method->marks.Has("not_for_scripts"); });
  if (overloads.methods.empty() || name == "new") return false;
  PushMethods(L, std::move(overloads));
  PushText(L, name);
  lua_pushvalue(L, -2);
  lua_rawset(L, cache);
  return true;
}

void PushEnum(lua_State* L, const engine::Enum& type) {
  lua_createtable(L, 0, static_cast<int>(type.enumerators.size()));
  for (const engine::Enumerator& enumerator : type.enumerators) {
    PushText(L, enumerator.name);
    lua_pushinteger(L, enumerator.value);
    lua_rawset(L, -3);
  }
}

bool PushNamed(lua_State* L, std::string_view name) {
  if (const Class* type = engine::FindClass(name)) {
    *static_cast<const Class**>(lua_newuserdatauv(L, sizeof type, 0)) = type;
    luaL_setmetatable(L, kMetatable);
    return true;
  }
  const engine::Enum* enumeration = engine::FindEnum(name);
  if (enumeration) PushEnum(L, *enumeration);
  return enumeration != nullptr;
}

/// An unknown name is nil, so that a script can ask whether a feature exists.
int FindByName(lua_State* L) {
  if (!PushNamed(L, ViewText(L, 2))) return 0;
  lua_pushvalue(L, 2);
  lua_pushvalue(L, -2);
  lua_rawset(L, 1);
  return 1;
}

int Index(lua_State* L) {
  const Class& type = ExpectClass(L, 1);
  const std::string_view name = ViewText(L, 2);
  if (!PushNamed(L, fmt::format("{}::{}", type.qualifiedName, name))) PushMember(L, {&type}, {}, name);
  return 1;
}

int NewIndex(lua_State* L) {
  AssignField(L, {&ExpectClass(L, 1)}, ViewText(L, 2), 3);
  return 0;
}

/// Any table serves as a list; these names are for scripts that want to say what is in it.
constexpr char kListTypes[] = R"(
  local list = {__index = {Add = function(self, value) self[#self + 1] = value end}}
  local function new() return setmetatable({}, list) end
  vorda.CListInt, vorda.CListObject, vorda.CListString = new, new, new
)";

/// What a script's assignment let go of. A caller up the stack may still be running on it, as a hot-fixed step on the
/// hub that it drops, so it is freed at the end of the frame.
class RetiredValue final : public engine::Object {
 public:
  explicit RetiredValue(Any value) : value(std::move(value)) {}

 private:
  Any value;
};

bool OwnsTargets(const Type& type) {
  const bool isContainer = type.kind == Kind::List || type.kind == Kind::Map || type.kind == Kind::Optional;
  return type.kind == Kind::Unique || (isContainer && type.element->kind == Kind::Unique);
}

/// The value is read whole before the field changes, so that a failed read keeps what it held.
void AssignTargets(const Reader& reader, int valueIndex, const Type& type, void* field, std::string_view what) {
  Any value = Any::Make(type);
  reader.Expect(valueIndex, type, value.Address(), what);
  if (type.kind == Kind::Unique) {
    void* old = type.pointer->release(field);
    type.pointer->adopt(field, type.pointer->release(value.Address()));
    type.pointer->adopt(value.Address(), old);
  } else {
    type.container->swap(field, value.Address());
  }
  engine::MakeOwned<RetiredValue>(std::move(value));  // Let go at once.
}

int Construct(lua_State* L) {
  PushConstructed(L, ExpectClass(L, 1), 2);
  return 1;
}

}  // namespace

void PushMember(lua_State* L, Instance instance, const Tenure& tenure, std::string_view name) {
  if (const Class::Member* member = FindUsableField(instance, name)) {
    const engine::Field& field = *member->field;
    void* value = member->AddressIn(instance);
    if (field.Is(engine::Field::kConst)) return Push(L, *field.type, value);
    return PushInPlace(L, *field.type, value, field.staticAddress ? Tenure() : tenure);
  }
  if (!PushCachedMethods(L, *instance.type, name)) ThrowNoMember(*instance.type, "member", name);
}

void AssignField(lua_State* L, Instance instance, std::string_view name, int valueIndex) {
  const Class::Member* member = FindUsableField(instance, name);
  if (!member || member->field->Is(engine::Field::kConst)) ThrowNoMember(*instance.type, "writable field", name);
  const Type& type = *member->field->type;
  const std::string what = fmt::format("{}.{}", instance.type->Name(), name);
  const Reader reader(L, Reader::Mode::Lenient);
  if (OwnsTargets(type)) return AssignTargets(reader, valueIndex, type, member->AddressIn(instance), what);
  // A failed read may leave its target half written, so the value is tried on a spare first.
  if (type.construct) reader.Expect(valueIndex, type, Any::Make(type).Address(), what);
  reader.Expect(valueIndex, type, member->AddressIn(instance), what);
}

const Class& ExpectClass(lua_State* L, int index) {
  return **static_cast<const Class**>(luaL_checkudata(L, index, kMetatable));
}

void OpenClasses(lua_State* L) {
  static constexpr luaL_Reg kMetamethods[] = {
      {"__index", Translated<Index>},
      {"__newindex", Translated<NewIndex>},
      {"__call", Translated<Construct>},
      {nullptr, nullptr},
  };
  luaL_newmetatable(L, kMetatable);
  luaL_setfuncs(L, kMetamethods, 0);

  lua_newtable(L);
  lua_newtable(L);
  lua_pushcfunction(L, Translated<FindByName>);
  lua_setfield(L, -2, "__index");
  lua_setmetatable(L, -2);
  lua_setglobal(L, "vorda");
  if (luaL_dostring(L, kListTypes)) lua_error(L);
}

}  // namespace vorda::lua
