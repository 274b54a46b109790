/*
 * Evaluates a parsed formula, directly or through callables that take positional arguments. Each
 * callable keeps a copy of the expression and the parameters found for its names; a call writes
 * its arguments into those parameters and then reads the tree. Copies share the parameter objects,
 * so a value set through one copy or callable is seen by the others.
 */
#include "core/formula/expression.h"

#include <algorithm>
#include <utility>

#include "core/formula/expression_nodes.h"
#include "engine/object/object.h"

namespace vorda {
namespace {

/// Calls `Invoke` on an expression with positional arguments. The names are looked up once, here.
template <auto Invoke>
class PositionalCall {
 public:
  PositionalCall(Expression expression, const std::vector<std::string>& names) : expression(std::move(expression)) {
    // The constructor's argument has been moved from by now and hides the member of the same name,
    // hence `this->`.
    for (const std::string& name : names) slots.push_back(this->expression.FindParameter(name));
  }

  auto operator()(const auto& arguments) const { return (expression.*Invoke)(arguments, slots); }

 private:
  Expression expression;
  // Not owned: the copy of the expression above shares ownership of the parameters and keeps these
  // pointers valid.
  std::vector<Parameter*> slots;
};

void Assign(std::span<const Fix64> args, std::span<Parameter* const> parameters) {
  for (size_t i = 0; i < std::min(parameters.size(), args.size()); ++i) {
    // A null slot still uses up its position: for the names "a" and "x" with the arguments 1 and
    // 2, a formula without "a" drops the 1 and sets x to 2.
    if (parameters[i]) parameters[i]->SetValue(args[i]);
  }
}

}  // namespace

Parameter::Parameter(std::string name) : Number(Fix64::Zero), Name(std::move(name)) {}

std::string Parameter::ToString() const { return Name + "[" + Value().ToString() + "]"; }

Expression::Expression(std::shared_ptr<const IValue> tree, ParameterList parameters)
    : root(std::make_shared<Root>(std::move(tree))), parameters(std::move(parameters)) {}

const IValue& Expression::ExpressionTree() const {
  if (!root->tree) throw engine::NullError("The expression has no tree");
  return *root->tree;
}

// The pointer is owned by the parameter list, so it must not outlive the last holder of that
// parameter.
Parameter* Expression::FindParameter(std::string_view name) const {
  const auto found = std::ranges::find(parameters, name, &Parameter::Name);
  return found == parameters.end() ? nullptr : found->get();
}

// The tree is held while it is read: a function that it calls may give the expression another.
Fix64 Expression::Value() const {
  const std::shared_ptr<const IValue> tree = root->tree;
  return formula::ValueOf(tree);
}

std::optional<std::vector<Fix64>> Expression::MultiValue() const {
  const std::shared_ptr<const IValue> tree = root->tree;
  // The cast of a null tree is null too, so a missing tree gives nothing here, where Value()
  // throws.
  const auto* list = dynamic_cast<const formula::MultiParameterList*>(tree.get());
  if (!list) return std::nullopt;
  std::vector<Fix64> values;
  for (const formula::Node& item : list->Parameters()) values.push_back(formula::ValueOf(item));
  return values;
}

std::string Expression::ToString() const { return formula::ToStringOf(root->tree); }

ExpressionDelegate Expression::ToDelegate(const std::vector<std::string>& names) const {
  return PositionalCall<&Expression::Invoke>(*this, names);
}

ExpressionDelegateExplicit Expression::toExplicitDelegate(const std::vector<std::string>& names) const {
  return PositionalCall<&Expression::InvokeExplicit>(*this, names);
}

MultiResultDelegate Expression::ToMultiResultDelegate(const std::vector<std::string>& names) const {
  return PositionalCall<&Expression::InvokeMultiResult>(*this, names);
}

MultiResultDelegateExplicit Expression::ToExplicitMultiResultDelegate(const std::vector<std::string>& names) const {
  return PositionalCall<&Expression::InvokeMultiResultExplicit>(*this, names);
}

Fix64 Expression::Invoke(std::span<const Fix64> args, std::span<Parameter* const> parameters) const {
  // Nothing restores the parameters afterwards, also when the evaluation throws.
  Assign(args, parameters);
  return Value();
}

Fix64 Expression::InvokeExplicit(const ExpressionBuffer& args, std::span<Parameter* const> parameters) const {
  // The buffer is passed as the range from begin() to end(), so a slot written beyond its length
  // is not assigned.
  Assign(args, parameters);
  return Value();
}

std::optional<std::vector<Fix64>> Expression::InvokeMultiResult(std::span<const Fix64> args,
                                                                std::span<Parameter* const> parameters) const {
  Assign(args, parameters);
  return MultiValue();
}

std::optional<std::vector<Fix64>> Expression::InvokeMultiResultExplicit(const ExpressionBuffer& args,
                                                                        std::span<Parameter* const> parameters) const {
  Assign(args, parameters);
  return MultiValue();
}

}  // namespace vorda
