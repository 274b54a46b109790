#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "battle/numeric/lorke_context_desc.h"
#include "core/math/fix64.h"
#include "engine/object/action.h"

namespace vorda {

class Expression;
class StructuralPacket;
class ZPacket;
struct ZionContext;

/// The names whose values a caller wants to be told.
using CaptureKeys = std::span<const std::string_view>;

/// A battle number: a constant, or a formula that is parsed once and evaluated in a context. Copies share the parsed
/// formula.
class ExpressionValue {
 public:
  /// The constant zero.
  ExpressionValue() = default;
  explicit ExpressionValue(Fix64 value);
  explicit ExpressionValue(int value);
  explicit ExpressionValue(float value);
  /// A fixed-point cell of a design table.
  explicit ExpressionValue(UnsafeFix64 value);
  /// Throws `ParseException`. Only a text that is parsed after `Zion::Init` can call the named formulas.
  explicit ExpressionValue(std::string_view text);

  bool IsInstantValue() const { return isInstantValue; }
  Fix64 InstantValue() const { return instantValue; }
  const std::string& OriginExpr() const { return originExpr; }

  /// Looks every name of the formula up once, in the order of the text, and then computes. `debugMode` asks the
  /// lookups for diagnostics, which none of them writes.
  Fix64 Eval(const ZionContext& ctx, bool debugMode = false) const;
  /// Also tells `capture` the value of each of `captureKey` that the formula reads.
  Fix64 Eval(const ZionContext& ctx, CaptureKeys captureKey, const Action<std::string_view, Fix64>& capture,
             bool debugMode = false) const;

  /// A value asks for nothing in advance: what its context lacks reads as zero.
  LorkeContextDesc EvalContextDesc() const { return LorkeContextDesc::None; }

  void Decode(ZPacket& pck);
  void Encode(StructuralPacket& pck) const;

 private:
  bool isInstantValue = true;
  Fix64 instantValue;
  std::string originExpr;
  std::shared_ptr<Expression> expression;
};

}  // namespace vorda
