// Damage formulas, evaluated by the formula language and, as the yardstick, by Lua.
#include <benchmark/benchmark.h>
#include <lauxlib.h>
#include <lua.h>
#include <lualib.h>

#include <memory>

#include "core/formula/expression_parser.h"
#include "core/math/mersenne_twister.h"
#include "support/allocation_counter.h"

namespace vorda {
namespace {

constexpr char kFormula[] = "clamp(atk*1.5 - def/4, 1, 9999) * flag(roll < crit, 2, 1)";

constexpr char kLuaFormula[] = R"(
  local function clamp(x, low, high) if x < low then return low elseif x > high then return high end return x end
  local function flag(condition, yes, no) if condition then return yes end return no end
  return function(atk, def, roll, crit) return clamp(atk*1.5 - def/4, 1, 9999) * flag(roll < crit, 2, 1) end)";

constexpr double kArguments[] = {412, 97, 0.3, 0.35};

/// A hit as the battle writes it: one formula calls another by name, and the critical roll draws a random number.
constexpr char kDamageRule[] = "clamp(p1*p2-p3, 1, 9999)";
constexpr char kHit[] = "dmg(atk, 1.5, def) * flag(rnd01(0) < crit, 2, 1)";

constexpr char kLuaHit[] = R"(
  local function clamp(x, low, high) if x < low then return low elseif x > high then return high end return x end
  local function flag(condition, yes, no) if condition then return yes end return no end
  local function dmg(p1, p2, p3) return clamp(p1*p2-p3, 1, 9999) end
  local random = math.random
  return function(atk, def, crit) return dmg(atk, 1.5, def) * flag(random() < crit, 2, 1) end)";

constexpr double kHitArguments[] = {412, 97, 0.35};

/// Calls the Lua function that `script` returns with `arguments`, once per iteration.
void RunInLua(benchmark::State& state, const char* script, std::span<const double> arguments) {
  const std::unique_ptr<lua_State, decltype(&lua_close)> owner(luaL_newstate(), lua_close);
  lua_State* lua = owner.get();
  luaL_openlibs(lua);
  if (luaL_dostring(lua, script)) return state.SkipWithError(lua_tostring(lua, -1));

  for (auto _ : state) {
    lua_pushvalue(lua, -1);
    for (const double argument : arguments) lua_pushnumber(lua, argument);
    lua_call(lua, static_cast<int>(arguments.size()), 1);
    benchmark::DoNotOptimize(lua_tonumber(lua, -1));
    lua_pop(lua, 1);
  }
}

std::vector<Fix64> ToFix64(std::span<const double> values) {
  std::vector<Fix64> numbers;
  for (const double value : values) numbers.push_back(Fix64::FromDouble(value));
  return numbers;
}

void FormulaEvaluation(benchmark::State& state) {
  const auto formula = ExpressionParser().EvaluateExpression(kFormula).ToDelegate({"atk", "def", "roll", "crit"});
  const std::vector<Fix64> arguments = ToFix64(kArguments);

  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(formula(arguments));
}
BENCHMARK(FormulaEvaluation);

void FormulaEvaluationInLua(benchmark::State& state) { RunInLua(state, kLuaFormula, kArguments); }
BENCHMARK(FormulaEvaluationInLua);

void FormulaCallingFormula(benchmark::State& state) {
  ExpressionParser parser;
  parser.LoadSeed(std::make_shared<MersenneTwister>(5489));
  const auto damage = parser.EvaluateExpression(kDamageRule).toExplicitDelegate({"p1", "p2", "p3"});
  parser.AddNamedFunc("dmg", [&](const std::string&, const ExpressionBuffer& arguments) { return damage(arguments); });
  const auto hit = parser.EvaluateExpression(kHit).ToDelegate({"atk", "def", "crit"});
  const std::vector<Fix64> arguments = ToFix64(kHitArguments);

  const AllocationCounter allocations(state);
  for (auto _ : state) benchmark::DoNotOptimize(hit(arguments));
}
BENCHMARK(FormulaCallingFormula);

void FormulaCallingFormulaInLua(benchmark::State& state) { RunInLua(state, kLuaHit, kHitArguments); }
BENCHMARK(FormulaCallingFormulaInLua);

}  // namespace
}  // namespace vorda
