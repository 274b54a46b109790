#include "core/formula/formula_reader.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <optional>
#include <utility>

#include "core/formula/expression_nodes.h"
#include "core/formula/expression_parser.h"
#include "core/text/text.h"
#include "engine/object/log.h"

namespace vorda::formula {
namespace {

constexpr size_t kNowhere = std::string_view::npos;
/// Every bracket and every operator is one more level of reading; the formulas of the tables use a few dozen at most.
/// The reader, the tree it builds and the evaluation of that tree all recurse once a level, so a text nested deeper,
/// as a damaged table could hold, would run them out of stack.
constexpr int kMaxDepth = 1000;

/// The trimmed pieces between the separators, empty ones included.
std::vector<std::string> Pieces(std::string_view text, char separator) {
  std::vector<std::string> pieces = SplitAny(text, {&separator, 1});
  for (std::string& piece : pieces) piece = std::string(Trim(piece));
  return pieces;
}

/// Reads one formula. There are no tokens: every bracket is cut out and replaced by a placeholder "&N;", then the text
/// is cut at the loosest operator it holds and the pieces are read in the same way.
///
/// Each `Parse...` rule answers null when the text is not of its form.
class Reader {
 public:
  Reader(const Names& names, std::vector<std::string>& bracketHeap, Expression::ParameterList& parameters)
      : names(names), bracketHeap(bracketHeap), parameters(parameters) {}

  Node Parse(std::string_view piece) {
    if (depth == kMaxDepth) throw ParseException("Formula nested too deeply");
    ++depth;
    Node node = ParseForm(piece);
    --depth;
    return node;
  }

 private:
  Node ParseForm(std::string_view piece) {
    const std::string text = SubstituteBrackets(Trim(piece));
    // From the loosest binding to the tightest.
    if (Node node = ParseList(text)) return node;
    if (Node node = ParseBinary<OperationOr>(text, "||")) return node;
    if (Node node = ParseBinary<OperationAnd>(text, "&&")) return node;
    if (Node node = ParseBinary<OperationEqual>(text, "==")) return node;
    if (Node node = ParseBinary<OperationGreaterThan>(text, ">")) return node;
    if (Node node = ParseBinary<OperationLessThan>(text, "<")) return node;
    if (Node node = ParseSum(text, '+')) return node;
    if (Node node = ParseSum(text, '-')) return node;
    if (Node node = ParseProduct(text, '*')) return node;
    if (Node node = ParseProduct(text, '/')) return node;
    if (Node node = ParseBinary<OperationPower>(text, "^")) return node;
    if (Node node = ParseCall(text, names.functions)) return node;
    if (Node node = ParseCall(text, names.namedFunctions)) return node;
    if (Node node = ParseConstant(text)) return node;
    if (Node node = ParsePlaceholder(text)) return node;
    if (Node node = ParseNumber(text)) return node;
    if (Node node = ParseParameter(text)) return node;
    Log::Error("{}", text);
    throw ParseException("Reached unexpected end within the parsing tree");
  }

  std::string SubstituteBrackets(std::string_view piece) {
    std::string text(piece);
    for (size_t opening; (opening = text.find('(')) != kNowhere;) text = SubstitudeBracket(text, opening, bracketHeap);
    return text;
  }

  Node ParseList(std::string_view text) {
    if (text.find(',') == kNowhere) return nullptr;
    Nodes items;
    for (const std::string_view piece : Pieces(text, ',')) {
      if (!piece.empty()) items.push_back(Parse(piece));
    }
    return std::make_shared<MultiParameterList>(std::move(items));
  }

  /// Cuts at the first occurrence, so a chain groups to the right.
  template <class Operation>
  Node ParseBinary(std::string_view text, std::string_view symbol) {
    const size_t cut = text.find(symbol);
    if (cut == kNowhere) return nullptr;
    const Node left = Parse(text.substr(0, cut));
    const Node right = Parse(text.substr(cut + symbol.size()));
    return std::make_shared<Operation>(left, right);
  }

  Node ParseSum(std::string_view text, char sign) {
    if (text.find(sign) == kNowhere) return nullptr;
    const std::vector<std::string> pieces = Pieces(text, sign);
    Nodes terms;
    if (!pieces.front().empty()) terms.push_back(Parse(pieces.front()));
    for (const std::string_view piece : std::span(pieces).subspan(1)) {
      if (piece.empty()) throw ParseException(fmt::format("\"{}\"表达式不完整", sign));
      const Node term = Parse(piece);
      terms.push_back(sign == '-' ? std::make_shared<OperationNegate>(term) : term);
    }
    return terms.size() == 1 ? terms.front() : std::make_shared<OperationSum>(std::move(terms));
  }

  Node ParseProduct(std::string_view text, char sign) {
    if (text.find(sign) == kNowhere) return nullptr;
    Nodes factors;
    for (const std::string_view piece : Pieces(text, sign)) {
      const Node factor = Parse(piece);
      const bool divides = sign == '/' && !factors.empty();
      factors.push_back(divides ? std::make_shared<OperationReciprocal>(factor) : factor);
    }
    return std::make_shared<OperationProduct>(std::move(factors));
  }

  /// Whatever follows the name is the argument, or the list of arguments.
  Node ParseCall(std::string_view text, const NameTable& table) {
    const NameTable::Entry* callee = table.FindAtStartOf(text);
    if (!callee) return nullptr;
    const Node rest = Parse(text.substr(callee->name.size()));
    const auto* list = dynamic_cast<const MultiParameterList*>(rest.get());
    Nodes arguments = list ? list->Parameters() : Nodes{rest};
    if (callee->named) return std::make_shared<CustomNamedFunction>(callee->name, callee->named, std::move(arguments));
    return std::make_shared<CustomFunction>(callee->name, callee->function, std::move(arguments));
  }

  Node ParseConstant(std::string_view text) const {
    const NameTable::Entry* constant = names.constants.FindAtStartOf(text);
    return constant ? std::make_shared<CustomFunction>(constant->name, constant->function, std::nullopt) : nullptr;
  }

  /// Text around the placeholder is ignored, so a call of an unknown function gives its argument.
  Node ParsePlaceholder(std::string_view text) {
    const size_t start = text.find('&');
    const size_t end = text.find(';');
    if (start == kNowhere || end == kNowhere || end < 2) return nullptr;

    const std::optional<size_t> index = end > start ? HeapIndex(text.substr(start + 1, end - start - 1)) : std::nullopt;
    if (!index) throw ParseException("Can't parse substitude token");
    // Taken out while it is read, so that a hand-written placeholder cannot make a bracket contain itself.
    std::string content = std::exchange(bracketHeap[*index], {});
    const Node node = Parse(content);
    bracketHeap[*index] = std::move(content);
    return node;
  }

  /// The digits alone: a space around them makes no number.
  std::optional<size_t> HeapIndex(std::string_view digits) const {
    size_t index = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), index);
    const bool isNumber = error == std::errc() && end == digits.data() + digits.size();
    return isNumber && index < bracketHeap.size() && !bracketHeap[index].empty() ? std::optional(index) : std::nullopt;
  }

  static Node ParseNumber(std::string_view text) {
    const bool isNumeral = text.find_first_not_of("0123456789.") == kNowhere &&
                           text.find_first_not_of('.') != kNowhere && std::ranges::count(text, '.') <= 1;
    return isNumeral ? std::make_shared<Number>(Fix64::Parse(text)) : nullptr;
  }

  Node ParseParameter(const std::string& name) {
    if (!ValidIdentifier(name, names)) return nullptr;
    const auto known = std::ranges::find(parameters, name, &Parameter::Name);
    return known != parameters.end() ? *known : parameters.emplace_back(std::make_shared<Parameter>(name));
  }

  const Names& names;
  int depth = 0;
  std::vector<std::string>& bracketHeap;
  Expression::ParameterList& parameters;
};

}  // namespace

Node ParseFormula(std::string_view text, const Names& names, std::vector<std::string>& bracketHeap,
                  Expression::ParameterList& parameters) {
  return Reader(names, bracketHeap, parameters).Parse(text);
}

std::string SubstitudeBracket(std::string_view text, size_t opening, std::vector<std::string>& bracketHeap) {
  const size_t closing = FindClosingBracket(text, opening, '(', ')');
  if (closing == kNowhere || closing <= opening + 1) throw ParseException("Bracket not closed!");
  bracketHeap.emplace_back(text.substr(opening + 1, closing - opening - 1));
  std::string rewritten(text);
  rewritten.replace(opening, closing - opening + 1, fmt::format("&{};", bracketHeap.size() - 1));
  return rewritten;
}

}  // namespace vorda::formula
