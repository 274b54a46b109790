#include "support/warnings.h"

namespace test {

WarningLog::WarningLog() { engine::Log::Listeners().Add(Bind(this, &WarningLog::Hear)); }

void WarningLog::Hear(engine::LogLevel level, std::string_view message) {
  if (level == engine::LogLevel::Warning) messages.emplace_back(message);
}

}  // namespace test
