// The formula environment: named formulas, and the tables by which modifiers stack.
#include "battle/numeric/detail/zion_data.h"
#include "battle/record/core_events.h"
#include "battle/record/festra_core_env.h"
#include "core/formula/expression_parser.h"

namespace vorda::Zion {
namespace {

/// Outlasts a reload of the tables, and with it the battle's seed. A draw is recorded for a replay to make too, except
/// within a recorded operation, which makes its draws again when it is replayed.
struct BattleParser : ExpressionParser {
  BattleParser() {
    SetRandomDrawListener([] {
      const Handle<FestraCoreEnv> record = FestraCoreEnv::Current();
      if (record && !record->IsArbitraryRecording()) record->Record(CoreEventNextRandom::CreateEvent());
    });
  }
};

std::unique_ptr<ExpressionParser> MakeParser() { return std::make_unique<BattleParser>(); }

}  // namespace

std::unique_ptr<ExpressionParser> Parser = engine::FirstMade<Parser, &MakeParser>();
TextMap<ExpressionDelegateExplicit> parsedUserRule = engine::FirstValue<parsedUserRule>();
std::vector<TextMap<Limiter>> Limiters = engine::FirstValue<Limiters>();

namespace {

/// By name at each call, so that formulas parsed before a reload call the new rows.
Fix64 CallNamedFormula(const std::string& name, const ExpressionBuffer& arguments) {
  const auto formula = parsedUserRule.find(name);
  if (formula == parsedUserRule.end()) {
    throw std::out_of_range(fmt::format("the formula {} is no longer in its table", name));
  }
  return formula->second(arguments);
}

void LoadNamedFormulas() {
  const std::vector<std::string> parameters = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"};
  const CSVInfo& table = detail::Raw(formuladata);
  for (int row = 0; row < table.RowCount; ++row) {
    const std::string& name = table.Get<std::string>(row, "key");
    const Expression formula = CurrentParser().EvaluateExpression(table.Get<std::string>(row, "rule"));
    parsedUserRule[name] = formula.toExplicitDelegate(parameters);
    CurrentParser().AddNamedFunc(name, &CallNamedFormula);
  }
}

/// The first row that is out of sequence ends the list.
void LoadTiers() {
  ModifierAttr::parsedTiers.clear();
  ModifierAttr::lookupTable.clear();
  const CSVInfo& table = detail::Raw(mtdata);
  for (int row = 0; row < table.RowCount && table.GetIntData(row, "tier") == row; ++row) {
    const Expression formula = CurrentParser().EvaluateExpression(table.Get<std::string>(row, "prototype"));
    ModifierAttr::parsedTiers.push_back(formula.toExplicitDelegate({"target", "p"}));
  }
}

void AddEachRow(const std::shared_ptr<const CSVInfo>& raw, void (*add)(const CSVInfo& table, int row)) {
  const CSVInfo& table = detail::Raw(raw);
  for (int row = 0; row < table.RowCount; ++row) add(table, row);
}

void AddLimit(const CSVInfo& table, int row) {
  const int tier = table.GetIntData(row, "tier");
  if (tier < 0 || tier >= std::ssize(Limiters)) {
    throw TableError(fmt::format("{} names the unknown tier {}", table.name, tier));
  }
  const std::string& attr = table.Get<std::string>(row, "attr");
  const Limiter limiter(Fix64(table.GetUnsafeFix64Data(row, "lb")), Fix64(table.GetUnsafeFix64Data(row, "ub")));
  if (!Limiters[tier].try_emplace(attr, limiter).second) detail::FailOnDuplicate(table, attr);
}

void LoadLimits() {
  Limiters.assign(ModifierAttr::parsedTiers.size(), {});
  AddEachRow(aldata, &AddLimit);
}

}  // namespace

void InitExpressionEnv() {
  if (!Parser) Parser = MakeParser();
  parsedUserRule.clear();
  LoadNamedFormulas();
  LoadTiers();
  AddEachRow(madata, &ModifierAttr::Add);
  ModifierUnit::modifierDictionay.clear();
  AddEachRow(mdata, &ModifierUnit::AddFixedIterative);
  LoadLimits();
  detail::LoadRules();
}

ExpressionParser& CurrentParser() {
  if (!Parser) throw std::logic_error("the formula parser has been dropped");
  return *Parser;
}

Fix64 EvalWithContext(const ZionContext& ctx, const ExpressionValue& exprv, bool debugMode) {
  return exprv.Eval(ctx, debugMode);
}

}  // namespace vorda::Zion
