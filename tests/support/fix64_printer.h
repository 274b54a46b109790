#pragma once

#include <ostream>

#include "core/math/fix64.h"

namespace vorda {

/// Lets a failed comparison of fixed-point numbers show them as decimals rather than as their bytes.
inline void PrintTo(Fix64 value, std::ostream* out) { *out << value.ToString(); }
inline void PrintTo(UnsafeFix64 value, std::ostream* out) { *out << value.ToString(); }

}  // namespace vorda
