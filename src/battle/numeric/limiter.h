#pragma once

#include "core/math/fix64.h"

namespace vorda {

/// The bounds of an attribute after one tier of modifiers, both inclusive.
class Limiter {
 public:
  /// Throws `std::invalid_argument` when the bounds cross.
  Limiter(Fix64 l, Fix64 u);

  Fix64 Apply(Fix64 value) const { return Fix64::Clamp(value, lb, ub); }

 private:
  Fix64 lb;
  Fix64 ub;
};

}  // namespace vorda
