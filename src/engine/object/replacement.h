// Replacing a compiled method at run time, for script hot-fixes.
#pragma once

#include <string_view>

#include "engine/object/reflection.h"

namespace engine {

/// Why the method cannot be replaced; empty when it can.
UNREFLECTED std::string_view WhyNotReplaceable(const Method& method);

/// Sends every call of the method to `replacement`, whose arguments begin with `void* self` unless the method is
/// static. An empty replacement restores the method, and so does `ResetGlobals`. Raises `std::invalid_argument` when
/// the method cannot be replaced.
UNREFLECTED void ReplaceMethod(const Method& method, DynamicFunction replacement);

/// Runs the replacement of the method that was just entered. For the generated thunks.
UNREFLECTED void RunReplacement(void** arguments, void* result);

}  // namespace engine
