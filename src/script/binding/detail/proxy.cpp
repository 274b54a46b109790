#include "script/binding/detail/proxy.h"

#include <fmt/format.h>

#include <algorithm>
#include <functional>

#include "core/math/fix64.h"
#include "engine/object/global.h"
#include "script/binding/detail/classes.h"
#include "script/binding/detail/marshal.h"

namespace vorda::lua {
namespace {

constexpr const char* kMetatable = "instance";

/// Its address is the registry key of the table of proxies by instance address, which holds them weakly.
constexpr char kIdentities = 0;

Proxy* PeekProxy(lua_State* L, int index) { return static_cast<Proxy*>(luaL_testudata(L, index, kMetatable)); }

Proxy& Self(lua_State* L) {
  if (Proxy* proxy = ToProxy(L, 1)) return *proxy;
  throw LuaError("An instance was expected");
}

/// Leaves the proxy on the stack if there is one. Addresses are reused, so it must also be current and of the class.
Proxy* FindIdentical(lua_State* L, engine::Instance instance) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kIdentities);
  lua_rawgetp(L, -1, instance.address);
  lua_remove(L, -2);
  Proxy* proxy = PeekProxy(L, -1);
  if (proxy && proxy->instance.type == instance.type && !proxy->tenure.IsOver()) return proxy;
  lua_pop(L, 1);
  return nullptr;
}

void RememberIdentity(lua_State* L, const void* address) {
  lua_rawgetp(L, LUA_REGISTRYINDEX, &kIdentities);
  lua_pushvalue(L, -2);
  lua_rawsetp(L, -2, address);
  lua_pop(L, 1);
}

int Index(lua_State* L) {
  const Proxy& self = Self(L);
  PushMember(L, self.instance, self.tenure, ViewText(L, 2));
  return 1;
}

int NewIndex(lua_State* L) {
  AssignField(L, Self(L).instance, ViewText(L, 2), 3);
  return 0;
}

/// The userdata may be revived by another finaliser, so it is left empty rather than destroyed.
int Collect(lua_State* L) {
  Proxy& proxy = *PeekProxy(L, 1);
  proxy = {.instance = proxy.instance, .tenure = {.loan = std::weak_ptr<void>()}};
  return 0;
}

int IsAlive(lua_State* L) {
  const Proxy* proxy = PeekProxy(L, 1);
  lua_pushboolean(L, proxy && !proxy->tenure.IsOver());
  return 1;
}

template <class Number>
bool Is(const Proxy* proxy) {
  return proxy && proxy->instance.type == &engine::ClassOf<Number>();
}

int ToString(lua_State* L) {
  const Proxy* proxy = PeekProxy(L, 1);
  if (Is<Fix64>(proxy)) {
    PushText(L, Self(L).instance.As<Fix64>()->ToString());
  } else if (Is<UnsafeFix64>(proxy)) {
    PushText(L, Self(L).instance.As<UnsafeFix64>()->ToString());
  } else {
    PushText(L, fmt::format("{}{}", proxy->tenure.IsOver() ? "destroyed " : "", proxy->instance.type->Name()));
  }
  return 1;
}

int Equals(lua_State* L) {
  const Proxy* a = PeekProxy(L, 1);
  const Proxy* b = PeekProxy(L, 2);
  if (Is<Fix64>(a) && Is<Fix64>(b)) {
    lua_pushboolean(L, Expect<Fix64>(L, 1) == Expect<Fix64>(L, 2));
  } else if (Is<UnsafeFix64>(a) && Is<UnsafeFix64>(b)) {
    lua_pushboolean(L, Expect<UnsafeFix64>(L, 1) == Expect<UnsafeFix64>(L, 2));
  } else {
    const bool areBothCurrent = a && b && !a->tenure.IsOver() && !b->tenure.IsOver();
    lua_pushboolean(
        L, areBothCurrent && a->instance.address == b->instance.address && a->instance.type == b->instance.type);
  }
  return 1;
}

/// The design tables' number when an operand is one, so that a Lua number meets either kind; the two kinds do not mix.
bool IsTableNumberOperation(lua_State* L) {
  return Is<UnsafeFix64>(PeekProxy(L, 1)) || Is<UnsafeFix64>(PeekProxy(L, 2));
}

/// Fixed-point numbers stay exact in scripts, as a Lua number could not keep all 64 bits.
template <class Number, class Operation>
int Compute(lua_State* L) {
  const Number left = Expect<Number>(L, 1);
  Push(L, Any(Operation()(left, Expect<Number>(L, 2))));
  return 1;
}

template <class Operation>
int FixedPointOperator(lua_State* L) {
  return IsTableNumberOperation(L) ? Compute<UnsafeFix64, Operation>(L) : Compute<Fix64, Operation>(L);
}

int Negate(lua_State* L) {
  if (Is<UnsafeFix64>(PeekProxy(L, 1))) {
    Push(L, Any(-Expect<UnsafeFix64>(L, 1)));
  } else {
    Push(L, Any(-Expect<Fix64>(L, 1)));
  }
  return 1;
}

/// Lives as long as the process's globals.
struct Era {
  std::shared_ptr<void> token = std::make_shared<char>();
};

}  // namespace

std::weak_ptr<void> CurrentEra() { return engine::Global<Era>().token; }

bool Tenure::Holder::Holds() const {
  if (type->kind == engine::Kind::Unique) return type->pointer->get(pointer).get() == held;
  bool holds = false;
  type->ForEach(pointer, [&](const void*, const void* element) {
    holds = holds || type->element->pointer->get(element).get() == held;
  });
  return holds;
}

bool Tenure::IsOver() const {
  // The holders are read last, and in order: each lies in the object, or the lent or freed instance, that those before
  // it look after.
  return (object.Id() != engine::ObjectId() && !object) || (loan && loan->expired()) || (era && era->expired()) ||
         !std::ranges::all_of(holders, &Holder::Holds);
}

Proxy& PushProxy(lua_State* L, engine::Instance instance, Tenure tenure, Identity identity) {
  luaL_checkstack(L, 4, nullptr);
  instance = instance.MostDerived();
  if (engine::Object* object = instance.As<engine::Object>()) {
    // An object tells by itself when it is gone, so it needs no loan, and can always keep its identity.
    tenure = {.owner = std::move(tenure.owner), .object = object};
    identity = Identity::Kept;
  }
  if (Proxy* known = identity == Identity::Kept ? FindIdentical(L, instance) : nullptr) {
    if (tenure.owner.use_count() > 0) known->tenure.owner = std::move(tenure.owner);
    return *known;
  }
  Proxy* proxy = ::new (lua_newuserdatauv(L, sizeof(Proxy), 0)) Proxy{instance, std::move(tenure)};
  luaL_setmetatable(L, kMetatable);
  if (identity == Identity::Kept) RememberIdentity(L, instance.address);
  return *proxy;
}

Proxy* ToProxy(lua_State* L, int index) {
  Proxy* proxy = PeekProxy(L, index);
  if (proxy && proxy->tenure.IsOver()) {
    const Tenure& tenure = proxy->tenure;
    const char* fate = tenure.loan                           ? "was only lent for one call"
                       : tenure.era && tenure.era->expired() ? "was freed when the game started again"
                                                             : "has been destroyed";
    throw LuaError(fmt::format("This {} {}", proxy->instance.type->Name(), fate));
  }
  return proxy;
}

void OpenProxies(lua_State* L) {
  static constexpr luaL_Reg kMetamethods[] = {
      {"__index", Translated<Index>},
      {"__newindex", Translated<NewIndex>},
      {"__gc", Collect},
      {"__tostring", Translated<ToString>},
      {"__eq", Translated<Equals>},
      {"__add", Translated<FixedPointOperator<std::plus<>>>},
      {"__sub", Translated<FixedPointOperator<std::minus<>>>},
      {"__mul", Translated<FixedPointOperator<std::multiplies<>>>},
      {"__div", Translated<FixedPointOperator<std::divides<>>>},
      {"__mod", Translated<FixedPointOperator<std::modulus<>>>},
      {"__lt", Translated<FixedPointOperator<std::less<>>>},
      {"__le", Translated<FixedPointOperator<std::less_equal<>>>},
      {"__unm", Translated<Negate>},
      {nullptr, nullptr},
  };
  luaL_newmetatable(L, kMetatable);
  luaL_setfuncs(L, kMetamethods, 0);
  lua_pushboolean(L, false);
  lua_setfield(L, -2, "__metatable");

  lua_newtable(L);
  lua_newtable(L);
  lua_pushliteral(L, "v");
  lua_setfield(L, -2, "__mode");
  lua_setmetatable(L, -2);
  lua_rawsetp(L, LUA_REGISTRYINDEX, &kIdentities);

  lua_register(L, "isAlive", IsAlive);
}

}  // namespace vorda::lua
