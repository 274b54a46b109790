/*
 * Builds battle numbers and works them out in a context. A constant returns at once; a formula has
 * its names looked up through `Zion::LookupValue`, the results put into its parameters, and then
 * the expression computed. A lookup can lead back into `Eval` for another attribute, and `Nesting`
 * limits how deep that goes.
 */
#include "battle/numeric/expression_value.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

#include "battle/numeric/zion.h"
#include "core/containers/list_pool.h"
#include "core/formula/expression_parser.h"
#include "core/packet/structural_packet.h"
#include "engine/object/global.h"

namespace vorda {
namespace {

/// Formulas nest through the attributes that they read. A modifier whose value reads the attribute that it changes
/// would nest for ever; this makes it an error before the stack runs out.
class Nesting {
 public:
  explicit Nesting(const std::string& formula) {
    // Throws before the count goes up. A constructor that throws gets no destructor call, so the
    // count stays balanced. With 64 evaluations open, the next one fails.
    if (depth >= kDeepest) throw std::runtime_error("the formula depends on its own result: " + formula);
    ++depth;
  }
  ~Nesting() { --depth; }

 private:
  static constexpr int kDeepest = 64;

  struct Counter {
    int depth = 0;
  };

  // A reference to one shared counter, so it counts the open evaluations of all formulas together
  // and not those of one value.
  int& depth = engine::Global<Counter>().depth;
};

}  // namespace

ExpressionValue::ExpressionValue(Fix64 value) : instantValue(value) {}

ExpressionValue::ExpressionValue(int value) : instantValue(value) {}

ExpressionValue::ExpressionValue(float value) : instantValue(Fix64::FromFloat(value)) {}

ExpressionValue::ExpressionValue(UnsafeFix64 value) : instantValue(value) {}

// Parses at once, so a bad text fails here and not in the first `Eval`. The text is kept for
// `Encode` and for the error of `Nesting`.
ExpressionValue::ExpressionValue(std::string_view text)
    : isInstantValue(false),
      originExpr(text),
      expression(std::make_shared<Expression>(Zion::CurrentParser().EvaluateExpression(text))) {}

Fix64 ExpressionValue::Eval(const ZionContext& ctx, bool debugMode) const {
  return isInstantValue ? instantValue : Eval(ctx, {}, {}, debugMode);
}

Fix64 ExpressionValue::Eval(const ZionContext& ctx, CaptureKeys captureKey,
                            const Action<std::string_view, Fix64>& capture, bool debugMode) const {
  // A constant reads no names, so `capture` is not called even when keys are given.
  if (isInstantValue) return instantValue;
  const Nesting nesting(originExpr);
  // A copy, as `capture` may change the list that `captureKey` shows.
  std::optional<decltype(ListPool<std::string_view>::Get())> pending;
  if (!captureKey.empty()) {
    pending = ListPool<std::string_view>::Get();
    (*pending)->assign(captureKey.begin(), captureKey.end());
  }
  for (const auto& parameter : expression->Parameters()) {
    const std::string_view name = parameter->Name;
    const Fix64 value = Zion::LookupValue(ctx, name, debugMode);
    // Writes into the formula that copies share, so the parameters hold this context's values only
    // until the next evaluation of any copy.
    parameter->SetValue(value);
    // With the keys a and b and a formula that reads a and c, `capture` runs once, for a. Erasing
    // the key also removes its duplicates. Without keys `pending` stays unset, so the empty action
    // of the short `Eval` is not called.
    if (pending && std::erase(**pending, name) > 0) capture(name, value);
  }
  return expression->Value();
}

// Reads the flag first, as it tells whether a raw fixed-point number or a text follows. A text is
// parsed again here, so it can throw like the constructor, and the old value then stays.
void ExpressionValue::Decode(ZPacket& pck) {
  *this = pck.GetBool() ? ExpressionValue(Fix64::FromRaw(pck.GetLong())) : ExpressionValue(pck.GetString());
}

void ExpressionValue::Encode(StructuralPacket& pck) const {
  // The flag goes before the value, in the order in which `Decode` reads them.
  pck.PutBool("isIntant", IsInstantValue());
  if (IsInstantValue()) {
    pck.Enclose("instantValue", instantValue);
  } else {
    pck.PutString("exprValue", originExpr);
  }
}

}  // namespace vorda
