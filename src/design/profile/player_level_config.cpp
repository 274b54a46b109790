/*
 * Reads the levels, works out the experience below each, and answers stamina and gain questions
 * from the rows. `ExpTotal` is built up in table order at load, while `CalExp` sums `ExpMax` anew
 * at each call.
 */
#include "design/profile/player_level_config.h"

#include <algorithm>

#include "design/detail/level_experience.h"
#include "design/ports.h"
#include "engine/object/global.h"

namespace vorda {

PlayerLevelConfig* PlayerLevelConfig::GetItemByLevel(int level) const { return GetData(level); }

int PlayerLevelConfig::GetMaxStamina() const { return GetMaxStamina(engine::Global<PlayerStatePort>().playerLevel()); }

int PlayerLevelConfig::GetMaxStamina(int level) const {
  const PlayerLevelConfig* row = GetData(level);
  return row ? row->StaminaMax : 0;
}

// Sums the levels from `startLv` up to, but without, `endLv`, then takes off what was already held
// and adds what was reached. With `ExpMax` 100 at level 3 and 200 at level 4, going from 50 in
// level 3 to 20 in level 5 gives 300 - 50 + 20 = 270.
int PlayerLevelConfig::CalExp(int startLv, int startExp, int endLv, int endExp) const {
  if (startLv > endLv) return 0;
  if (startLv == endLv) return std::max(endExp - startExp, 0);
  int gained = 0;
  for (const PlayerLevelConfig* row : Rows()) {
    if (row->level >= startLv && row->level < endLv) gained += row->ExpMax;
  }
  if (ContainsKey(startLv)) gained -= startExp;
  if (ContainsKey(endLv)) gained += endExp;
  return std::max(gained, 0);
}

void PlayerLevelConfig::InitInstance() {
  const PlayerLevelConfig* previous = nullptr;
  int64_t allLevels = 0;
  for (auto [row, cells] : ReadRows("PlayerLevel")) {
    detail::AddLevelExperience(allLevels, row->ExpMax, "PlayerLevel", row->level);
    // Three rising levels with `ExpMax` 100, 150 and 200 get the totals 0, 100 and 250.
    if (previous && previous->level < row->level) row->ExpTotal = previous->ExpTotal + previous->ExpMax;
    TryAddItem(row->level, row);
    previous = row;
  }
}

}  // namespace vorda
