/*
 * Sends each message to the stderr console and then to the listeners, both kept in one `Outputs`.
 * Exceptions take the same path, through `Error` and `Write`.
 */
#include "engine/object/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include <exception>

namespace engine::Log {
namespace {

struct Outputs {
  Outputs() { console.set_pattern("%T.%e %^%l%$: %v"); }

  spdlog::logger console{"vorda", std::make_shared<spdlog::sinks::stderr_color_sink_mt>()};
  Signal<LogLevel, std::string_view> listeners;
};

// A plain static rather than a `Global`, so `ResetGlobals` leaves it alone.
Outputs& TheOutputs() {
  static Outputs outputs;
  return outputs;
}

spdlog::level::level_enum ConsoleLevel(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return spdlog::level::info;
    case LogLevel::Warning: return spdlog::level::warn;
    case LogLevel::Error: return spdlog::level::err;
  }
}

}  // namespace

void Write(LogLevel level, std::string_view message) {
  TheOutputs().console.log(ConsoleLevel(level), message);
  // Runs whatever the console's level, so switching the console off does not silence listeners.
  Listeners()(level, message);
}

void CurrentException(std::string_view context) {
  try {
    // Rethrows to recover the exception's type; with none being handled, this would end the
    // program.
    throw;
  } catch (const std::exception& error) {
    Error("{}: {}", context, error.what());
  } catch (...) {
    Error("{}: unknown exception", context);
  }
}

Signal<LogLevel, std::string_view>& Listeners() { return TheOutputs().listeners; }

void SetConsoleEnabled(bool enabled) {
  TheOutputs().console.set_level(enabled ? spdlog::level::info : spdlog::level::off);
}

}  // namespace engine::Log
