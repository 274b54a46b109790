#include <fmt/format.h>

#include <algorithm>

#include "engine/object/replacement.h"
#include "script/binding/detail/calls.h"
#include "script/binding/detail/classes.h"
#include "script/binding/detail/marshal.h"

namespace vorda {
namespace lua {
namespace {

using engine::Class;
using engine::Method;

std::string WhyNoSlot(const Method& method) {
  if (const std::string_view reason = engine::WhyNotReplaceable(method); !reason.empty()) return std::string(reason);
  std::vector<engine::Parameter> types(method.Parameters().begin(), method.Parameters().end());
  types.push_back(method.calling->signature->result);
  const auto bad = std::ranges::find_if_not(types, [](const auto& parameter) { return IsConvertible(parameter); });
  if (bad != types.end()) return fmt::format("it uses a type that does not convert ({})", NameForScripts(*bad->type));
  return types.back().type->kind == engine::Kind::Span ? "its result is a view of a list" : "";
}

/// hotfix(class, name, replacement): every overload that has a slot is replaced; nil restores them.
int Hotfix(lua_State* L) {
  const Class& type = ExpectClass(L, 1);
  const std::string_view name = ViewText(L, 2);
  lua_settop(L, 3);
  const auto replacement = Expect<LuaFunction>(L, 3);

  const Class::Overloads overloads = type.FindMethods(name);
  std::string reason = "there is no such method";
  if (!overloads.methods.empty() && overloads.owner != &type)
    reason = fmt::format("it is {}'s", overloads.owner->Name());
  bool hasSlot = false;
  for (const Method* method : overloads.methods) {
    if (overloads.owner != &type || method->Is(Method::kShortened)) continue;
    if (reason = WhyNoSlot(*method); !reason.empty()) continue;
    hasSlot = true;
    const ScriptFunction script{replacement, method->calling->signature, method->Is(Method::kStatic) ? nullptr : &type};
    engine::ReplaceMethod(*method, replacement ? engine::DynamicFunction(script) : nullptr);
    State::Of(L).replacedMethods.insert(method);
  }
  if (!hasSlot) throw LuaError(fmt::format("{}.{} has no hot-fix slot: {}", type.Name(), name, reason));
  return 0;
}

}  // namespace

void OpenHotfix(lua_State* L) { lua_register(L, "hotfix", Translated<Hotfix>); }

}  // namespace lua

SlotSurvey SurveyHotfixSlots() {
  SlotSurvey survey;
  for (const engine::Class* type : engine::AllClasses()) {
    if (!type->qualifiedName.starts_with("vorda::")) continue;
    for (const engine::Method* method : type->methods) {
      if (!method->entry) continue;
      ++survey.methodCount;
      std::string reason = lua::WhyNoSlot(*method);
      if (!reason.empty()) survey.withoutSlot.push_back({fmt::format("{}.{}", type->Name(), method->name), reason});
    }
  }
  return survey;
}

}  // namespace vorda
