#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/formula/expression_buffer.h"
#include "engine/object/action.h"
#include "engine/object/marks.h"

namespace vorda {

/// A node of a parsed formula.
class IValue {
 public:
  virtual ~IValue() = default;
  virtual std::string ToString() const = 0;
  virtual Fix64 Value() const = 0;
};

namespace formula {

/// A numeral of a formula, or the value of a parameter.
class Number : public IValue {
 public:
  explicit Number(Fix64 value) : m_Value(value) {}
  std::string ToString() const override;
  Fix64 Value() const override { return m_Value; }
  void SetValue(Fix64 value) { m_Value = value; }

 private:
  Fix64 m_Value;
};

}  // namespace formula

/// A variable of a formula. It starts at zero and keeps its value from one evaluation to the next.
class Parameter final : public formula::Number {
 public:
  explicit Parameter(std::string name);
  std::string ToString() const override;

  /// Set when it is made.
  std::string Name;
};

using ExpressionDelegate = engine::Func<Fix64(std::span<const Fix64>)>;
using ExpressionDelegateExplicit = engine::Func<Fix64(const ExpressionBuffer&)>;
using MultiResultDelegate = engine::Func<std::optional<std::vector<Fix64>>(std::span<const Fix64>)>;
using MultiResultDelegateExplicit = engine::Func<std::optional<std::vector<Fix64>>(const ExpressionBuffer&)>;

/// Is told the name it was called by, so one callable can serve a whole table of formulas.
using NamedFunctionDelegate = engine::Func<Fix64(const std::string& name, const ExpressionBuffer& arguments)>;

/// A parsed formula: set its parameters, then read `Value()`. Copies share the tree and the parameters.
class Expression final : public IValue {
 public:
  using ParameterList = std::vector<std::shared_ptr<Parameter>>;

  Expression(std::shared_ptr<const IValue> tree, ParameterList parameters);

  /// Throws when a script has given the expression no tree.
  const IValue& ExpressionTree() const;
  /// The copies, and the callables made from them, evaluate the new tree from then on.
  void SetExpressionTree(std::shared_ptr<const IValue> tree) { root->tree = std::move(tree); }
  /// One entry per name, in the order in which the text first uses them.
  const ParameterList& Parameters() const { return parameters; }
  /// Null when the formula does not use the name.
  Parameter* FindParameter(std::string_view name) const;
  /// The list that the parser adds to while it reads the formula.
  UNREFLECTED ParameterList& ParametersBeingRead() { return parameters; }

  /// Allocates nothing. Throws on division by zero, the root of a negative number or an exponent below 1.
  Fix64 Value() const override;
  /// The value of every item when the formula is a comma list; otherwise nothing.
  std::optional<std::vector<Fix64>> MultiValue() const;
  std::string ToString() const override;

  /// Callables that assign their arguments to the parameters `names`, by position, and then evaluate. A name that the
  /// formula does not use swallows its argument; a parameter that gets no argument keeps its value.
  ExpressionDelegate ToDelegate(const std::vector<std::string>& names) const;
  ExpressionDelegateExplicit toExplicitDelegate(const std::vector<std::string>& names) const;
  MultiResultDelegate ToMultiResultDelegate(const std::vector<std::string>& names) const;
  MultiResultDelegateExplicit ToExplicitMultiResultDelegate(const std::vector<std::string>& names) const;

  /// What those callables do: argument i goes to `parameters[i]`, where there is one, up to the shorter of the two.
  Fix64 Invoke(std::span<const Fix64> args, std::span<Parameter* const> parameters) const;
  Fix64 InvokeExplicit(const ExpressionBuffer& args, std::span<Parameter* const> parameters) const;
  std::optional<std::vector<Fix64>> InvokeMultiResult(std::span<const Fix64> args,
                                                      std::span<Parameter* const> parameters) const;
  std::optional<std::vector<Fix64>> InvokeMultiResultExplicit(const ExpressionBuffer& args,
                                                              std::span<Parameter* const> parameters) const;

 private:
  struct Root {
    std::shared_ptr<const IValue> tree;
  };
  std::shared_ptr<Root> root;
  ParameterList parameters;
};

}  // namespace vorda
