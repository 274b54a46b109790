#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/object/log.h"
#include "engine/object/object.h"

namespace test {

/// The warnings logged while it lives.
struct WarningLog : engine::Object {
  WarningLog();
  void Hear(engine::LogLevel level, std::string_view message);

  std::vector<std::string> messages;
};

}  // namespace test
