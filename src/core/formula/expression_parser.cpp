#include "core/formula/expression_parser.h"

#include "core/formula/expression_nodes.h"
#include "core/formula/formula_reader.h"
#include "core/math/mersenne_twister.h"

namespace vorda {

struct ExpressionParser::RandomSource {
  static constexpr int kSteps = 65536;

  // A formula can outlive the parser that read it, as one that a script keeps does.
  Fix64 Draw() {
    if (!parser) throw std::logic_error("rnd01 of a formula whose parser is gone");
    onDraw();
    return Fix64::FromLong(parser->m_mtgen->NextUInt32(kSteps)) / Fix64(kSteps);
  }

  const ExpressionParser* parser = nullptr;
  Action<> onDraw;
};

ExpressionParser::ExpressionParser()
    : m_mtgen(std::make_shared<MersenneTwister>()), random(std::make_shared<RandomSource>()) {
  random->parser = this;
  AddBuiltIns();
}

ExpressionParser::~ExpressionParser() { random->parser = nullptr; }

// The buffer of a call is new, so an argument that was not given reads as zero.
void ExpressionParser::AddBuiltIns() {
  using Arguments = const ExpressionBuffer&;
  using formula::IsTrue;
  AddConst("pi", [] { return Fix64::Pi; });
  AddFunc("sqrt", [](Arguments p) { return Fix64::Sqrt(p[0]); });
  AddFunc("abs", [](Arguments p) { return Fix64::Abs(p[0]); });
  AddFunc("floor", [](Arguments p) { return Fix64::Floor(p[0]); });
  AddFunc("ceiling", [](Arguments p) { return Fix64::Ceiling(p[0]); });
  AddFunc("round", [](Arguments p) { return Fix64::Round(p[0]); });
  AddFunc("min", [](Arguments p) { return Fix64::Min(p[0], p[1]); });
  AddFunc("max", [](Arguments p) { return Fix64::Max(p[0], p[1]); });
  AddFunc("rnd01", [random = random](Arguments) { return random->Draw(); });
  // Despite its name "not" does not negate, and the formulas are written for that.
  AddFunc("not", [](Arguments p) { return formula::FromTruth(IsTrue(p[0])); });
  AddFunc("flag", [](Arguments p) { return IsTrue(p[0]) ? p[1] : p[2]; });
  AddFunc("clamp", [](Arguments p) { return Fix64::Clamp(p[0], p[1], p[2]); });
  AddFunc("flag2", [](Arguments p) { return IsTrue(p[0]) ? p[0] : p[1]; });
}

void ExpressionParser::LoadSeed(std::shared_ptr<MersenneTwister> generator) { m_mtgen = std::move(generator); }

void ExpressionParser::SetRandomDrawListener(Action<> listener) { random->onDraw = std::move(listener); }

void ExpressionParser::AddFunc(const std::string& name, Function function) { m_Funcs.Add(name, std::move(function)); }

void ExpressionParser::AddNamedFunc(const std::string& name, NamedFunction function) {
  m_NamedFunc.AddNamed(name, std::move(function));
}

void ExpressionParser::AddConst(const std::string& name, Constant constant) {
  m_Consts.Add(name,
               [constant = std::move(constant)](const ExpressionBuffer&) { return formula::CallRegistered(constant); });
}

void ExpressionParser::RemoveFunc(const std::string& name) { m_Funcs.Remove(name); }

void ExpressionParser::RemoveConst(const std::string& name) { m_Consts.Remove(name); }

// The bracket list starts empty for each formula. Were the texts of a formula that failed kept in it, the next could
// name them with a placeholder written by hand, and be given their text.
Expression ExpressionParser::EvaluateExpression(std::string_view text) const {
  m_BracketHeap.clear();
  m_Context = std::make_shared<Expression>(nullptr, Expression::ParameterList());
  m_Context->SetExpressionTree(Parse(std::string(text)));
  const Expression expression = *std::exchange(m_Context, nullptr);
  m_BracketHeap.clear();
  return expression;
}

// A script may call it outside a parse, where there is no formula to add parameters to.
std::shared_ptr<const IValue> ExpressionParser::Parse(const std::string& text) const {
  if (!m_Context) throw ParseException("No formula is being parsed");
  return formula::ParseFormula(text, Names(), m_BracketHeap, m_Context->ParametersBeingRead());
}

std::string ExpressionParser::SubstitudeBracket(const std::string& text, int index) const {
  if (index < 0) throw ParseException("Bracket not closed!");
  return formula::SubstitudeBracket(text, static_cast<size_t>(index), m_BracketHeap);
}

Fix64 ExpressionParser::Evaluate(std::string_view text) const { return EvaluateExpression(text).Value(); }

bool ExpressionParser::IsLegalIdentifierChar(char32_t c) { return formula::IsLegalIdentifierChar(c); }

bool ExpressionParser::IsLegalIdentifier(const std::string& name) { return formula::IsLegalIdentifier(name); }

bool ExpressionParser::ValidIdentifier(const std::string& text) const {
  return formula::ValidIdentifier(text, Names());
}

int ExpressionParser::FindClosingBracket(const std::string& text, int start, char32_t opening, char32_t closing) {
  if (start < 0) return -1;
  const size_t found = formula::FindClosingBracket(text, static_cast<size_t>(start), opening, closing);
  return found == std::string::npos ? -1 : static_cast<int>(found);
}

}  // namespace vorda
