// The formula environment: named formulas, and the tables by which modifiers stack.
#include "battle/numeric/detail/zion_data.h"
#include "battle/record/core_events.h"
#include "battle/record/festra_core_env.h"
#include "core/formula/expression_parser.h"

namespace vorda::Zion {
namespace {

using detail::Data;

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

/// By name at each call, so that formulas parsed before a reload call the new rows.
Fix64 CallNamedFormula(const std::string& name, const ExpressionBuffer& arguments) {
  const ExpressionDelegateExplicit* formula = Data().parsedUserRule.Find(name);
  if (!formula) throw std::out_of_range(fmt::format("the formula {} is no longer in its table", name));
  return (*formula)(arguments);
}

void LoadNamedFormulas() {
  const std::vector<std::string> parameters = {"p1", "p2", "p3", "p4", "p5", "p6", "p7", "p8", "p9", "p10"};
  const CSVInfo& table = detail::Raw(formuladata);
  for (int row = 0; row < table.RowCount; ++row) {
    const std::string& name = table.Get<std::string>(row, "key");
    const Expression formula = Parser().EvaluateExpression(table.Get<std::string>(row, "rule"));
    Data().parsedUserRule.GetOrCreate(name) = formula.toExplicitDelegate(parameters);
    Parser().AddNamedFunc(name, &CallNamedFormula);
  }
}

/// The first row that is out of sequence ends the list.
void LoadTiers() {
  const CSVInfo& table = detail::Raw(mtdata);
  for (int row = 0; row < table.RowCount && table.GetIntData(row, "tier") == row; ++row) {
    const Expression formula = Parser().EvaluateExpression(table.Get<std::string>(row, "prototype"));
    Data().parsedTiers.push_back({.formula = formula.toExplicitDelegate({"target", "p"})});
  }
}

void AddEachRow(const std::shared_ptr<const CSVInfo>& raw, void (*add)(const CSVInfo& table, int row)) {
  const CSVInfo& table = detail::Raw(raw);
  for (int row = 0; row < table.RowCount; ++row) add(table, row);
}

void AddLimit(const CSVInfo& table, int row) {
  const int tier = table.GetIntData(row, "tier");
  if (tier < 0 || tier >= std::ssize(Data().parsedTiers)) {
    throw TableError(fmt::format("{} names the unknown tier {}", table.name, tier));
  }
  const std::string& attr = table.Get<std::string>(row, "attr");
  const Limiter limiter(Fix64(table.GetUnsafeFix64Data(row, "lb")), Fix64(table.GetUnsafeFix64Data(row, "ub")));
  if (!Data().parsedTiers[tier].limiters.Add(attr, limiter)) detail::FailOnDuplicate(table, attr);
}

}  // namespace

void InitExpressionEnv() {
  Data().parsedUserRule.Clear();
  Data().parsedTiers.clear();
  Data().lookupTable.clear();
  Data().modifierDictionay.Clear();
  LoadNamedFormulas();
  LoadTiers();
  AddEachRow(madata, &ModifierAttr::Add);
  AddEachRow(mdata, &ModifierUnit::AddFixedIterative);
  AddEachRow(aldata, &AddLimit);
  detail::LoadRules();
}

ExpressionParser& Parser() { return engine::Global<BattleParser>(); }

Fix64 EvalWithContext(const ZionContext& ctx, const ExpressionValue& exprv, bool debugMode) {
  return exprv.Eval(ctx, debugMode);
}

}  // namespace vorda::Zion
