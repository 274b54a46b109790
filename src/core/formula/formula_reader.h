#pragma once

#include <string_view>

#include "core/formula/expression.h"
#include "core/formula/formula_names.h"

namespace vorda::formula {

/// The grammar behind `ExpressionParser::EvaluateExpression`.
Expression ReadFormula(std::string_view text, const Names& names);

}  // namespace vorda::formula
