/*
 * Sets TZ for the object's lifetime; tzset follows each change so that the C library takes up the
 * new zone.
 */
#include "support/time_zone.h"

#include <cstdlib>
#include <ctime>

namespace test {

TimeZone::TimeZone(const char* zone) {
  if (const char* current = std::getenv("TZ")) earlier = current;
  setenv("TZ", zone, /*replace=*/1);
  tzset();
}

TimeZone::~TimeZone() {
  earlier ? setenv("TZ", earlier->c_str(), 1) : unsetenv("TZ");
  tzset();
}

}  // namespace test
