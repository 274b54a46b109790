#include "core/formula/expression_nodes.h"

#include <fmt/core.h>

#include <stdexcept>

namespace vorda::formula {
namespace {

std::string Join(const Nodes& nodes, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += separator;
    text += nodes[i]->ToString();
  }
  return text;
}

}  // namespace

Fix64 Number::Value() const { return value; }

std::string Number::ToString() const { return value.ToString(); }

std::string PrefixOperation::ToString() const { return fmt::format("( {}{} )", symbol, operand->ToString()); }

Fix64 OperationNegate::Value() const { return -operand->Value(); }

Fix64 OperationReciprocal::Value() const { return Fix64::One / operand->Value(); }

std::string InfixOperation::ToString() const { return fmt::format("( {} )", Join(operands, symbol)); }

Fix64 OperationSum::Value() const {
  Fix64 sum = Left();
  for (const Node& term : std::span(operands).subspan(1)) sum += term->Value();
  return sum;
}

Fix64 OperationProduct::Value() const {
  Fix64 product = Left();
  for (const Node& factor : std::span(operands).subspan(1)) product *= factor->Value();
  return product;
}

Fix64 OperationPower::Value() const {
  int64_t exponent = Right().ToLong();
  if (exponent < 1) {
    throw std::out_of_range(fmt::format("Power Index less than 1 is NOT supported. {0}", Right().ToString()));
  }
  Fix64 power = Fix64::One;
  for (Fix64 base = Left(); exponent != 0; exponent >>= 1, base *= base) {
    if (exponent & 1) power *= base;
  }
  return power;
}

Fix64 OperationEqual::Value() const {
  const Fix64 left = Left();
  return FromTruth(left == Right());
}

Fix64 OperationGreaterThan::Value() const {
  const Fix64 left = Left();
  return FromTruth(left > Right());
}

Fix64 OperationLessThan::Value() const {
  const Fix64 left = Left();
  return FromTruth(left < Right());
}

Fix64 OperationAnd::Value() const { return FromTruth(IsTrue(Left()) && IsTrue(Right())); }

Fix64 OperationOr::Value() const { return FromTruth(IsTrue(Left()) || IsTrue(Right())); }

Fix64 MultiParameterList::Value() const { return items.empty() ? Fix64::Zero : items.front()->Value(); }

std::string MultiParameterList::ToString() const { return Join(items, ", "); }

CustomFunction::CustomFunction(std::string name, ExpressionDelegateExplicit function, std::optional<Nodes> arguments)
    : name(std::move(name)), function(std::move(function)), arguments(std::move(arguments)) {}

Fix64 CustomFunction::Value() const {
  if (!arguments) return CallRegistered(function, ExpressionBuffer::Null);
  ExpressionBuffer values(static_cast<int>(arguments->size()));
  int slot = 0;
  for (const Node& argument : *arguments) values.Set(slot++, argument->Value());
  return CallRegistered(function, values);
}

std::string CustomFunction::ToString() const {
  return arguments ? fmt::format("{}( {} )", name, Join(*arguments, ", ")) : name;
}

}  // namespace vorda::formula
