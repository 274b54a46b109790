/*
 * Tests the formula parser and the expressions it makes, first from C++ and then through scripts.
 * A text has its brackets cut out into numbered tokens, is split into a tree of operations, and
 * yields an expression whose named parameters are filled by callables or by hand. Expressions keep
 * the functions they were parsed with but draw random numbers from the generator the parser holds
 * at that moment. The script tests build damaged trees, buffers and registrations, where the rule
 * is that a script gets an error or a bounded result rather than a crash.
 */
#include <fmt/core.h>
#include <gmock/gmock.h>

#include "core/formula/expression_parser.h"
#include "core/math/mersenne_twister.h"
#include "engine/object/reflection.h"
#include "script/vorda_lua.h"
#include "support/fix64_printer.h"
#include "support/isolation.h"
#include "support/warnings.h"

namespace vorda {
namespace {

using testing::ElementsAre;
using testing::Optional;
using testing::StrEq;
using testing::ThrowsMessage;

constexpr char kUnexpectedEnd[] = "Reached unexpected end within the parsing tree";

// Each test gets a new parser, so functions, constants and seeds set in one do not reach another.
class Formula : public testing::Test {
 protected:
  ExpressionParser parser;
};

TEST_F(Formula, Values) {
  // Powers group from the right, so 2^3^2 is 2^9. The logical operators stop early, which is why 0
  // && 1/0 does not fault. A sum that exceeds the range stays at the upper limit: after adding 5,
  // taking away 1 leaves 2147483646 and a fraction.
  const std::pair<const char*, const char*> cases[] = {
      {"2+3*4", "14"},
      {"(2+3)*4", "20"},
      {"2^3^2", "512"},
      {"10-2-3", "5"},
      {"-2^2", "-4"},
      {"2*(-3)", "-6"},
      {"(-2)^3", "-8"},
      {"2^2.9", "4"},
      {"8/2/2", "2"},
      {"floor(6/3)", "1"},
      {"+.5 + 5.", "5.5"},
      {"1 < 2 > 0", "1"},
      {"3 > 2 > 1", "1"},
      {"1 == 1.0", "1"},
      {"(0.5)&&(1)", "1"},
      {"-1 || 0", "0"},
      {"0 && 1/0", "0"},
      {"1 || 1/0", "1"},
      {"max(1, 2, 3)", "2"},
      {"max(min(1,2), 3)", "3"},
      {"min(5)", "0"},
      {"abs 5", "5"},
      {"flag(0, 10, 20)", "20"},
      {"flag2(1, 2)", "1"},
      {"not(5)", "1"},
      {"not(-1)", "0"},
      {"clamp(5, 0, 3)", "3"},
      {"round(2.5) + ceiling(0.1) + sqrt(9)", "6"},
      {"floor(pi)", "3"},
      {"unknown(3)", "3"},
      {"1,2", "1"},
      {",", "0"},
      {"floor(2147483647 + 5 + (-1))", "2147483646"},
  };
  for (const auto& [text, value] : cases) EXPECT_EQ(parser.Evaluate(text).ToString(), value) << text;
  // Division multiplies by the reciprocal. A third is 1431655765 in raw units, and six times that
  // is 8589934590, two units short of 2; hence floor(6/3) is 1 in the table.
  EXPECT_EQ(parser.Evaluate("6/3").RawValue(), 8589934590);
}

TEST_F(Formula, MalformedTextsFailAndLeaveTheParserUsable) {
  // Texts like &7; look like the tokens that replace brackets. They must be refused when written
  // by hand: in (&0;) the piece stored under number 0 would be &0; itself, and resolving it would
  // not end.
  const std::pair<const char*, std::string> cases[] = {
      {"f()", "Bracket not closed!"},
      {"(1", "Bracket not closed!"},
      {"a++b", "\"+\"表达式不完整"},
      {"a-+b", "\"-\"表达式不完整"},
      {"&7;", "Can't parse substitude token"},
      {"(&0;)", "Can't parse substitude token"},
      {"(7) * & 0;", "Can't parse substitude token"},
      {"a>=b", kUnexpectedEnd},
      {"2*-3", kUnexpectedEnd},
      {"rnd01", kUnexpectedEnd},
      {"1e3", kUnexpectedEnd},
      {"_x", kUnexpectedEnd},
      {"a b", kUnexpectedEnd},
  };
  for (const auto& row : cases) {
    // Only texts that fit no form are logged as well as thrown, so the error is announced for
    // these rows alone.
    if (row.second == kUnexpectedEnd) test::ExpectError("");
    EXPECT_THAT([&] { parser.Evaluate(row.first); }, ThrowsMessage<ParseException>(StrEq(row.second))) << row.first;
  }
  EXPECT_THROW(parser.EvaluateExpression("2147483648"), std::overflow_error);

  const test::WarningLog log(engine::LogLevel::Error);
  test::ExpectError("");
  EXPECT_THROW(parser.Evaluate("1 + a b"), ParseException);
  EXPECT_THAT(log.messages, ElementsAre("a b")) << "the piece that fits no form, as it stands";
  // The bracket list of the failed formula must not disturb the next one.
  EXPECT_EQ(parser.Evaluate("(1)+(2)"), Fix64(3));
}

// A damaged table could hold such a text; read level by level, it would run the reader out of stack.
TEST_F(Formula, TextsNestedTooDeeplyFailInsteadOfCrashing) {
  const auto nested = [](int depth) { return std::string(depth, '(') + "2" + std::string(depth, ')'); };
  // 300 levels still parse, which keeps the depth limit from being set too low.
  EXPECT_EQ(parser.Evaluate(nested(300)), Fix64(2));
  std::string chain = "2";
  // A chain of powers nests without a single bracket, because each exponent is read as the rest of
  // the text, so a limit on brackets alone would miss it.
  for (int i = 0; i < 100000; ++i) chain += "^1";
  for (const std::string& text : {nested(100000), chain}) {
    EXPECT_THAT([&] { parser.Evaluate(text); }, ThrowsMessage<ParseException>(StrEq("Formula nested too deeply")));
  }
}

TEST_F(Formula, ArithmeticFaultsReachTheReaderOfTheValue) {
  // Parsing succeeds because nothing is calculated yet. x starts at zero, so the division fails
  // when the value is read.
  const Expression reciprocal = parser.EvaluateExpression("1/x");
  EXPECT_THROW(reciprocal.Value(), DivideByZeroError);
  EXPECT_THROW(parser.Evaluate("sqrt(-1)"), std::out_of_range);
  EXPECT_THAT([&] { parser.Evaluate("2^0.5"); },
              ThrowsMessage<std::out_of_range>(StrEq("Power Index less than 1 is NOT supported. 0.5")));

  // The leading 0 and 32 ones make 33 arguments, one more than a buffer holds.
  std::string call = "max(0";
  for (int i = 0; i < 32; ++i) call += ",1";
  EXPECT_THAT([&] { parser.Evaluate(call + ")"); },
              ThrowsMessage<std::out_of_range>(StrEq("ExpressionBuffer Size is limited 0 ~ 32.")));
}

TEST_F(Formula, NamesBecomeSharedParameters) {
  const Expression expression = parser.EvaluateExpression("maxhp + x.y + §x + Pi + a!=b + min伤害 + maxhp");
  std::vector<std::string> names;
  for (const auto& parameter : expression.Parameters()) names.push_back(parameter->Name);
  // A name used twice gives one parameter, listed where it first appears. Names are
  // case-sensitive, so Pi is a parameter though pi is a constant, and a!=b is a single name since
  // no such operator splits it.
  EXPECT_THAT(names, ElementsAre("maxhp", "x.y", "§x", "Pi", "a!=b", "min伤害"));
  expression.FindParameter("maxhp")->SetValue(Fix64(2));
  // maxhp counts twice, 2 + 2, and the parameters that were not set add zero.
  EXPECT_EQ(expression.Value(), Fix64(4));

  // The text shows the tree: subtraction is adding a negation, division is multiplying by a
  // reciprocal, and parameters carry their current value in square brackets.
  EXPECT_EQ(parser.EvaluateExpression("a-max(pi,2)/b^2").ToString(),
            "( a[0] + ( -( max( pi, 2 ) * ( 1/( b[0]^2 ) ) ) ) )");
  EXPECT_EQ(parser.EvaluateExpression("max(,)").ToString(), "max(  )") << "an empty argument list is not a constant";
}

TEST_F(Formula, PositionalCallsKeepParametersThatGetNoArgument) {
  const auto call = parser.EvaluateExpression("p1*10 + p2").toExplicitDelegate({"p1", "unused", "p2"});
  // The unused name keeps its place, so 9 is passed over and p2 gets the third value: 1 * 10 + 2.
  EXPECT_EQ(call({Fix64(1), Fix64(9), Fix64(2)}), Fix64(12));
  // Missing arguments leave parameters as the last call set them. p2 is still 2, so the result is
  // 3 * 10 + 2.
  EXPECT_EQ(call({Fix64(3)}), Fix64(32));

  const auto list = parser.EvaluateExpression("(x, x+1)").ToExplicitMultiResultDelegate({"x"});
  EXPECT_THAT(list({Fix64(4)}), Optional(ElementsAre(Fix64(4), Fix64(5))));
  EXPECT_EQ(parser.EvaluateExpression("x+1").MultiValue(), std::nullopt) << "only a list has its values apart";

  const Expression pair = parser.EvaluateExpression("(a, a+b)");
  // Arguments go to slots by position, and a null slot drops its argument. In the first call b
  // gets 1, 8 is discarded and a gets 2.
  const std::vector<Parameter*> slots{pair.FindParameter("b"), nullptr, pair.FindParameter("a")};
  // Asked for a single value, a list gives its first element, here a.
  EXPECT_EQ(pair.Invoke(std::vector{Fix64(1), Fix64(8), Fix64(2)}, slots), Fix64(2));
  EXPECT_EQ(pair.InvokeExplicit({Fix64(5)}, slots), Fix64(2)) << "a keeps its value";
  // No arguments arrive, so a is 2 and b is still 5 from the line before.
  EXPECT_THAT(pair.InvokeMultiResult(std::vector<Fix64>{}, slots), Optional(ElementsAre(Fix64(2), Fix64(7))));
  EXPECT_THAT(pair.InvokeMultiResultExplicit({Fix64(0), Fix64(0), Fix64(3)}, slots),
              Optional(ElementsAre(Fix64(3), Fix64(3))));
}

TEST_F(Formula, ANewTreeReachesTheCallablesMadeBefore) {
  Expression expression = parser.EvaluateExpression("p1 + 1");
  const auto call = expression.toExplicitDelegate({"p1"});
  const auto seven = std::make_shared<Parameter>("k");
  seven->SetValue(Fix64(7));
  // The callable made above shares the expression's state, so it follows the new tree, where its
  // argument no longer matters.
  expression.SetExpressionTree(seven);
  EXPECT_EQ(expression.Value(), Fix64(7));
  EXPECT_EQ(expression.ToString(), "k[7]");
  EXPECT_EQ(call({Fix64(1)}), Fix64(7));
}

TEST_F(Formula, AnExpressionKeepsTheFunctionsItWasParsedWith) {
  const Expression before = parser.EvaluateExpression("abs(-1)");
  parser.AddFunc("abs", [](const ExpressionBuffer&) { return Fix64(7); });
  // The function was bound while parsing, so replacing it affects only formulas parsed afterwards.
  EXPECT_EQ(before.Value(), Fix64(1));
  EXPECT_EQ(parser.Evaluate("abs(-1)"), Fix64(7));
  parser.RemoveFunc("abs");
  // Without the function, the bracket's own value comes through, and the sign is no longer
  // removed.
  EXPECT_EQ(parser.Evaluate("abs(-1)"), Fix64(-1));

  parser.AddConst("倍率_2", [] { return Fix64(2); });
  EXPECT_EQ(parser.Evaluate("倍率_2"), Fix64(2));
  EXPECT_THROW(parser.AddConst("a-b", [] { return Fix64(); }), ParseException);
}

// A name is made of letters and decimal digits of any script, by their general categories, and underscores.
TEST_F(Formula, ARegisteredNameHoldsOnlyLettersDigitsAndUnderscores) {
  for (const char* legal : {"", "ǅ_1", "ʰp", "ªb", "x١٢"}) {
    EXPECT_NO_THROW(parser.AddConst(legal, [] { return Fix64(); })) << legal;
  }
  // Letter numbers, marks that combine with a letter, symbols.
  for (const char* illegal : {"Ⅻ", "x〇", "กั", "कः", "a²", "★"}) {
    EXPECT_THAT([&] { parser.AddConst(illegal, [] { return Fix64(); }); },
                ThrowsMessage<ParseException>(StrEq("none legal identifier.")))
        << illegal;
  }
}

TEST_F(Formula, OperandsAreReadLeftToRightButTheExponentFirst) {
  std::string order;
  parser.AddNamedFunc("see", [&](const std::string&, const ExpressionBuffer& arguments) {
    // Each call notes its argument, and the arguments are numbered in the expected order of
    // evaluation. The exponent has 1 and the base 2, so the exponent must come first.
    order += arguments[0].ToString();
    return Fix64::One;
  });
  parser.Evaluate("see(2)^see(1) + max(see(3), see(4)) * see(5) == see(6) > see(7)");
  EXPECT_EQ(order, "1234567");
}

TEST_F(Formula, ASeededBattleFormulaIsReproducibleAndAnnouncesEachDraw) {
  const auto damage = parser.EvaluateExpression("clamp(p1*p2-p3, 1, 9999)").toExplicitDelegate({"p1", "p2", "p3"});
  // The function holds damage by reference, so damage must outlive the formulas that call dmg.
  parser.AddNamedFunc("dmg", [&](const std::string&, const ExpressionBuffer& arguments) { return damage(arguments); });
  const auto hit = parser.EvaluateExpression("dmg(atk, 1.5, def) * flag(rnd01(0) < crit, 2, 1)")
                       .toExplicitDelegate({"atk", "def", "crit"});
  int draws = 0;
  parser.SetRandomDrawListener([&] { ++draws; });
  // The generator is loaded after the formula was parsed; the draw looks it up when the value is
  // read.
  parser.LoadSeed(std::make_shared<MersenneTwister>(5489));

  // The damage is 100 * 1.5 - 30 = 120, within the clamp. A draw below the 0.5 chance doubles it.
  const ExpressionBuffer attacker{Fix64(100), Fix64(30), Fix64::Parse("0.5")};
  EXPECT_EQ(hit(attacker), Fix64(120));  // The seed's first draw is 0.81,
  EXPECT_EQ(hit(attacker), Fix64(240));  // its second 0.14.
  EXPECT_EQ(draws, 2);
  // The result takes the upper 16 bits of the generator's 32-bit output as the fraction, so it
  // stays below 1.
  EXPECT_EQ(parser.Evaluate("rnd01(0)").RawValue(), 3890346734 & 0xFFFF0000);
}

TEST_F(Formula, RandomDrawsComeFromTheGeneratorTheParserHoldsWhichAScriptCanReplace) {
  const auto field = engine::ClassOf<ExpressionParser>().FindField("m_mtgen");
  ASSERT_NE(field, nullptr);
  // This reference reaches the parser's own member, so assigning to it below replaces the
  // generator without LoadSeed, as a script could.
  auto& held = *static_cast<std::shared_ptr<MersenneTwister>*>(field->field->AddressIn(&parser));
  Expression draw = parser.EvaluateExpression("rnd01(0)");
  const auto battle = std::make_shared<MersenneTwister>(5489);
  parser.LoadSeed(battle);
  EXPECT_EQ(held, battle) << "shared with its owner, not copied";
  held = std::make_shared<MersenneTwister>(5489);
  EXPECT_EQ(draw.Value().RawValue(), 3499211612 & 0xFFFF0000) << "the seed's first output, drawn from the new one";
  // Getting the seed's first output here shows that the draw above left this generator untouched.
  EXPECT_EQ(battle->NextUInt32(), 3499211612u) << "the battle's generator was not drawn from";

  // The parser is a temporary that was given no generator and is gone before the value is read;
  // the draw must throw instead of reaching into it.
  Expression orphan = ExpressionParser().EvaluateExpression("rnd01(0)");
  EXPECT_THROW(orphan.Value(), std::logic_error);
}

TEST(ExpressionMembers, ScriptsCompileFormulasToCallablesAndRegisterNamedFunctionsAndConstants) {
  const std::vector<Any> results = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    parser:AddConst("ten", function() return vorda.Fix64(10) end)
    local called
    parser:AddNamedFunc("twice", function(name, arguments)
      called = name
      return arguments:ElementAtOrDefault(0) * 2
    end)
    parser:AddFunc("half", function(arguments) return arguments:ElementAtOrDefault(0) / 2 end)
    local sum = parser:EvaluateExpression("twice(x) + half(y) + ten")
    local list = parser:EvaluateExpression("(x, x + y)")
    local buffer = vorda.ExpressionBuffer(2)
    buffer:Set(0, vorda.Fix64(6))
    buffer:Set(1, vorda.Fix64(8))
    local multi = list:ToMultiResultDelegate({"x", "y"})({vorda.Fix64(1), vorda.Fix64(2)})
    local explicit = list:ToExplicitMultiResultDelegate({"y", "x"})(buffer)
    return sum:ToDelegate({"x", "y"})({vorda.Fix64(3), vorda.Fix64(4)}), called,
           sum:toExplicitDelegate({"y", "x"})(buffer), multi[1], multi[2], explicit[1], explicit[2])lua");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0].As<Fix64>(), Fix64(18)) << "3 * 2 + 4 / 2 + 10";
  EXPECT_EQ(results[1].As<std::string>(), "twice");
  EXPECT_EQ(results[2].As<Fix64>(), Fix64(29)) << "8 * 2 + 6 / 2 + 10: x comes from the second slot";
  EXPECT_EQ(results[3].As<Fix64>(), Fix64(1));
  EXPECT_EQ(results[4].As<Fix64>(), Fix64(3));
  // The explicit callable lists y first, so 6 goes to y and 8 to x, giving the list (8, 8 + 6).
  EXPECT_EQ(results[5].As<Fix64>(), Fix64(8));
  EXPECT_EQ(results[6].As<Fix64>(), Fix64(14));
}

TEST(ExpressionMembers, AFormulaCallingWhatAScriptRegisteredAsNothingFailsRatherThanGiveZero) {
  const std::pair<const char*, const char*> cases[] = {
      {"parser:AddConst('none', nil)", "none + 1"},
      {"parser:AddFunc('none', nil)", "none(1) + 1"},
      {"parser:AddNamedFunc('none', nil)", "none(1) + 1"},
  };
  for (const auto& [registration, formula] : cases) {
    // Registration and evaluation run as one script. The + 1 in each formula would turn a silent
    // zero into a plausible 1, so only an error passes.
    const std::string script =
        fmt::format("local parser = vorda.ExpressionParser()\n{}\nreturn parser:Evaluate('{}')", registration, formula);
    EXPECT_THROW(VordaLua::DoString(script), LuaError) << registration;
  }
}

TEST(ExpressionMembers, ScriptsTestNamesAndBracketsAsTheParserDoes) {
  const std::vector<Any> results = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    parser:AddConst("ten", function() return vorda.Fix64(10) end)
    parser:AddNamedFunc("row", function() return vorda.Fix64(1) end)
    local valid = {}
    for _, name in ipairs({"abs", "ten", "row", " hp ", "x.y", "Pi", "_x", "2x", "a b", ""}) do
      valid[#valid + 1] = tostring(parser:ValidIdentifier(name))
    end
    local Parser = vorda.ExpressionParser
    return table.concat(valid, ","), Parser.IsLegalIdentifier("a_1"), Parser.IsLegalIdentifier("a-b"),
           Parser.IsLegalIdentifierChar(95), Parser.IsLegalIdentifierChar(45),
           Parser.FindClosingBracket("max(a, (b))", 3, 40, 41), Parser.FindClosingBracket("(1", 0, 40, 41),
           Parser.FindClosingBracket("[x[y]]", 2, 91, 93))lua");
  ASSERT_EQ(results.size(), 8u);
  EXPECT_EQ(results[0].As<std::string>(), "false,false,true,true,true,true,false,false,false,false")
      << "constants and functions are no parameters; named functions are not asked";
  EXPECT_TRUE(results[1].Get<bool>());
  EXPECT_FALSE(results[2].Get<bool>());
  // Characters are passed as codes: 95 is the underscore and 45 the minus sign.
  EXPECT_TRUE(results[3].Get<bool>());
  EXPECT_FALSE(results[4].Get<bool>());
  // Positions count from zero, even for scripts. The search starts at the opening bracket at index
  // 3 and passes over the inner pair to reach index 10.
  EXPECT_EQ(results[5].As<int>(), 10);
  EXPECT_EQ(results[6].As<int>(), -1);
  // The bracket characters are parameters too. Starting at the inner one, at index 2, the match is
  // its own partner and not the outer one.
  EXPECT_EQ(results[7].As<int>(), 4);
}

// A script builds nodes itself: one without an operand, a tree that holds itself, or one deeper than the stack can
// follow fails as the script's error, where reading it would crash.
TEST(ExpressionMembers, ATreeThatAScriptBuiltWithoutAnOperandOrTooDeepFailsRatherThanCrash) {
  const char* const cases[] = {
      "return vorda.OperationNegate(nil):Value()",
      "return vorda.OperationPower(vorda.Number(2), nil):ToString()",
      "return vorda.OperationEqual(nil, vorda.Number(1)):Value()",
      "local node = vorda.OperationNegate(vorda.Number(1)); node.m_Value = nil; return node:Value()",
      "return vorda.Expression(nil, {}):Value()",
      "return vorda.Expression(nil, {}):ExpressionTree():ToString()",
      // Each cycle is broken again after the read, so that it leaves nothing behind.
      "local node = vorda.OperationNegate(vorda.Number(1)); node.m_Value = node\n"
      "local ok, failure = pcall(node.Value, node); node.m_Value = nil; if not ok then error(failure) end",
      "local formula = vorda.Expression(vorda.Number(1), {}); formula:SetExpressionTree(formula)\n"
      "local ok, failure = pcall(formula.ToString, formula); formula:SetExpressionTree(nil)\n"
      "if not ok then error(failure) end",
      "local node = vorda.Number(1); for i = 1, 30000 do node = vorda.OperationSum({node}) end; return node:Value()",
  };
  for (const char* script : cases) EXPECT_THROW(VordaLua::DoString(script), LuaError) << script;

  // 1500 levels must still work both for reading the value and for writing the text. The text's
  // length is returned only so that ToString runs as well.
  const std::vector<Any> deep = VordaLua::DoString(
      "local node = vorda.Number(1); for i = 1, 1500 do node = vorda.OperationNegate(node) end\n"
      "return tostring(node:Value()), #node:ToString()");
  ASSERT_EQ(deep.size(), 2u);
  EXPECT_EQ(deep[0].As<std::string>(), "1") << "an even count of negations";

  // Far deeper than the stack can follow, and freed all the same.
  VordaLua::DoString(
      "local node = vorda.Number(1); for i = 1, 1000000 do node = vorda.OperationNegate(node) end\n"
      "node = nil; collectgarbage(); collectgarbage()");
}

// Outside a parse there is no formula for `Parse` to add parameters to.
TEST(ExpressionMembers, ScriptsCutBracketsIntoTheParsersListWhichEachFormulaStartsAfresh) {
  const std::vector<Any> results = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    local first = parser:SubstitudeBracket("max(a, (b))", 3)
    local second = parser:SubstitudeBracket("(1)+(2)", 4)
    local heap = parser.m_BracketHeap
    local parsed = pcall(function() return parser:Parse("1") end)
    local value = parser:Evaluate("max(1, (2)) + 1")
    return first, second, table.concat(heap, ";"), #heap, parsed, #parser.m_BracketHeap, tostring(value))lua");
  ASSERT_EQ(results.size(), 7u);
  EXPECT_EQ(results[0].As<std::string>(), "max&0;");
  EXPECT_EQ(results[1].As<std::string>(), "(1)+&1;");
  // The pieces are stored without their outer brackets, and the inner (b) stays uncut until its
  // own piece is read. The token's number is the index in this list, so the second piece became
  // &1;.
  EXPECT_EQ(results[2].As<std::string>(), "a, (b);2");
  EXPECT_EQ(results[3].Get<std::int64_t>(), 2);
  EXPECT_FALSE(results[4].Get<bool>());
  EXPECT_EQ(results[5].Get<std::int64_t>(), 0) << "emptied when the formula is read";
  EXPECT_EQ(results[6].As<std::string>(), "3");
}

// A script can write a buffer's length, though a call never makes one outside its slots.
TEST(ExpressionMembers, AParserKeepsItsConstantsFunctionsAndNamedFunctionsInThatOrder) {
  std::vector<std::string_view> names;
  for (const auto& member : engine::ClassOf<ExpressionParser>().fields) names.push_back(member.field->name);
  EXPECT_THAT(names, testing::IsSupersetOf({"m_BracketHeap", "m_Consts", "m_Funcs", "m_NamedFunc", "m_Context"}));
  // A missing name would give the position past the last field, so the check above that the names
  // exist has to hold for the comparisons to mean anything.
  const auto at = [&](std::string_view name) { return std::ranges::find(names, name) - names.begin(); };
  EXPECT_LT(at("m_BracketHeap"), at("m_Consts"));
  EXPECT_LT(at("m_Consts"), at("m_Funcs"));
  EXPECT_LT(at("m_Funcs"), at("m_NamedFunc"));
  EXPECT_LT(at("m_NamedFunc"), at("m_Context"));
}

TEST(ExpressionMembers, ABufferWhoseLengthAScriptWroteOutOfRangeWalksOnlyItsSlots) {
  const std::vector<Any> texts = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    local call = parser:EvaluateExpression("x + 1"):toExplicitDelegate({"x"})
    local texts = {}
    for _, length in ipairs({100000, -100000}) do
      local buffer = vorda.ExpressionBuffer(1)
      buffer:Set(0, vorda.Fix64(4))
      buffer._Length = length
      texts[#texts + 1] = #buffer:ToString()
      texts[#texts + 1] = tostring(call(buffer))
    end
    return table.unpack(texts))lua");
  ASSERT_EQ(texts.size(), 4u);
  // The text has two braces, then "4," and 31 times "0,", so the walk ends after 32 slots whatever
  // length was written.
  EXPECT_EQ(texts[0].Get<std::int64_t>(), 2 + 2 + 31 * 2) << "the four and 31 zeros";
  EXPECT_EQ(texts[1].As<std::string>(), "5");
  EXPECT_EQ(texts[2].Get<std::int64_t>(), 2);
  // A negative length passes no argument, so x is still 4 from the first round and the result is
  // again 5.
  EXPECT_EQ(texts[3].As<std::string>(), "5") << "x keeps its value";
}

// A function of the formula may give the formula a new tree while the old one is being evaluated.
TEST(ExpressionMembers, AFormulaGivenANewTreeByItsOwnFunctionFinishesTheOldOne) {
  const std::vector<Any> values = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    local formula
    parser:AddFunc("swap", function()
      formula:SetExpressionTree(parser:EvaluateExpression("7"):ExpressionTree())
      collectgarbage()
      return vorda.Fix64(3)
    end)
    formula = parser:EvaluateExpression("swap(0) + swap(0) * 2")
    return tostring(formula:Value()), tostring(formula:Value()))lua");
  ASSERT_EQ(values.size(), 2u);
  // The first swap already replaces the tree, and collecting garbage then would free the old one
  // if the evaluation did not hold it. It finishes as 3 + 3 * 2, and only the second reading sees
  // 7.
  EXPECT_EQ(values[0].As<std::string>(), "9");
  EXPECT_EQ(values[1].As<std::string>(), "7");
}

// A parameter found by a script outlives the formula that the script let go.
TEST(ExpressionMembers, AParameterFoundByAScriptKeepsItsFormula) {
  // The thousand further formulas are there to reuse any memory that the first one gave back, so a
  // parameter left dangling would show a wrong name or value.
  const std::vector<Any> seen = VordaLua::DoString(R"lua(
    local parser = vorda.ExpressionParser()
    local parameter = parser:EvaluateExpression("1 + x"):FindParameter("x")
    collectgarbage()
    local others = {}
    for i = 1, 1000 do others[i] = parser:EvaluateExpression("other" .. i) end
    parameter:SetValue(vorda.Fix64(2))
    return parameter.Name, tostring(parameter:Value()))lua");
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].As<std::string>(), "x");
  EXPECT_EQ(seen[1].As<std::string>(), "2");
}

}  // namespace
}  // namespace vorda
