#pragma once

#include <fmt/format.h>

#include <string_view>
#include <utility>

#include "engine/object/signal.h"

namespace engine {

enum class LogLevel { Info, Warning, Error };

/// The log's type codes: how a listener that takes a type, such as the console or the guide, is told what a message is.
enum class LogType { Error = 0, Assert = 1, Warning = 2, Log = 3, Exception = 4 };

/// The type code of a message of that level.
constexpr LogType LogTypeOf(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return LogType::Log;
    case LogLevel::Warning: return LogType::Warning;
    case LogLevel::Error: return LogType::Error;
  }
  return LogType::Log;
}

/// The engine's log, for the main thread. An error is a fault of the program or its content: tests fail on one.
namespace Log {

void Write(LogLevel level, std::string_view message);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// Logs the exception being handled as an error. Call it from a catch block.
void CurrentException(std::string_view context);

/// Told of every message. Listeners outlast `ResetGlobals`, so that they hear of errors during it.
Signal<LogLevel, std::string_view>& Listeners();

void SetConsoleEnabled(bool enabled);

}  // namespace Log

/// Runs game code on behalf of the engine: an exception is logged and goes no further. False when there was one.
template <class F>
bool Guarded(std::string_view context, F&& function) {
  try {
    std::forward<F>(function)();
    return true;
  } catch (...) {
    Log::CurrentException(context);
    return false;
  }
}

}  // namespace engine

namespace vorda {
namespace Log = engine::Log;
using engine::LogType;
}  // namespace vorda
