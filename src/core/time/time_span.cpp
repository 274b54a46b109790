/*
 * Makes spans from seconds, rounded to milliseconds and kept well inside what 64-bit ticks can
 * hold.
 */
#include "core/time/time_span.h"

#include <cmath>
#include <stdexcept>

namespace vorda {

TimeSpan TimeSpan::FromSeconds(double seconds) {
  constexpr double kLongest = 10'000 * 366.0 * 86'400;
  // NaN fails every comparison, so the negated test refuses it too.
  if (!(std::abs(seconds) <= kLongest)) throw std::out_of_range("The time span is too long.");
  return {std::llround(seconds * 1000) * kTicksPerMillisecond};
}

}  // namespace vorda
