#include "net/transport/net_log.h"

#include <boost/core/demangle.hpp>

#include "engine/object/global.h"
#include "engine/object/log.h"

namespace vorda {

void NorraLog::Error(std::string_view msg) { engine::Log::Write(engine::LogLevel::Error, msg); }

}  // namespace vorda

namespace vorda::L {
namespace {

/// The stack is gone by the time an exception is caught, so that part of a report stays empty.
std::string Describe(const std::exception& ex) {
  return fmt::format("type: {}\nmsg: {}\nstack:\n", boost::core::demangle(typeid(ex).name()), ex.what());
}

/// The one sink there is.
std::vector<std::unique_ptr<ILog>> OneNorraLog() {
  std::vector<std::unique_ptr<ILog>> sinks;
  sinks.push_back(std::make_unique<NorraLog>());
  return sinks;
}

}  // namespace

// Never destroyed: a failure may still be reported as the process exits.
[[clang::no_destroy]] std::vector<std::unique_ptr<ILog>> _logs = engine::FirstMade<_logs, &OneNorraLog>();

void DoLog(std::string_view msg) {
  for (const auto& sink : _logs) sink->Log(msg);
}

void DoWarn(std::string_view msg) {
  for (const auto& sink : _logs) sink->Warn(msg);
}

void DoError(std::string_view msg) {
  for (const auto& sink : _logs) sink->Error(msg);
}

void Exception(std::optional<std::string_view> msg, const std::exception& ex) {
  std::string report = std::string(HEAD_EXCEPTION) + Describe(ex);
  try {
    std::rethrow_if_nested(ex);
  } catch (const std::exception& inner) {
    report += "\ninner exception:\n" + Describe(inner);
  }
  if (msg) report += fmt::format("\ncustom msg: {}", *msg);
  DoError(report);
}

}  // namespace vorda::L
