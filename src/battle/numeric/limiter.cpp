/*
 * Rejects crossed bounds at construction; equal bounds pass and pin the value.
 */
#include "battle/numeric/limiter.h"

#include <stdexcept>

namespace vorda {

Limiter::Limiter(Fix64 l, Fix64 u) : lb(l), ub(u) {
  if (l > u) throw std::invalid_argument("lower bound should be lower.");
}

}  // namespace vorda
