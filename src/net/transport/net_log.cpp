#include "net/transport/net_log.h"

#include <boost/core/demangle.hpp>

#include "engine/object/log.h"

namespace vorda::L {
namespace {

/// The stack is gone by the time an exception is caught, so that part of a report stays empty.
std::string Describe(const std::exception& ex) {
  return fmt::format("type: {}\nmsg: {}\nstack:\n", boost::core::demangle(typeid(ex).name()), ex.what());
}

}  // namespace

void DoError(std::string_view msg) { Log::Write(engine::LogLevel::Error, msg); }

void Exception(std::optional<std::string_view> msg, const std::exception& ex) {
  std::string report = "[EXCEPTION] " + Describe(ex);
  try {
    std::rethrow_if_nested(ex);
  } catch (const std::exception& inner) {
    report += "\ninner exception:\n" + Describe(inner);
  }
  if (msg) report += fmt::format("\ncustom msg: {}", *msg);
  DoError(report);
}

}  // namespace vorda::L
