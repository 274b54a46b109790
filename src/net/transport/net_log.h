#pragma once

#include <exception>
#include <optional>
#include <string_view>

#include "core/text/format.h"

/// The transport's log front. It reports failures only, to the engine's error log.
namespace vorda::L {

void DoError(std::string_view msg);

/// Takes a composite format: "a={0}".
template <class... Args>
void Error(std::string_view format, const Args&... args) {
  DoError("[ERROR] " + Format(format, args...));
}

/// Reports the type and message of `ex`, those of the exception nested in it, if any, and then `msg`.
void Exception(std::optional<std::string_view> msg, const std::exception& ex);

}  // namespace vorda::L
