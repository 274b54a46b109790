#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/formula/expression.h"

/// The nodes that `ExpressionParser` builds. An operand may draw a random number, so the order in which a node reads
/// its operands is part of the language.
namespace vorda::formula {

using Node = std::shared_ptr<const IValue>;
using Nodes = std::vector<Node>;

/// Whatever is above zero counts as true.
constexpr bool IsTrue(Fix64 value) { return value > Fix64::Zero; }
constexpr Fix64 FromTruth(bool truth) { return truth ? Fix64::One : Fix64::Zero; }

/// Calls what was registered for a formula. Nothing registered is an error of the caller's, not a value of zero.
template <class R, class... Args>
R CallRegistered(const engine::Func<R(Args...)>& function, std::type_identity_t<Args>... arguments) {
  if (!function) throw std::bad_function_call();
  return function(arguments...);
}

class Number final : public IValue {
 public:
  explicit Number(Fix64 value) : value(value) {}
  Fix64 Value() const override;
  std::string ToString() const override;

 private:
  Fix64 value;
};

/// An operator in front of one operand.
class PrefixOperation : public IValue {
 public:
  std::string ToString() const override;

 protected:
  PrefixOperation(const char* symbol, Node operand) : symbol(symbol), operand(std::move(operand)) {}
  const char* symbol;
  Node operand;
};

struct OperationNegate final : PrefixOperation {
  explicit OperationNegate(Node operand) : PrefixOperation("-", std::move(operand)) {}
  Fix64 Value() const override;
};

/// A formula's a/b is a * (1/b), rounded twice: 6/3 comes out two steps short of 2.
struct OperationReciprocal final : PrefixOperation {
  explicit OperationReciprocal(Node operand) : PrefixOperation("1/", std::move(operand)) {}
  Fix64 Value() const override;
};

/// An operator between two or more operands.
class InfixOperation : public IValue {
 public:
  std::string ToString() const override;

 protected:
  InfixOperation(const char* symbol, Nodes operands) : symbol(symbol), operands(std::move(operands)) {}
  Fix64 Left() const { return operands[0]->Value(); }
  Fix64 Right() const { return operands[1]->Value(); }
  const char* symbol;
  Nodes operands;
};

struct OperationSum final : InfixOperation {
  explicit OperationSum(Nodes terms) : InfixOperation(" + ", std::move(terms)) {}
  Fix64 Value() const override;
};

struct OperationProduct final : InfixOperation {
  explicit OperationProduct(Nodes factors) : InfixOperation(" * ", std::move(factors)) {}
  Fix64 Value() const override;
};

/// The exponent is read first and floored; it must be at least 1.
struct OperationPower final : InfixOperation {
  OperationPower(Node base, Node exponent) : InfixOperation("^", {base, exponent}) {}
  Fix64 Value() const override;
};

struct OperationEqual final : InfixOperation {
  OperationEqual(Node left, Node right) : InfixOperation(" == ", {left, right}) {}
  Fix64 Value() const override;
};

struct OperationGreaterThan final : InfixOperation {
  OperationGreaterThan(Node left, Node right) : InfixOperation(" > ", {left, right}) {}
  Fix64 Value() const override;
};

struct OperationLessThan final : InfixOperation {
  OperationLessThan(Node left, Node right) : InfixOperation(" < ", {left, right}) {}
  Fix64 Value() const override;
};

struct OperationAnd final : InfixOperation {
  OperationAnd(Node left, Node right) : InfixOperation(" && ", {left, right}) {}
  Fix64 Value() const override;
};

struct OperationOr final : InfixOperation {
  OperationOr(Node left, Node right) : InfixOperation(" || ", {left, right}) {}
  Fix64 Value() const override;
};

/// A comma list. As a value it is its first item.
class MultiParameterList final : public IValue {
 public:
  explicit MultiParameterList(Nodes items) : items(std::move(items)) {}
  const Nodes& Parameters() const { return items; }
  Fix64 Value() const override;
  std::string ToString() const override;

 private:
  Nodes items;
};

/// A call of whatever was registered under `name` when the text was parsed. A constant is a call without an argument
/// list, which differs from a call with an empty one, such as "f(,)", only in its text.
class CustomFunction final : public IValue {
 public:
  CustomFunction(std::string name, ExpressionDelegateExplicit function, std::optional<Nodes> arguments);
  Fix64 Value() const override;
  std::string ToString() const override;

 private:
  std::string name;
  ExpressionDelegateExplicit function;
  std::optional<Nodes> arguments;
};

}  // namespace vorda::formula
