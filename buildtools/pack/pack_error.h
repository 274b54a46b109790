#pragma once

#include <fmt/format.h>

#include <exception>
#include <stdexcept>
#include <string>

namespace pack {

/// A place in the content sources.
struct Location {
  std::string file;
  int line = 1;
};

/// A fault in the content. Its message reads "file:line: what is wrong", as a compiler's does.
class PackError : public std::runtime_error {
 public:
  template <class... Args>
  PackError(const Location& where, fmt::format_string<Args...> format, Args&&... args)
      : std::runtime_error(
            fmt::format("{}:{}: {}", where.file, where.line, fmt::format(format, std::forward<Args>(args)...))) {}
};

/// The message, followed by those of the exceptions nested in it.
inline std::string WithCauses(const std::exception& error) {
  try {
    std::rethrow_if_nested(error);
  } catch (const std::exception& cause) {
    return std::string(error.what()) + ": " + WithCauses(cause);
  }
  return error.what();
}

/// Calls `function`, and blames `where` for any exception that does not name a place of its own.
template <class F>
decltype(auto) Blame(const Location& where, F&& function) {
  try {
    return std::forward<F>(function)();
  } catch (const PackError&) {
    throw;
  } catch (const std::exception& error) {
    throw PackError(where, "{}", WithCauses(error));
  }
}

}  // namespace pack
