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

/// The value and the text of an operand. A script can build a node without an operand, or a tree that holds itself
/// or that is deeper than the stack can follow: these throw, as a missing callable does, where they would crash.
Fix64 ValueOf(const Node& operand);
std::string ToStringOf(const Node& operand);
/// Lets go of an operand, and of the operands below it one by one rather than each inside the last, so that a tree
/// that a script built deeper than the stack is freed without following it down.
void Release(Node& operand);
void Release(Nodes& operands);

/// Calls what was registered for a formula. Nothing registered is an error of the caller's, not a value of zero.
template <class R, class... Args>
R CallRegistered(const engine::Func<R(Args...)>& function, std::type_identity_t<Args>... arguments) {
  if (!function) throw std::bad_function_call();
  return function(arguments...);
}

class OperationNegate final : public IValue {
 public:
  explicit OperationNegate(Node value) : m_Value(std::move(value)) {}
  ~OperationNegate() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_Value;
};

/// A formula's a/b is a * (1/b), rounded twice: 6/3 comes out two steps short of 2.
class OperationReciprocal final : public IValue {
 public:
  explicit OperationReciprocal(Node value) : m_Value(std::move(value)) {}
  ~OperationReciprocal() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_Value;
};

class OperationSum final : public IValue {
 public:
  explicit OperationSum(Nodes values) : m_Values(std::move(values)) {}
  ~OperationSum() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Nodes m_Values;
};

class OperationProduct final : public IValue {
 public:
  explicit OperationProduct(Nodes values) : m_Values(std::move(values)) {}
  ~OperationProduct() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Nodes m_Values;
};

/// The exponent is read first and floored; it must be at least 1.
class OperationPower final : public IValue {
 public:
  OperationPower(Node value, Node power) : m_Value(std::move(value)), m_Power(std::move(power)) {}
  ~OperationPower() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_Value;
  Node m_Power;
};

class OperationEqual final : public IValue {
 public:
  OperationEqual(Node p1, Node p2) : m_p1(std::move(p1)), m_p2(std::move(p2)) {}
  ~OperationEqual() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_p1;
  Node m_p2;
};

class OperationGreaterThan final : public IValue {
 public:
  OperationGreaterThan(Node p1, Node p2) : m_p1(std::move(p1)), m_p2(std::move(p2)) {}
  ~OperationGreaterThan() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_p1;
  Node m_p2;
};

class OperationLessThan final : public IValue {
 public:
  OperationLessThan(Node p1, Node p2) : m_p1(std::move(p1)), m_p2(std::move(p2)) {}
  ~OperationLessThan() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_p1;
  Node m_p2;
};

class OperationAnd final : public IValue {
 public:
  OperationAnd(Node p1, Node p2) : m_p1(std::move(p1)), m_p2(std::move(p2)) {}
  ~OperationAnd() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_p1;
  Node m_p2;
};

class OperationOr final : public IValue {
 public:
  OperationOr(Node p1, Node p2) : m_p1(std::move(p1)), m_p2(std::move(p2)) {}
  ~OperationOr() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Node m_p1;
  Node m_p2;
};

/// A comma list. As a value it is its first item.
class MultiParameterList final : public IValue {
 public:
  explicit MultiParameterList(Nodes values) : m_Values(std::move(values)) {}
  const Nodes& Parameters() const { return m_Values; }
  ~MultiParameterList() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  Nodes m_Values;
};

/// A call of whatever was registered under `name` when the text was parsed. A constant is a call without an argument
/// list, which differs from a call with an empty one, such as "f(,)", only in its text.
class CustomFunction final : public IValue {
 public:
  CustomFunction(std::string name, ExpressionDelegateExplicit function, std::optional<Nodes> arguments);
  ~CustomFunction() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  std::optional<Nodes> m_Params;
  ExpressionDelegateExplicit m_Delegate;
  std::string m_Name;
};

/// A call of a named function, which is told the name it was called by.
class CustomNamedFunction final : public IValue {
 public:
  CustomNamedFunction(std::string name, NamedFunctionDelegate function, std::optional<Nodes> arguments);
  ~CustomNamedFunction() override;
  std::string ToString() const override;
  Fix64 Value() const override;

 private:
  std::optional<Nodes> m_Params;
  NamedFunctionDelegate m_Delegate;
  std::string m_Name;
};

}  // namespace vorda::formula
