/*
 * Carries calls between Lua and C++, with arguments passed as an array of addresses, one for each
 * parameter. For a script's call, a closure tries its overloads in turn, converts the Lua values
 * into Arguments, invokes the match and pushes the results. ScriptFunction goes the other way: it
 * pushes the C++ arguments, runs the script and writes what comes back into the caller's storage.
 * Arguments must outlive the invocation, because the addresses may point into its scratch values.
 */
#include "script/binding/detail/calls.h"

#include <fmt/format.h>

#include <algorithm>
#include <optional>

#include "script/binding/detail/marshal.h"

namespace vorda::lua {
namespace {

using engine::Class;
using engine::Kind;
using engine::Method;
using engine::Parameter;
using engine::Passing;

bool IsOutput(const Parameter& parameter) {
  // Records are left out because PushArgument lends them in place, so they need no copy back.
  return parameter.passing == Passing::Reference && parameter.type->kind != Kind::Record;
}

/// The Lua arguments of one call, converted for one signature.
struct Arguments {
  /// False when their number or one of their types does not fit.
  bool Read(lua_State* L, int first, std::span<const Parameter> parameters, Reader::Mode mode) {
    // Counts from `first`: a top of 3 with first at 2 means two arguments.
    if (lua_gettop(L) - first + 1 != static_cast<int>(parameters.size())) return false;
    const Reader reader(L, mode, &scratch);
    for (const Parameter& parameter : parameters) {
      // A null address means that the value does not fit. The list is then half filled, so each
      // attempt needs fresh Arguments.
      if (!addresses.emplace_back(reader.ReadArgument(first++, parameter))) return false;
    }
    return true;
  }

  // A deque, because growing at its end leaves earlier elements where they are, and addresses into
  // them must hold until the call.
  std::deque<Any> scratch;
  std::vector<void*> addresses;
};

/// Runs `invoke(room)` and pushes what it gives. A reference is taken to be into `self`, and to last as long.
int PushResults(lua_State* L, const engine::Signature& signature, void** arguments, const Tenure& self,
                const Action<void*>& invoke) {
  const int top = lua_gettop(L);
  const Parameter& result = signature.result;
  if (result.type->kind == Kind::Void) {
    invoke(nullptr);
  } else if (result.passing == Passing::Value) {
    // The call builds its result directly in the room that Any provides.
    PushTemporary(L, Any::Emplace(*result.type, invoke), self);
  } else {
    // For a reference the room is a pointer, which the call fills with the address of the object
    // referred to.
    void* referred = nullptr;
    invoke(&referred);
    PushInPlace(L, *result.type, referred, self);
  }
  for (const Parameter& parameter : signature.parameters) {
    // Read after the call, so the pushed value is the one that it left. A function that returns
    // bool and takes int&, float, int& gives three results: the bool, then the first and third
    // arguments.
    if (IsOutput(parameter)) Push(L, *parameter.type, *arguments);
    // Advances for parameters that are no output too, to keep address and parameter in step.
    ++arguments;
  }
  return lua_gettop(L) - top;
}

bool IsCallable(const Method& method) {
  const auto convertible = [](const Parameter& parameter) { return IsConvertible(parameter); };
  return method.calling && IsConvertible(method.calling->signature->result) &&
         std::ranges::all_of(method.Parameters(), convertible);
}

[[noreturn]] void ThrowNoMatch(lua_State* L, int first, const Class::Overloads& overloads) {
  std::vector<std::string> given, accepted;
  for (int index = first; index <= lua_gettop(L); ++index) given.push_back(NameOfValue(L, index));
  for (const Method* method : overloads.methods) {
    if (!IsCallable(*method)) continue;
    std::vector<std::string> names;
    // An instance method's own object is among the given values, so it is listed among the
    // accepted ones as well. A constructor has none.
    if (!method->Is(Method::kStatic) && method->name != "new") names.emplace_back(overloads.owner->Name());
    for (const Parameter& parameter : method->Parameters()) names.push_back(NameForScripts(*parameter.type));
    accepted.push_back(fmt::format("({})", fmt::join(names, ", ")));
  }
  const std::string name = fmt::format("{}.{}", overloads.owner->Name(), overloads.methods.front()->name);
  if (accepted.empty()) throw LuaError(name + " has a type that scripts cannot use");
  throw LuaError(fmt::format("{} takes {}, not ({})", name, fmt::join(accepted, " or "), fmt::join(given, ", ")));
}

/// Offers each callable overload to `attempt`, exactly and then leniently, until one gives a result count.
template <class Attempt>
int CallFirstMatch(lua_State* L, int first, const Class::Overloads& overloads, Attempt attempt) {
  // The exact pass covers all overloads first, so a later exact match beats an earlier one that
  // needs conversion. Within a pass the first match wins.
  for (const Reader::Mode mode : {Reader::Mode::Exact, Reader::Mode::Lenient}) {
    // A sole overload has no rival to be told from, so it is tried leniently at once.
    if (mode == Reader::Mode::Exact && overloads.methods.size() == 1) continue;
    for (const Method* method : overloads.methods) {
      // A count of 0 is still a match; an empty optional alone moves on to the next overload.
      if (const std::optional<int> results = IsCallable(*method) ? attempt(*method, mode) : std::nullopt)
        return *results;
    }
  }
  ThrowNoMatch(L, first, overloads);
}

int CallMethods(lua_State* L) {
  const auto& overloads = Upvalue<Class::Overloads>(L);
  return CallFirstMatch(L, 1, overloads, [&](const Method& method, Reader::Mode mode) -> std::optional<int> {
    const Proxy* proxy = method.Is(Method::kStatic) ? nullptr : ToProxy(L, 1);
    // Null when the first argument is no instance of the owner, which rules out this overload
    // rather than raising an error.
    void* self = proxy ? proxy->instance.As(*overloads.owner) : nullptr;
    if (!self && !method.Is(Method::kStatic)) return std::nullopt;

    Arguments arguments;
    // Entries point at arguments, so for the object this is the address of the pointer to it. It
    // must come before Read appends the rest.
    if (self) arguments.addresses.push_back(&self);
    if (!arguments.Read(L, self ? 2 : 1, method.Parameters(), mode)) return std::nullopt;
    // Taken after Read, because appending may move the vector's storage.
    void** addresses = arguments.addresses.data();
    return PushResults(L, *method.calling->signature, addresses, proxy ? proxy->tenure : Tenure(),
                       [&](void* room) { method.calling->invoke(method.code, addresses, room); });
  });
}

int CallCallback(lua_State* L) {
  const Any& callback = Upvalue<Any>(L);
  const engine::CallbackOps& ops = *callback.GetType()->callback;
  // As a Lua function would, a callback ignores surplus arguments and takes missing ones as nil.
  luaL_checkstack(L, static_cast<int>(ops.signature->parameters.size()), nullptr);
  lua_settop(L, static_cast<int>(ops.signature->parameters.size()));
  Arguments arguments;
  if (!IsConvertible(*ops.signature) || !arguments.Read(L, 1, ops.signature->parameters, Reader::Mode::Lenient)) {
    throw LuaError("The callback does not take these arguments");
  }
  void** addresses = arguments.addresses.data();
  return PushResults(L, *ops.signature, addresses, {},
                     [&](void* room) { ops.call(callback.Address(), addresses, room); });
}

/// Makes an instance by `construct(memory)`. The script owns it, until it hands an object over.
void PushMade(lua_State* L, const Class& type, const Action<void*>& construct) {
  if (!type.IsA(engine::ClassOf<engine::Object>())) return PushTemporary(L, Any::Emplace(*type.type, construct));
  const engine::Instance instance = type.New(construct);
  // Takes ownership before PushProxy runs, so that the object has an owner if the push fails.
  Owned<engine::Object> object(instance.As<engine::Object>());
  PushProxy(L, instance, {}, Identity::Kept).made = std::move(object);
}

/// Pushes an argument of a call into a script. What C++ passes by reference is lent for the call.
void PushArgument(lua_State* L, const Parameter& parameter, void* value, const Tenure& loan) {
  const Class* record = parameter.type->kind == Kind::Record ? parameter.type->GetClass() : nullptr;
  // A trivial record is copied unless passed by Reference; any other must also be passed by value
  // and be constructible. The script may keep such a copy, while the rest is bound to the loan.
  const bool canBeKept = record && parameter.passing != Passing::Reference && record->isCopyable &&
                         (record->isTrivial || (parameter.passing == Passing::Value && record->construct));
  canBeKept ? Push(L, *parameter.type, value) : PushInPlace(L, *parameter.type, value, loan);
}

}  // namespace

void PushMethods(lua_State* L, Class::Overloads overloads) {
  // The holder becomes the closure's upvalue, where CallMethods finds the overloads.
  PushHolder(L, std::move(overloads));
  lua_pushcclosure(L, Translated<CallMethods>, 1);
}

void PushConstructed(lua_State* L, const Class& type, int first) {
  if (lua_gettop(L) < first && type.makeShared) {
    const std::shared_ptr<void> owner = type.makeShared();
    // The proxy's tenure holds the shared owner, which keeps the instance alive after this
    // function returns.
    return void(PushProxy(L, {&type, owner.get()}, {.owner = owner}, Identity::Kept));
  }
  if (lua_gettop(L) < first && type.construct) return PushMade(L, type, type.construct);

  const Class::Overloads constructors = type.FindMethods("new");
  // Constructors found on another class would not build this type, so they are not used.
  if (constructors.owner != &type || constructors.methods.empty()) {
    if (!type.construct || !type.isCopyable) throw LuaError(fmt::format("Scripts cannot make this {}", type.Name()));
    PushMade(L, type, type.construct);
    // Without constructors, the argument at `first` is read into the default instance just pushed,
    // which is on top of the stack.
    return Reader(L, Reader::Mode::Lenient).Expect(first, *type.type, ToProxy(L, -1)->instance.address, type.Name());
  }
  CallFirstMatch(L, first, constructors, [&](const Method& constructor, Reader::Mode mode) -> std::optional<int> {
    // Its address takes the first place now, but its value is set once PushMade supplies the
    // storage. So an overload whose arguments do not fit constructs nothing.
    void* memory = nullptr;
    Arguments arguments{.addresses = {&memory}};
    if (!arguments.Read(L, first, constructor.Parameters(), mode)) return std::nullopt;
    PushMade(L, type, [&](void* room) {
      memory = room;
      constructor.calling->invoke(constructor.code, arguments.addresses.data(), nullptr);
    });
    return 1;
  });
}

void PushCallback(lua_State* L, const engine::Type& type, const void* callback) {
  if (!type.callback->isSet(callback)) return lua_pushnil(L);
  type.callback->assign(PushHolder(L, Any::Make(type)).Address(), callback);
  lua_pushcclosure(L, Translated<CallCallback>, 1);
}

void ScriptFunction::operator()(void** arguments, void* result) const {
  // The char's value is never used; its lifetime stands for that of the call, and ends the loans
  // with it.
  const auto call = std::make_shared<char>();
  const Tenure loan{.loan = call};
  const std::span<const Parameter> parameters = signature->parameters;
  Protected(function, [&](lua_State* L) {
    // The first argument is the address of a `void*`, hence the dereference. The object counts as
    // one of the parameters, so the count given to lua_call includes it.
    if (selfClass) PushProxy(L, {selfClass, *static_cast<void**>(arguments[0])}, loan, Identity::Ignored);
    for (std::size_t i = selfClass ? 1 : 0; i < parameters.size(); ++i)
      PushArgument(L, parameters[i], arguments[i], loan);
    lua_call(L, static_cast<int>(parameters.size()), LUA_MULTRET);

    // A result that the script leaves out, or gives as nil, keeps its default.
    int index = 0;
    const auto take = [&](const engine::Type& type, void* target) {
      // The index moves on even for nil, so a skipped result does not shift those after it.
      if (lua_isnoneornil(L, ++index)) return;
      Reader(L, Reader::Mode::Lenient).Expect(index, type, target, "Bad result of a script function");
    };
    luaL_checkstack(L, static_cast<int>(parameters.size()) + 1, nullptr);
    // Without a result to fill, the outputs start at index 1; otherwise the result takes 1 and the
    // first output 2.
    if (result) take(*signature->result.type, result);
    for (std::size_t i = 0; i < parameters.size(); ++i) {
      if (IsOutput(parameters[i])) take(*parameters[i].type, arguments[i]);
    }
  });
}

}  // namespace vorda::lua
