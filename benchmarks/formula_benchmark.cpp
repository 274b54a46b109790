// One damage formula, evaluated by the formula language and, as the yardstick, by Lua.
#include <benchmark/benchmark.h>
#include <lauxlib.h>
#include <lua.h>

#include <memory>

#include "core/formula/expression_parser.h"
#include "support/allocation_counter.h"

namespace vorda {
namespace {

constexpr char kFormula[] = "clamp(atk*1.5 - def/4, 1, 9999) * flag(roll < crit, 2, 1)";

constexpr char kLuaFormula[] = R"(
  local function clamp(x, low, high) if x < low then return low elseif x > high then return high end return x end
  local function flag(condition, yes, no) if condition then return yes end return no end
  return function(atk, def, roll, crit) return clamp(atk*1.5 - def/4, 1, 9999) * flag(roll < crit, 2, 1) end)";

constexpr double kArguments[] = {412, 97, 0.3, 0.35};

void FormulaEvaluation(benchmark::State& state) {
  const auto formula = ExpressionParser().EvaluateExpression(kFormula).ToDelegate({"atk", "def", "roll", "crit"});
  std::vector<Fix64> arguments;
  for (const double argument : kArguments) arguments.push_back(Fix64::FromDouble(argument));

  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(formula(arguments));
}
BENCHMARK(FormulaEvaluation);

void FormulaEvaluationInLua(benchmark::State& state) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
  lua_State* lua = owner.get();
  if (luaL_dostring(lua, kLuaFormula)) return state.SkipWithError(lua_tostring(lua, -1));

  for (auto _ : state) {
    lua_pushvalue(lua, -1);
    for (const double argument : kArguments) lua_pushnumber(lua, argument);
    lua_call(lua, std::size(kArguments), 1);
    benchmark::DoNotOptimize(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
  }
}
BENCHMARK(FormulaEvaluationInLua);

}  // namespace
}  // namespace vorda
