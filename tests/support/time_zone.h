#pragma once

#include <optional>
#include <string>

namespace test {

/// Puts the process in the time zone `zone` (a name such as "UTC0" or "Pacific/Auckland") while it lives, and back in
/// the earlier one after. For the rules that follow the device's local time, whose tests must not depend on where
/// they run.
class TimeZone {
 public:
  explicit TimeZone(const char* zone);
  ~TimeZone();
  TimeZone(const TimeZone&) = delete;
  TimeZone& operator=(const TimeZone&) = delete;

 private:
  std::optional<std::string> earlier;
};

}  // namespace test
