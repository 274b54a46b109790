#pragma once

#include <exception>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/text/format.h"

namespace vorda {

/// Where the transport's log front sends its finished messages.
class ILog {
 public:
  virtual ~ILog() = default;
  virtual void Log(std::string_view msg) = 0;
  virtual void Warn(std::string_view msg) = 0;
  virtual void Error(std::string_view msg) = 0;
};

/// Writes errors to the engine's error log, and nothing else.
class NorraLog final : public ILog {
 public:
  void Log(std::string_view msg) override {}
  void Warn(std::string_view msg) override {}
  void Error(std::string_view msg) override;
};

}  // namespace vorda

/// The transport's log front. It reports failures only, to the engine's error log.
namespace vorda::L {

inline constexpr std::string_view HEAD_LOG = "[INFO] ";
inline constexpr std::string_view HEAD_WARNING = "[WARN] ";
inline constexpr std::string_view HEAD_ERROR = "[ERROR] ";
inline constexpr std::string_view HEAD_EXCEPTION = "[EXCEPTION] ";

/// The sinks, in order: one NorraLog, and nothing adds others.
extern std::vector<std::unique_ptr<ILog>> _logs;

/// Hand the message to every sink, in their order.
void DoLog(std::string_view msg);
void DoWarn(std::string_view msg);
void DoError(std::string_view msg);

/// Takes a composite format: "a={0}". Information and warnings reach no sink.
template <class... Args>
void Log(std::string_view format, const Args&... args) {
  (void)(std::string(HEAD_LOG) + Format(format, args...));
}

template <class... Args>
void Warn(std::string_view format, const Args&... args) {
  (void)(std::string(HEAD_WARNING) + Format(format, args...));
}

template <class... Args>
void Error(std::string_view format, const Args&... args) {
  DoError(std::string(HEAD_ERROR) + Format(format, args...));
}

/// Reports the type and message of `ex`, those of the exception nested in it, if any, and then `msg`.
void Exception(std::optional<std::string_view> msg, const std::exception& ex);

}  // namespace vorda::L
