// What a battle's end report is checked against: the battle that the account started last.
#pragma once

#include <cstdint>
#include <vector>

#include "devserver/handler.h"

namespace vorda::devserver {

/// Refuses a report that does not name the battle that was started, or whose record is not that battle's; then the
/// battle is over, so a report counts once. A stage names its battle by its id; the arena's is `kArenaBattle`.
void RequireRunning(Context& context, int32_t battleID, const std::vector<uint8_t>& record);

/// The arena has no stage.
constexpr int32_t kArenaBattle = -1;

}  // namespace vorda::devserver
