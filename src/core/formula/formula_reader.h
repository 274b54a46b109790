#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "core/formula/expression.h"
#include "core/formula/formula_names.h"

namespace vorda::formula {

/// The grammar behind `ExpressionParser::EvaluateExpression`: the tree of `text`, with the texts of its brackets added
/// to `bracketHeap` and the parameters it names to `parameters`.
std::shared_ptr<const IValue> ParseFormula(std::string_view text, const Names& names,
                                           std::vector<std::string>& bracketHeap,
                                           Expression::ParameterList& parameters);

/// Cuts the bracket that opens at `opening` out of `text` into `bracketHeap`, and puts "&N;" in its place, N being
/// its index there. Throws `ParseException` when it is not closed or empty.
std::string SubstitudeBracket(std::string_view text, size_t opening, std::vector<std::string>& bracketHeap);

}  // namespace vorda::formula
