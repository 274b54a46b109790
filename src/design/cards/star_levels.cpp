#include "design/cards/star_levels.h"

namespace vorda::UtilGame {

int GetLevelByBigStar(int starNum) { return starNum * (starNum + 1) / 2; }

}  // namespace vorda::UtilGame
