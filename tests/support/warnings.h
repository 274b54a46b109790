#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/log.h"
#include "engine/object/object.h"

namespace test {

/// The warnings, or the lines of another level, logged while it lives.
struct WarningLog : engine::Object {
  explicit WarningLog(engine::LogLevel heard = engine::LogLevel::Warning);
  void Hear(engine::LogLevel level, std::string_view message);

  engine::LogLevel heard;
  std::vector<std::string> messages;
};

}  // namespace test
