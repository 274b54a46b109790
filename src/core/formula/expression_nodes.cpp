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

std::string Binary(const Node& p1, std::string_view symbol, const Node& p2) {
  return fmt::format("( {}{}{} )", p1->ToString(), symbol, p2->ToString());
}

/// The arguments' values in a new buffer, so that an argument that was not given reads as zero.
ExpressionBuffer ValuesOf(const Nodes& arguments) {
  ExpressionBuffer values(static_cast<int>(arguments.size()));
  int slot = 0;
  for (const Node& argument : arguments) values.Set(slot++, argument->Value());
  return values;
}

std::string CallText(const std::string& name, const std::optional<Nodes>& arguments) {
  return arguments ? fmt::format("{}( {} )", name, Join(*arguments, ", ")) : name;
}

}  // namespace

std::string Number::ToString() const { return m_Value.ToString(); }

std::string OperationNegate::ToString() const { return fmt::format("( -{} )", m_Value->ToString()); }

Fix64 OperationNegate::Value() const { return -m_Value->Value(); }

std::string OperationReciprocal::ToString() const { return fmt::format("( 1/{} )", m_Value->ToString()); }

Fix64 OperationReciprocal::Value() const { return Fix64::One / m_Value->Value(); }

std::string OperationSum::ToString() const { return fmt::format("( {} )", Join(m_Values, " + ")); }

Fix64 OperationSum::Value() const {
  Fix64 sum = Fix64::Zero;
  for (const Node& term : m_Values) sum += term->Value();
  return sum;
}

std::string OperationProduct::ToString() const { return fmt::format("( {} )", Join(m_Values, " * ")); }

Fix64 OperationProduct::Value() const {
  Fix64 product = Fix64::One;
  for (const Node& factor : m_Values) product *= factor->Value();
  return product;
}

std::string OperationPower::ToString() const { return Binary(m_Value, "^", m_Power); }

Fix64 OperationPower::Value() const {
  int32_t exponent = static_cast<int32_t>(m_Power->Value().ToLong());
  if (exponent < 1) {
    throw std::out_of_range(fmt::format("Power Index less than 1 is NOT supported. {0}", m_Power->Value().ToString()));
  }
  Fix64 power = Fix64::One;
  for (Fix64 base = m_Value->Value(); exponent != 0; exponent >>= 1, base *= base) {
    if (exponent & 1) power *= base;
  }
  return power;
}

std::string OperationEqual::ToString() const { return Binary(m_p1, " == ", m_p2); }

Fix64 OperationEqual::Value() const {
  const Fix64 left = m_p1->Value();
  return FromTruth(left == m_p2->Value());
}

std::string OperationGreaterThan::ToString() const { return Binary(m_p1, " > ", m_p2); }

Fix64 OperationGreaterThan::Value() const {
  const Fix64 left = m_p1->Value();
  return FromTruth(left > m_p2->Value());
}

std::string OperationLessThan::ToString() const { return Binary(m_p1, " < ", m_p2); }

Fix64 OperationLessThan::Value() const {
  const Fix64 left = m_p1->Value();
  return FromTruth(left < m_p2->Value());
}

std::string OperationAnd::ToString() const { return Binary(m_p1, " && ", m_p2); }

Fix64 OperationAnd::Value() const { return FromTruth(IsTrue(m_p1->Value()) && IsTrue(m_p2->Value())); }

std::string OperationOr::ToString() const { return Binary(m_p1, " || ", m_p2); }

Fix64 OperationOr::Value() const { return FromTruth(IsTrue(m_p1->Value()) || IsTrue(m_p2->Value())); }

std::string MultiParameterList::ToString() const { return Join(m_Values, ", "); }

Fix64 MultiParameterList::Value() const { return m_Values.empty() ? Fix64::Zero : m_Values.front()->Value(); }

CustomFunction::CustomFunction(std::string name, ExpressionDelegateExplicit function, std::optional<Nodes> arguments)
    : m_Params(std::move(arguments)), m_Delegate(std::move(function)), m_Name(std::move(name)) {}

std::string CustomFunction::ToString() const { return CallText(m_Name, m_Params); }

Fix64 CustomFunction::Value() const {
  return CallRegistered(m_Delegate, m_Params ? ValuesOf(*m_Params) : ExpressionBuffer::Null);
}

CustomNamedFunction::CustomNamedFunction(std::string name, NamedFunctionDelegate function,
                                         std::optional<Nodes> arguments)
    : m_Params(std::move(arguments)), m_Delegate(std::move(function)), m_Name(std::move(name)) {}

std::string CustomNamedFunction::ToString() const { return CallText(m_Name, m_Params); }

Fix64 CustomNamedFunction::Value() const {
  return CallRegistered(m_Delegate, m_Name, m_Params ? ValuesOf(*m_Params) : ExpressionBuffer::Null);
}

}  // namespace vorda::formula
