/*
 * Listens to the engine's log and keeps the messages of exactly one level, in order.
 */
#include "support/warnings.h"

namespace test {

WarningLog::WarningLog(engine::LogLevel heard) : heard(heard) {
  engine::Log::Listeners().Add(Bind(this, &WarningLog::Hear));
}

void WarningLog::Hear(engine::LogLevel level, std::string_view message) {
  if (level == heard) messages.emplace_back(message);
}

}  // namespace test
