/*
 * Evaluates, prints and frees the tree of a formula. Nodes read their operands through ValueOf and
 * ToStringOf, which both pass through Descend; it rejects a missing operand and counts the nesting
 * per thread before it enters the next node. Function nodes gather their operands' values in a
 * buffer and pass it to the registered callable. Destructors hand their operands to Release, which
 * frees a deep tree in a loop.
 */
#include "core/formula/expression_nodes.h"

#include <fmt/core.h>

#include <stdexcept>

#include "engine/object/object.h"

namespace vorda::formula {
namespace {

/// Twice the deepest tree that the reader builds, which keeps a text to a thousand levels of brackets and operators,
/// and well within the stack, also where each level's frames are larger, as in a build that checks every access.
constexpr int kMaxDepth = 2000;

/// How many operands the reads on this thread are inside.
thread_local int depth = 0;

/// One level of the reads for as long as it lasts.
class Level {
 public:
  Level() {
    // Checked before counting, because a constructor that throws gets no destructor call to undo
    // the increment. A tree that holds itself ends here, at the 2001st nested read.
    if (depth == kMaxDepth) throw std::length_error("A formula's tree is too deep");
    ++depth;
  }
  Level(const Level&) = delete;
  Level& operator=(const Level&) = delete;
  ~Level() { --depth; }
};

template <class Result>
Result Descend(const Node& operand, Result (IValue::*read)() const) {
  if (!operand) throw engine::NullError("A formula's node has no operand");
  // Undone also when the read throws, so a failed formula leaves the count as it was. A formula
  // evaluated by a registered function counts on from the depth of its caller.
  const Level level;
  return ((*operand).*read)();
}

std::string Join(const Nodes& nodes, std::string_view separator) {
  std::string text;
  for (size_t i = 0; i < nodes.size(); ++i) {
    if (i > 0) text += separator;
    text += ToStringOf(nodes[i]);
  }
  return text;
}

std::string Binary(const Node& p1, std::string_view symbol, const Node& p2) {
  return fmt::format("( {}{}{} )", ToStringOf(p1), symbol, ToStringOf(p2));
}

/// The arguments' values in a new buffer, so that an argument that was not given reads as zero.
ExpressionBuffer ValuesOf(const Nodes& arguments) {
  // More than 32 arguments throw here, before any of them is read.
  ExpressionBuffer values(static_cast<int>(arguments.size()));
  int slot = 0;
  for (const Node& argument : arguments) values.Set(slot++, ValueOf(argument));
  return values;
}

// A constant prints as its bare name, a call with an empty list as the name and a pair of
// brackets.
std::string CallText(const std::string& name, const std::optional<Nodes>& arguments) {
  return arguments ? fmt::format("{}( {} )", name, Join(*arguments, ", ")) : name;
}

}  // namespace

Fix64 ValueOf(const Node& operand) { return Descend(operand, &IValue::Value); }

std::string ToStringOf(const Node& operand) { return Descend(operand, &IValue::ToString); }

// Moving the operand out leaves the caller's pointer null, so nothing is left for the member's own
// destructor to follow.
void Release(Node& operand) {
  // The list of the outermost release on this thread, which the destructors below it add their operands to.
  thread_local std::vector<Node>* releasing = nullptr;
  if (!operand) return;
  // A destructor started by the loop below arrives here. It only queues its operand and returns,
  // so the stack stays flat however deep the tree is.
  if (releasing) {
    releasing->push_back(std::move(operand));
    return;
  }
  std::vector<Node> released;
  released.push_back(std::move(operand));
  releasing = &released;
  while (!released.empty()) {
    // Taken off the list before it is freed, since its destructor may add to the list and move the
    // elements.
    Node last = std::move(released.back());
    released.pop_back();
    // Frees the node only if this was its last owner; a subtree that is shared elsewhere stays
    // whole.
    last.reset();
  }
  // The list is a local of this call, so the pointer must not outlast it.
  releasing = nullptr;
}

void Release(Nodes& operands) {
  for (Node& operand : operands) Release(operand);
}

OperationNegate::~OperationNegate() { Release(m_Value); }

OperationReciprocal::~OperationReciprocal() { Release(m_Value); }

OperationSum::~OperationSum() { Release(m_Values); }

OperationProduct::~OperationProduct() { Release(m_Values); }

OperationPower::~OperationPower() {
  Release(m_Value);
  Release(m_Power);
}

OperationEqual::~OperationEqual() {
  Release(m_p1);
  Release(m_p2);
}

OperationGreaterThan::~OperationGreaterThan() {
  Release(m_p1);
  Release(m_p2);
}

OperationLessThan::~OperationLessThan() {
  Release(m_p1);
  Release(m_p2);
}

OperationAnd::~OperationAnd() {
  Release(m_p1);
  Release(m_p2);
}

OperationOr::~OperationOr() {
  Release(m_p1);
  Release(m_p2);
}

MultiParameterList::~MultiParameterList() { Release(m_Values); }

CustomFunction::~CustomFunction() {
  if (m_Params) Release(*m_Params);
}

CustomNamedFunction::~CustomNamedFunction() {
  if (m_Params) Release(*m_Params);
}

std::string Number::ToString() const { return m_Value.ToString(); }

std::string OperationNegate::ToString() const { return fmt::format("( -{} )", ToStringOf(m_Value)); }

Fix64 OperationNegate::Value() const { return -ValueOf(m_Value); }

std::string OperationReciprocal::ToString() const { return fmt::format("( 1/{} )", ToStringOf(m_Value)); }

Fix64 OperationReciprocal::Value() const { return Fix64::One / ValueOf(m_Value); }

std::string OperationSum::ToString() const { return fmt::format("( {} )", Join(m_Values, " + ")); }

Fix64 OperationSum::Value() const {
  Fix64 sum = Fix64::Zero;
  for (const Node& term : m_Values) sum += ValueOf(term);
  return sum;
}

std::string OperationProduct::ToString() const { return fmt::format("( {} )", Join(m_Values, " * ")); }

Fix64 OperationProduct::Value() const {
  // All factors are read, even after a zero, so their random draws and errors still happen.
  // Without factors the product is 1.
  Fix64 product = Fix64::One;
  for (const Node& factor : m_Values) product *= ValueOf(factor);
  return product;
}

std::string OperationPower::ToString() const { return Binary(m_Value, "^", m_Power); }

Fix64 OperationPower::Value() const {
  // The exponent loses its fraction: 2.9 counts as 2, while 0.5 becomes 0 and throws before the
  // base is read.
  int32_t exponent = static_cast<int32_t>(ValueOf(m_Power).ToLong());
  if (exponent < 1) {
    throw std::out_of_range(fmt::format("Power Index less than 1 is NOT supported. {0}", ValueOf(m_Power).ToString()));
  }
  Fix64 power = Fix64::One;
  // Squares the base once per binary digit of the exponent and multiplies in the digits that are
  // 1. For 3^5, power becomes 3, base goes to 9 and then 81, and power ends at 3 * 81 = 243. The
  // base operand is read once, so a random base is the same in every factor.
  for (Fix64 base = ValueOf(m_Value); exponent != 0; exponent >>= 1, base *= base) {
    if (exponent & 1) power *= base;
  }
  return power;
}

std::string OperationEqual::ToString() const { return Binary(m_p1, " == ", m_p2); }

Fix64 OperationEqual::Value() const {
  // Read in a statement of its own, because C++ does not fix which side of `==` is evaluated
  // first. The other two comparisons do the same.
  const Fix64 left = ValueOf(m_p1);
  return FromTruth(left == ValueOf(m_p2));
}

std::string OperationGreaterThan::ToString() const { return Binary(m_p1, " > ", m_p2); }

Fix64 OperationGreaterThan::Value() const {
  const Fix64 left = ValueOf(m_p1);
  return FromTruth(left > ValueOf(m_p2));
}

std::string OperationLessThan::ToString() const { return Binary(m_p1, " < ", m_p2); }

Fix64 OperationLessThan::Value() const {
  const Fix64 left = ValueOf(m_p1);
  return FromTruth(left < ValueOf(m_p2));
}

std::string OperationAnd::ToString() const { return Binary(m_p1, " && ", m_p2); }

// The right operand is read only when the left is true, so its draws and errors may not happen.
// The result is 1 or 0, not an operand's value.
Fix64 OperationAnd::Value() const { return FromTruth(IsTrue(ValueOf(m_p1)) && IsTrue(ValueOf(m_p2))); }

std::string OperationOr::ToString() const { return Binary(m_p1, " || ", m_p2); }

// Here a true left operand skips the right one.
Fix64 OperationOr::Value() const { return FromTruth(IsTrue(ValueOf(m_p1)) || IsTrue(ValueOf(m_p2))); }

std::string MultiParameterList::ToString() const { return Join(m_Values, ", "); }

// The items after the first are not read; Expression::MultiValue reads them all.
Fix64 MultiParameterList::Value() const { return m_Values.empty() ? Fix64::Zero : ValueOf(m_Values.front()); }

CustomFunction::CustomFunction(std::string name, ExpressionDelegateExplicit function, std::optional<Nodes> arguments)
    : m_Params(std::move(arguments)), m_Delegate(std::move(function)), m_Name(std::move(name)) {}

std::string CustomFunction::ToString() const { return CallText(m_Name, m_Params); }

Fix64 CustomFunction::Value() const {
  // Every argument is read before the call, unlike the operands of && and ||: flag(1, 2, 3) reads
  // all three, though it returns the 2. An empty delegate throws only after that.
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
