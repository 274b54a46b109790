#pragma once

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/formula/expression.h"
#include "core/formula/formula_names.h"
#include "engine/object/action.h"

namespace vorda {

class MersenneTwister;

class ParseException : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

/// Turns the formula texts of the design tables into expressions. `docs/formulas.md` describes the language.
///
/// An expression keeps the functions that were registered when it was parsed, and may outlive its parser.
class ExpressionParser {
 public:
  using Constant = engine::Func<Fix64()>;
  using Function = ExpressionDelegateExplicit;
  using NamedFunction = NamedFunctionDelegate;

  /// Starts with the built-in functions and an unseeded generator.
  ExpressionParser();
  /// Its formulas' "rnd01" draws no more once it is gone: they throw std::logic_error.
  ~ExpressionParser();
  ExpressionParser(const ExpressionParser&) = delete;
  ExpressionParser& operator=(const ExpressionParser&) = delete;

  /// Makes "rnd01" draw from `generator`, in the expressions parsed so far as well.
  void LoadSeed(std::shared_ptr<MersenneTwister> generator);
  /// `listener` is called just before each draw of "rnd01": the battle records it, so that a replay keeps in step.
  void SetRandomDrawListener(Action<> listener);

  /// These replace an entry of the same name, and throw `ParseException` unless the name is all letters, digits and
  /// "_".
  void AddFunc(const std::string& name, Function function);
  void AddNamedFunc(const std::string& name, NamedFunction function);
  void AddConst(const std::string& name, Constant constant);
  void RemoveFunc(const std::string& name);
  void RemoveConst(const std::string& name);

  /// Parses `text`. Throws `ParseException`, or `std::overflow_error` for a numeral of 2^31 or more.
  Expression EvaluateExpression(std::string_view text) const;
  /// The value of `text` with every parameter zero.
  Fix64 Evaluate(std::string_view text) const;

  /// The steps of `EvaluateExpression`. `Parse` reads a piece of the formula being parsed, and throws `ParseException`
  /// when no formula is. `SubstitudeBracket` cuts the bracket that opens at `index` out into the bracket list.
  std::shared_ptr<const IValue> Parse(const std::string& text) const;
  std::string SubstitudeBracket(const std::string& text, int index) const;

  /// The tests of names and brackets that parsing uses.
  static bool IsLegalIdentifierChar(char32_t c);
  static bool IsLegalIdentifier(const std::string& name);
  bool ValidIdentifier(const std::string& text) const;
  /// The index of the `closing` character that closes the `opening` one at `start`; -1 when the text ends first.
  static int FindClosingBracket(const std::string& text, int start, char32_t opening, char32_t closing);

 private:
  struct RandomSource;

  void AddBuiltIns();
  UNREFLECTED formula::Names Names() const { return {m_Funcs, m_NamedFunc, m_Consts}; }

  /// The texts cut out of the brackets of the formula being parsed.
  mutable std::vector<std::string> m_BracketHeap;
  formula::NameTable m_Consts;
  formula::NameTable m_Funcs;
  formula::NameTable m_NamedFunc;
  /// The formula being parsed, while `EvaluateExpression` runs.
  mutable std::shared_ptr<Expression> m_Context;
  /// Where "rnd01" draws from, shared with its owner.
  std::shared_ptr<MersenneTwister> m_mtgen;
  /// What the formulas' "rnd01" keeps of this parser.
  std::shared_ptr<RandomSource> random;
};

}  // namespace vorda
