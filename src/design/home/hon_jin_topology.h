#pragma once

namespace vorda {

/// The scenes of the home base. Each value is the id of that zone's row.
enum class HonJinTopology {
  /// In none of them.
  away = 0,
  honjin = 1,
  honjin2 = 2,
  threegods = 3,
  yard = 4,
  blacksmith = 11,
  spa = 12,
  kitchen = 13,
  dojo = 14,
};

}  // namespace vorda
